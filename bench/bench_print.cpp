// A 1500-line listing (the largest a print buffer holds) printed to PDF, in
// both listing forms, header and logo on every page where the form has them.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>
#include <string>

#include "bench/comun.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "platform/bitmap.h"
#include "platform/printer.h"

namespace {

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

void PrintToPdf(benchmark::State& state, bool threeColumns) {
  banco::AsegurarAplicacion();
  FillListing();
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("listado.pdf").toStdString();
  auto old = platform::SetPrinter(platform::MakePdfPrinter(pdf, 300));
  for (auto _ : state) {
    enlace::ImpNegritas[0] = 60;
    for (int k = 1; k <= 60; ++k) enlace::ImpNegritas[static_cast<std::size_t>(k)] = 25 * (k - 1) + 1;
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

void BM_PrintListing3Col1500(benchmark::State& state) { PrintToPdf(state, true); }
void BM_PrintListing1500(benchmark::State& state) { PrintToPdf(state, false); }

}  // namespace

BENCHMARK(BM_PrintListing3Col1500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintListing1500)->Unit(benchmark::kMillisecond);
