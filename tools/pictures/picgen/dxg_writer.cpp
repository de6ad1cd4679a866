/*
 * Serialises picture entries into the collection container. It writes a fixed header, then for
 * each entry its name, pattern size, optional transparent colour and PNG bytes. All integers are
 * little-endian.
 */
#include "dxg_writer.h"

#include <QBuffer>
#include <QFile>

namespace picgen {
namespace {

void PutU16(QByteArray& out, quint16 v) {
  // The low byte goes first, so 0x1234 becomes the bytes 34 12.
  out.append(char(v & 0xFF));
  out.append(char(v >> 8));
}

void PutU32(QByteArray& out, quint32 v) {
  for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
}

}  // namespace

QByteArray EncodeDxg(const std::vector<DxgEntry>& entries) {
  QByteArray out("RDXG");
  PutU16(out, 1);  // version
  PutU16(out, 0);  // flags, none yet
  PutU32(out, quint32(entries.size()));
  for (const DxgEntry& e : entries) {
    const QByteArray name = e.name.toUtf8();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    e.image.save(&buffer, "PNG");
    PutU16(out, quint16(name.size()));
    out.append(name);
    PutU16(out, quint16(e.patternWidth));
    PutU16(out, quint16(e.patternHeight));
    // This field is four bytes either way: flag 1 followed by RGB, or four zeros.
    if (e.transparent) {
      out.append(char(1));
      out.append(char(e.transparent->red()));
      out.append(char(e.transparent->green()));
      out.append(char(e.transparent->blue()));
    } else {
      out.append(4, '\0');
    }
    out.append("PNG ", 4);
    PutU32(out, quint32(data.size()));
    out.append(data);
  }
  return out;
}

bool WriteDxg(const QString& path, const std::vector<DxgEntry>& entries) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray bytes = EncodeDxg(entries);
  // Returns false if the file can't be opened or if fewer bytes are written than were encoded.
  return f.write(bytes) == bytes.size();
}

}  // namespace picgen
