// picgen: draws the program's pictures and writes them where the program
// and its build take them from.
//   picgen <repository root> [contact sheet path]
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>
#include <cstdio>

#include "draw.h"
#include "dxg_writer.h"
#include "pictures.h"
#include "preview.h"
#include "figure.h"

using namespace picgen;

namespace {

// One picture on the contact sheet; the label is printed under it, followed by the picture's own
// width and height.
struct SheetItem {
  QString label;
  QImage image;
};

// The parent folder is created first, so a path in a fresh build tree works; a failed write ends
// the run through qFatal.
void Save(const QImage& img, const QString& path, const char* format) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!img.save(path, format)) qFatal("cannot write %s", qPrintable(path));
}

// Works in two passes: the first places every item left to right, wrapping rows at the sheet width
// and noting where each heading goes; the second makes the sheet only then, because its height is
// known only after the last row is placed. Placed keeps pointers into the items of `sections`,
// which stay valid for the whole call.
QImage ContactSheet(const std::vector<std::pair<QString, std::vector<SheetItem>>>& sections) {
  const int width = 1800;
  // first pass: layout
  struct Placed {
    QRect box;
    const SheetItem* item;
  };
  std::vector<Placed> placed;
  std::vector<std::pair<int, QString>> headings;
  int x = 10, y = 10, rowH = 0;
  for (const auto& [title, items] : sections) {
    // Each section starts on a fresh row unless the cursor already stands at the row start; a row
    // 80 pixels high moves y down by 90.
    if (x > 10) { y += rowH + 10; x = 10; rowH = 0; }
    headings.push_back({y, title});
    // Leaves 30 pixels for the heading, whose text is drawn with its baseline 20 pixels below hy.
    y += 30;
    for (const SheetItem& it : items) {
      QSize s = it.image.size();
      // Only the width triggers shrinking, to fit 660 x 400 with the same aspect: a 1320 x 400
      // picture becomes 660 x 200, while a narrow tall one keeps its height.
      if (s.width() > 660) s.scale(660, 400, Qt::KeepAspectRatio);
      // A cell is at least 60 wide plus 12 of spacing, so tiny pictures leave room for their
      // label, and 22 pixels are added below for that label; a 16 x 16 icon takes a 72 x 38 cell.
      int cw = std::max(s.width(), 60) + 12, ch = s.height() + 22;
      if (x + cw > width) { x = 10; y += rowH + 8; rowH = 0; }
      placed.push_back({QRect(x, y, s.width(), s.height()), &it});
      x += cw;
      rowH = std::max(rowH, ch);
    }
  }
  // The height is the last row's top plus that row's height and a margin. RGB32 has no alpha,
  // which is why transparency is shown with the checkerboard.
  QImage sheet(width, y + rowH + 20, QImage::Format_RGB32);
  sheet.fill(QColor(236, 236, 240));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QFont head("DejaVu Sans", 13, QFont::Bold), small("DejaVu Sans", 7);
  for (const auto& [hy, title] : headings) {
    p.setFont(head);
    p.setPen(QColor(0, 0, 128));
    p.drawText(10, hy + 20, title);
  }
  p.setFont(small);
  for (const Placed& pl : placed) {
    // a checkerboard shows transparent parts
    for (int cy = 0; cy < pl.box.height(); cy += 8)
      for (int cx = 0; cx < pl.box.width(); cx += 8)
        p.fillRect(QRect(pl.box.x() + cx, pl.box.y() + cy, std::min(8, pl.box.width() - cx),
                         std::min(8, pl.box.height() - cy)),
                   ((cx + cy) / 8) % 2 ? QColor(255, 255, 255) : QColor(225, 225, 225));
    // Drawing into the box scales down the pictures shrunk during layout; the label still reports
    // their real size.
    p.drawImage(pl.box, pl.item->image);
    p.setPen(QColor(40, 40, 40));
    // The label sits 13 pixels below the box, inside the 22 reserved by the layout.
    p.drawText(pl.box.x(), pl.box.bottom() + 13,
               QString("%1 %2x%3").arg(pl.item->label).arg(pl.item->image.width()).arg(pl.item->image.height()));
  }
  return sheet;
}

// What a keyed picture looks like in the program: the key colour see-through.
QImage ShowKeyed(const DxgEntry& e) {
  // Pictures without a key colour come back exactly as stored.
  if (!e.transparent) return e.image;
  QImage img = e.image.convertToFormat(QImage::Format_ARGB32);
  // Only the RGB bits are compared, so a key pixel matches whatever its alpha is.
  const QRgb key = e.transparent->rgb() & 0xFFFFFF;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == key) img.setPixel(x, y, 0);
  return img;
}

}  // namespace

// Order matters: the image lists and world picture sets are built once and reused for the files,
// the contact sheet and every preview. Each preview is written into the contact sheet's folder.
int main(int argc, char** argv) {
  // Must be set before QGuiApplication is constructed, so the tool runs with no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: picgen <repository root> [contact sheet]\n");
    return 2;
  }
  const QString root = QDir(argv[1]).absolutePath();
  // Assigned before any picture is made.
  SourceDir() = root + "/tools/pictures/src";
  const QString data = root + "/data/rumbora22_23";
  // The contact sheet defaults to build/pics; all other previews are saved beside it.
  const QString sheetPath = argc > 2 ? argv[2] : root + "/build/pics/contact.png";
  std::vector<std::pair<QString, std::vector<SheetItem>>> sheet;

  std::vector<SheetItem> maps;
  for (const char* m : {"mapa", "mapac", "mapam"}) {
    // The maps are read, not drawn; a missing one gives a null image and is left off the sheet.
    QImage img(data + "/" + m, "BMP");
    if (!img.isNull()) maps.push_back({m, img.scaled(img.size() * 2)});
  }
  sheet.push_back({"Maps (shown at twice their size)", maps});

  std::vector<SheetItem> bitmaps;
  for (const Named& b : DataBitmaps()) {
    // The format is given explicitly because some names, such as "portada", carry no extension.
    Save(b.image, data + "/" + b.name, "BMP");
    bitmaps.push_back({b.name, b.image});
  }
  sheet.push_back({"Bitmaps of the data folder", bitmaps});

  const std::vector<ImageList> lists = ImageLists();
  {
    // A closer look at the small pictures of the lists, three times the size.
    QImage zoom(1700, 3 * 50 * 4 + 20, QImage::Format_RGB32);
    zoom.fill(Qt::white);
    QPainter p(&zoom);
    int row = 0;
    for (const ImageList& list : lists) {
      // Lists of tall pictures (the 168-pixel walking frames) are skipped, so only the icon lists
      // get a row.
      if (list.images[0].height() > 40) continue;
      for (size_t i = 0; i < list.images.size(); ++i) {
        const QImage& img = list.images[i];
        int cx = int(i % 22) * 76, cy = row * 150 + int(i / 22) * 75;
        // Pictures wider than 30 pixels are drawn at 1.5 times their size and the rest at 3 times,
        // so a 30-pixel badge and a 40-pixel branch icon come out 90 and 60 wide.
        p.drawImage(QRect(cx + 4, cy + 4, img.width() * 3 / (img.width() > 30 ? 2 : 1) * (img.width() > 30 ? 1 : 1), img.height() * 3 / (img.width() > 30 ? 2 : 1)), img);
      }
      ++row;
    }
    p.end();
    Save(zoom, QFileInfo(sheetPath).absolutePath() + "/icons.png", "PNG");
  }
  for (const ImageList& list : lists) {
    const QString dir = root + "/resources/imagelists/" + list.name;
    // The folder is emptied first, so files from an earlier, longer list do not linger.
    QDir(dir).removeRecursively();
    std::vector<SheetItem> items;
    for (size_t i = 0; i < list.images.size(); ++i) {
      // Files are named by their two-digit index, so picture 7 becomes 07.png.
      Save(list.images[i], QString("%1/%2.png").arg(dir).arg(int(i), 2, 10, QChar('0')), "PNG");
      items.push_back({QString::number(i), list.images[i]});
    }
    sheet.push_back({"Image list " + list.name, items});
  }

  const std::vector<DxgEntry> stored = WorldStoredPictures();
  {
    const QString dir = root + "/resources/world";
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    QFile index(dir + "/pictures.tsv");
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write the world index");
    QTextStream out(&index);
    out << "# name\tpattern width\tpattern height\ttransparent colour (RRGGBB, empty: none)\n";
    std::vector<SheetItem> items;
    for (const DxgEntry& e : stored) {
      Save(e.image, dir + "/" + e.name + ".png", "PNG");
      out << e.name << '\t' << e.patternWidth << '\t' << e.patternHeight << '\t'
          << (e.transparent ? e.transparent->name().mid(1).toUpper() : QString()) << '\n';
      items.push_back({e.name, ShowKeyed(e)});
    }
    sheet.push_back({"World pictures stored with the window (resources/world, vector.DXG)", items});
  }
  if (!WriteDxg(data + "/vector.DXG", stored)) qFatal("cannot write vector.DXG");

  const std::vector<DxgEntry> file = WorldFilePictures();
  if (!WriteDxg(data + "/segdxg1.DXG", file)) qFatal("cannot write segdxg1.DXG");
  std::vector<SheetItem> items;
  for (const DxgEntry& e : file) items.push_back({e.name, ShowKeyed(e)});
  sheet.push_back({"World picture collection segdxg1.DXG", items});

  QDir().mkpath(QFileInfo(sheetPath).absolutePath());
  Save(ContactSheet(sheet), sheetPath, "PNG");
  const QString previews = QFileInfo(sheetPath).absolutePath();
  {
    // The small pictures of the world, three times their size.
    QImage zoom(1800, 620, QImage::Format_RGB32);
    zoom.fill(QColor(246, 226, 188));
    QPainter p(&zoom);
    int x = 4, y = 4, rowH = 0;
    // Lays the pictures out at three times their size, wrapping at the 1800-pixel width with rows
    // 6 apart.
    auto put = [&](const DxgEntry& e) {
      QImage img = ShowKeyed(e);
      QSize s = img.size() * 3;
      if (x + s.width() > 1800) { x = 4; y += rowH + 6; rowH = 0; }
      p.drawImage(QRect(QPoint(x, y), s), img);
      x += s.width() + 8;
      rowH = std::max(rowH, s.height());
    };
    for (const DxgEntry& e : file)
      if (!e.name.startsWith("man")) put(e);
    for (const DxgEntry& e : stored)
      if (e.name == "zoomC" || e.name == "bocadillo" || e.name == "antorcha" || e.name == "tabla1" || e.name == "rotulo1")
        put(e);
    p.end();
    Save(zoom, previews + "/smallworld.png", "PNG");
  }
  {
    QImage head(600, 300, QImage::Format_RGB32);
    head.fill(Qt::white);
    QPainter p(&head);
    // At four times scale the 600 x 300 image holds only the top 75 units of each 168-unit figure,
    // the head and shoulders; translate(75, 0) moves the second figure 300 pixels to the right.
    p.scale(4, 4);
    DrawPerson(p, 36, View::kSide, false, 0.3, PupilLook());
    p.translate(75, 0);
    DrawPerson(p, 36, View::kFrontQuarter, false, 0.3, GirlLook());
    p.end();
    Save(head, previews + "/head.png", "PNG");
  }
  Save(WorldPreview(stored, file), previews + "/world.png", "PNG");
  Save(MainWindowPreview(DataBitmaps(), lists), previews + "/mainwindow.png", "PNG");
  {
    // A closer look at the pupil: every direction, four poses, twice the size.
    QImage poses(8 * 4 * 76 * 2 / 2, 172 * 2, QImage::Format_RGB32);
    // Sixteen cells 152 pixels wide and three bands 344 high: two bands for the pupil, one for the
    // girl.
    poses = QImage(16 * 76 * 2, 3 * 172 * 2, QImage::Format_RGB32);
    poses.fill(QColor(246, 226, 188));
    QPainter p(&poses);
    for (int d = 0; d < 8; ++d)
      for (int k = 0; k < 4; ++k) {
        // Each direction owns ten consecutive entries, so d * 10 + k * 3 picks poses 1, 4, 7 and
        // 10; d = 6, k = 2 gives entry 66, "mander07".
        const DxgEntry& e = file[d * 10 + k * 3];
        // Directions 0 to 3 fill the first band and 4 to 7 the second, with four poses per
        // direction.
        int cell = (d % 4) * 4 + k;
        // 144 x 336 is twice the 72 x 168 pose pictures.
        p.drawImage(QRect(cell * 76 * 2 / 1, (d / 4) * 172 * 2, 144, 336), ShowKeyed(e));
      }
    int cell = 0;
    for (const ImageList& l : lists)
      if (l.name == "form0.ImageList1" || l.name == "form0.ImageListPuerta")
        for (const QImage& f : l.images) p.drawImage(QRect(cell++ * 120, 2 * 172 * 2, 112, 336), f);
    p.end();
    Save(poses, QFileInfo(sheetPath).absolutePath() + "/poses.png", "PNG");
  }
  return 0;
}
