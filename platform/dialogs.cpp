#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt_bridge.h"

namespace platform {

namespace {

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
      return box.exec() == QMessageBox::Yes ? mrYes : mrNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return mrOk;
  }

  bool Print(const PrintRequest& request) override {
    if (request.WarnIfNoPrinter && QPrinterInfo::availablePrinters().isEmpty()) {
      QMessageBox::warning(QApplication::activeWindow(), QString(),
                           QStringLiteral("No hay ninguna impresora instalada."));
    }
    QPrintDialog dialog(SharedQPrinter(), QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, request.AllowPrintToFile);
    return dialog.exec() == QDialog::Accepted;
  }

  std::optional<std::string> Save(const SaveRequest& request) override {
    QString start = QPath(request.InitialDir);
    QString name = Q(request.FileName);
    if (!name.isEmpty()) start = start.isEmpty() ? name : start + QLatin1Char('/') + name;
    QFileDialog::Options options;
    if (!request.OverwritePrompt) options |= QFileDialog::DontConfirmOverwrite;
    QFileDialog dialog(QApplication::activeWindow(), Q(request.Title), start, QtFilter(request.Filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOptions(options);
    if (!request.DefaultExt.empty()) dialog.setDefaultSuffix(Q(request.DefaultExt));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return FromQPath(dialog.selectedFiles().front());
  }
};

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

bool PrintDialog::Execute() { return Dialogs().Print(PrintRequest{AllowPrintToFile, WarnIfNoPrinter}); }

std::string WithDefaultExtension(const std::string& path, const std::string& ext) {
  if (ext.empty() || path.empty()) return path;
  const std::size_t slash = path.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.find('.') != std::string::npos) return path;
  return path + "." + ext;
}

bool SaveDialog::Execute() {
  SaveRequest request{Title, FileName, DefaultExt, Filter, InitialDir, OverwritePrompt};
  std::optional<std::string> chosen = Dialogs().Save(request);
  if (!chosen || chosen->empty()) return false;
  FileName = WithDefaultExtension(*chosen, DefaultExt);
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
