#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "platform/files.h"
#include "platform/printer.h"
#include "platform/qt_bridge.h"
#include "platform/reset.h"

namespace platform {

namespace {

MessageButtonTexts& ButtonTexts() {
  static MessageButtonTexts texts;
  return texts;
}

// A caption of the program's texts on a button of the box; Yes and No have
// their first letter as shortcut, as the toolkit's own buttons do.
void SetCaption(QMessageBox& box, QMessageBox::StandardButton which, const std::string& text) {
  if (text.empty() || box.button(which) == nullptr) return;
  QString caption = Q(text);
  caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
  box.button(which)->setText(which == QMessageBox::Ok ? caption : QLatin1Char('&') + caption);
}

PrintTexts& PrintMessages() {
  static PrintTexts texts;
  return texts;
}

// The folder of the last file saved in this run.
std::string& LastSaveFolder() {
  static std::string folder;
  return folder;
}
void ResetDialogState() {
  LastSaveFolder().clear();
  ButtonTexts() = MessageButtonTexts{};
  PrintMessages() = PrintTexts{};
}
const bool kResetRegistered = RegisterReset(ResetLayer::Platform, &ResetDialogState);

// The save dialog of the toolkit, with the program's rule for the default
// extension applied to the typed name before the dialog asks about
// replacing a file, so the question is about the file really written.
class SaveFileDialog : public QFileDialog {
 public:
  SaveFileDialog(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                 std::string ext)
      : QFileDialog(parent, caption, start, filter), ext_(std::move(ext)) {}

  void accept() override {
    auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QStringList files = selectedFiles();
    if (!ext_.empty() && !files.isEmpty() && !QFileInfo(files.front()).isDir()) {
      const QString named = QPath(WithDefaultExtension(FromQPath(files.front()), ext_));
      if (named != files.front()) {
        selectFile(named);
        // The toolkit leaves the name field alone while it has the keyboard
        // focus (the pupil pressed Enter in it), and the field is what it
        // asks about: it gets the name with its extension here.
        const QString name = QFileInfo(named).fileName();
        if (edit != nullptr && edit->text() != name) edit->setText(name);
      }
    }
    // The toolkit asks before replacing a file; the dialog still open after
    // that means No. The question took the keyboard focus with it, and
    // without it what the pupil types next goes nowhere: the name field gets
    // it back, its text selected so that the next name replaces it.
    const QStringList target = selectedFiles();
    const bool asks =
        !testOption(DontConfirmOverwrite) && !target.isEmpty() && QFileInfo(target.front()).isFile();
    QFileDialog::accept();
    if (asks && isVisible() && edit != nullptr) {
      activateWindow();
      edit->setFocus(Qt::OtherFocusReason);
      edit->selectAll();
    }
  }

 private:
  std::string ext_;
};

QString QtFilter(const std::string& filter) {
  // "Text (*.txt)|*.txt|All|*.*" -> "Text (*.txt) (*.txt);;All (*.*)"
  const QStringList parts = Q(filter).split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return out.join(QStringLiteral(";;"));
}

class QtDialogs : public DialogService {
 public:
  int Message(const MessageRequest& request) override {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.Caption.empty() ? QString() : Q(request.Caption));
    box.setText(Q(request.Text));
    switch (request.Icon) {
      case TMsgIcon::Information: box.setIcon(QMessageBox::Information); break;
      case TMsgIcon::Question: box.setIcon(QMessageBox::Question); break;
      case TMsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
      case TMsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
      case TMsgIcon::None: break;
    }
    if (request.Buttons == TMsgButtons::mbYesNo) {
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      SetCaption(box, QMessageBox::Yes, ButtonTexts().yes);
      SetCaption(box, QMessageBox::No, ButtonTexts().no);
      return box.exec() == QMessageBox::Yes ? mrYes : mrNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    SetCaption(box, QMessageBox::Ok, ButtonTexts().ok);
    box.exec();
    return mrOk;
  }

  bool Print(const PrintRequest& request) override {
    if (request.WarnIfNoPrinter && QPrinterInfo::availablePrinters().isEmpty()) {
      Message(MessageRequest{NoPrinterMessage(), "", TMsgButtons::mbOk, TMsgIcon::Warning});
    }
    QPrintDialog dialog(SharedQPrinter(), QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, request.AllowPrintToFile);
    return dialog.exec() == QDialog::Accepted;
  }

  std::optional<std::string> Save(const SaveRequest& request) override {
    QString start = QPath(request.InitialDir);
    QString name = Q(request.FileName);
    if (!name.isEmpty()) start = start.isEmpty() ? name : start + QLatin1Char('/') + name;
    // The toolkit's own dialog everywhere: a desktop's dialog would not
    // apply the program's rule for the extension before asking to replace.
    QFileDialog::Options options = QFileDialog::DontUseNativeDialog;
    if (!request.OverwritePrompt) options |= QFileDialog::DontConfirmOverwrite;
    SaveFileDialog dialog(QApplication::activeWindow(), Q(request.Title), start, QtFilter(request.Filter),
                          request.DefaultExt);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return FromQPath(dialog.selectedFiles().front());
  }
};

}  // namespace

void SetMessageButtonTexts(const MessageButtonTexts& texts) { ButtonTexts() = texts; }
const MessageButtonTexts& MessageButtonTextsInUse() { return ButtonTexts(); }

void SetPrintTexts(const PrintTexts& texts) { PrintMessages() = texts; }
std::string NoPrinterMessage() { return PrintMessages().noPrinter; }
std::string PrintedToFileMessage(const std::string& path) {
  return PrintMessages().printedToFile + " " + PathText(path);
}
std::string CannotPrintMessage() { return PrintMessages().cannotPrint; }
std::string NoChosenPageMessage(int pages) {
  if (pages == 1) return PrintMessages().noChosenPageOfOne;
  std::string text = PrintMessages().noChosenPageOfMany;
  if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, std::to_string(pages));
  return text;
}

namespace {

std::unique_ptr<DialogService>& Current() {
  static std::unique_ptr<DialogService> current;
  return current;
}

}  // namespace

DialogService& Dialogs() {
  auto& current = Current();
  if (!current) current = std::make_unique<QtDialogs>();
  return *current;
}

std::unique_ptr<DialogService> SetDialogService(std::unique_ptr<DialogService> service) {
  auto old = std::move(Current());
  Current() = std::move(service);
  return old;
}

int MessageBox(const std::string& text, const std::string& caption, TMsgButtons buttons, TMsgIcon icon) {
  return Dialogs().Message(MessageRequest{text, caption, buttons, icon});
}

void ShowMessage(const std::string& text) {
  Dialogs().Message(MessageRequest{text, "Rumbora", TMsgButtons::mbOk, TMsgIcon::None});
}

bool PrintDialog::Execute() {
  if (!Dialogs().Print(PrintRequest{AllowPrintToFile, WarnIfNoPrinter})) return false;
  // The dialog asked before replacing the file chosen in it.
  Printer& printer = ThePrinter();
  printer.ConfirmFileForNextJob(printer.ChosenFile());
  return true;
}

std::string WithDefaultExtension(const std::string& path, const std::string& ext) {
  if (ext.empty() || path.empty()) return path;
  // A pupil's name may hold dots ("M. J. Pérez"): only the extension
  // itself, in any case, counts as there.
  const std::string dotted = "." + ext;
  if (path.size() > dotted.size() &&
      QString::fromLatin1(path.substr(path.size() - dotted.size())).compare(QString::fromLatin1(dotted),
                                                                          Qt::CaseInsensitive) == 0) {
    const char before = path[path.size() - dotted.size() - 1];
    if (before != '/' && before != '\\') return path;
  }
  return path + dotted;
}

std::string SaveFolder() {
  if (!LastSaveFolder().empty()) return LastSaveFolder();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return FromQPath(documents);
  return FromQPath(QDir::homePath());
}

bool SaveDialog::Execute() {
  SaveRequest request{Title, FileName, DefaultExt, Filter, InitialDir.empty() ? SaveFolder() : InitialDir,
                      OverwritePrompt};
  std::optional<std::string> chosen = Dialogs().Save(request);
  if (!chosen || chosen->empty()) return false;
  FileName = WithDefaultExtension(*chosen, DefaultExt);
  LastSaveFolder() = FromQPath(QFileInfo(QPath(FileName)).absolutePath());
  return true;
}

int ScriptedDialogs::Message(const MessageRequest& request) {
  Messages.push_back(request);
  if (request.Buttons != TMsgButtons::mbYesNo) return mrOk;
  if (Answers.empty()) return DefaultAnswer;
  const int answer = Answers.front();
  Answers.pop_front();
  return answer;
}

bool ScriptedDialogs::Print(const PrintRequest& request) {
  PrintRequests.push_back(request);
  if (PrintAnswers.empty()) return false;
  const bool answer = PrintAnswers.front();
  PrintAnswers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedDialogs::Save(const SaveRequest& request) {
  SaveRequests.push_back(request);
  if (SaveAnswers.empty()) return std::nullopt;
  auto answer = SaveAnswers.front();
  SaveAnswers.pop_front();
  return answer;
}

ScopedScriptedDialogs::ScopedScriptedDialogs() {
  auto d = std::make_unique<ScriptedDialogs>();
  dialogs_ = d.get();
  previous_ = SetDialogService(std::move(d));
}

ScopedScriptedDialogs::~ScopedScriptedDialogs() { SetDialogService(std::move(previous_)); }

}  // namespace platform
