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
    throw EInOutError(CannotWriteMessage(path, motivo), path);
  };
  if (!fichero.open(QIODevice::WriteOnly)) fallo();
  // A disk with little room takes part of a write without a word and
  // refuses the rest: writing on from where it stopped brings the system's
  // reason.
  for (std::size_t hecho = 0; hecho < bytes.size();) {
    const qint64 n = fichero.write(bytes.data() + hecho, static_cast<qint64>(bytes.size() - hecho));
    if (n <= 0) fallo();
    hecho += static_cast<std::size_t>(n);
  }
  // A short text only fills the file's buffer: the disk may refuse it when
  // the buffer is flushed, and commit would then put the empty temporary
  // file in place of the earlier one. A flush cut short is tried again
  // while the disk takes more.
  for (qint64 pendiente = fichero.bytesToWrite(); !fichero.flush();) {
    if (fichero.bytesToWrite() == 0 || fichero.bytesToWrite() >= pendiente) fallo();
    pendiente = fichero.bytesToWrite();
  }
  if (!fichero.commit()) fallo();
}

}  // namespace platform
