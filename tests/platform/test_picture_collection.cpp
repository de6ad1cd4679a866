/*
 * Builds collection files in memory and checks what PictureCollection makes of them: Encode turns
 * Pic records into the byte layout, LoadFromBytes reads them back, and DrawnAt and Strip expose
 * patterns and see-through pixels as plain colours. Further tests load the same layout from disk,
 * load a folder described by pictures.tsv, and check the collections shipped as sample data and
 * sources. Every malformed input is expected to raise EPictureCollection, while a missing file or
 * picture raises EInOutError or EPictureNotFound.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "platform/files.h"
#include "platform/picture_collection.h"
#include "support/fixture_folder.h"

using namespace platform;
using testsupport::FixtureFolder;

namespace {

// One record of the collection layout; pw and ph of 0 leave the whole picture as its single
// pattern, and format is written verbatim, so it must be four characters.
struct Pic {
  Pic(std::string n, QImage i, int w = 0, int h = 0, bool k = false, QRgb c = 0, std::string f = "PNG ",
      std::string d = "")
      : name(std::move(n)), image(std::move(i)), pw(w), ph(h), keyed(k), key(c), format(std::move(f)),
        data(std::move(d)) {}
  std::string name;
  QImage image;
  int pw, ph;
  bool keyed;
  QRgb key;
  std::string format;
  // Lets a test store bytes that no decoder accepts, such as "not a png".
  std::string data;  // replaces the encoded image when set
};

// Appends the low `size` bytes of v, least significant first: Put(out, 0x0102, 2) appends 0x02
// then 0x01.
void Put(std::string& out, std::uint32_t v, int size) {
  for (int i = 0; i < size; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

// The header is 12 bytes: 4 of magic, 2 of version, 2 zero bytes, then a 4-byte picture count. A
// magic that is not four characters shifts everything after it.
std::string Encode(const std::vector<Pic>& pics, std::string magic = "RDXG", int version = 1) {
  std::string out = magic;
  Put(out, std::uint32_t(version), 2);
  Put(out, 0, 2);
  // The count sits at bytes 8 to 11, which is where the "more pictures announced than held" case
  // splices in its 2.
  Put(out, std::uint32_t(pics.size()), 4);
  for (const Pic& p : pics) {
    std::string data = p.data;
    if (data.empty()) {
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      p.image.save(&buffer, "PNG");
      data = bytes.toStdString();
    }
    // Each record is a 2-byte name length, the name, 2-byte pw and ph, a keyed flag, the key's
    // red, green and blue, 4 format bytes, a 4-byte data length and the data. For "uno" that is 21
    // bytes before the data.
    Put(out, std::uint32_t(p.name.size()), 2);
    out += p.name;
    Put(out, std::uint32_t(p.pw), 2);
    Put(out, std::uint32_t(p.ph), 2);
    out.push_back(p.keyed ? 1 : 0);
    out.push_back(char(qRed(p.key)));
    out.push_back(char(qGreen(p.key)));
    out.push_back(char(qBlue(p.key)));
    out += p.format;
    Put(out, std::uint32_t(data.size()), 4);
    out += data;
  }
  return out;
}

QImage Solid(int w, int h, QRgb c) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(c);
  return img;
}

// The colour pattern `index` leaves at (x, y) when drawn over `under`.
TColor DrawnAt(const CollectionPicture& p, int index, int x, int y, TColor under = clBlack) {
  // The bitmap is pattern-sized and filled with `under` first, so a see-through pixel reads back
  // as `under` rather than as whatever the bitmap held.
  Bitmap b;
  b.SetSize(p.patternWidth, p.patternHeight);
  b.Canvas().Brush.Color = under;
  b.Canvas().FillRect(Rect(0, 0, p.patternWidth, p.patternHeight));
  p.Draw(b.Canvas(), 0, 0, index);
  return b.Canvas().Pixel(x, y);
}

// Four squares of 2 x 2 side by side, red, green, blue, white.
QImage Strip() {
  QImage img(8, 2, QImage::Format_RGB32);
  const QRgb c[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
  // x / 2 selects the colour, so columns 0-1 are red, 2-3 green, 4-5 blue and 6-7 white.
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 2; ++y) img.setPixel(x, y, c[x / 2]);
  return img;
}

}  // namespace

TEST(PictureCollection, FindsByNameWhateverTheCaseAndKeysTheTransparentColour) {
  QImage door = Solid(4, 3, qRgb(200, 100, 50));
  // Only this corner takes the key colour, so it alone should show the black underneath.
  door.setPixel(0, 0, qRgb(0, 255, 255));
  const std::string bytes = Encode({{"puertab", door, 0, 0, true, qRgb(0, 255, 255)},
                                    {"antorcha", Strip(), 2, 2, false, 0}});
  const PictureCollection c = PictureCollection::LoadFromBytes(bytes, "test");
  ASSERT_EQ(c.Count(), 2);

  // Each spelling must reach the same picture, while p.name keeps the case that was stored.
  for (const char* name : {"puertab", "puertaB", "PUERTAB"}) {
    const CollectionPicture& p = c.Find(name);
    EXPECT_EQ(p.name, "puertab") << name;
    EXPECT_EQ(p.Width(), 4);
    EXPECT_EQ(p.Height(), 3);
  }
  const CollectionPicture& door2 = c.Find("puertab");
  EXPECT_EQ(DrawnAt(door2, 0, 0, 0), clBlack) << "the key colour is see-through";
  EXPECT_EQ(DrawnAt(door2, 0, 1, 0), RGB(200, 100, 50));
  EXPECT_EQ(door2.PatternCount(), 1);
  EXPECT_EQ(door2.patternWidth, 4) << "no pattern size: the whole picture";

  // A prefix of a stored name is not a match.
  EXPECT_THROW(c.Find("puerta"), EPictureNotFound);
  EXPECT_EQ(c.TryFind("mandown01"), nullptr);
  // Unlike TryFind, Find throws, and the exception carries the name that was asked for.
  try {
    c.Find("mandown01");
  } catch (const EPictureNotFound& e) {
    EXPECT_EQ(e.name(), "mandown01");
  }
}

TEST(PictureCollection, PatternsRunLeftToRightAndWrap) {
  // An 8 x 2 strip cut into 2 x 2 patterns gives 4 of them.
  const PictureCollection c = PictureCollection::LoadFromBytes(Encode({{"antorcha", Strip(), 2, 2}}), "test");
  const CollectionPicture& torch = c.Find("Antorcha");
  ASSERT_EQ(torch.PatternCount(), 4);
  const struct { int index; TColor colour; } cases[] = {
      {0, RGB(255, 0, 0)}, {1, RGB(0, 255, 0)}, {3, RGB(255, 255, 255)}, {4, RGB(255, 0, 0)}, {-1, RGB(255, 255, 255)}};
  for (const auto& k : cases) {
    const Bitmap pattern = torch.Pattern(k.index);
    EXPECT_EQ(pattern.Width(), 2) << k.index;
    EXPECT_EQ(pattern.Height(), 2) << k.index;
    EXPECT_EQ(DrawnAt(torch, k.index, 1, 1), k.colour) << k.index;
  }
}

TEST(PictureCollection, RejectsMalformedFiles) {
  const Pic good{"uno", Solid(2, 2, qRgb(1, 2, 3))};
  const std::string whole = Encode({good});
  struct Case { const char* what; std::string bytes; };
  const Case cases[] = {
      {"wrong magic", Encode({good}, "RIFF")},
      {"unknown version", Encode({good}, "RDXG", 2)},
      {"empty file", ""},
      {"header cut short", whole.substr(0, 10)},
      {"record cut short", whole.substr(0, 20)},
      {"image cut short", whole.substr(0, whole.size() - 5)},
      {"more pictures announced than held", whole.substr(0, 8) + std::string("\x02\0\0\0", 4) + whole.substr(12)},
      {"unknown image format", Encode({{"uno", Solid(2, 2, 0), 0, 0, false, 0, "GIF "}})},
      {"image that does not decode", Encode({{"uno", QImage(), 0, 0, false, 0, "PNG ", "not a png"}})},
      {"pattern that does not divide", Encode({{"uno", Solid(5, 2, 0), 2, 2}})},
      {"empty name", Encode({{"", Solid(2, 2, 0)}})},
      {"same name twice", Encode({good, {"UNO", Solid(2, 2, 0)}})},
  };
  for (const Case& k : cases) EXPECT_THROW(PictureCollection::LoadFromBytes(k.bytes, "x"), EPictureCollection) << k.what;
}

TEST(PictureCollection, FilesAndFolders) {
  FixtureFolder folder;
  EXPECT_THROW(PictureCollection::LoadFromFile(folder.PathOf("segdxg1.DXG")), EInOutError);
  const std::string path = folder.WriteBytes("c.DXG", Encode({{"diana", Solid(3, 3, qRgb(255, 0, 0))}}));
  EXPECT_EQ(PictureCollection::LoadFromFile(path).Find("DIANA").Width(), 3);

  ASSERT_TRUE(Solid(4, 2, qRgb(255, 255, 255)).save(QString::fromStdString(folder.PathOf("bocadillo.png")), "PNG"));
  // The first line starts with '#' and names the columns; the data row asks for 2 x 2 patterns of
  // the 4 x 2 png, which gives 2 patterns, and takes white as the key.
  folder.WriteBytes("pictures.tsv", "# name\tpw\tph\tkey\nbocadillo\t2\t2\tFFFFFF\n");
  const PictureCollection stored = PictureCollection::LoadFromFolder(folder.path());
  const CollectionPicture& b = stored.Find("Bocadillo");
  EXPECT_EQ(b.PatternCount(), 2);
  ASSERT_TRUE(b.transparent.has_value());
  EXPECT_EQ(*b.transparent, 0xFFFFFFu);
  // The white pixel is the key, so the navy underneath shows through.
  EXPECT_EQ(DrawnAt(b, 0, 0, 0, clNavy), clNavy);

  // A row naming a picture with no image file in the folder fails as a file error.
  folder.WriteBytes("pictures.tsv", "falta\t0\t0\t\n");
  EXPECT_THROW(PictureCollection::LoadFromFolder(folder.path()), EInOutError);
}

// The collections the program ships hold every picture the world asks for,
// at the sizes its walls, doors and hit tests are laid out for.
TEST(PictureCollection, SampleCollectionsHoldTheWorldsPictures) {
  const std::string data = RUMBORA_SAMPLE_DATA_DIR;
  const PictureCollection file = PictureCollection::LoadFromFile(JoinPath(data, "segdxg1.DXG"));
  // 8 prefixes times poses 1 to 10 gives 80 names, such as "manup01". The longest, "manupder10",
  // fits name[16] with its terminator.
  for (const char* prefix : {"manup", "manupder", "manupizq", "mandown", "mandoder", "mandoizq", "mander", "manizq"})
    for (int pose = 1; pose <= 10; ++pose) {
      char name[16];
      std::snprintf(name, sizeof name, "%s%02d", prefix, pose);
      const CollectionPicture* p = file.TryFind(name);
      ASSERT_NE(p, nullptr) << name;
      EXPECT_EQ(p->Width(), 72) << name;
      EXPECT_EQ(p->Height(), 168) << name;
    }
  for (const char* name : {"circ1", "circ2", "circ3", "circ4", "circ5", "circ6", "lupa", "lupa2", "puertaS",
                           "puertaS2", "puerta22", "diana", "diana2"})
    EXPECT_NE(file.TryFind(name), nullptr) << name;
  EXPECT_EQ(file.Find("puerta22").Width(), 120) << "it takes the closed door's place";
  EXPECT_EQ(file.Find("puerta22").Height(), 123);

  const struct { const char* name; int w, h; } stored[] = {
      {"background", 70, 53}, {"pared", 624, 120},  {"paredUp", 624, 87},     {"paredEx", 174, 207},
      {"lateral1", 114, 280}, {"lateral2", 114, 185}, {"lateralPaso", 174, 87}, {"bocadillo", 166, 93},
      {"rotulos", 310, 74},   {"rotulo1", 101, 57},  {"rotulo2", 101, 57},     {"tabla1", 180, 37},
      {"puertab", 120, 123},  {"puer3", 106, 122},   {"faraon1", 116, 81},     {"faraon2", 120, 169},
      {"zoomC", 100, 90},     {"antorcha", 124, 48},  {"tabla2", 180, 41},
  };
  const PictureCollection vector = PictureCollection::LoadFromFile(JoinPath(data, "vector.DXG"));
  const PictureCollection folder =
      PictureCollection::LoadFromFolder(JoinPath(RUMBORA_SOURCE_DIR, "resources/world"));
  // The vector file and the source folder must hold the same pictures at the same sizes.
  for (const PictureCollection* c : {&vector, &folder}) {
    for (const auto& s : stored) {
      const CollectionPicture* p = c->TryFind(s.name);
      ASSERT_NE(p, nullptr) << s.name;
      EXPECT_EQ(p->Width(), s.w) << s.name;
      EXPECT_EQ(p->Height(), s.h) << s.name;
    }
    const CollectionPicture& torch = c->Find("antorcha");
    EXPECT_EQ(torch.PatternCount(), 4);
    // 124 pixels of torch split into 4 patterns gives 31 each.
    EXPECT_EQ(torch.Pattern(0).Width(), 31);
    EXPECT_EQ(torch.Pattern(0).Height(), 48);
    // value_or(0) makes a picture with no key colour fail the comparison instead of throwing.
    EXPECT_EQ(c->Find("bocadillo").transparent.value_or(0), 0xFFFFFFu);
    EXPECT_EQ(c->Find("puertaB").transparent.value_or(0), 0x00FFFFu);
  }
}
