#include "platform/shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QtDebug>

#include "platform/qt_bridge.h"

namespace platform {

namespace {

class DesktopShell : public ShellService {
 public:
  bool OpenUrl(const std::string& url) override { return QDesktopServices::openUrl(QUrl(Q(url))); }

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
};

std::unique_ptr<ShellService>& Current() {
  static std::unique_ptr<ShellService> current = std::make_unique<DesktopShell>();
  return current;
}

std::vector<std::string>& Refused() {
  static std::vector<std::string> refused;
  return refused;
}

bool IsLocalPdf(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && info.suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
}

}  // namespace

ShellService& Shell() { return *Current(); }

std::unique_ptr<ShellService> SetShellService(std::unique_ptr<ShellService> service) {
  auto old = std::move(Current());
  Current() = service ? std::move(service) : std::make_unique<DesktopShell>();
  return old;
}

std::string ShellTarget(const std::string& target) {
  // A web address is a text of the data (Windows-1252); anything else is a
  // path or a file URL in the system's bytes.
  const QString text = Q(target).trimmed();
  if (text.isEmpty()) return {};
  const QUrl url(text, QUrl::TolerantMode);
  const QString scheme = url.scheme().toLower();
  if (url.isValid() && (scheme == "http" || scheme == "https")) {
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
  if (local.isEmpty() || !IsLocalPdf(local)) return {};
  return FromQ(QUrl::fromLocalFile(QFileInfo(local).absoluteFilePath()).toString(QUrl::FullyEncoded));
}

bool ShellOpen(const std::string& target) {
  const std::string url = ShellTarget(target);
  if (url.empty()) {
    Refused().push_back(target);
    qWarning().noquote() << "Refused to open" << QPath(target);
    return false;
  }
  return Shell().OpenUrl(url);
}

const std::vector<std::string>& RefusedShellTargets() { return Refused(); }

void PlaySoundFile(const std::string& path) { Shell().PlaySoundAsync(path); }
void MessageBeep() { Shell().Beep(); }

}  // namespace platform
