#pragma once
// Opening web addresses and documents, sounds and the beep. Everything goes
// through one service so tests can capture what would leave the program.
#include <memory>
#include <string>
#include <vector>

namespace platform {

class ShellService {
 public:
  virtual ~ShellService() = default;
  // Receives only addresses ShellOpen accepted (http/https URLs and file
  // URLs of local PDF documents).
  virtual bool OpenUrl(const std::string& url) = 0;
  // Starts playing a WAV file and returns at once.
  virtual void PlaySoundAsync(const std::string& path) = 0;
  virtual void Beep() = 0;
};

ShellService& Shell();
std::unique_ptr<ShellService> SetShellService(std::unique_ptr<ShellService> service);

// The address to open for a target, or an empty string when it is refused.
// Accepted: http:// and https:// URLs with a host, and paths (or file URLs)
// of existing local files ending in ".pdf". Everything else (other schemes,
// scripts, programs, missing files) is refused.
std::string ShellTarget(const std::string& target);

// Opens a web address in the browser or a PDF document in its viewer.
// Refused targets are logged (RefusedShellTargets) and never handed to
// anything else. Returns true when the target was handed on.
bool ShellOpen(const std::string& target);
const std::vector<std::string>& RefusedShellTargets();

// Plays a WAV file without waiting; a missing file plays nothing.
void PlaySoundFile(const std::string& path);
void MessageBeep();

// A shell for tests: records what would have been opened or played.
class RecordingShell : public ShellService {
 public:
  std::vector<std::string> Opened;
  std::vector<std::string> Sounds;
  int Beeps = 0;
  bool OpenUrl(const std::string& url) override {
    Opened.push_back(url);
    return true;
  }
  void PlaySoundAsync(const std::string& path) override { Sounds.push_back(path); }
  void Beep() override { ++Beeps; }
};

}  // namespace platform
