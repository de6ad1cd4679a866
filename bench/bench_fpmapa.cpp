// The FP maps: one hover over the region map (hit test, hint text, hint panel
// placed and cursor set) and one tick of the pulsing dots on all nineteen
// regions of the sample data's map picture. Each must stay well under 2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/comun.h"
#include "core/compartido/fp_mapa.h"
#include "core/data/tablas.h"
#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/graphics.h"

namespace {

// A region map window like the FP windows': the picture inside its panel and
// the hint panel over the window.
struct VentanaMapa {
  platform::Form ventana;
  platform::Panel* estrellas;
  platform::Image* mapa;
  platform::Panel* hint;
  platform::Bitmap limpio;
  const platform::Bitmap* pLimpio = &limpio;

  VentanaMapa() {
    estrellas = new platform::Panel(&ventana);
    estrellas->SetBounds(40, 120, 430, 420);
    mapa = new platform::Image(estrellas);
    mapa->SetBounds(10, 10, 281, 196);
    hint = new platform::Panel(&ventana);
    hint->SetBounds(0, 0, 115, 20);
    try {
      limpio.LoadFromFile(std::string(RUMBORA_SAMPLE_DATA_DIR) + "/mapa");
    } catch (...) {
      limpio.SetSize(281, 196);
    }
  }
};

void Datos() {
  enlace::AnchoHintMapa = 115;
  enlace::InitRegionPos();
  // Bands of regions across the picture, the sea along the top.
  for (int x = 1; x <= enlace::kPuntosX; ++x)
    for (int y = 1; y <= enlace::kMapaRegionAlto; ++y)
      enlace::ComunidadMapa[x][y] = static_cast<std::uint8_t>(y < 20 ? 0 : 1 + (x * 19) / 282);
  for (int r = 1; r <= enlace::kRegiones; ++r)
    enlace::ComunidadesNames[r] = "01Comunidad numero " + std::to_string(r);
}

void BM_HoverMapaRegiones(benchmark::State& state) {
  banco::AsegurarAplicacion();
  Datos();
  VentanaMapa v;
  fp::MapaFP mapa(fp::TipoMapa::Regiones, v.mapa, v.hint, &v.pLimpio);
  int x = 1;
  for (auto _ : state) {
    x = x % 281 + 7;
    v.mapa->OnMouseMove(v.mapa, 0, x > 281 ? 281 : x, 15 + (x % 180));
    benchmark::DoNotOptimize(mapa.hover());
  }
}
BENCHMARK(BM_HoverMapaRegiones)->Unit(benchmark::kMicrosecond);

void BM_PulsoPuntos(benchmark::State& state) {
  banco::AsegurarAplicacion();
  Datos();
  VentanaMapa v;
  fp::MapaFP mapa(fp::TipoMapa::Regiones, v.mapa, v.hint, &v.pLimpio);
  mapa.Limpia();
  std::array<bool, enlace::kRegiones + 1> marcadas{};
  marcadas.fill(true);
  for (auto _ : state) mapa.Pulsa(marcadas);
}
BENCHMARK(BM_PulsoPuntos)->Unit(benchmark::kMicrosecond);

}  // namespace
