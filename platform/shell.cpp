#include "platform/shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QtDebug>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/qt_bridge.h"
#include "platform/reset.h"

namespace platform {

namespace {

std::string& DocumentFolder() {
  static std::string folder;
  return folder;
}

ShellTexts& Texts() {
  static ShellTexts texts;
  return texts;
}

void ResetShell() {
  DocumentFolder().clear();
  Texts() = ShellTexts{};
}
const bool kResetRegistered = RegisterReset(ResetLayer::Platform, &ResetShell);

class DesktopShell : public ShellService {
 public:
  // The desktop's own opener runs apart from the program; when it ends
  // saying it found nothing to open the address with (no browser, no PDF
  // viewer), the user is told. Without one, the toolkit looks for a browser
  // or viewer itself and says at once whether it found one.
  bool OpenUrl(const std::string& url) override {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return QDesktopServices::openUrl(QUrl(Q(url)));
    auto* process = new QProcess(qApp);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, url](int code, QProcess::ExitStatus status) {
                       process->deleteLater();
                       if (status != QProcess::NormalExit || code != 0) Shell().Report(OpenFailureMessage(url));
                     });
    process->start(opener, {Q(url)});  // one argument, never through a shell
    if (!process->waitForStarted()) {
      delete process;
      return false;
    }
    return true;
  }

  void PlaySoundAsync(const std::string& path) override {
    const QFileInfo file(QPath(path));
    if (!file.isFile()) return;
    // No sound library is linked: a desktop player plays the file. The path
    // is passed as one argument, never through a shell.
    for (const char* player : {"pw-play", "paplay", "aplay"}) {
      const QString program = QStandardPaths::findExecutable(QString::fromLatin1(player));
      if (program.isEmpty()) continue;
      QProcess::startDetached(program, {file.absoluteFilePath()});
      return;
    }
  }

  void Beep() override { QApplication::beep(); }

  void Report(const std::string& message) override {
    MessageBox(message, std::string(), TMsgButtons::mbOk, TMsgIcon::Warning);
  }
};

std::unique_ptr<ShellService>& Current() {
  static std::unique_ptr<ShellService> current = std::make_unique<DesktopShell>();
  return current;
}

std::vector<std::string>& Refused() {
  static std::vector<std::string> refused;
  return refused;
}

bool IsPdfName(const QString& path) {
  return QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
}

// The file a local document stands for, links followed to the end: a
// regular PDF file inside the document folder; empty for anything else.
QString LocalPdf(const QString& path) {
  if (DocumentFolder().empty() || !IsPdfName(path)) return {};
  const QString real = QFileInfo(path).canonicalFilePath();
  const QString folder = QFileInfo(QPath(DocumentFolder())).canonicalFilePath();
  if (real.isEmpty() || folder.isEmpty() || !IsPdfName(real) || !QFileInfo(real).isFile()) return {};
  return real.startsWith(folder + QLatin1Char('/')) ? real : QString();
}

bool IsWebAddress(const std::string& target) {
  const QUrl url(Q(target).trimmed(), QUrl::TolerantMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == "http" || scheme == "https");
}

}  // namespace

ShellService& Shell() { return *Current(); }

std::unique_ptr<ShellService> SetShellService(std::unique_ptr<ShellService> service) {
  auto old = std::move(Current());
  Current() = service ? std::move(service) : std::make_unique<DesktopShell>();
  return old;
}

void SetDocumentFolder(const std::string& folder) { DocumentFolder() = folder; }

void SetShellTexts(const ShellTexts& texts) { Texts() = texts; }

std::string ShellTarget(const std::string& target) {
  // A web address is a text of the data (Windows-1252); anything else is a
  // path or a file URL in the system's bytes.
  const QString text = Q(target).trimmed();
  if (text.isEmpty()) return {};
  if (IsWebAddress(target)) {
    const QUrl url(text, QUrl::TolerantMode);
    if (url.host().isEmpty()) return {};
    return FromQ(url.toString(QUrl::FullyEncoded));
  }
  const QString path = QPath(target).trimmed();
  const QUrl fileUrl(path, QUrl::TolerantMode);
  QString local;
  if (fileUrl.isValid() && fileUrl.scheme().toLower() == "file") {
    local = fileUrl.toLocalFile();
  } else if (fileUrl.scheme().size() <= 1) {
    local = path;  // a plain path (a one-letter "scheme" is a drive letter)
  }
  const QString pdf = local.isEmpty() ? QString() : LocalPdf(local);
  if (pdf.isEmpty()) return {};
  return FromQ(QUrl::fromLocalFile(pdf).toString(QUrl::FullyEncoded));
}

std::string RefusedMessage(const std::string& target) {
  return Texts().cannotOpen + " " + (IsWebAddress(target) ? target : PathText(target));
}

std::string OpenFailureMessage(const std::string& url) {
  const QUrl address(Q(url));
  if (address.isLocalFile()) return Texts().noViewer + "\n" + FromQ(address.toLocalFile());
  return Texts().cannotOpen + " " + FromQ(address.toDisplayString());
}

bool ShellOpen(const std::string& target) {
  const std::string url = ShellTarget(target);
  if (url.empty()) {
    Refused().push_back(target);
    qWarning().noquote() << "Refused to open" << QPath(target);
    Shell().Report(RefusedMessage(target));
    return false;
  }
  if (Shell().OpenUrl(url)) return true;
  Shell().Report(OpenFailureMessage(url));
  return false;
}

const std::vector<std::string>& RefusedShellTargets() { return Refused(); }

void PlaySoundFile(const std::string& path) { Shell().PlaySoundAsync(path); }
void MessageBeep() { Shell().Beep(); }

}  // namespace platform
