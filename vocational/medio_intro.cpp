#include "vocational/medio_intro.h"

#include <algorithm>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/graphics.h"
#include "platform/imagelist.h"
#include "platform/timer.h"

namespace medio {

namespace {

constexpr int kPrimerTextoGlobo = 154;
constexpr platform::TColor kAmarillo = 0x00FFFF;

// The Left a flying button starts from, off the window: it lands at
// 15 x 36 - 300 = 240.
constexpr int kSalidaVuelo = 300;

}  // namespace

void EmpezarIntro(EstadoHeli& e) { e = EstadoHeli{}; }

PasoVuelo AvanzarVuelo(EstadoHeli& e) {
  PasoVuelo p;
  ++e.HeliPaso;
  e.HeliReanudar = true;
  e.HeliX = kAvanceVuelo * e.HeliPaso;
  e.HeliY = 6 * e.HeliFila + 150;
  if (e.HeliFase == 1 || e.HeliFase == 2) {
    p.boton = e.HeliFase == 1 ? BotonVuelo::Titulo : BotonVuelo::Lugar;
    p.left = e.HeliX - kSalidaVuelo;
    p.top = e.HeliY;
    p.borraPiloto = e.HeliFase == 2;
  } else {
    p.parar = true;
    return p;
  }
  if (e.HeliPaso < kPasosVuelo) return p;
  // Landed: the button rises 20 pixels and the pilot gets out.
  p.top = e.HeliY - 20;
  if (e.HeliFase == 2) {
    p.salir = true;
    p.salirLeft = p.left;
    p.salirTop = p.top + 120;
  }
  e.HeliY += 10;
  p.parar = true;
  p.andar = true;
  e.GloboNumero = e.HeliFase;
  e.PilotoDibujado = false;
  e.HeliFila += 20;
  e.HeliPaso = 0;
  ++e.HeliFase;
  return p;
}

PasoPiloto AvanzarPiloto(EstadoHeli& e) {
  PasoPiloto p;
  p.fotograma = e.PilotoFotograma;
  p.x = e.HeliX + kPasoPiloto * e.PilotoFotograma;
  p.y = e.HeliY;
  e.PilotoDibujado = true;
  if (++e.PilotoFotograma < kFotogramasPiloto) return p;
  e.PilotoX = p.x;
  e.PilotoY = p.y;
  e.PilotoDibujado = false;
  e.PilotoFotograma = 0;
  p.fin = true;
  p.reanudar = e.HeliReanudar;
  e.HeliReanudar = false;
  p.globo = e.GloboNumero;
  p.globoX = e.HeliX;
  p.globoY = e.HeliY + 12;
  return p;
}

LineasGlobo GloboLineas() {
  LineasGlobo l;
  for (int b = 0; b < kGlobos; ++b)
    for (int i = 0; i < 3; ++i)
      l[static_cast<std::size_t>(4 * b + i)] =
          enlace::UI[static_cast<std::size_t>(kPrimerTextoGlobo + 3 * b + i)].str().substr(0, kAnchoLineaGlobo);
  return l;
}

Globo GloboDe(int n, int x, int y) {
  Globo g;
  if (n < 1 || n > kGlobos) return g;
  g.valido = true;
  const int x1 = x - 34;
  const int y1 = y - 66;
  g.caja = platform::Bounds(x1, y1, kAnchoGlobo, kAltoGlobo);
  const LineasGlobo l = GloboLineas();
  for (int i = 0; i < 3; ++i) g.lineas[static_cast<std::size_t>(i)] = l[static_cast<std::size_t>(4 * n - 4 + i)];
  return g;
}

// ------------------------------------------------------------------ on the window

IntroHeli::IntroHeli(platform::Form* ventana, platform::Button* botTit2, platform::Button* botLug2,
                     platform::Button* botSalir, std::function<platform::ImageList*()> fotogramas)
    : botTit2_(botTit2),
      botLug2_(botLug2),
      botSalir_(botSalir),
      fotogramas_(std::move(fotogramas)) {
  // On the desktop the program was designed for, a 1 ms timer ticked with
  // the system clock, about every 16 ms: the flights keep that pace and take
  // just over half a second.
  heli = new platform::Timer(ventana);
  heli->Name = "heli";
  heli->SetEnabled(false);
  heli->SetInterval(16);
  heli->OnTimer = [this](platform::Component* s) { heliTimer(s); };
  piloto = new platform::Timer(ventana);
  piloto->Name = "piloto";
  piloto->SetEnabled(false);
  piloto->SetInterval(200);
  piloto->OnTimer = [this](platform::Component* s) { pilotoTimer(s); };

  Piloto = new platform::Image(ventana);
  Piloto->Name = "PilotoHeli";
  Piloto->SetTransparent(true);
  Piloto->Hide();
  for (std::size_t i = 0; i < Globos.size(); ++i) {
    Globos[i] = new platform::PaintBox(ventana);
    Globos[i]->Name = "GloboHeli" + std::to_string(i + 1);
    Globos[i]->Hide();
  }
}

IntroHeli::~IntroHeli() = default;

void IntroHeli::Quitar() {
  Piloto->Hide();
  for (platform::PaintBox* g : Globos) g->Hide();
  estado_.PilotoDibujado = false;
  estado_.GloboMostrado = false;
}

void IntroHeli::Abrir(bool heliActivo, bool cuestionario) {
  piloto->SetEnabled(false);
  heli->SetEnabled(false);
  Quitar();
  if (cuestionario) return;
  // The buttons wait for their flights only when the flights run: an
  // opening that has the intro due but does not start it, or the other way
  // round, shows them at once rather than an empty start screen.
  const bool intro = heliActivo && enlace::HeliIntro;
  enlace::HeliIntro = false;
  for (platform::Button* b : {botTit2_, botLug2_, botSalir_}) b->SetVisible(!intro);
  EmpezarIntro(estado_);
  heli->SetEnabled(intro);
}

void IntroHeli::Parar() {
  heli->SetEnabled(false);
  piloto->SetEnabled(false);
  estado_.HeliReanudar = false;
  GloboPiloto(0, 0, 0, false);
}

void IntroHeli::heliTimer(platform::Component*) {
  const PasoVuelo p = AvanzarVuelo(estado_);
  if (p.borraPiloto) Piloto->Hide();
  platform::Button* boton = p.boton == BotonVuelo::Titulo ? botTit2_ : p.boton == BotonVuelo::Lugar ? botLug2_ : nullptr;
  if (boton) {
    boton->SetLeft(p.left);
    boton->SetTop(p.top);
    boton->Show();
  }
  if (p.salir) {
    botSalir_->SetLeft(p.salirLeft);
    botSalir_->SetTop(p.salirTop);
    botSalir_->Show();
  }
  if (p.parar) heli->SetEnabled(false);
  if (p.andar) piloto->SetEnabled(true);
}

void IntroHeli::pilotoTimer(platform::Component*) {
  const PasoPiloto p = AvanzarPiloto(estado_);
  if (platform::ImageList* lista = fotogramas_ ? fotogramas_() : nullptr; lista && p.fotograma < lista->Count()) {
    platform::Bitmap frame;
    lista->GetBitmap(p.fotograma, frame);
    Piloto->SetBounds(p.x, p.y, lista->Width(), lista->Height());
    Piloto->SetPicture(frame);
    Piloto->Show();
    Piloto->BringToFront();
  }
  if (!p.fin) return;
  piloto->SetEnabled(false);
  if (p.reanudar) heli->SetEnabled(true);
  GloboPiloto(p.globo, p.globoX, p.globoY, true);
}

void IntroHeli::GloboPiloto(int n, int x, int y, bool mostrar) {
  if (!mostrar) {
    // The window repaints what lay under them: nothing the intro showed
    // stays behind, the first balloon included.
    Quitar();
    return;
  }
  const Globo g = GloboDe(n, x, y);
  if (!g.valido) return;
  estado_.GloboMostrado = true;
  estado_.GloboX = g.caja.Left;
  estado_.GloboY = g.caja.Top;
  platform::PaintBox* caja = Globos[static_cast<std::size_t>(n - 1)];
  platform::Font letra;
  letra.Name = "Arial";
  letra.Size = enlace::AjusteFuente + 11;
  letra.Color = platform::clBlack;
  letra.Style = platform::fsBold;
  // A line wider than the box widens it, keeping the margin, so no text
  // runs past the frame.
  int ancho = kAnchoGlobo;
  {
    platform::Canvas medida;
    medida.Font = letra;
    for (const std::string& l : g.lineas) ancho = std::max(ancho, 8 + medida.TextWidth(l) + 8);
  }
  caja->SetBounds(g.caja.Left, g.caja.Top, ancho, kAltoGlobo);
  auto& c = caja->Canvas();
  c.Brush.Color = kAmarillo;
  c.Brush.Style = platform::TBrushStyle::bsSolid;
  c.Pen = platform::Pen{};
  c.Font = letra;
  c.Rectangle(0, 0, ancho, kAltoGlobo);
  // The lines stand closer than the font's height: written over the filled
  // box, each keeps the tails of the line above it.
  c.Brush.Style = platform::TBrushStyle::bsClear;
  for (int i = 0; i < 3; ++i) c.TextOut(8, 3 + 15 * i, g.lineas[static_cast<std::size_t>(i)]);
  caja->Show();
  caja->BringToFront();
}

}  // namespace medio
