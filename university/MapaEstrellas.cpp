#include "university/MapaEstrellas.h"

#include <algorithm>

#include "core/compartido/fp_mapa.h"
#include "core/data/tablas.h"
#include "platform/bitmap.h"
#include "platform/grid.h"
#include "platform/system.h"
#include "university/grados.h"
#include "university/grados_regiones.h"
#include "university/grados_unis.h"

TForm7* Form7 = nullptr;

TForm7::~TForm7() = default;

namespace grados {

namespace {

// Room for the map's frame, which the window system draws around it.
constexpr int kMarcoLado = 8;
constexpr int kMarcoArriba = 31;

}  // namespace

platform::TPoint PosicionMapaEstrellas(int ancho, int alto, platform::TRect pantalla,
                                       const std::vector<platform::TRect>& libres) {
  const int fuera = ancho + 2 * kMarcoLado, alto_fuera = alto + kMarcoArriba + kMarcoLado;
  const auto dentro = [&](int left, int top) {
    left = std::max(pantalla.Left, std::min(left, pantalla.Right - fuera));
    top = std::max(pantalla.Top, std::min(top, pantalla.Bottom - alto_fuera));
    return platform::TPoint{left, top};
  };
  const auto tapa = [&](platform::TPoint p) {
    const platform::TRect m = platform::Bounds(p.X, p.Y, fuera, alto_fuera);
    return std::any_of(libres.begin(), libres.end(), [&](const platform::TRect& r) {
      return m.Left < r.Right && r.Left < m.Right && m.Top < r.Bottom && r.Top < m.Bottom;
    });
  };
  const platform::TPoint arriba = dentro(1024 - ancho / 2, 0);
  const platform::TPoint abajo_derecha = dentro(pantalla.Right - fuera, pantalla.Bottom - alto_fuera);
  for (const platform::TPoint p : {arriba, abajo_derecha, dentro(pantalla.Left, pantalla.Bottom - alto_fuera)})
    if (!tapa(p)) return p;
  return abajo_derecha;
}

}  // namespace grados

void TForm7::FormCreate(platform::Component*) {
  if (enlace::BmpMapa) MapaEstrellas->SetPicture(*enlace::BmpMapa);
  SetClientSize(MapaEstrellas->Width(), MapaEstrellas->Height() + 10);
}

void TForm7::FormShow(platform::Component*) {
  // The degrees window stands at the screen origin or centred, as it was
  // opened. The map keeps off the buttons of its result panel and the
  // universities grid (names, marks and scroll bar), and may hide no more
  // than the left ends of the degree browser's rows and search field.
  std::vector<platform::TRect> libres;
  const auto en_pantalla = [&libres](const platform::Control& c, int desde, int ancho) {
    const platform::TPoint o = c.ClientToScreen({desde, 0});
    libres.push_back(platform::Bounds(o.X, o.Y, ancho, c.Height()));
  };
  if (Form1) {
    for (int i = 0; i < Form1->PanelSel->ControlCount(); ++i)
      if (const auto* b = dynamic_cast<const platform::Button*>(Form1->PanelSel->Controls(i)))
        en_pantalla(*b, 0, b->Width());
    en_pantalla(*Form1->GridNotas, 0, Form1->GridNotas->Width());
    en_pantalla(*Form1->PanelTree, Form1->PanelTree->Width() / 2, Form1->PanelTree->Width() - Form1->PanelTree->Width() / 2);
  }
  const platform::TPoint p = grados::PosicionMapaEstrellas(
      Width(), Height(), platform::TRect{0, 0, platform::ScreenWidth(), platform::ScreenHeight()}, libres);
  // The place is the frame's; the inside goes within it, in one move (the
  // left edge a form reports is its frame's, so a left and then a top would
  // shift it by the frame's width).
  SetBounds(p.X + grados::kMarcoLado, p.Y + grados::kMarcoArriba, Width(), Height());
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
