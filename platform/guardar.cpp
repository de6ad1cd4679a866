#include "platform/guardar.h"

#include <QSaveFile>

#include "platform/qt_bridge.h"
#include "platform/files.h"

namespace platform {

void GuardarFichero(const std::string& path, std::string_view bytes) {
  QSaveFile fichero(QPath(path));
  const auto fallo = [&] {
    const std::string motivo = FromQ(fichero.errorString());
    fichero.cancelWriting();
    throw EInOutError("No se puede escribir el fichero " + PathText(path) + " (" + motivo + ")", path);
  };
  if (!fichero.open(QIODevice::WriteOnly)) fallo();
  if (fichero.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) fallo();
  // A short text only fills the file's buffer: the disk may refuse it when
  // the buffer is flushed, and commit would then put the empty temporary
  // file in place of the earlier one.
  if (!fichero.flush()) fallo();
  if (!fichero.commit()) fallo();
}

}  // namespace platform
