/*
 * Answers mouse hover and clicks on a map picture by looking up the value under the pixel in the
 * region, comarca or zone table, not in the picture's colours. The hint's caption is built from
 * the name tables, and the hint panel is placed next to the mouse. MapaFP wires the picture's
 * mouse events when it is built. Mueve keeps the value under the mouse in hover_ and in the shared
 * MapHoverRegion, and Clic later acts on hover_. Pulso cycles the radius and fill that Pulsa uses
 * to draw dots on the marked regions.
 */
#include "core/compartido/fp_mapa.h"

#include "core/data/cadenas.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/text.h"

namespace fp {

using namespace enlace;

// Regions have their own height; comarcas and zones share the zone height.
int AltoMapa(TipoMapa tipo) { return tipo == TipoMapa::Regiones ? kMapaRegionAlto : kMapaZonaAlto; }

int MaximoMapa(TipoMapa tipo) {
  switch (tipo) {
    case TipoMapa::Regiones: return kRegiones;
    case TipoMapa::Comarcas: return kComarcasCatalanas;
    case TipoMapa::Zonas: return kZonasMadrid;
  }
  // Reached only for a value outside the enumeration; 0 makes every map value invalid.
  return 0;
}

int ValorMapa(TipoMapa tipo, int x, int y) {
  // The tables are indexed from 1, so coordinates outside 1..width and 1..height give 0 like the
  // sea.
  if (x < 1 || x > kAnchoMapa || y < 1 || y > AltoMapa(tipo)) return 0;
  int v = 0;
  switch (tipo) {
    case TipoMapa::Regiones: v = ComunidadMapa[x][y]; break;
    case TipoMapa::Comarcas: v = ComarcaMapa[x][y]; break;
    case TipoMapa::Zonas: v = ZonaMapa[x][y]; break;
  }
  // A stored value above the map's maximum is treated as 0.
  return v <= MaximoMapa(tipo) ? v : 0;
}

namespace {

std::string NombreMunicipio(int linea) {
  // A zone entry pointing outside the municipality list gives an empty name.
  if (linea < 1 || linea > kMaxMunicipiosMadrid) return std::string();
  return TrimRightSpaces(MunicipiosMadrid[linea]);
}

}  // namespace

HintMapa TextoHint(TipoMapa tipo, int valor, int anchoNombreRegion) {
  HintMapa h;
  h.ancho = AnchoHintMapa;
  if (valor < 1 || valor > MaximoMapa(tipo)) return h;
  h.mano = true;
  switch (tipo) {
    case TipoMapa::Regiones:
      // The name is what Copy takes from position 3, at most anchoNombreRegion characters, with
      // its trailing spaces removed.
      h.texto = TrimRightSpaces(platform::Copy(ComunidadesNames[valor].str(), 3, anchoNombreRegion));
      break;
    case TipoMapa::Comarcas:
      h.texto = TrimRightSpaces(ComarcasNames[valor]);
      break;
    case TipoMapa::Zonas: {
      // Zone hints are wider because they join two or three municipality names, such as "A - B -
      // C"; the third appears only when zone[3] is positive.
      h.ancho = 250;
      const auto& zona = ZonasMadrid[valor];
      h.texto = NombreMunicipio(zona[1]) + " - " + NombreMunicipio(zona[2]);
      if (zona[3] > 0) h.texto += " - " + NombreMunicipio(zona[3]);
      break;
    }
  }
  return h;
}

PasoPulso Pulso::Avanza() {
  PasoPulso p;
  // Trace: the first call gives radii 1 and yellow, the second 2 and navy, the third 3 and maroon
  // and resets the counters, so the fourth call starts again at radius 1.
  ++paso1_;
  ++paso2_;
  p.radioX = paso1_;
  p.radioY = paso2_;
  p.cambiaRelleno = true;
  switch (paso1_) {
    case 1: p.relleno = 0x00FFFF; break;  // yellow
    case 2: p.relleno = 0x800000; break;  // navy
    default: p.relleno = 0x000080; break;  // maroon
  }
  if (paso1_ >= 3) paso1_ = 0;
  if (paso2_ >= 3) paso2_ = 0;
  return p;
}

// ------------------------------------------------------------ the piece

MapaFP::MapaFP(TipoMapa tipo, platform::Image* imagen, platform::Panel* hint, const platform::Bitmap* const* limpio)
    : tipo_(tipo), imagen_(imagen), hint_(hint), limpio_(limpio) {
  // The handlers capture `this`, so the map must outlive the picture's events.
  imagen_->OnMouseMove = [this](platform::Component*, platform::TShiftState, int x, int y) { Mueve(x, y); };
  imagen_->OnClick = [this](platform::Component*) { Clic(); };
  // The hint goes with the mouse when it leaves the picture.
  imagen_->OnMouseLeave = [this](platform::Component*) {
    if (hint_) hint_->Hide();
  };
}

void MapaFP::Mueve(int x, int y) {
  // A move outside the map's bounds leaves hover_ and the hint as they were.
  if (x < 1 || x > kAnchoMapa || y < 1 || y > AltoMapa(tipo_)) return;
  hover_ = ValorMapa(tipo_, x, y);
  MapHoverRegion = hover_;
  const HintMapa h = TextoHint(tipo_, hover_, anchoNombreRegion);
  imagen_->SetCursor(h.mano ? platform::TCursor::crHandPoint : platform::TCursor::crDefault);
  if (!hint_) return;
  // The hint sits just below and right of the mouse, in the hint's own parent.
  int left = x + 12;
  int top = y + 18;
  // Adds each offset up the parent chain until the hint's parent. For example, a mouse at (100,
  // 50) in a picture at (20, 30), inside a panel at (560, 120) whose parent holds the hint, puts
  // the hint at (692, 218).
  for (platform::Control* c = imagen_; c && c != hint_->Parent(); c = c->Parent()) {
    left += c->Left();
    top += c->Top();
  }
  hint_->SetBounds(left, top, h.ancho, hint_->Height());
  hint_->SetCaption(h.texto);
  // Value 0 gives an empty caption, which hides the hint.
  hint_->SetVisible(!h.texto.empty());
  if (!h.texto.empty()) hint_->BringToFront();
}

void MapaFP::Clic() {
  // OnClick carries no coordinates, so the click uses the value from the last move.
  const int v = hover_;
  if (v < 1 || v > MaximoMapa(tipo_)) return;
  if (hint_) hint_->Hide();
  if (OnClic) OnClic(v);
}

void MapaFP::Limpia() {
  // The double pointer is read at call time, so a clean bitmap set after the map was built is
  // still used; a missing or empty one leaves the picture as it is.
  if (limpio_ && *limpio_ && !(*limpio_)->Empty()) imagen_->SetPicture(**limpio_);
}

void MapaFP::Pulsa(const std::array<bool, kRegiones + 1>& marcadas) {
  const PasoPulso p = pulso_.Avanza();
  platform::Canvas& c = imagen_->Canvas();
  for (int r = 1; r <= kRegiones; ++r) {
    if (!marcadas[r]) continue;
    c.Ellipse(RegionPosX[r] - p.radioX, RegionPosY[r] - p.radioY, RegionPosX[r] + p.radioX,
              RegionPosY[r] + p.radioY);
  }
  // The pen and brush set after drawing apply to the next tick's ellipses, which is why PasoPulso
  // gives the fill of the next tick.
  c.Pen.Color = platform::clWhite;
  if (p.cambiaRelleno) c.Brush.Color = p.relleno;
}

}  // namespace fp
