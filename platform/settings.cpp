/*
 * Builds the settings file's path under Qt's writable configuration folder, or under ~/.config
 * when Qt reports no such folder.
 */
#include "platform/settings.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/qt_bridge.h"

namespace platform {

std::string DefaultSettingsPath() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.config");
  return FromQPath(dir + QStringLiteral("/rumbora/rumbora22_23.ini"));
}

}  // namespace platform
