#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <map>

#include "platform/qt_bridge.h"

namespace platform {

// Values are kept in memory and written in one go, so a failed save leaves
// the file as it was and a failed read can be told from a missing file.
struct SettingsStore::Impl {
  std::map<std::string, std::string> values;
};

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)), impl_(std::make_unique<Impl>()) {}

SettingsStore::~SettingsStore() = default;

std::string SettingsStore::DefaultPath() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.config");
  return FromQPath(dir + QStringLiteral("/rumbora/rumbora22_23.ini"));
}

bool SettingsStore::Exists() const { return QFileInfo::exists(QPath(path_)); }

bool SettingsStore::Load() {
  impl_->values.clear();
  const QString path = QPath(path_);
  {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
  }
  QSettings s(path, QSettings::IniFormat);
  if (s.status() != QSettings::NoError) return false;
  for (const QString& key : s.allKeys()) {
    const QVariant v = s.value(key);
    // A value typed by hand with commas and no quotes reads as a list: it is
    // still one text (a centre's name, say), so its parts are joined again.
    const QString text = v.typeId() == QMetaType::QStringList ? v.toStringList().join(QStringLiteral(", "))
                                                               : v.toString();
    impl_->values[key.toStdString()] = text.toStdString();
  }
  return true;
}

bool SettingsStore::Contains(const std::string& key) const { return impl_->values.count(key) > 0; }

std::string SettingsStore::Value(const std::string& key, const std::string& fallback) const {
  auto it = impl_->values.find(key);
  return it == impl_->values.end() ? fallback : it->second;
}

int SettingsStore::IntValue(const std::string& key, int fallback) const {
  bool ok = false;
  const int v = QString::fromStdString(Value(key)).trimmed().toInt(&ok);
  return ok ? v : fallback;
}

bool SettingsStore::BoolValue(const std::string& key, bool fallback) const {
  const QString v = QString::fromStdString(Value(key)).trimmed().toLower();
  if (v == QLatin1String("true") || v == QLatin1String("1")) return true;
  if (v == QLatin1String("false") || v == QLatin1String("0")) return false;
  return fallback;
}

void SettingsStore::SetValue(const std::string& key, const std::string& value) { impl_->values[key] = value; }

void SettingsStore::SetIntValue(const std::string& key, int value) { SetValue(key, std::to_string(value)); }

void SettingsStore::SetBoolValue(const std::string& key, bool value) { SetValue(key, value ? "true" : "false"); }

bool SettingsStore::Save() {
  const QString path = QPath(path_);
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath())) return false;
  if (info.exists() && !info.isWritable()) return false;
  // Written to a new file first and then put in place, so a failure never
  // leaves half a store behind.
  const QString temp = path + QStringLiteral(".new");
  QFile::remove(temp);
  {
    QSettings s(temp, QSettings::IniFormat);
    for (const auto& [key, value] : impl_->values) {
      s.setValue(QString::fromStdString(key), QString::fromStdString(value));
    }
    s.sync();
    if (s.status() != QSettings::NoError) {
      QFile::remove(temp);
      return false;
    }
  }
  if (!QFileInfo::exists(temp)) return false;
  if (info.exists() && !QFile::remove(path)) {
    QFile::remove(temp);
    return false;
  }
  return QFile::rename(temp, path);
}

}  // namespace platform
