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
  // URLs of local PDF documents). False when the desktop cannot open it.
  virtual bool OpenUrl(const std::string& url) = 0;
  // Starts playing a WAV file and returns at once.
  virtual void PlaySoundAsync(const std::string& path) = 0;
  virtual void Beep() = 0;
  // Tells the user an address could not be opened (a Windows-1252 text).
  virtual void Report(const std::string& message) = 0;
};

ShellService& Shell();
std::unique_ptr<ShellService> SetShellService(std::unique_ptr<ShellService> service);

// The folder whose PDF documents may be opened (the data folder); before it
// is set, no local document opens.
void SetDocumentFolder(const std::string& folder);

// The texts of the shell's messages (Windows-1252), each followed by the
// address: one the desktop has no viewer for (a PDF document), one that
// cannot be opened or is refused.
struct ShellTexts {
  std::string noViewer = "Para abrir los PDF necesitas un lector de PDF.";
  std::string cannotOpen = "No se puede abrir";
};
void SetShellTexts(const ShellTexts& texts);

// The address to open for a target, or an empty string when it is refused.
// Accepted: http:// and https:// URLs with a host, and paths (or file URLs)
// of regular files ending in ".pdf" inside the document folder, links
// followed (one that ends outside it, or at no PDF file, is refused).
// Everything else (other schemes, scripts, programs, missing files) is
// refused.
std::string ShellTarget(const std::string& target);

// Opens a web address in the browser or a PDF document in its viewer.
// Refused targets are logged (RefusedShellTargets), never handed to anything
// else, and reported; so is an address the desktop cannot open. Returns true
// when the target was handed on.
bool ShellOpen(const std::string& target);
const std::vector<std::string>& RefusedShellTargets();

// The messages of a refused target and of an accepted address the desktop
// could not open, naming it.
std::string RefusedMessage(const std::string& target);
std::string OpenFailureMessage(const std::string& url);

// Plays a WAV file without waiting; a missing file plays nothing.
void PlaySoundFile(const std::string& path);
void MessageBeep();

// A shell for tests: records what would have been opened, played or told;
// with CanOpen false it stands for a desktop with no browser or viewer.
class RecordingShell : public ShellService {
 public:
  std::vector<std::string> Opened;
  std::vector<std::string> Sounds;
  std::vector<std::string> Reports;
  int Beeps = 0;
  bool CanOpen = true;
  bool OpenUrl(const std::string& url) override {
    Opened.push_back(url);
    return CanOpen;
  }
  void PlaySoundAsync(const std::string& path) override { Sounds.push_back(path); }
  void Beep() override { ++Beeps; }
  void Report(const std::string& message) override { Reports.push_back(message); }
};

}  // namespace platform
