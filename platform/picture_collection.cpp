/*
 * Reads picture collections from a packed binary file, a byte buffer, or a folder of PNG files
 * with a tab-separated list. Every picture passes through Add, which checks the name, image and
 * pattern size and builds the drawable copy. Loaders report failures as EPictureCollection, or as
 * EInOutError for files that cannot be read. Lookups ignore ASCII letter case, and Pattern cuts
 * single frames out of the drawable image.
 */
#include "platform/picture_collection.h"

#include <QByteArray>
#include <QFile>

#include "platform/files.h"
#include "platform/qt_bridge.h"

namespace platform {
namespace {

// Only ASCII A to Z are folded; other bytes are left as they are.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

class Reader {
 public:
  Reader(std::string_view bytes, const std::string& origin) : bytes_(bytes), origin_(origin) {}

  // Little-endian: U(2) of the bytes 0x34 0x12 gives 0x1234. Each size is at most 4.
  std::uint32_t U(int size) {
    Need(std::size_t(size));
    std::uint32_t v = 0;
    for (int i = 0; i < size; ++i) v |= std::uint32_t(std::uint8_t(bytes_[pos_ + std::size_t(i)])) << (8 * i);
    pos_ += std::size_t(size);
    return v;
  }
  std::string_view Take(std::size_t n) {
    Need(n);
    std::string_view s = bytes_.substr(pos_, n);
    pos_ += n;
    return s;
  }
  [[noreturn]] void Fail(const std::string& why) const {
    throw EPictureCollection(PathText(origin_) + ": " + why, origin_);
  }

 private:
  void Need(std::size_t n) const {
    // Written as a subtraction, so pos_ + n cannot overflow; pos_ never passes the size.
    if (bytes_.size() - pos_ < n) Fail("the file ends inside a picture");
  }
  std::string_view bytes_;
  std::string origin_;
  std::size_t pos_ = 0;
};

QImage MakeDrawable(const QImage& image, std::optional<std::uint32_t> key) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  if (!key) return out;
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((line[x] & 0xFFFFFFu) == *key && qAlpha(line[x]) == 255) line[x] = 0;
  }
  return out;
}

}  // namespace

int CollectionPicture::PatternCount() const {
  // A picture with no pattern size is a single pattern.
  if (patternWidth <= 0 || patternHeight <= 0) return 1;
  // A 64×32 picture with 16×16 patterns gives 4 × 2 = 8.
  return (Width() / patternWidth) * (Height() / patternHeight);
}

Bitmap CollectionPicture::Pattern(int index) const {
  const int count = PatternCount();
  if (count <= 1) return drawable;
  // Wraps both ways: with 8 patterns, -1 becomes 7. Index 5 with 4 across is column 1, row 1, at
  // (16, 16).
  index = ((index % count) + count) % count;
  const int across = Width() / patternWidth;
  Bitmap out;
  out.impl().image = drawable.impl().image.copy((index % across) * patternWidth, (index / across) * patternHeight,
                                                patternWidth, patternHeight);
  return out;
}

void CollectionPicture::Draw(Canvas& canvas, int x, int y, int index) const { canvas.Draw(x, y, Pattern(index)); }

void PictureCollection::Add(CollectionPicture picture) {
  if (picture.name.empty()) throw EPictureCollection("a picture without a name", origin_);
  // The duplicate test goes through TryFind, so names differing only in case clash.
  if (TryFind(picture.name)) throw EPictureCollection("the picture " + picture.name + " is there twice", origin_);
  if (picture.image.Empty()) throw EPictureCollection("the picture " + picture.name + " has no image", origin_);
  if (picture.patternWidth <= 0 || picture.patternHeight <= 0) {
    picture.patternWidth = picture.Width();
    picture.patternHeight = picture.Height();
  }
  // A 64-wide picture with 24-wide patterns leaves 16 over and is refused.
  if (picture.Width() % picture.patternWidth != 0 || picture.Height() % picture.patternHeight != 0)
    throw EPictureCollection("the pattern size of " + picture.name + " does not divide the picture", origin_);
  picture.drawable.impl().image = MakeDrawable(picture.image.impl().image, picture.transparent);
  pictures_.push_back(std::move(picture));
}

PictureCollection PictureCollection::LoadFromBytes(std::string_view bytes, const std::string& origin) {
  Reader r(bytes, origin);
  // Layout: magic, version 1, ignored flags and a count. Each picture holds a name with its 2-byte
  // length, the pattern width and height, a key flag with red, green and blue, a 4-character
  // format, and data with its 4-byte length. Bytes after the last picture are ignored.
  if (r.Take(4) != "RDXG") r.Fail("not a picture collection");
  if (r.U(2) != 1) r.Fail("a picture collection of an unknown version");
  r.U(2);  // flags
  const std::uint32_t count = r.U(4);
  PictureCollection out;
  out.origin_ = origin;
  // The count is not checked in advance; a count larger than the data ends in Reader's "ends
  // inside" failure.
  for (std::uint32_t i = 0; i < count; ++i) {
    CollectionPicture pic;
    pic.name = std::string(r.Take(r.U(2)));
    pic.patternWidth = int(r.U(2));
    pic.patternHeight = int(r.U(2));
    const bool keyed = r.U(1) != 0;
    // The colour bytes are always read, keyed or not, so the layout stays fixed.
    const std::uint32_t red = r.U(1), green = r.U(1), blue = r.U(1);
    if (keyed) pic.transparent = (red << 16) | (green << 8) | blue;
    const std::string_view format = r.Take(4);
    const char* qtFormat = format == "PNG " ? "PNG" : format == "BMP " ? "BMP" : format == "JPEG" ? "JPEG" : nullptr;
    if (!qtFormat) r.Fail("the picture " + pic.name + " has an unknown image format");
    const std::string_view data = r.Take(r.U(4));
    if (!pic.image.impl().image.loadFromData(reinterpret_cast<const uchar*>(data.data()), int(data.size()), qtFormat))
      r.Fail("the image of " + pic.name + " cannot be read");
    try {
      out.Add(std::move(pic));
    } catch (const EPictureCollection& e) {
      // Add's messages carry no path; Fail adds the origin in front.
      r.Fail(e.what());
    }
  }
  return out;
}

PictureCollection PictureCollection::LoadFromFile(const std::string& path) {
  QFile file;
  int error = 0;
  if (!OpenFileToRead(path, file, error)) throw EInOutError(CannotOpenMessage(path, error), path);
  const QByteArray all = file.readAll();
  // A read failure after a good open is reported with error code 0.
  if (file.error() != QFileDevice::NoError) throw EInOutError(CannotOpenMessage(path, 0), path);
  return LoadFromBytes(std::string_view(all.constData(), std::size_t(all.size())), path);
}

PictureCollection PictureCollection::LoadFromFolder(const std::string& dir) {
  PictureCollection out;
  // Errors name the list file, not the folder.
  out.origin_ = JoinPath(dir, "pictures.tsv");
  for (const std::string& line : ReadAllTextLines(out.origin_)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f;
    std::size_t start = 0;
    for (;;) {
      const std::size_t tab = line.find('\t', start);
      f.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    // Missing fields become empty and extra ones are dropped; "hero\t32\t32\tFF00FF" gives 32×32
    // patterns and key 0xFF00FF.
    f.resize(4);
    CollectionPicture pic;
    pic.name = f[0];
    try {
      pic.patternWidth = f[1].empty() ? 0 : std::stoi(f[1]);
      pic.patternHeight = f[2].empty() ? 0 : std::stoi(f[2]);
      if (!f[3].empty()) pic.transparent = std::uint32_t(std::stoul(f[3], nullptr, 16));
    } catch (const std::exception&) {
      // stoi and stoul throw on text with no leading number and on overflow; trailing text after a
      // number is ignored.
      throw EPictureCollection(PathText(out.origin_) + ": a bad line for " + f[0], out.origin_);
    }
    const std::string file = JoinPath(dir, f[0] + ".png");
    int error = 0;
    pic.image.impl().image = ReadPictureFile(file, &error);
    // A picture that cannot be read names its own PNG file, not the list.
    if (pic.image.impl().image.isNull()) throw EInOutError(CannotOpenMessage(file, error), file);
    out.Add(std::move(pic));
  }
  return out;
}

const CollectionPicture* PictureCollection::TryFind(std::string_view name) const {
  const std::string wanted = Lower(name);
  // A linear search that folds both names on every call; the first match wins.
  for (const CollectionPicture& p : pictures_)
    if (Lower(p.name) == wanted) return &p;
  return nullptr;
}

const CollectionPicture& PictureCollection::Find(std::string_view name) const {
  if (const CollectionPicture* p = TryFind(name)) return *p;
  throw EPictureNotFound(std::string(name), origin_);
}

}  // namespace platform
