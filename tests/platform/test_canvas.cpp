// Canvas and bitmap: what is drawn lands on the pixels the windows expect,
// BMP files load (with or without an extension), transparency keys out.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPageSize>
#include <QPaintEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

#include "drive.h"
#include "pintados.h"
#include "platform/bitmap.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/graphics.h"
#include "platform/imagelist.h"
#include "platform/picture_collection.h"
#include "platform/printer.h"
#include "platform/qt_bridge.h"
#include "support/fixture_folder.h"

using namespace platform;

TEST(Colors, BgrValuesAndSystemColours) {
  EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(ToQColor(0xF9ECDF), QColor(0xDF, 0xEC, 0xF9));
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(0xF0, 0xF0, 0xF0));
  EXPECT_EQ(GetBValue(0xFBA900), 0xFB);
  EXPECT_EQ(FromQColor(QColor(1, 2, 3)), RGB(1, 2, 3));
}

TEST(Fonts, WindowsNamesMapToInstalledMetricCompatibleFamilies) {
  const struct {
    const char* name;
    const char* family;
  } cases[] = {{"Arial", "Liberation Sans"},
               {"MS Sans Serif", "Liberation Sans"},
               {"Courier New", "Liberation Mono"},
               {"Times New Roman", "Liberation Serif"}};
  for (const auto& c : cases) {
    EXPECT_EQ(InstalledFontFamily(c.name), c.family) << c.name;
    const QFontInfo info(ToQFont(Font{c.name, 10, clBlack, 0}));
    EXPECT_EQ(info.family().toStdString(), c.family) << c.name << " is not installed";
  }
  EXPECT_EQ(ToQFont(Font{"Arial", 10, clBlack, 0}).pixelSize(), 13);  // 10 pt at 96 dpi
}

TEST(Canvas, ShapesFillAndTextOnABitmap) {
  Bitmap bmp;
  bmp.SetSize(100, 60);
  Canvas& c = bmp.Canvas();
  c.Brush.Color = clRed;
  c.FillRect(Rect(0, 0, 50, 60));
  EXPECT_EQ(c.Pixel(10, 10), clRed);
  EXPECT_EQ(c.Pixel(60, 10), clWhite);

  c.Brush.Color = clYellow;
  c.Pen.Color = clBlue;
  c.Rectangle(60, 10, 90, 40);
  EXPECT_EQ(c.Pixel(60, 10), clBlue);   // outline starts at x1, y1
  EXPECT_EQ(c.Pixel(89, 39), clBlue);   // and ends one short of x2, y2
  EXPECT_EQ(c.Pixel(90, 40), clWhite);
  EXPECT_EQ(c.Pixel(75, 25), clYellow);

  c.Brush.Style = TBrushStyle::bsClear;
  c.Pen.Color = clBlack;
  c.MoveTo(0, 55);
  c.LineTo(99, 55);
  EXPECT_EQ(c.Pixel(70, 55), clBlack);
  EXPECT_EQ(c.PenPos(), Point(99, 55));

  c.Font = Font{"Arial", 10, clGreen, fsBold};
  EXPECT_GT(c.TextWidth("Rumbora"), c.TextWidth("Rum"));
  EXPECT_GT(c.TextHeight("Rumbora"), 10);
  c.TextOut(2, 2, "M");
  bool green = false;
  for (int y = 2; y < 20; ++y)
    for (int x = 2; x < 14; ++x) green = green || c.Pixel(x, y) == clGreen;
  EXPECT_TRUE(green);
}

TEST(Canvas, WordWrappedTextNeedsMoreLinesInANarrowBox) {
  Canvas c;  // no surface: measures like the screen
  c.Font = Font{"Arial", 10, clBlack, 0};
  TRect wide = Rect(0, 0, 1000, 0);
  TRect narrow = Rect(0, 0, 60, 0);
  const std::string text = "Una frase bastante larga para partirla";
  c.DrawText(wide, text, dtWordBreak | dtCalcRect);
  c.DrawText(narrow, text, dtWordBreak | dtCalcRect);
  EXPECT_EQ(wide.Height(), c.TextHeight(text));
  EXPECT_GE(narrow.Height(), 3 * c.TextHeight(text));
}

TEST(Bitmap, LoadsBmpFilesWithoutExtensionAndKeysOutTransparency) {
  testsupport::FixtureFolder dir;
  QImage img(4, 3, QImage::Format_RGB32);
  img.fill(QColor(255, 0, 255));
  img.setPixelColor(1, 1, QColor(0, 0, 255));
  ASSERT_TRUE(img.save(QString::fromStdString(dir.PathOf("portada")), "BMP"));

  Bitmap bmp;
  bmp.LoadFromFile(dir.PathOf("portada"));
  EXPECT_EQ(bmp.Width(), 4);
  EXPECT_EQ(bmp.Height(), 3);
  EXPECT_EQ(bmp.Canvas().Pixel(1, 1), clBlue);

  bmp.Transparent = true;  // the bottom-left pixel's colour is transparent
  Bitmap target;
  target.SetSize(4, 3);
  target.Canvas().Draw(0, 0, bmp);
  EXPECT_EQ(target.Canvas().Pixel(0, 0), clWhite);
  EXPECT_EQ(target.Canvas().Pixel(1, 1), clBlue);

  Bitmap stretched;
  stretched.SetSize(8, 6);
  bmp.Transparent = false;
  stretched.Canvas().StretchDraw(Rect(0, 0, 8, 6), bmp);
  EXPECT_EQ(stretched.Canvas().Pixel(2, 2), clBlue);
}

TEST(Bitmap, MissingOrBrokenFilesRaiseInOutErrorAndKeepThePicture) {
  testsupport::FixtureFolder dir;
  dir.WriteBytes("roto.bmp", "BM not a picture");
  Bitmap bmp;
  bmp.SetSize(2, 2);
  EXPECT_THROW(bmp.LoadFromFile(dir.PathOf("falta.bmp")), EInOutError);
  EXPECT_THROW(bmp.LoadFromFile(dir.PathOf("roto.bmp")), EInOutError);
  EXPECT_EQ(bmp.Width(), 2);
}

// A picture that is there but does not read is said not to open, with no
// reason: the system gave none, and errno still holds whatever an earlier
// call left (a probe for a missing file, here). A file or folder the system
// refuses keeps the system's own reason.
TEST(Picture, ADamagedFileIsNamedWithoutABorrowedReason) {
  testsupport::FixtureFolder dir;
  // Speckled, so a PNG cut in half ends inside its pixels.
  unsigned seed = 7;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  QImage img(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, next() & 0xFFFFFF);
  auto encoded = [&img](const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return bytes.toStdString();
  };
  std::string random(600, '\0');
  for (char& c : random) c = static_cast<char>(next());

  // The three readers of a picture file: a bitmap, an image list's strip, a
  // picture of the world's stored collection (its folder's list names it).
  const struct {
    const char* what;
    const char* file;
    std::string whole;
    std::function<void(const std::string& folder)> load;
  } readers[] = {
      {"bitmap", "rotulon.bmp", encoded("BMP"), [](const std::string& f) { Bitmap().LoadFromFile(f + "rotulon.bmp"); }},
      {"image list", "03.png", encoded("PNG"),
       [](const std::string& f) { ImageList(nullptr, 10, 10).AddMaskedFile(f + "03.png", clBlack); }},
      {"collection", "puertab.png", encoded("PNG"),
       [](const std::string& f) {
         std::ofstream(f + "pictures.tsv") << "puertab\t0\t0\t\n";
         PictureCollection::LoadFromFolder(f);
       }},
  };
  enum Reason { kNone, kMissing, kFolder };
  const struct {
    const char* what;
    std::function<void(const std::string& path, const std::string& whole)> make;
    Reason reason;
  } rows[] = {
      {"empty", [](const std::string& p, const std::string&) { std::ofstream out(p); }, kNone},
      {"random bytes", [&random](const std::string& p, const std::string&) { std::ofstream(p) << random; }, kNone},
      // Cut inside its pixels, the header whole: an image list counts it
      // from the header and says so when it is first drawn.
      {"cut", [](const std::string& p, const std::string& w) { std::ofstream(p) << w.substr(0, w.size() / 2); },
       kNone},
      {"missing", [](const std::string&, const std::string&) {}, kMissing},
      {"a folder", [](const std::string& p, const std::string&) { std::filesystem::create_directory(p); }, kFolder},
  };
  int n = 0;
  for (const auto& reader : readers) {
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(reader.what) + ", " + row.what);
      const std::string folder = dir.PathOf(std::to_string(++n)) + "/";
      std::filesystem::create_directory(folder);
      const std::string path = folder + reader.file;
      row.make(path, reader.whole);
      std::string expected = "No se puede abrir el fichero " + PathText(path);
      if (row.reason == kMissing) expected += " (" + SystemReason(ENOENT) + ")";
      if (row.reason == kFolder) expected += " (" + SystemReason(EISDIR) + ")";
      const bool counted = std::string(reader.what) == "image list" && std::string(row.what) == "cut";
      errno = ENOENT;  // left by an earlier call
      try {
        reader.load(folder);
        EXPECT_TRUE(counted) << "no error raised";
      } catch (const EInOutError& e) {
        EXPECT_FALSE(counted);
        EXPECT_EQ(e.what(), expected);
      }
    }
  }
}

// A bitmap's header may count more rows than any file could hold: it is
// refused as a damaged picture, and telling so must not overflow.
TEST(Picture, ABitmapCountingMoreRowsThanAnyFileIsDamaged) {
  testsupport::FixtureFolder dir;
  QImage img(4, 4, QImage::Format_RGB32);
  img.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, "BMP");
  auto put = [&bytes](int at, quint32 v, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = char((v >> (8 * i)) & 0xFF);
  };
  put(18, 0x7FFFFFFF, 4);  // width
  put(22, 0x7FFFFFFF, 4);  // height
  put(28, 0xFFFF, 2);      // bits a pixel
  const std::string path = dir.PathOf("rotulon.bmp");
  std::ofstream(path, std::ios::binary) << bytes.toStdString();
  try {
    Bitmap().LoadFromFile(path);
    ADD_FAILURE() << "no error raised";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.what(), "No se puede abrir el fichero " + PathText(path));
  }
}

// A Windows bitmap must hold every row its header counts, each padded to 4
// bytes: one row short, it is refused (the reader would make the last row
// up); whole, it reads. Widths 3 and 5 pad their rows at every depth below
// 32 bits, so a count that leaves the padding out lets the short file
// through; width 40 pads only at 1 bit.
TEST(Picture, ABitmapOneRowShortIsRefusedAndAWholeOneReads) {
  testsupport::FixtureFolder dir;
  constexpr int kHeight = 20;
  auto bitmap = [](int width, int bits, int rows) {
    const int stride = (width * bits + 31) / 32 * 4;
    const int colours = bits <= 8 ? 1 << bits : 0;
    const int offset = 14 + 40 + 4 * colours;
    std::string b;
    auto put = [&b](quint32 v, int size) {
      for (int i = 0; i < size; ++i) b.push_back(char((v >> (8 * i)) & 0xFF));
    };
    b += "BM";
    put(quint32(offset + stride * rows), 4);
    put(0, 4);
    put(quint32(offset), 4);
    put(40, 4);
    put(quint32(width), 4);
    put(kHeight, 4);  // the header counts every row
    put(1, 2);
    put(quint32(bits), 2);
    put(0, 4);  // plain rows
    put(0, 4);
    put(2835, 4);
    put(2835, 4);
    put(quint32(colours), 4);
    put(0, 4);
    for (int c = 0; c < colours; ++c) put(quint32(c * 0x010203) & 0xFFFFFF, 4);
    for (int y = 0; y < rows; ++y)
      for (int i = 0; i < stride; ++i) b.push_back(char((y * 31 + i * 7) & 0xFF));
    return b;
  };
  for (int width : {40, 3, 5}) {
    for (int bits : {1, 4, 8, 16, 24, 32}) {
      SCOPED_TRACE("width " + std::to_string(width) + ", " + std::to_string(bits) + " bits");
      const std::string tag = std::to_string(width) + "-" + std::to_string(bits);
      const std::string whole = dir.WriteBytes("whole" + tag, bitmap(width, bits, kHeight));
      const std::string shortOne = dir.WriteBytes("short" + tag, bitmap(width, bits, kHeight - 1));
      Bitmap read;
      EXPECT_NO_THROW(read.LoadFromFile(whole));
      EXPECT_EQ(read.Width(), width);
      EXPECT_EQ(read.Height(), kHeight);
      try {
        Bitmap().LoadFromFile(shortOne);
        ADD_FAILURE() << "a bitmap one row short was read";
      } catch (const EInOutError& e) {
        EXPECT_EQ(e.what(), "No se puede abrir el fichero " + PathText(shortOne));
      }
    }
  }
}

TEST(ImageList, CutsAStripAndDrawsIconsWithoutTheirMaskColour) {
  Bitmap strip;
  strip.SetSize(30, 10);
  Canvas& c = strip.Canvas();
  c.Brush.Color = clFuchsia;
  c.FillRect(Rect(0, 0, 30, 10));
  c.Brush.Color = clBlue;
  c.FillRect(Rect(12, 2, 18, 8));  // the middle icon has a blue square
  ImageList icons(nullptr, 10, 10);
  EXPECT_EQ(icons.Add(strip), 0);
  EXPECT_EQ(icons.Count(), 3);

  Bitmap target;
  target.SetSize(20, 20);
  icons.Draw(target.Canvas(), 5, 5, 1);
  EXPECT_EQ(target.Canvas().Pixel(5, 5), clWhite);  // mask colour left out
  EXPECT_EQ(target.Canvas().Pixel(8, 8), clBlue);
  icons.Draw(target.Canvas(), 0, 0, 7);  // no such icon: nothing drawn
  EXPECT_EQ(target.Canvas().Pixel(0, 0), clWhite);

  Bitmap one;
  icons.GetBitmap(1, one);
  EXPECT_EQ(one.Width(), 10);
  EXPECT_EQ(one.Canvas().Pixel(0, 9), clFuchsia);
}

// A copied picture is held once until one side is drawn on; then only that
// side changes.
TEST(Bitmap, CopiesShareTheirPixelsUntilOneIsDrawnOn) {
  Bitmap portada;
  portada.SetSize(6, 4);
  portada.Canvas().Brush.Color = clBlue;
  portada.Canvas().FillRect(Rect(0, 0, 6, 4));

  Bitmap shown;
  shown.Assign(portada);
  Bitmap copied(portada);
  EXPECT_TRUE(shown.SharesPixelsWith(portada));
  EXPECT_TRUE(copied.SharesPixelsWith(portada));

  const struct {
    const char* what;
    std::function<void(Bitmap&)> write;
  } writes[] = {
      {"drawn on", [](Bitmap& b) { b.Canvas().Brush.Color = clRed; b.Canvas().FillRect(Rect(0, 0, 2, 2)); }},
      {"a pixel set", [](Bitmap& b) { b.Canvas().SetPixel(0, 0, clRed); }},
      {"resized", [](Bitmap& b) { b.SetSize(3, 3); }},
  };
  for (const auto& w : writes) {
    SCOPED_TRACE(w.what);
    Bitmap copy = portada;
    w.write(copy);
    EXPECT_FALSE(copy.SharesPixelsWith(portada));
    EXPECT_EQ(portada.Width(), 6);
    EXPECT_EQ(portada.Canvas().Pixel(0, 0), clBlue) << "the original is untouched";
  }
  EXPECT_TRUE(shown.SharesPixelsWith(portada)) << "reading never unshares";
}

// Two lists that load the same file (the degrees window's icons and the main
// window's course icons) hold one decoded copy; a bitmap taken from a list
// and drawn on leaves the list as it was.
TEST(ImageList, AFileIsDecodedOnceForEveryListThatLoadsIt) {
  testsupport::FixtureFolder dir;
  QImage img(16, 16, QImage::Format_RGB32);
  img.fill(Qt::black);
  img.setPixelColor(4, 4, QColor(0, 0, 255));
  const std::string path = dir.PathOf("03.png");
  ASSERT_TRUE(img.save(QString::fromStdString(path), "PNG"));

  ImageList grados(nullptr, 16, 16), cursos(nullptr, 16, 16);
  EXPECT_EQ(grados.AddMaskedFile(path, clBlack), 0);
  EXPECT_EQ(cursos.AddMaskedFile(path, clBlack), 0);
  Bitmap a, b;
  grados.GetBitmap(0, a);
  cursos.GetBitmap(0, b);
  EXPECT_TRUE(a.SharesPixelsWith(b));

  a.Canvas().SetPixel(4, 4, clRed);
  Bitmap again;
  grados.GetBitmap(0, again);
  EXPECT_EQ(again.Canvas().Pixel(4, 4), clBlue);
  Bitmap target;
  target.SetSize(16, 16);
  cursos.Draw(target.Canvas(), 0, 0, 0);
  EXPECT_EQ(target.Canvas().Pixel(4, 4), clBlue);
  EXPECT_EQ(target.Canvas().Pixel(0, 0), clWhite) << "the mask colour left out";

  // A file written again is read again; a missing one raises.
  img.setPixelColor(4, 4, QColor(0, 255, 0));
  ASSERT_TRUE(img.save(QString::fromStdString(path), "PNG"));
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
  ImageList nueva(nullptr, 16, 16);
  nueva.AddMaskedFile(path, clBlack);
  Bitmap c;
  nueva.GetBitmap(0, c);
  EXPECT_EQ(c.Canvas().Pixel(4, 4), clLime);
  EXPECT_THROW(nueva.AddMaskedFile(dir.PathOf("falta.png"), clBlack), EInOutError);
  EXPECT_EQ(nueva.Count(), 1);
}

// A broken file is reported once, by its path, when it is first drawn or
// copied: the report waits for the event loop, never runs inside the draw.
TEST(ImageList, AFileIsCountedFromItsHeaderAndABrokenOneDrawsNothing) {
  testsupport::FixtureFolder dir;
  QImage strip(48, 16, QImage::Format_RGB32);
  strip.fill(Qt::blue);
  const std::string entera = dir.PathOf("tira.png"), rota = dir.PathOf("rota.png"), texto = dir.PathOf("texto.png");
  const std::string otraRota = dir.PathOf("otra_rota.png");
  ASSERT_TRUE(strip.save(QString::fromStdString(entera), "PNG"));
  // The same picture cut off inside its pixels: the header still reads.
  QFile whole(QString::fromStdString(entera));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  const QByteArray bytes = whole.readAll();
  for (const std::string& path : {rota, otraRota}) {
    QFile cut(QString::fromStdString(path));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.indexOf("IDAT") + 12));
    cut.close();
  }
  std::vector<std::string> reported;
  ImageList::SetBrokenPictureReport([&reported](const std::string& path) { reported.push_back(path); });
  auto reportedAfterTheLoop = [&reported] {
    QCoreApplication::processEvents();
    return reported;
  };
  using Paths = std::vector<std::string>;
  QFile notAPicture(QString::fromStdString(texto));
  ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
  notAPicture.write("no es un dibujo\n");
  notAPicture.close();

  ImageList lista(nullptr, 16, 16);
  EXPECT_EQ(lista.AddMaskedFile(entera, clBlack), 0);
  EXPECT_EQ(lista.AddMaskedFile(rota, clBlack), 3);
  EXPECT_EQ(lista.Count(), 6);
  EXPECT_THROW(lista.AddMaskedFile(texto, clBlack), EInOutError);
  EXPECT_EQ(lista.Count(), 6);

  EXPECT_EQ(reportedAfterTheLoop(), Paths{}) << "the header alone is read";

  Bitmap target;
  target.SetSize(16, 16);
  target.Canvas().FillRect(Rect(0, 0, 16, 16));  // white
  lista.Draw(target.Canvas(), 0, 0, 4);
  EXPECT_EQ(target.Canvas().Pixel(8, 8), clWhite);
  EXPECT_EQ(reported, Paths{}) << "not from inside the draw";
  EXPECT_EQ(reportedAfterTheLoop(), Paths{rota});
  Bitmap broken;
  lista.GetBitmap(4, broken);
  EXPECT_EQ(broken.Width(), 0);
  lista.Draw(target.Canvas(), 0, 0, 5);
  lista.Draw(target.Canvas(), 0, 0, 2);
  EXPECT_EQ(target.Canvas().Pixel(8, 8), clBlue);
  // A list of another size cuts the file again and says nothing again; a
  // broken file first copied is reported as one first drawn.
  ImageList otra(nullptr, 8, 16);
  otra.AddMaskedFile(rota, clBlack);
  otra.AddMaskedFile(otraRota, clBlack);
  otra.Draw(target.Canvas(), 0, 0, 0);
  otra.GetBitmap(6, broken);
  EXPECT_EQ(reportedAfterTheLoop(), (Paths{rota, otraRota}));
  ImageList::SetBrokenPictureReport(nullptr);
}

namespace {

// Texts written the classic way: the text's top-left corner at (x, y), the
// box of its extent filled with the brush unless the brush is clear, the pen
// moved to its end.
struct Escrito {
  Font font;
  Brush brush;
  int x, y;
  std::string text;
  bool measuredFirst;  // measured (and something else measured) before it is written
};

std::vector<Escrito> Escritos() {
  // Runs of three texts share a face; faces come back and differ by style
  // or colour alone.
  const Font faces[] = {{"Arial", 8, clBlack, 0},
                        {"Arial", 8, clBlack, fsBold},
                        {"Arial", 8, clNavy, fsItalic | fsUnderline},
                        {"Courier New", 10, clBlack, 0},
                        {"Courier New", 10, clBlack, fsBold},
                        {"Times New Roman", 12, clMaroon, fsStrikeOut},
                        {"MS Sans Serif", 9, clBlack, 0}};
  const Brush brushes[] = {{clWhite, TBrushStyle::bsSolid},
                           {clWhite, TBrushStyle::bsClear},
                           {clYellow, TBrushStyle::bsSolid},
                           {clNone, TBrushStyle::bsSolid},
                           {clAqua, TBrushStyle::bsSolid}};
  const std::string texts[] = {"IES Centro 12  Localidad de la provincia",
                               "trailing blanks   ",
                               "   leading blanks",
                               "a\ttab",
                               "two\r\nlines",
                               "",
                               "\xc1vila, Le\xf3n \x80 \x95 AVAVA fi",
                               "COMUNIDAD 3"};
  std::vector<Escrito> out;
  for (int k = 0; k < 63; ++k) {
    const Font& font = faces[(k / 3) % 7];
    out.push_back(Escrito{font, brushes[k % 5], 20 + (k % 4) * 25, 30 + k * 18, texts[k % 8], k % 4 != 3});
  }
  return out;
}

const char* const kNeverWritten = " never written";

// Where the pen ended after each text, and the widths measured of each text
// and of a longer one.
struct Medidas {
  std::vector<TPoint> ends;
  std::vector<int> widths;
  friend bool operator==(const Medidas&, const Medidas&) = default;
};

// Writes every text through the canvas, the same face more than once, some
// measured long before they are written.
Medidas WriteThroughCanvas(Canvas& c, const std::vector<Escrito>& escritos) {
  Medidas out;
  for (const Escrito& e : escritos) {
    c.Font = e.font;
    if (e.measuredFirst) out.widths.push_back(c.TextWidth(e.text));
    out.widths.push_back(c.TextWidth(e.text + kNeverWritten));
  }
  for (const Escrito& e : escritos) {
    c.Font = e.font;
    c.Brush = e.brush;
    c.TextOut(e.x, e.y, e.text);
    out.ends.push_back(c.PenPos());
  }
  return out;
}

// The same with a plain painter.
Medidas WriteWithPainter(QPainter& p, int dpi, const std::vector<Escrito>& escritos) {
  Medidas out;
  for (const Escrito& e : escritos) {
    const QFont f = ToQFont(e.font, dpi);
    const QFontMetrics m = dpi == kScreenDpi ? QFontMetrics(f) : QFontMetrics(f, p.device());
    if (e.measuredFirst) out.widths.push_back(m.horizontalAdvance(Q(e.text)));
    out.widths.push_back(m.horizontalAdvance(Q(e.text + kNeverWritten)));
  }
  for (const Escrito& e : escritos) {
    QString s = Q(e.text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QFont f = ToQFont(e.font, dpi);
    const QFontMetrics m = dpi == kScreenDpi ? QFontMetrics(f) : QFontMetrics(f, p.device());
    const int width = m.horizontalAdvance(s);
    p.setFont(f);
    if (e.brush.Style != TBrushStyle::bsClear) p.fillRect(QRect(e.x, e.y, width, m.height()), ToQColor(e.brush.Color));
    p.setPen(ToQColor(e.font.Color));
    p.drawText(QPoint(e.x, e.y + p.fontMetrics().ascent()), s);
    out.ends.push_back({e.x + width, e.y});
  }
  return out;
}

QImage RenderedPage(const std::string& pdf, const std::string& stem) {
  QProcess::execute("pdftoppm", {"-png", "-r", "150", "-singlefile", QString::fromStdString(pdf),
                                 QString::fromStdString(stem)});
  return QImage(QString::fromStdString(stem + ".png"));
}

}  // namespace

// A canvas keeps its fonts and what it measured between calls; what it writes
// stays what a plain painter writes, on a picture and on a printed page, the
// opaque background included.
TEST(Canvas, TextOutWritesWhatAPlainPainterWrites) {
  const std::vector<Escrito> escritos = Escritos();
  {
    SCOPED_TRACE("picture");
    Bitmap bmp;
    bmp.SetSize(400, 1200);
    const Medidas pens = WriteThroughCanvas(bmp.Canvas(), escritos);
    QImage expected(400, 1200, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter p(&expected);
    EXPECT_EQ(pens, WriteWithPainter(p, kScreenDpi, escritos));
    p.end();
    EXPECT_TRUE(bmp.impl().image == expected);
  }
  {
    SCOPED_TRACE("printed page");
    testsupport::FixtureFolder dir;
    ScopedScriptedDialogs dialogs;  // the second job says where it went
    auto old = SetPrinter(MakePdfPrinter(dir.PathOf("canvas.pdf"), 300));
    Medidas pens;
    // Two jobs: the second must not draw with what the first kept.
    for (int job = 0; job < 2; ++job) {
      ThePrinter().BeginDoc();
      pens = WriteThroughCanvas(ThePrinter().Canvas(), escritos);
      ThePrinter().EndDoc();
    }
    SetPrinter(std::move(old));

    QPdfWriter writer(QString::fromStdString(dir.PathOf("painter.pdf")));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    QPainter p(&writer);
    EXPECT_EQ(pens, WriteWithPainter(p, 300, escritos));
    p.end();
    const QImage page = RenderedPage(dir.PathOf("canvas-2.pdf"), dir.PathOf("canvas"));
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(page == RenderedPage(dir.PathOf("painter.pdf"), dir.PathOf("painter")));
  }
}

// A dot drawn on a map's picture repaints the dot, not the map; the screen
// then shows the picture as a whole paint would.
TEST(Image, ADrawingRepaintsOnlyWhereItDrew) {
  const struct {
    const char* what;
    bool stretch, center;
    QRect dot;  // where the dot lands on the image's widget
    int margin;  // what its smoothed edge may add around it there
  } casos[] = {
      {"as it is", false, false, QRect(40, 30, 10, 10), 4},
      {"centred in a larger image", false, true, QRect(90, 70, 10, 10), 4},
      {"stretched to twice its size", true, false, QRect(80, 60, 20, 20), 9},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.what);
    Form form;
    form.SetClientSize(300, 260);
    auto* image = new Image(&form);
    image->SetBounds(10, 10, caso.stretch || caso.center ? 200 : 100, caso.stretch || caso.center ? 160 : 80);
    image->SetStretch(caso.stretch);
    image->SetCenter(caso.center);
    Bitmap picture;
    picture.SetSize(100, 80);
    picture.Canvas().Brush.Color = clSilver;
    picture.Canvas().FillRect(Rect(0, 0, 100, 80));
    image->SetPicture(picture);
    form.Show();
    QWidget* w = image->Handle();
    drive::WaitFor([&] { return w->isVisible(); });
    drive::Wait(20);
    testsupport::Pintados pintados(w);

    Canvas& c = image->Canvas();
    c.Brush.Color = clRed;
    c.Pen.Color = clWhite;
    c.Ellipse(40, 30, 50, 40);
    drive::Wait(20);
    const QRegion painted = pintados.Tomar();
    EXPECT_FALSE(painted.isEmpty());
    EXPECT_TRUE(painted.boundingRect().contains(caso.dot));
    const int m = caso.margin;
    EXPECT_TRUE(caso.dot.adjusted(-m, -m, m, m).contains(painted.boundingRect())) << "painted beyond the dot";
    const QImage shown =
        w->screen()->grabWindow(w->window()->winId()).toImage().copy(QRect(w->mapTo(w->window(), QPoint()), w->size()));
    EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) == w->grab().toImage().convertToFormat(QImage::Format_RGB32));
  }
}

// A tiled image holds only its small graphic; drawing on it, or taking its
// picture, first makes the whole tiled picture, so what is drawn lands on the
// tiles as it always did.
TEST(Image, ATiledImageDrawnOnKeepsItsTilesAroundTheDrawing) {
  Form form;
  auto* image = new Image(&form);
  image->SetBounds(0, 0, 10, 7);
  Bitmap teja;
  teja.SetSize(4, 3);
  teja.Canvas().Brush.Color = clBlue;
  teja.Canvas().FillRect(Rect(0, 0, 4, 3));
  teja.Canvas().SetPixel(0, 0, clLime);
  image->SetTile(teja);
  EXPECT_TRUE(image->Tiled());
  image->SetBounds(0, 0, 20, 20);  // tiled over the size it had

  image->Canvas().Brush.Color = clRed;
  image->Canvas().FillRect(Rect(5, 1, 6, 2));
  EXPECT_FALSE(image->Tiled());
  const Bitmap& picture = image->Picture();
  EXPECT_EQ(picture.Width(), 10);
  EXPECT_EQ(picture.Height(), 7);
  Bitmap copia = picture;
  for (const auto& [x, y, color] : std::vector<std::tuple<int, int, TColor>>{
           {0, 0, clLime}, {4, 3, clLime}, {8, 6, clLime}, {9, 6, clBlue}, {5, 1, clRed}, {6, 1, clBlue}})
    EXPECT_EQ(copia.Canvas().Pixel(x, y), color) << x << "," << y;
  EXPECT_EQ(teja.Canvas().Pixel(5 % 4, 1), clBlue) << "the graphic is untouched";
}
