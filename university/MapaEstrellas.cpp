#include "university/MapaEstrellas.h"

#include <algorithm>

#include "core/data/tablas.h"
#include "platform/bitmap.h"
#include "platform/grid.h"
#include "platform/system.h"
#include "university/grados.h"
#include "university/grados_regiones.h"
#include "university/grados_unis.h"
#include "vocational/fp_mapa.h"

TForm7* Form7 = nullptr;

TForm7::~TForm7() = default;

namespace grados {

platform::TPoint PosicionMapaEstrellas(int ancho, int alto, platform::TRect pantalla) {
  int left = 1024 - ancho / 2;
  left = std::max(pantalla.Left, std::min(left, pantalla.Right - ancho));
  int top = std::max(pantalla.Top, std::min(0, pantalla.Bottom - alto));
  return {left, top};
}

}  // namespace grados

void TForm7::FormCreate(platform::Component*) {
  if (enlace::BmpMapa) MapaEstrellas->SetPicture(*enlace::BmpMapa);
  SetClientSize(MapaEstrellas->Width(), MapaEstrellas->Height() + 10);
  const platform::TPoint p = grados::PosicionMapaEstrellas(
      Width(), Height(), platform::TRect{0, 0, platform::ScreenWidth(), platform::ScreenHeight()});
  SetLeft(p.X);
  SetTop(p.Y);
}

void TForm7::TimerEstrellasTimer(platform::Component*) { Mapa->Pulsa(enlace::RegionMarcada); }

void TForm7::MapaEstrellasClick(int region) {
  if (region < 1 || region > enlace::kRegiones || !Form1) return;
  Form1->ComunidadSel = region;
  platform::StringGrid* grid = Form1->GridNotas;
  if (!Form1->ModoDobles) {
    if (grados::FilaComunidad[region] > 0) grid->SetTopRow(grados::FilaComunidad[region]);
    return;
  }
  const std::vector<grados::FilaNotas> filas = grados::FilasDoblesRegion(Form1->GradoSel, region);
  grid->Show();
  grid->SetTopRow(0);
  Form1->ListSel->Hide();
  grid->SetRowCount(static_cast<int>(filas.size()));
  for (std::size_t i = 0; i < filas.size(); ++i) {
    grid->SetCell(0, static_cast<int>(i), filas[i].col0);
    grid->SetCell(1, static_cast<int>(i), filas[i].col1);
  }
}
