/*
 * Grabs a widget's current rendering into a PNG. Relative names go under the build's screenshot
 * folder, and the extension is added when it is missing.
 */
#include "support/screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace testsupport {

std::string SaveScreenshot(QWidget* widget, const std::string& name) {
  if (!widget) return {};
  QString path = QString::fromStdString(name);
  if (QDir::isRelativePath(path)) {
    QDir().mkpath(QStringLiteral(RUMBORA_SCREENSHOT_DIR));
    path = QStringLiteral(RUMBORA_SCREENSHOT_DIR) + "/" + path;
  }
  // "lista" becomes "lista.png", while "Lista.PNG" is kept as it is.
  if (!path.endsWith(".png", Qt::CaseInsensitive)) path += ".png";
  widget->ensurePolished();
  const QPixmap shot = widget->grab();
  return shot.save(path, "PNG") ? path.toStdString() : std::string();
}

}  // namespace testsupport
