#pragma once
// Writer of the picture-collection container (see DXG-FORMAT.md).
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

namespace picgen {

struct DxgEntry {
  QString name;
  QImage image;
  int patternWidth = 0;   // 0: the whole picture is one pattern
  int patternHeight = 0;
  std::optional<QColor> transparent;
};

// Encodes the entries (each picture as PNG) in the order given.
QByteArray EncodeDxg(const std::vector<DxgEntry>& entries);

// Writes the collection to a file; false on failure.
bool WriteDxg(const QString& path, const std::vector<DxgEntry>& entries);

}  // namespace picgen
