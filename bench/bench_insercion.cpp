// The university statistics' employment page on a damaged "resins": the
// sample text's lines over and over, up to 100,000 (as a careless copy leaves
// it). One iteration is what the pupil waits for when the page opens: the rich
// text loaded into the page's rich edit, its three headings marked wherever
// they stand, and the first paint. The yardstick loads and paints the same
// text without marking it; the page must show in under a second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/comun.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/richedit.h"
#include "university/est_grados.h"
#include "university/est_grados_datos.h"

namespace {

// The sample "resins" with its lines repeated up to 100,000 (each cut to 200
// characters), written once for the whole run.
const std::string& ResinsCienMil() {
  static QTemporaryDir dir;
  static const std::string path = [] {
    const std::string origen = std::string(RUMBORA_SAMPLE_DATA_DIR) + "/pdf/est/resins";
    const std::vector<unsigned char> b = platform::ReadBlock(origen, std::filesystem::file_size(origen));
    const std::string bytes(b.begin(), b.end());
    std::vector<std::string> lineas;
    for (std::size_t p = 0; p < bytes.size();) {
      const std::size_t q = std::min(bytes.find('\n', p), bytes.size());
      lineas.push_back(bytes.substr(p, std::min<std::size_t>(q - p, 200)));
      p = q + 1;
    }
    std::string texto;
    for (int i = 0; i < 100000; ++i) texto += lineas[static_cast<std::size_t>(i) % lineas.size()] + "\n";
    const std::string destino = dir.path().toStdString() + "/resins";
    platform::WriteFileBytes(destino, texto);
    return destino;
  }();
  return path;
}

const std::vector<std::string> kTitulos = {"SALIDAS PROFESIONALES - INSERCI\xD3N LABORAL",
                                          "Explicaciones de la TABLA", "La puntuaci\xF3n"};

// The page's rich edit, its place and font as the window sets them.
struct Pagina {
  platform::Form ventana;
  platform::RichEdit* rich = nullptr;

  Pagina() {
    ventana.SetBounds(0, 0, 1024, 720);
    rich = new platform::RichEdit(&ventana);
    rich->SetBounds(20, 100, 500, 560);
    rich->Font = platform::Font{"Arial", 11, platform::clBlack, 0};
    rich->ParentFont = false;
    ventana.Show();
    QApplication::processEvents();
  }

  void Abre(bool marcar) {
    rich->LoadFromFile(ResinsCienMil());
    if (marcar) {
      estgra::ResaltarTexto(*rich, kTitulos);
    }
    rich->ScrollToTop();
    QApplication::processEvents();  // the first paint
  }
};

void Medir(benchmark::State& state, bool marcar) {
  banco::AsegurarAplicacion();
  Pagina pagina;
  for (auto _ : state) pagina.Abre(marcar);
  const std::string texto = pagina.rich->Text();
  std::size_t marcas = 0;
  for (const std::string& t : kTitulos) marcas += estgra::Marcas(texto, t).size();
  state.counters["parrafos"] = pagina.rich->LineCount();
  state.counters["marcas"] = marcar ? static_cast<double>(marcas) : 0.0;
}

void BM_PaginaInsercionCienMilLineas(benchmark::State& state) { Medir(state, true); }
void BM_CargaCienMilLineasSinMarcar(benchmark::State& state) { Medir(state, false); }

}  // namespace

BENCHMARK(BM_PaginaInsercionCienMilLineas)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(banco::Veces(3));
BENCHMARK(BM_CargaCienMilLineasSinMarcar)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(banco::Veces(3));
