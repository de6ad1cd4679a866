// A 1500-line listing (the largest a print buffer holds) printed to PDF, in
// both listing forms, header and logo on every page where the form has them,
// and beside each the yardstick: a plain Qt PDF job that writes the same pages
// (the header with its logo, each line on its white box in the same font at
// the same place). The ratio of a listing to its yardstick is what the
// program's own printing path costs above Qt's.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/comun.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "core/services/impresion_plan.h"
#include "platform/bitmap.h"
#include "platform/codec.h"
#include "platform/printer.h"
#include "platform/qt_bridge.h"

namespace {

constexpr int kDpi = 300;

void FillListing() {
  enlace::NombreCentro = "IES Los Almendros";
  enlace::UI[175] = "Curso";
  enlace::CreateSharedBitmaps();
  try {
    enlace::BmpChica->LoadFromFile(std::string(RUMBORA_SAMPLE_DATA_DIR) + "/chica.bmp");
  } catch (...) {
    // Without the logo the pages still print; the figure is then a little lower.
  }
  enlace::ImpBuffer[0] = "Centros de Grado Superior de todas las comunidades";
  for (int i = 1; i <= enlace::kMaxImp; ++i) {
    enlace::ImpBuffer[static_cast<std::size_t>(i)] =
        (i % 25 == 1) ? "COMUNIDAD " + std::to_string(i / 25 + 1)
                      : "IES Centro " + std::to_string(i) + "  Localidad de la provincia";
  }
}

// Every 25th line, the region headings, prints in bold.
bool Negrita(int line) { return line % 25 == 1; }

void MarkBold() {
  enlace::ImpNegritas[0] = 60;
  for (int k = 1; k <= 60; ++k) enlace::ImpNegritas[static_cast<std::size_t>(k)] = 25 * (k - 1) + 1;
}

// Where the jobs' files go: a temporary folder, or the folder
// RUMBORA_BENCH_PDF names, to keep them and look at their pages. A name that
// is no folder ends the benchmark with an error that names it, before any
// job: the jobs could not be written, whatever the printer would say.
std::optional<QString> PdfFolder(benchmark::State& state, const QTemporaryDir& temporary) {
  const char* kept = std::getenv("RUMBORA_BENCH_PDF");
  if (kept == nullptr || *kept == '\0') return temporary.path();
  const QString folder = platform::QPath(kept);
  if (QFileInfo(folder).isDir()) return folder;
  state.SkipWithError((std::string("RUMBORA_BENCH_PDF names no folder: ") + kept).c_str());
  return std::nullopt;
}

// The n-th job of a form in this run: "listado-3.pdf", "plano-3col-2.pdf"...
QString JobFile(const QString& folder, const char* form, bool threeColumns, int n) {
  return QStringLiteral("%1/%2%3-%4.pdf").arg(folder, QLatin1String(form), QLatin1String(threeColumns ? "-3col" : "")).arg(n);
}

void PrintToPdf(benchmark::State& state, bool threeColumns) {
  banco::AsegurarAplicacion();
  QTemporaryDir dir;
  const std::optional<QString> folder = PdfFolder(state, dir);
  if (!folder) return;
  FillListing();
  // Each job prints to a name no job of the run took, as the first one does:
  // a job whose file the run already wrote goes to another one and says so
  // in a message, which is not the work measured.
  static int jobs[2] = {0, 0};
  auto old = platform::SetPrinter(nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    const std::string pdf = platform::FromQPath(JobFile(*folder, "listado", threeColumns, ++jobs[threeColumns]));
    platform::SetPrinter(platform::MakePdfPrinter(pdf, kDpi));
    state.ResumeTiming();
    // A job the printer refuses ends the benchmark with its message; a
    // benchmark program that aborts says nothing of which one failed.
    try {
      MarkBold();
      if (threeColumns) {
        enlace::PrintListing3Col(enlace::ImpBuffer, enlace::kMaxImp, false);
      } else {
        enlace::PrintListing(enlace::ImpBuffer, enlace::kMaxImp, true, 10);
      }
    } catch (const std::exception& e) {
      state.SkipWithError((pdf + ": " + platform::cp1252::ToUtf8(e.what())).c_str());
      break;
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * enlace::kMaxImp);
  platform::SetPrinter(std::move(old));
  enlace::FreeSharedBitmaps();
}

// The yardstick writes the listing's pages with QPdfWriter and QPainter alone.
// What goes where is worked out before the timing, from the same plan and
// texts, measured with Qt's font metrics on a writer set up as the job's: a
// text, its white box and its font.
struct PlainText {
  QPoint baseline;
  QRect box;
  QString text;
  std::size_t font = 0;
};
struct PlainPage {
  bool header = false;
  bool circle = false;
  std::vector<PlainText> course;  // the header's course box, before its circle
  std::vector<PlainText> texts;   // the rest of the header's, then the lines'
};
struct PlainJob {
  bool landscape = false;
  QRect frame, logoBox, circleBox;
  QImage logo;
  std::vector<QFont> fonts;
  std::vector<PlainPage> pages;
};

void SetUpWriter(QPdfWriter& writer, bool landscape) {
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setResolution(kDpi);
  writer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

PlainJob PlanPlainJob(bool threeColumns, const QString& scratch) {
  PlainJob job;
  job.landscape = threeColumns;
  QPdfWriter writer(scratch);  // never begun: only its metrics are read
  SetUpWriter(writer, job.landscape);
  const bool fixed = !threeColumns;
  const std::string family = platform::InstalledFontFamily(fixed ? enlace::kFixedFont : enlace::kPropFont);
  struct Metrics {
    int ascent, height;
  };
  std::vector<Metrics> metrics;
  auto fontOf = [&](int points, bool bold) {
    QFont f(QString::fromStdString(family));
    f.setPixelSize(static_cast<int>(std::lround(points * kDpi / 72.0)));
    f.setBold(bold);
    for (std::size_t i = 0; i < job.fonts.size(); ++i)
      if (job.fonts[i] == f) return i;
    const QFontMetrics m(f, &writer);
    job.fonts.push_back(f);
    metrics.push_back(Metrics{m.ascent(), m.height()});
    return job.fonts.size() - 1;
  };
  auto width = [&](std::size_t font, const QString& text) {
    return static_cast<int>(std::lround(QFontMetricsF(job.fonts[font], &writer).horizontalAdvance(text)));
  };
  auto text = [&](std::vector<PlainText>& texts, std::size_t font, int x, int y, const QString& s) {
    texts.push_back(PlainText{QPoint(x, y + metrics[font].ascent), QRect(x, y, width(font, s), metrics[font].height),
                                   s, font});
  };
  // The program's texts are in the Windows code page, as it converts them.
  auto latin = [](std::string_view s) { return platform::cp1252::ToQString(s); };

  // The lines, as rows that fit their column.
  std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(enlace::kMaxImp) + 1);
  enlace::ListingPlan plan;
  if (threeColumns) {
    const double room =
        static_cast<double>(enlace::ColumnWidth3Col(fixed)) * writer.width() / enlace::GridColumns3Col(fixed);
    std::vector<int> counts(rows.size(), 1);
    for (int i = 1; i <= enlace::kMaxImp; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const std::size_t font = fontOf(8, Negrita(i));
      rows[k] = enlace::WrapListingLine(enlace::ImpBuffer[k].str(),
                                        [&](std::string_view s) { return width(font, latin(s)) <= room; });
      counts[k] = static_cast<int>(rows[k].size());
    }
    plan = enlace::PlanListing3Col(counts, fixed);
  } else {
    for (int i = 1; i <= enlace::kMaxImp; ++i)
      rows[static_cast<std::size_t>(i)] = {enlace::ImpBuffer[static_cast<std::size_t>(i)].str()};
    plan = enlace::PlanListing(enlace::kMaxImp, fixed, 10);
  }

  // The header: its frame, logo, course box, centre, title and, in three
  // columns, the page number in its circle.
  const double dpi = writer.logicalDpiX();
  auto px = [&](double inches) { return static_cast<int>(std::lround(inches * dpi)); };
  const double L = plan.left, T = plan.top, R = plan.right, H = plan.headerHeight;
  job.frame = QRect(px(L), px(T), px(R) - px(L) - 1, px(T + H) - px(T) - 1);
  job.logoBox = QRect(px(L + 0.1), px(T + 0.03), px(L + 0.45) - px(L + 0.1), px(T + 0.58) - px(T + 0.03));
  job.logo = QImage(QString::fromStdString(std::string(RUMBORA_SAMPLE_DATA_DIR) + "/chica.bmp"), "BMP")
                 .convertToFormat(QImage::Format_RGB32);
  job.circleBox = QRect(px(R + 0.2), px(T), px(R + H + 0.2) - px(R + 0.2) - 1, px(T + H) - px(T) - 1);
  const std::size_t f10 = fontOf(10, true), f12 = fontOf(12, true), f16 = fontOf(16, true);
  const QString course = latin(enlace::kCourse);
  const QString centre = latin(enlace::NombreCentro);
  const int room = px(R - 0.05 - 0.1) - px(L + 0.5) - width(f10, course);
  const enlace::FittedTitle title = enlace::FitHeaderTitle(
      enlace::ImpBuffer[0].str(), threeColumns ? 11 : 12, 8, room,
      [&](const std::string& s, int points) { return width(fontOf(points, true), latin(s)); });
  const std::size_t fTitle = fontOf(title.size, true);

  for (const enlace::PlannedPage& planned : plan.pages) {
    PlainPage page;
    page.header = planned.header;
    page.circle = threeColumns;
    if (page.header) {
      const QString curso = latin(enlace::UI[175].str());
      text(page.course, f10, px(R - 0.05) - width(f10, curso), px(T + 0.1), curso);
      text(page.course, f10, px(R - 0.05) - width(f10, course), px(T + 0.4), course);
      if (threeColumns && planned.pageNumber != 0)
        text(page.texts, f16, px(R + 0.5), px(T + 0.2), QString::number(planned.pageNumber));
      text(page.texts, f12, px((L + R) / 2) - width(f12, centre) / 2, px(T + 0.1), centre);
      text(page.texts, fTitle, px(L + 0.5), px(T + 0.4), latin(title.text));
    }
    for (const enlace::PlacedLine& line : planned.lines) {
      const auto& pieces = rows[static_cast<std::size_t>(line.line)];
      const auto piece = static_cast<std::size_t>(line.piece);
      text(page.texts, fontOf(plan.fontSize, Negrita(line.line)),
           static_cast<int>(std::lround(static_cast<double>(line.gridColumn) * writer.width() / plan.gridColumns)),
           static_cast<int>(std::lround(static_cast<double>(line.gridRow) * writer.height() / plan.gridRows)),
           piece < pieces.size() ? latin(pieces[piece]) : QString());
    }
    job.pages.push_back(std::move(page));
  }
  return job;
}

void PlainQtPdf(benchmark::State& state, bool threeColumns) {
  banco::AsegurarAplicacion();
  QTemporaryDir dir;
  const std::optional<QString> folder = PdfFolder(state, dir);
  if (!folder) return;
  FillListing();
  const PlainJob plan = PlanPlainJob(threeColumns, *folder + QStringLiteral("/metrics.pdf"));
  static int jobs[2] = {0, 0};
  for (auto _ : state) {
    // A new file each job, as the program's print jobs write.
    const QString file = JobFile(*folder, "plano", threeColumns, ++jobs[threeColumns]);
    QPdfWriter writer(file);
    SetUpWriter(writer, plan.landscape);
    writer.setTitle(platform::cp1252::ToQString(enlace::kPrintJobTitle));
    QPainter p(&writer);
    // A file that cannot be written takes no page: nothing to measure.
    if (!p.isActive()) {
      state.SkipWithError(("cannot write " + platform::FromQPath(file)).c_str());
      break;
    }
    // Shapes are outlined with mitred corners and filled white; texts are
    // written with the painter's own pen.
    QPen outline(Qt::black);
    outline.setJoinStyle(Qt::MiterJoin);
    const QPen pen(Qt::black);
    p.setPen(pen);
    std::size_t font = plan.fonts.size();
    auto write = [&](const std::vector<PlainText>& texts) {
      for (const PlainText& t : texts) {
        if (t.font != font) {
          font = t.font;
          p.setFont(plan.fonts[font]);
        }
        p.fillRect(t.box, Qt::white);
        p.drawText(t.baseline, t.text);
      }
    };
    for (std::size_t k = 0; k < plan.pages.size(); ++k) {
      const PlainPage& page = plan.pages[k];
      if (k > 0) writer.newPage();
      if (page.header) {
        p.setPen(outline);
        p.setBrush(Qt::white);
        p.drawRect(plan.frame);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawImage(plan.logoBox, plan.logo);
        write(page.course);
        if (page.circle) {
          p.setPen(outline);
          p.setBrush(Qt::white);
          p.setRenderHint(QPainter::Antialiasing);
          p.drawEllipse(plan.circleBox);
          p.setRenderHint(QPainter::Antialiasing, false);
          p.setPen(pen);
          p.setBrush(Qt::NoBrush);
        }
      }
      write(page.texts);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * enlace::kMaxImp);
  enlace::FreeSharedBitmaps();
}

void BM_PrintListing3Col1500(benchmark::State& state) { PrintToPdf(state, true); }
void BM_PrintListing1500(benchmark::State& state) { PrintToPdf(state, false); }
void BM_PlainQtPdf3Col1500(benchmark::State& state) { PlainQtPdf(state, true); }
void BM_PlainQtPdf1500(benchmark::State& state) { PlainQtPdf(state, false); }

}  // namespace

BENCHMARK(BM_PrintListing3Col1500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainQtPdf3Col1500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintListing1500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainQtPdf1500)->Unit(benchmark::kMillisecond);
