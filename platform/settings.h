#pragma once
// The program's persisted settings: one INI file in the user's configuration
// folder holding a few named values (language, animated world, centre name
// and the like). Values are UTF-8 text; the caller converts.
#include <memory>
#include <string>

namespace platform {

class SettingsStore {
 public:
  // The store at `path` (an INI file); nothing is read yet.
  explicit SettingsStore(std::string path);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // "<user's configuration folder>/rumbora/rumbora22_23.ini".
  static std::string DefaultPath();

  const std::string& path() const { return path_; }
  bool Exists() const;

  // Reads the file. False when it exists but cannot be read or is not an INI
  // file; the values read so far are then not to be trusted.
  bool Load();

  bool Contains(const std::string& key) const;
  std::string Value(const std::string& key, const std::string& fallback = {}) const;
  int IntValue(const std::string& key, int fallback) const;
  bool BoolValue(const std::string& key, bool fallback) const;

  void SetValue(const std::string& key, const std::string& value);
  void SetIntValue(const std::string& key, int value);
  void SetBoolValue(const std::string& key, bool value);

  // Writes every value back to the file (the values it already held and were
  // not changed stay as they were). False when the file cannot be written.
  bool Save();

 private:
  struct Impl;
  std::string path_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
