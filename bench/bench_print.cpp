// A 1500-line listing (the largest a print buffer holds) printed to PDF, in
// both listing forms, header and logo on every page where the form has them,
// and beside each the yardstick: a plain Qt PDF job that writes the same lines
// in the same font at the same places, with nothing else on its pages. The
// ratio of a listing to its yardstick is what the program's own printing
// path costs above Qt's.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <string>

#include "bench/comun.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "core/services/impresion_plan.h"
#include "platform/bitmap.h"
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

void PrintToPdf(benchmark::State& state, bool threeColumns) {
  banco::AsegurarAplicacion();
  FillListing();
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("listado.pdf").toStdString();
  auto old = platform::SetPrinter(platform::MakePdfPrinter(pdf, kDpi));
  for (auto _ : state) {
    MarkBold();
    if (threeColumns) {
      enlace::PrintListing3Col(enlace::ImpBuffer, enlace::kMaxImp, false);
    } else {
      enlace::PrintListing(enlace::ImpBuffer, enlace::kMaxImp, true, 10);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * enlace::kMaxImp);
  platform::SetPrinter(std::move(old));
  enlace::FreeSharedBitmaps();
}

// The yardstick: QPdfWriter and QPainter alone, one drawText a line, the
// font set only where a line's boldness changes.
void PlainQtPdf(benchmark::State& state, bool threeColumns) {
  banco::AsegurarAplicacion();
  FillListing();
  const enlace::ListingPlan plan = threeColumns ? enlace::PlanListing3Col(enlace::kMaxImp, false)
                                                : enlace::PlanListing(enlace::kMaxImp, true, 10);
  QTemporaryDir dir;
  int job = 0;
  QFont font(QString::fromStdString(platform::InstalledFontFamily(plan.font)));
  font.setPixelSize(static_cast<int>(std::lround(plan.fontSize * kDpi / 72.0)));
  for (auto _ : state) {
    // A new file each job, as the program's print jobs write.
    QPdfWriter writer(dir.filePath(QStringLiteral("plano-%1.pdf").arg(++job)));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(kDpi);
    writer.setPageOrientation(plan.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter p(&writer);
    const double cellW = static_cast<double>(writer.width()) / plan.gridColumns;
    const double cellH = static_cast<double>(writer.height()) / plan.gridRows;
    bool bold = false;
    font.setBold(bold);
    p.setFont(font);
    const int ascent = p.fontMetrics().ascent();
    for (std::size_t k = 0; k < plan.pages.size(); ++k) {
      if (k > 0) writer.newPage();
      for (const enlace::PlacedLine& line : plan.pages[k].lines) {
        if (Negrita(line.line) != bold) {
          bold = !bold;
          font.setBold(bold);
          p.setFont(font);
        }
        const std::string& text = enlace::ImpBuffer[static_cast<std::size_t>(line.line)].str();
        p.drawText(QPoint(static_cast<int>(std::lround(line.gridColumn * cellW)),
                          static_cast<int>(std::lround(line.gridRow * cellH)) + ascent),
                   QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
      }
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
