#pragma once
// Message boxes and the print and save dialogs. They all go through one
// service, so tests can answer questions, cancel dialogs and read what was
// asked without anything blocking.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Answers of message boxes and modal results of forms.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrYes = 6;
constexpr int mrNo = 2;  // the program treats No and Cancel alike

enum class TMsgButtons { mbOk, mbYesNo };
enum class TMsgIcon { None, Information, Question, Warning, Error };

struct MessageRequest {
  std::string Text;     // Windows-1252
  std::string Caption;  // Windows-1252; empty shows the program's title
  TMsgButtons Buttons = TMsgButtons::mbOk;
  TMsgIcon Icon = TMsgIcon::None;
};

struct SaveRequest {
  std::string Title;
  std::string FileName;      // proposed name (Windows-1252 text, a pupil's name)
  std::string DefaultExt;    // without the dot, e.g. "TXT"
  std::string Filter;        // "Text (*.txt)|*.txt|All|*.*"
  std::string InitialDir;    // a path (the system's bytes)
  bool OverwritePrompt = true;
};

struct PrintRequest {
  bool AllowPrintToFile = false;
  bool WarnIfNoPrinter = false;
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  // Returns mrOk, mrYes or mrNo.
  virtual int Message(const MessageRequest& request) = 0;
  // True when the user chose to print; the printer in use then prints on
  // the printer chosen.
  virtual bool Print(const PrintRequest& request) = 0;
  // The chosen path (the system's bytes), or nothing when cancelled.
  virtual std::optional<std::string> Save(const SaveRequest& request) = 0;
};

// The service in use (real dialogs unless replaced).
DialogService& Dialogs();
// Replaces the service; returns the old one (nullptr restores real dialogs).
std::unique_ptr<DialogService> SetDialogService(std::unique_ptr<DialogService> service);

// The captions of the message boxes' Yes, No and OK buttons (Windows-1252),
// for a language the toolkit has no catalogue for; an empty one keeps the
// toolkit's own caption.
struct MessageButtonTexts {
  std::string yes, no, ok;
};
void SetMessageButtonTexts(const MessageButtonTexts& texts);
const MessageButtonTexts& MessageButtonTextsInUse();

// The texts of the printing's messages (Windows-1252), in the run's
// language.
struct PrintTexts {
  // Before the print dialog, when the system has no printer.
  std::string noPrinter = "No hay ninguna impresora instalada.";
  // Followed by a blank and the file a job wrote when that is not the file
  // chosen for it.
  std::string printedToFile = "Este listado se ha impreso en el fichero";
  // A job the chosen printer does not take.
  std::string cannotPrint = "No se puede imprimir en la impresora elegida";
  // A job none of whose pages is among those chosen in the print dialog: of
  // one page, and of several ("%1" their number).
  std::string noChosenPageOfOne = "Ninguna de las p\xE1ginas elegidas est\xE1 en el listado, que tiene 1 p\xE1gina";
  std::string noChosenPageOfMany = "Ninguna de las p\xE1ginas elegidas est\xE1 en el listado, que tiene %1 p\xE1ginas";
};
void SetPrintTexts(const PrintTexts& texts);
std::string NoPrinterMessage();
// The message naming the file a job wrote (a path in the system's bytes).
std::string PrintedToFileMessage(const std::string& path);

// A message box; returns mrOk, mrYes or mrNo.
int MessageBox(const std::string& text, const std::string& caption,
               TMsgButtons buttons = TMsgButtons::mbOk, TMsgIcon icon = TMsgIcon::None);
// An information box with an OK button and the program's title.
void ShowMessage(const std::string& text);

class PrintDialog {
 public:
  bool AllowPrintToFile = false;
  bool WarnIfNoPrinter = false;
  // True when the user chose to print; a file chosen in the dialog is then
  // the one the next job on the printer in use writes.
  bool Execute();
};

class SaveDialog {
 public:
  std::string Title;
  // Proposed before Execute (a Windows-1252 text); after it, the chosen path
  // in the system's bytes.
  std::string FileName;
  std::string DefaultExt;
  std::string Filter;
  // Empty: the folder of the last file saved in the run, else SaveFolder().
  std::string InitialDir;
  bool OverwritePrompt = true;
  // True when a file was chosen; FileName then holds it, with DefaultExt
  // added unless the name already ends in it.
  bool Execute();
};

// The path with ".ext" added unless it already ends in ".ext" (in any case):
// "M. J. Pérez" becomes "M. J. Pérez.TXT", "informe.txt" stays.
std::string WithDefaultExtension(const std::string& path, const std::string& ext);

// Where a save dialog opens: the folder of the last file saved in this run,
// else the user's documents folder, else the home folder (never the
// program's folder, which a school's installation does not let pupils write).
std::string SaveFolder();

// A dialog service for tests: answers from queues (Yes when a Yes/No queue
// is empty, OK for plain messages, cancel for empty dialog queues) and a log
// of every request.
class ScriptedDialogs : public DialogService {
 public:
  std::deque<int> Answers;                            // for Yes/No questions
  std::deque<bool> PrintAnswers;                      // for print dialogs
  std::deque<std::optional<std::string>> SaveAnswers;  // for save dialogs
  int DefaultAnswer = mrYes;

  std::vector<MessageRequest> Messages;
  std::vector<PrintRequest> PrintRequests;
  std::vector<SaveRequest> SaveRequests;

  int Message(const MessageRequest& request) override;
  bool Print(const PrintRequest& request) override;
  std::optional<std::string> Save(const SaveRequest& request) override;
};

// Installs a ScriptedDialogs for the scope of a test and restores the
// previous service afterwards.
class ScopedScriptedDialogs {
 public:
  ScopedScriptedDialogs();
  ~ScopedScriptedDialogs();
  ScopedScriptedDialogs(const ScopedScriptedDialogs&) = delete;
  ScopedScriptedDialogs& operator=(const ScopedScriptedDialogs&) = delete;
  ScriptedDialogs* operator->() { return dialogs_; }
  ScriptedDialogs& operator*() { return *dialogs_; }

 private:
  ScriptedDialogs* dialogs_;
  std::unique_ptr<DialogService> previous_;
};

}  // namespace platform
