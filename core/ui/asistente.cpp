/*
 * Applies the assistant's animation steps to the window's controls; each step's numbers come from
 * asistente:: functions. FormCreate lays out and colours the screen, and PonerTextos fills the
 * captions, hints and each path's three slot labels. FormActivate starts the introduction only
 * until a path is chosen. Choosing a path starts TimerComienzo, which slides the text box in and
 * hands over to the path's text timer; AvanzarTextos then moves the box to each slot and
 * DesplazarTexto scrolls it. An arrow starts a helicopter flight whose end shows its group's
 * buttons. Before a new action starts, PararTimersAsistente stops all six timers.
 */
#include "core/ui/asistente.h"

#include "core/data/idiomas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/dibujo.h"
#include "core/services/sonido.h"
#include "core/ui/salida.h"
#include "core/ui/ventanas.h"
#include "platform/application.h"

using asistente::Camino;
using platform::Component;
using platform::Control;

TForm5* Form5 = nullptr;

namespace {

constexpr platform::TColor kColorPanelAsistente = 0xC0D9F1;
constexpr platform::TColor kColorTextoAsistente = 0x9DFFFF;

}  // namespace

Control* TForm5::Componente(std::string_view nombre) const { return FindControl(nombre); }

// ----------------------------------------------------------- set-up

void TForm5::FormCreate(Component*) {
  ventanas::ColocarVentana(*this);
  SetCaption(ventanas::CaptionPrograma());
  SetColor(enlace::Paleta.ColorFondo);
  // Hints show at once from here on, until a balloon has painted one.
  platform::Application::HintPause = 0;

  // Each tiling and picture is applied only when its bitmap is loaded; otherwise the control keeps
  // what it had.
  if (enlace::BmpSuelo) enlace::TileGraphic(*Fondo, *enlace::BmpSuelo);
  for (platform::Image* h : {he, HeB})
    if (enlace::BmpHeli) h->SetPicture(*enlace::BmpHeli);
  for (platform::Image* t : {TiledBitmap8, TiledBitmap2, TiledBitmap1})
    if (enlace::BmpParte) enlace::TileGraphic(*t, *enlace::BmpParte);
  for (platform::Panel* p : {PInicio, PanelEso, PanelBachi}) p->SetColor(kColorPanelAsistente);
  for (Control* c : std::initializer_list<Control*>{LabelT1, LabelT2, LabelT3, LabelT5, LabelT6, LabelT7, Panel1,
                                                    Panel5, Panel9, Panel2, Panel3, LabelCentro, LabelCentroB})
    c->SetColor(kColorTextoAsistente);

  const int w = ClientWidth(), h = ClientHeight();
  // Centres horizontally: a 400-wide panel in an 800-wide client gets Left 200. The two path
  // panels also sit 30 pixels above the vertical centre.
  for (platform::Panel* p : {PInicio, PanelBachi, PanelEso}) p->SetLeft((w - p->Width()) / 2);
  PanelEso->SetTop((h - PanelEso->Height()) / 2 - 30);
  PanelBachi->SetTop((h - PanelBachi->Height()) / 2 - 30);
  PInicio->SetTop((h - PInicio->Height()) / 2);

  // The six labels take Panel1's size, so each matches the text box that will be moved onto it.
  for (platform::Label* l : {LabelT1, LabelT2, LabelT3, LabelT5, LabelT6, LabelT7}) {
    l->SetHeight(Panel1->Height());
    l->SetWidth(Panel1->Width());
  }
  // The layout's captions of the two stage choices are the Castilian ones:
  // ESO is named as the run's texts name it (Basque has its own letters),
  // Bachillerato by the run's language's short form.
  Panel2->SetCaption(enlace::UI[12].str());
  Panel3->SetCaption(std::string(enlace::IdiomaDeLaEjecucion().bachilleratoCorto));
  // Keeps Panel1's layout Left as the point the start slide ends at, and its height as the scroll
  // bound for every text.
  IzquierdaPanelTexto = Panel1->Left();
  AltoPanelTexto = Panel1->Height();
  TicksTexto = 0;
  TicksVuelo = 0;
  ComienzoESO = false;
  ComienzoBachi = false;
  IndiceTexto = 1;
  InicioPendiente = true;
  PonerTextos();
}

void TForm5::PonerTextos() {
  // Runs again on each activation. A caption is replaced only when CaptionDe gives a non-empty
  // one, but the hint is always set.
  TextosAsistente = asistente::TextosAsistente();
  for (std::string_view nombre : asistente::ComponentesConTexto()) {
    Control* c = Componente(nombre);
    if (!c) continue;
    const std::string caption = asistente::CaptionDe(nombre);
    if (!caption.empty()) {
      if (auto* b = dynamic_cast<platform::Button*>(c)) b->SetCaption(caption);
      if (auto* l = dynamic_cast<platform::Label*>(c)) l->SetCaption(caption);
    }
    c->Hint = asistente::HintDe(nombre, TextosAsistente);
  }
  const Camino caminos[] = {Camino::ESO, Camino::Bachillerato};
  for (Camino camino : caminos) {
    const asistente::Secuencia& s = asistente::SecuenciaDe(camino);
    // The path's label i gets text base + i + 1, so its three labels show texts base + 1 to base +
    // 3.
    for (int i = 0; i < 3; ++i)
      if (auto* l = dynamic_cast<platform::Label*>(Componente(s.etiquetas[static_cast<std::size_t>(i)])))
        l->SetCaption(TextosAsistente[static_cast<std::size_t>(s.base + i + 1)]);
  }
}

void TForm5::FormActivate(Component*) {
  PonerTextos();
  // The two list panels close on every activation. The introduction starts again only while no
  // path has been chosen.
  PanelFP2->Hide();
  PanelDiversifi->Hide();
  if (!InicioPendiente) return;
  PInicio->Show();
  GrupoOpciones = 9;
  IndiceTexto = 6;
  TimerMueTexBotBACHI->SetEnabled(true);
}

// ------------------------------------------------------ the introduction

void TForm5::TimerMueTexBotBACHITimer(Component*) {
  const asistente::PasoIntro p =
      asistente::AvanzarIntro(IndiceTexto, Textoinicio->Top(), Textoinicio->Height(), AltoPanelTexto);
  // When the introduction is over its timer stops and IndiceTexto returns to 0 (idle).
  if (p.parar) {
    TimerMueTexBotBACHI->SetEnabled(false);
    IndiceTexto = 0;
    return;
  }
  // The caption is set only when it differs, so the 70 ms ticks don't rewrite it each time.
  if (Textoinicio->Caption() != TextosAsistente[19]) Textoinicio->SetCaption(TextosAsistente[19]);
  Textoinicio->SetTop(p.top);
}

// ------------------------------------------------------ stage choice

void TForm5::L41Click(Component*) { ElegirCamino(Camino::ESO); }

void TForm5::Lb1Click(Component*) { ElegirCamino(Camino::Bachillerato); }

void TForm5::ElegirCamino(Camino camino) {
  const bool eso = camino == Camino::ESO;
  (eso ? PanelEso : PanelBachi)->Show();
  (eso ? PanelBachi : PanelEso)->Hide();
  PInicio->Hide();
  // Timers stop before the new path's flags are set. InicioPendiente is cleared so that later
  // activations don't restart the introduction.
  PararTimersAsistente();
  InicioPendiente = false;
  // Only the path chosen last starts: a start of the other path still under
  // way would take the timer and leave this one standing.
  ComienzoESO = eso;
  ComienzoBachi = !eso;
  (eso ? Panel1 : Panel5)->Show();
  TimerComienzo->SetEnabled(true);
}

void TForm5::TimerComienzoTimer(Component*) {
  const bool eso = ComienzoESO;
  // With neither path pending the timer switches itself off.
  if (!eso && !ComienzoBachi) {
    TimerComienzo->SetEnabled(false);
    return;
  }
  platform::Panel* caja = eso ? Panel1 : Panel5;
  (eso ? p4 : Pb)->Show();
  // The box moves toward IzquierdaPanelTexto one step per tick. At the end the label shows, the
  // index restarts at 1, the path's text timer starts and the pending flag is cleared.
  const asistente::PasoComienzo p = asistente::AvanzarComienzo(caja->Left(), IzquierdaPanelTexto);
  caja->SetLeft(p.left);
  if (!p.fin) return;
  TimerComienzo->SetEnabled(false);
  (eso ? texto4 : TextoBa)->Show();
  IndiceTexto = 1;
  (eso ? TimerMueTexFleESO : TimerMueTexFleBACHI)->SetEnabled(true);
  (eso ? ComienzoESO : ComienzoBachi) = false;
}

// ---------------------------------------------------- text sequences

void TForm5::TimerMueTexFleESOTimer(Component*) { AvanzarTextos(Camino::ESO); }

void TForm5::TimerMueTexFleBACHITimer(Component*) { AvanzarTextos(Camino::Bachillerato); }

void TForm5::AvanzarTextos(Camino camino) {
  const bool eso = camino == Camino::ESO;
  const asistente::Secuencia& s = asistente::SecuenciaDe(camino);
  platform::Panel* caja = eso ? Panel1 : Panel5;
  auto* etiqueta = eso ? texto4 : TextoBa;
  const asistente::PasoSecuencia p = asistente::AvanzarSecuencia(IndiceTexto);
  // Once the sequence ends, the timer stops and the box hides.
  if (p.fin) {
    (eso ? TimerMueTexFleESO : TimerMueTexFleBACHI)->SetEnabled(false);
    IndiceTexto = 0;
    caja->Hide();
    return;
  }
  // The first text is set when the sequence starts; each later one is set by DesplazarTexto.
  if (IndiceTexto == 1) etiqueta->SetCaption(TextosAsistente[static_cast<std::size_t>(s.base + 1)]);
  const auto r = static_cast<std::size_t>(p.ranura);
  Control* ranura = Componente(s.etiquetas[r]);
  // The box is moved onto the slot label's place but keeps its own size.
  caja->SetBounds(ranura->Left(), ranura->Top(), caja->Width(), caja->Height());
  ranura->Show();
  DesplazarTexto(etiqueta, Componente(s.flechas[r]), s.base);
}

void TForm5::DesplazarTexto(platform::Label* etiqueta, Control* flecha, int base) {
  const asistente::PasoDesplazar p = asistente::DesplazarTexto(TicksTexto, etiqueta->Top(), AltoPanelTexto);
  // The tick count is carried over between timer calls.
  TicksTexto = p.ticks;
  etiqueta->SetTop(p.top);
  // Toggling the arrow on some steps makes it blink; it is left shown once the text is done.
  if (p.alternarFlecha) flecha->SetVisible(!flecha->Visible());
  if (!p.fin) return;
  flecha->Show();
  ++IndiceTexto;
  const int n = base + IndiceTexto;
  // The next text is base + IndiceTexto, for example base 4 with the index now 2 gives text 6. A
  // number outside 1..20 empties the label.
  etiqueta->SetCaption(n >= 1 && n <= 20 ? TextosAsistente[static_cast<std::size_t>(n)] : std::string());
}

// --------------------------------------------------- arrows and flight

void TForm5::Image2Click(Component*) { PulsarFlecha(Image2); }
void TForm5::Image3Click(Component*) { PulsarFlecha(Image3); }
void TForm5::Image4Click(Component*) { PulsarFlecha(Image4); }
void TForm5::Image6Click(Component*) { PulsarFlecha(Image6); }
void TForm5::Image7Click(Component*) { PulsarFlecha(Image7); }
void TForm5::Image8Click(Component*) { PulsarFlecha(Image8); }

void TForm5::PulsarFlecha(platform::Image* flecha) {
  const asistente::Grupo* g = asistente::GrupoDeFlecha(flecha->Name);
  // A name that belongs to no group does nothing.
  if (!g) return;
  PararTimersAsistente();
  // The group is kept so MostrarOpciones can show its buttons when the flight ends.
  GrupoOpciones = g->numero;
  const bool eso = g->camino == Camino::ESO;
  platform::Panel* panel = eso ? p4 : Pb;
  platform::Image* dibujo = eso ? he : HeB;
  const asistente::Vuelo v =
      asistente::InicioVuelo(g->numero, panel->Width(), panel->Top(), panel->Height(), flecha->Top());
  dibujo->SetLeft(v.left);
  dibujo->SetTop(v.top);
  VueloDX = v.dx;
  VueloDY = v.dy;
  // Each flight is a whole one, even when it cuts another short.
  TicksVuelo = 0;
  (eso ? TimerVuela : TimerVuela2)->SetEnabled(true);
  enlace::PlayMotorSound(true);
  // All of the path's arrows are shown again, including ones hidden before.
  if (eso)
    MostrarFlechasESO();
  else
    MostrarFlechasBachi();
}

void TForm5::TimerVuelaTimer(Component*) { Volar(he, TimerVuela); }

void TForm5::TimerVuela2Timer(Component*) { Volar(HeB, TimerVuela2); }

void TForm5::Volar(platform::Image* dibujo, platform::Timer* timer) {
  const asistente::PasoVuelo p =
      asistente::AvanzarVuelo(TicksVuelo, {dibujo->Left(), dibujo->Top(), VueloDX, VueloDY});
  TicksVuelo = p.ticks;
  dibujo->Show();
  dibujo->SetLeft(p.left);
  dibujo->SetTop(p.top);
  // The last step stops this flight's timer and shows the buttons of GrupoOpciones.
  if (!p.fin) return;
  timer->SetEnabled(false);
  MostrarOpciones();
}

void TForm5::MostrarOpciones() {
  const asistente::Grupo* g = asistente::GrupoDeNumero(GrupoOpciones);
  // When no group matches GrupoOpciones, nothing is shown; a button name with no component is
  // skipped.
  if (!g) return;
  for (std::string_view b : g->botones)
    if (Control* c = Componente(b)) c->Show();
}

void TForm5::MostrarFlechasESO() {
  for (Control* c : {Image2, Image3, Image4}) c->Show();
}

void TForm5::MostrarFlechasBachi() {
  for (Control* c : {Image6, Image7, Image8}) c->Show();
}

void TForm5::PararTimersAsistente() {
  for (platform::Timer* t :
       {TimerComienzo, TimerMueTexFleESO, TimerMueTexFleBACHI, TimerMueTexBotBACHI, TimerVuela, TimerVuela2})
    t->SetEnabled(false);
}

// ------------------------------------------------------ option buttons

void TForm5::PulsarBoton(Component* boton) {
  // The section to open is chosen by the button's Name alone.
  PararTimersAsistente();
  asistente::Abrir(asistente::AperturaDe(boton->Name), *this);
}

void TForm5::BGarantiaClick(Component*) { PulsarBoton(BGarantia); }
void TForm5::BDejarClick(Component*) { PulsarBoton(BDejar); }
void TForm5::BtGMClick(Component*) { PulsarBoton(BtGM); }
// The B buttons share a handler with their plain twins, and Sender picks whose opening is used.
void TForm5::BitiClick(Component* Sender) { PulsarBoton(Sender == BitiB ? BitiB : Biti); }
void TForm5::CatTitClick(Component* Sender) { PulsarBoton(Sender == CatTitB ? CatTitB : CatTit); }
void TForm5::BcBachiClick(Component*) { PulsarBoton(BcBachi); }
void TForm5::BotProfeClick(Component* Sender) { PulsarBoton(Sender == BotProfeB ? BotProfeB : BotProfe); }
void TForm5::BFpTitGsAsisClick(Component*) { PulsarBoton(BFpTitGsAsis); }
void TForm5::BiCarClick(Component*) { PulsarBoton(BiCar); }
void TForm5::BConsejoAsisClick(Component*) { PulsarBoton(BConsejoAsis); }

void TForm5::MostrarLista(platform::Panel* panel, platform::ListBox* lista, int left,
                          const std::vector<std::string>& lineas) {
  // The lines pass through EnListaTemp before filling the list.
  lista->Items.Assign(asistente::EnListaTemp(lineas));
  MostrarPanelLista(panel, left);
}

void TForm5::MostrarPanelLista(platform::Panel* panel, int left) {
  panel->SetLeft(left);
  // The panel is pinned to the top and brought to the front, so it covers the path panels.
  panel->SetTop(0);
  panel->Show();
  panel->BringToFront();
}

void TForm5::BotDiversiClick(Component*) {
  PararTimersAsistente();
  PanelDiversifi->SetBounds(410, 0, 280, 200);
  BotCerrar->SetLeft(208);
  BotCerrar->SetTop(174);
  // The section is written for a wider list: its paragraphs wrap at words
  // inside the panel, which scrolls when they are longer.
  ListBox1->Items.Clear();
  // The list is emptied first, so repeated clicks don't stack the paragraphs. Each paragraph is
  // added wrapped with its indent.
  for (const asistente::Parrafo& p : asistente::Parrafos(asistente::EnListaTemp(asistente::ListaDiversificacion())))
    ListBox1->AddWrapped(p.texto, p.sangria);
  ListBox1->SetTopIndex(0);
  MostrarPanelLista(PanelDiversifi, 410);
}

void TForm5::BotFPClick(Component*) {
  PararTimersAsistente();
  // Both FP lists share PanelFP2 and ListFP2; only the left edge and the lines differ.
  PanelFP2->SetHeight(190);
  MostrarLista(PanelFP2, ListFP2, 360, asistente::ListaFPaGrados());
}

void TForm5::BotFP2Click(Component*) {
  PararTimersAsistente();
  PanelFP2->SetHeight(190);
  MostrarLista(PanelFP2, ListFP2, 400, asistente::ListaGMaGS());
}

void TForm5::BotCerrarClick(Component*) { PanelDiversifi->Hide(); }

void TForm5::BotCerrar2Click(Component*) { PanelFP2->Hide(); }

// -------------------------------------------------------------- back

void TForm5::BotRetroAsisClick(Component*) {
  // Clearing the flag here makes the sections stop returning to the assistant.
  enlace::DesdeAsistente = false;
  PararTimersAsistente();
  salida::VolverAtras(*this);
}

void TForm5::FormClose(Component*, platform::TCloseAction& Action) {
  // caNone keeps the window from closing by itself; leaving goes through the back button's path
  // instead.
  Action = platform::TCloseAction::caNone;
  BotRetroAsisClick(BotRetroAsis);
}
