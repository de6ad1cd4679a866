// The FP maps in a window laid out as the FP windows are (the tiled floor and
// bands of the sample data, the map panel, the hint): one hover over the
// region map (hit test, hint text, hint panel placed and cursor set) and one
// tick of the pulsing dots on all nineteen regions. The tick includes its
// paint into the window's image, as the pupil waits for it; the counter
// `pintados_por_tick` shows that each tick was painted. Each must stay well
// under 1 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <array>
#include <string>

#include "bench/comun.h"
#include "core/compartido/fp_mapa.h"
#include "core/compartido/marco.h"
#include "core/data/tablas.h"
#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/graphics.h"
#include "resources/layouts/sections/vocational/fp_marco.h"

namespace {

void CargarDibujos() {
  enlace::CreateSharedBitmaps();
  const std::string datos = std::string(RUMBORA_SAMPLE_DATA_DIR) + "/";
  const std::pair<platform::Bitmap*, const char*> ficheros[] = {
      {enlace::BmpSuelo, "suelo"},         {enlace::BmpMarcoDer, "marco"}, {enlace::BmpMarcoIzq, "marco"},
      {enlace::BmpMarcoArriba, "marcoar"}, {enlace::BmpMapa, "mapa"}};
  for (const auto& [bmp, nombre] : ficheros) {
    try {
      bmp->LoadFromFile(datos + nombre);
    } catch (...) {
      bmp->SetSize(64, 64);  // without the sample picture the window still paints
    }
  }
}

// The FP window's frame and map panel with the region map shown.
struct VentanaMapa {
  platform::Form ventana;
  fp_disposicion::Mapas mapas;
  platform::Panel* hint = nullptr;
  banco::ContadorPintados pintados;

  VentanaMapa() {
    ventana.SetBounds(0, 0, 1024, 720);
    marco::PintaMarco(fp_disposicion::NuevoMarco(&ventana, "fondo"));
    mapas = fp_disposicion::PanelMapas(&ventana, 40, 110, 540);
    hint = fp_disposicion::PanelHint(&ventana);
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             mapas.comarcas, mapas.zonas, mapas.provincias, mapas.barcelona, mapas.cerrar})
      c->Hide();
    mapas.panel->Show();
    ventana.Show();
    mapas.regiones->Handle()->installEventFilter(&pintados);
    Pinta();
  }
  // Delivers the paints asked for so far, as the message loop would.
  static void Pinta() { QApplication::processEvents(); }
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
  CargarDibujos();
  VentanaMapa v;
  fp::MapaFP mapa(fp::TipoMapa::Regiones, v.mapas.regiones, v.hint, &enlace::BmpMapa);
  int x = 1;
  for (auto _ : state) {
    x = x % 281 + 7;
    v.mapas.regiones->OnMouseMove(v.mapas.regiones, 0, x > 281 ? 281 : x, 15 + (x % 180));
    benchmark::DoNotOptimize(mapa.hover());
  }
  enlace::FreeSharedBitmaps();
}
BENCHMARK(BM_HoverMapaRegiones)->Unit(benchmark::kMicrosecond);

void BM_PulsoPuntos(benchmark::State& state) {
  banco::AsegurarAplicacion();
  Datos();
  CargarDibujos();
  VentanaMapa v;
  fp::MapaFP mapa(fp::TipoMapa::Regiones, v.mapas.regiones, v.hint, &enlace::BmpMapa);
  mapa.Limpia();
  VentanaMapa::Pinta();
  std::array<bool, enlace::kRegiones + 1> marcadas{};
  marcadas.fill(true);
  const int antes = v.pintados.cuantos;
  for (auto _ : state) {
    mapa.Pulsa(marcadas);
    VentanaMapa::Pinta();
  }
  state.counters["pintados_por_tick"] =
      state.iterations() ? static_cast<double>(v.pintados.cuantos - antes) / static_cast<double>(state.iterations())
                         : 0;
  enlace::FreeSharedBitmaps();
}
BENCHMARK(BM_PulsoPuntos)->Unit(benchmark::kMicrosecond);

}  // namespace
