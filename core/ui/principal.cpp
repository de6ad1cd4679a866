/*
 * Runs the main menu window. Creation loads the pictures and image lists, dresses the labels with
 * fonts and texts, and tiles the background. The piloto timer walks the figure to the doors. A
 * door click starts a chain: TimerPuerta shows the door frames, then TimerZoom zooms into the
 * door, then the section opens through the navegacion registry. The counters in principal carry
 * that chain's state between ticks, and ResetPrincipal, registered with the platform's reset, puts
 * them back. If a file is missing, creation terminates the program and the window closes through
 * TimerCierre.
 */
#include "core/ui/principal.h"

#include <array>

#include "core/data/arranque.h"
#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/dibujo.h"
#include "core/services/pantalla.h"
#include "core/ui/animacion.h"
#include "core/ui/bienvenidaU.h"
#include "core/ui/navegacion.h"
#include "core/ui/principal_imagenes.h"
#include "core/ui/principal_puertas.h"
#include "core/ui/principal_textos.h"
#include "core/ui/salida.h"
#include "core/ui/ventanas.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/reset.h"

Tform0* form0 = nullptr;

namespace principal {

int ContadorPuerta = 0;
int FotogramaAnda = 0;
int PuertaX = 0;
int PuertaY = 0;
int UltimoTopAnda = 0;
int AltoParte = 0;
int AnchoParte = 0;
// Starts at kPasoSubida rather than zero, the same value ResetPrincipal restores.
int PasoSubida = kPasoSubida;

void ResetPrincipal() {
  ContadorPuerta = FotogramaAnda = PuertaX = PuertaY = UltimoTopAnda = AltoParte = AnchoParte = 0;
  PasoSubida = kPasoSubida;
}

namespace {
// The constant exists only for its initializer, which registers ResetPrincipal with the CoreUi
// reset layer during static initialization.
const bool kResetRegistrado = platform::RegisterReset(platform::ResetLayer::CoreUi, &ResetPrincipal);
}  // namespace

}  // namespace principal

using namespace principal;
using platform::Component;
using platform::Label;

namespace {

// The platform draws every window at 96 pixels per inch.
constexpr int kPixelesPorPulgada = 96;

// Captions and hints are looked up by the control's Name, so renaming a control changes the text
// it gets.
void PonerCaption(Label* l) { l->SetCaption(CaptionDe(l->Name)); }

void PonerHint(platform::Control* c) { c->Hint = HintDe(c->Name); }

// Arial 10 bold for the window's labels and Arial 9 for its buttons; the
// shadowed labels keep their own fonts.
void FuentesPorDefecto(platform::Control* padre) {
  for (int i = 0; i < padre->ControlCount(); ++i) {
    platform::Control* c = padre->Controls(i);
    // This test comes first, so a control it matches is left alone even if it would also match
    // Label.
    if (dynamic_cast<platform::RxLabel*>(c)) {
      // keeps its font
    } else if (dynamic_cast<Label*>(c)) {
      c->Font.Name = "Arial";
      c->Font.Size = 10;
      c->Font.Style = platform::fsBold;
    } else if (dynamic_cast<platform::Button*>(c)) {
      c->Font.Name = "Arial";
      c->Font.Size = 9;
    }
    // Recurses into every child, labels and buttons included, so nested panels are dressed too.
    FuentesPorDefecto(c);
  }
}

}  // namespace

std::array<Label*, 12> Tform0::EtiquetasPuerta() const {
  // The one list that the colouring, the hover reset and the hint restore all walk; a door label
  // missing here keeps its designed look.
  return {LabelCarreras, LabelCat,   LabelFpS,   LabelIti,       LabelFPM,    LabelFPip,
          LabelCuesE,    LabelCuesB, LabelProfe, LabelAsistente, LabelConfig, LabelCurEsp};
}

// ------------------------------------------------------------------ creation

void Tform0::FormCreate(Component*) {
  // Cleared first, so only a file missing during this creation ends the program.
  enlace::FaltanFicheros = false;
  ventanas::ColocarVentana(*this);
  // The window centres itself when shown (below), not at creation.
  Position = platform::TPosition::poDesigned;

  CargarImagenes();
  // The shared figure bitmap takes the size of one frame of ImageList1.
  if (enlace::BmpFigura) enlace::BmpFigura->SetSize(ImageList1->Width(), ImageList1->Height());
  // Both stay zero without the door picture; the zoom then draws nothing.
  AltoParte = enlace::BmpParte ? enlace::BmpParte->Height() : 0;
  AnchoParte = enlace::BmpParte ? enlace::BmpParte->Width() : 0;
  // Without its pictures the program cannot go on: the start-up's next check
  // ends it.
  if (enlace::FaltanFicheros) {
    // Returns at once: FormShow then sees FaltanFicheros and starts TimerCierre.
    platform::Application::Terminate();
    return;
  }

  ContadorPuerta = 0;
  FotogramaAnda = 0;
  PasoSubida = kPasoSubida;
  // The first two doors' hints stay off until the walk ends or one of those doors is clicked.
  LabelCarreras->ShowHint = false;
  LabelCat->ShowHint = false;
  PonerTextos();

  enlace::CheckDisplayMode(enlace::kModoMenu);
  Position = platform::TPosition::poScreenCenter;

  mosaico->Show();
  mosaico->SetAlign(platform::TAlign::alClient);
  if (enlace::BmpParte) enlace::TileGraphic(*mosaico, *enlace::BmpParte);

  // With the animation the button keeps its designed visibility, and TimerAyudaTimer shows it
  // later; without the animation it shows now.
  if (enlace::AnimacionActiva) {
    BotRetroce->SetCaption(CaptionRetroceso(true));
  } else {
    BotRetroce->Show();
    BotRetroce->SetCaption(CaptionRetroceso(false));
  }

  enlace::HeliIntro = true;
  enlace::DesdeAsistente = false;
  PanelAyuda->SetColor(enlace::Paleta.ColorFondo);
  // kPixelesPorPulgada is 96, so this always yields 0.
  enlace::AjusteFuente = kPixelesPorPulgada > 100 ? -2 : 0;

  // The figure's image is exactly one frame of ImageList1 in size.
  anda->SetBounds(kAndaLeft, kAndaTop, ImageList1->Width(), ImageList1->Height());
  // The walk starts only outside world mode.
  if (!enlace::ModoAnimacion) piloto->SetEnabled(true);
}

void Tform0::CargarImagenes() {
  const std::string rotulon = enlace::DataDir + enlace::FicheroRotulon;
  if (!platform::FileExists(rotulon)) {
    enlace::FaltaFichero(rotulon);
  } else {
    // A sign that cannot be read is said so; the window goes on without it.
    try {
      ImageDejar->LoadFromFile(rotulon);
    } catch (const platform::EInOutError& e) {
      enlace::MostrarAviso(e.what());
    }
  }
  // Each list loads only while no file is missing, so the first failure skips the rest.
  if (!enlace::FaltanFicheros) CargarLista(*ImageList1, "form0.ImageList1", kFotogramasAnda);
  if (!enlace::FaltanFicheros) CargarLista(*ImageListPuerta, "form0.ImageListPuerta", kFotogramasDePuerta);
  if (!enlace::FaltanFicheros) CargarLista(*ImageListIconos, "form0.ImageListIconos", kIconos);
  // kIconoVineta + 1 images are loaded so that index kIconoVineta exists.
  if (!enlace::FaltanFicheros) CargarLista(*IconosCursos, "Form1.ImageList1", kIconoVineta + 1);
}

void Tform0::PonerTextos() {
  const enlace::TPaleta& p = enlace::Paleta;
  // The fonts go first, so every label fits the caption it gets.
  FuentesPorDefecto(this);
  LabelDejar->Font.Size = 9;
  BotRetroce->Font.Style = platform::fsBold;
  LabelBocadillo1->Font.Size = 9;
  labelBocadillo2->Font.Size = 9;
  LabelSINO->Font.Size = 12;

  for (Label* l : {LabelCarreras, LabelCat, LabelFpS, LabelIti, LabelFPM, LabelFPip, LabelProfe, LabelCuesB,
                   LabelCuesE, LabelAsistente, LabelConfig, LabelCurEsp, LabelDejar, LabelBocadillo1,
                   labelBocadillo2, Labelidioma, LabelAnimacion, LabelReiniciar})
    PonerCaption(l);
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           LabelCarreras, LabelCat, LabelFpS, LabelIti, LabelFPM, LabelFPip, LabelProfe, LabelCuesB, LabelCuesE,
           LabelAsistente, LabelDejar, ImageDejar})
    PonerHint(c);
  // The language buttons are named by the language's short name, so CaptionDe finds their text by
  // Name.
  for (platform::RadioButton* r : BotonesIdioma) r->SetCaption(CaptionDe(r->Name));
  for (platform::RadioButton* r : {si, no}) r->SetCaption(CaptionDe(r->Name));
  ButtonGrabar->SetCaption(CaptionDe("ButtonGrabar"));
  ButtonRetroConf->SetCaption(CaptionDe("ButtonRetroConf"));
  LabelDejar->Font.Color = p.ColorEtiqueta;
  LabelConfig->Show();
  LabelCentro->SetCaption(enlace::NombreCentro);
  LabelAno->SetCaption(kCurso);
  for (platform::RxLabel* l : {LabelCentro, LabelAno}) {
    l->Font.Color = p.ColorEtiqueta;
    l->SetColor(p.ColorResalte);
  }
  // Centres the label on x = 512: a width of 200 gives a left of 412.
  LabelCentro->SetLeft(512 - LabelCentro->Width() / 2);

  // The door labels become opaque on ColorAviso, so their text shows over the tiled background.
  for (Label* l : EtiquetasPuerta()) {
    l->SetColor(p.ColorAviso);
    l->SetTransparent(false);
    l->Font.Color = p.ColorEtiqueta;
  }
}

void Tform0::FormShow(Component*) {
  // A window cannot close while it is being shown, so the closing is left to TimerCierre.
  if (enlace::FaltanFicheros) {
    TimerCierre->SetEnabled(true);
    return;
  }
  // The welcome screen closes only once the menu is showing.
  bienvenida::Cerrar();
  BringToFront();
  // The help panel plays only in world mode.
  if (enlace::ModoAnimacion) TimerAyuda->SetEnabled(true);
}

void Tform0::TimerCierreTimer(Component*) {
  TimerCierre->SetEnabled(false);
  Close();
}

// Whether the window may close is left to the salida unit.
void Tform0::FormCloseQuery(Component*, bool& CanClose) { salida::SalidaEntrada(salida::Quien::Menu, CanClose); }

void Tform0::FormKeyDown(Component*, int& Key, platform::TShiftState) {
  if (Key == platform::VK_ESCAPE) Close();
}

// ------------------------------------------------------------------- the walk

void Tform0::DibujarFigura(platform::ImageList& lista, int fotograma) {
  platform::Bitmap propio;
  // The local bitmap is used only when there is no shared figure bitmap.
  platform::Bitmap& bmp = enlace::BmpFigura ? *enlace::BmpFigura : propio;
  lista.GetBitmap(fotograma, bmp);
  anda->SetPicture(bmp);
}

void Tform0::pilotoTimer(Component*) {
  // AvanzarPiloto returns the frame to draw, the new left, the next frame and whether the walk is
  // over; FotogramaAnda carries the frame to the next tick.
  const PasoPiloto paso = AvanzarPiloto(anda->Left(), FotogramaAnda);
  DibujarFigura(*ImageList1, paso.fotograma);
  anda->SetLeft(paso.left);
  FotogramaAnda = paso.siguiente;
  // At the end of the walk the bubble shows its first text, and TimerTexto swaps in the second
  // text 3000 ms later.
  if (paso.fin) {
    piloto->SetEnabled(false);
    TimerTexto->SetEnabled(true);
    LabelCarreras->ShowHint = true;
    LabelCat->ShowHint = true;
    Bocadillo1->Show();
    LabelBocadillo1->Show();
    labelBocadillo2->Hide();
  }
}

void Tform0::TimerTextoTimer(Component*) {
  labelBocadillo2->Show();
  LabelBocadillo1->Hide();
  // One-shot: the timer stops after the swap.
  TimerTexto->SetEnabled(false);
}

// ------------------------------------------------------------------ the doors

void Tform0::PulsarPuerta(Label* etiqueta, int codigo) {
  // Set before StartPuerta, which reads the code for the figure's height; TimerZoomTimer reads it
  // again to pick the zoom's door and the section.
  enlace::PuertaSel = codigo;
  StartPuerta(etiqueta);
}

void Tform0::LabelCarrerasClick(Component*) {
  LabelCarreras->ShowHint = true;
  LabelCat->ShowHint = true;
  // The door codes are 1 to 9 and 11; each click stores its code in enlace::PuertaSel.
  PulsarPuerta(LabelCarreras, 1);
}
void Tform0::LabelCatClick(Component*) {
  LabelCarreras->ShowHint = true;
  LabelCat->ShowHint = true;
  PulsarPuerta(LabelCat, 2);
}
void Tform0::LabelFpSClick(Component*) { PulsarPuerta(LabelFpS, 3); }
void Tform0::LabelItiClick(Component*) { PulsarPuerta(LabelIti, 4); }
void Tform0::LabelFPMClick(Component*) { PulsarPuerta(LabelFPM, 5); }
void Tform0::LabelFPipClick(Component*) { PulsarPuerta(LabelFPip, 6); }
void Tform0::LabelProfeClick(Component*) { PulsarPuerta(LabelProfe, 7); }
void Tform0::LabelCuesBClick(Component*) { PulsarPuerta(LabelCuesB, 8); }
void Tform0::LabelCuesEClick(Component*) { PulsarPuerta(LabelCuesE, 9); }
void Tform0::LabelAsistenteClick(Component*) { PulsarPuerta(LabelAsistente, 11); }

void Tform0::StartPuerta(Label* etiqueta) {
  piloto->SetEnabled(false);
  if (enlace::ModoAnimacion) {
    // World mode skips the walk to the door: the counter starts at kZoomInmediato and the zoom
    // timer takes over from there.
    ContadorPuerta = kZoomInmediato;
    TimerZoom->SetEnabled(true);
    return;
  }
  // The chosen label takes the background colour and loses its hint while the figure goes through
  // its door.
  etiqueta->SetColor(enlace::Paleta.ColorFondo);
  etiqueta->ShowHint = false;
  TimerTexto->SetEnabled(false);
  Bocadillo1->Hide();
  LabelBocadillo1->Hide();
  labelBocadillo2->Hide();
  // The figure's x comes from the label's left edge and its y from the door code.
  PuertaX = XDePuerta(etiqueta->Left());
  PuertaY = YDePuerta(enlace::PuertaSel);
  // Both counters restart, so the door frames play from the first.
  ContadorPuerta = 0;
  FotogramaAnda = 0;
  TimerPuerta->SetEnabled(true);
}

void Tform0::TimerPuertaTimer(Component*) {
  LabelBocadillo1->Hide();
  labelBocadillo2->Hide();
  // Both counters grow by one each tick; AvanzarPuerta turns them into the frame's top, its frame
  // and the end flag.
  const PasoPuerta paso = AvanzarPuerta(PuertaY, ContadorPuerta, FotogramaAnda);
  anda->SetLeft(PuertaX);
  anda->SetTop(paso.top);
  anda->Show();
  DibujarFigura(*ImageListPuerta, paso.fotograma);
  // Kept so that every zoom tick redraws the last door frame at the same spot.
  UltimoTopAnda = paso.top;
  ++ContadorPuerta;
  ++FotogramaAnda;
  // After the last frame the figure hides and the zoom begins, with ContadorPuerta still holding
  // the frame count.
  if (paso.fin) {
    TimerPuerta->SetEnabled(false);
    TimerZoom->SetEnabled(true);
    anda->Hide();
  }
}

void Tform0::TimerZoomTimer(Component*) {
  const PasoZoom paso = AvanzarZoom(ContadorPuerta);
  // While the zoom draws, ContadorPuerta holds the growth z; each tick stretches the door picture
  // over a larger rectangle of the chosen door's column and row.
  if (paso.dibujar) {
    ContadorPuerta = paso.z;
    // Without the door picture the growth still advances, but nothing is drawn.
    if (!enlace::BmpParte) return;
    platform::Canvas& lienzo = mosaico->Canvas();
    lienzo.StretchDraw(RectZoom(ColumnaZoom(enlace::PuertaSel), FilaDeCodigo(enlace::PuertaSel), AnchoParte,
                                AltoParte, paso.z),
                       *enlace::BmpParte);
    // The last door frame goes back on top of the stretched picture.
    ImageListPuerta->Draw(lienzo, PuertaX, UltimoTopAnda, kFotogramasDePuerta - 1);
    return;
  }
  TimerZoom->SetEnabled(false);
  // Restores the hint of the label whose Name matches the chosen door.
  if (const principal::Puerta* p = PuertaDeCodigo(enlace::PuertaSel)) {
    for (Label* l : EtiquetasPuerta())
      if (l->Name == p->etiqueta) l->ShowHint = true;
  }
  // The section opens before the background is tiled again, so the menu is already hidden during
  // the redraw.
  AbrirSeccion(enlace::PuertaSel);
  // The zoom drew over the background: it is whole again when the pupil comes back.
  if (enlace::BmpParte) enlace::TileGraphic(*mosaico, *enlace::BmpParte);
}

void Tform0::AbrirSeccion(int codigo) {
  const Apertura a = AbrirPuerta(codigo);
  // An invalid opening does nothing and the menu stays on screen; a valid one hides the menu
  // through navegacion::Abrir.
  if (a.valida) navegacion::Abrir(DestinoDe(a.entrada.seccion), a.entrada, this);
}

void Tform0::LabelDejarClick(Component*) {
  // The shared help step is cleared before the certificates open.
  enlace::PasoAyuda = 0;
  navegacion::Abrir(navegacion::Destino::Certificados, {}, this);
}

// A mouse-up with any button on the sign acts as a click.
void Tform0::ImageDejarMouseUp(Component* Sender, platform::TMouseButton, platform::TShiftState, int, int) {
  LabelDejarClick(Sender);
}

// ---------------------------------------------------------------------- hover

void Tform0::LabelPuertaMouseMove(Component* Sender, platform::TShiftState, int, int) {
  // Only labels react; moving onto the background puts their colour back.
  if (auto* l = dynamic_cast<Label*>(Sender)) {
    l->Font.Color = enlace::Paleta.ColorResalte;
    l->Invalidate();
  }
}

void Tform0::LabelDejarMouseMove(Component*, platform::TShiftState, int, int) {
  LabelDejar->Font.Color = platform::clYellow;
  LabelDejar->Invalidate();
}

// Moving over the background resets every door label and the sign.
void Tform0::mosaicoMouseMove(Component*, platform::TShiftState, int, int) {
  for (Label* l : EtiquetasPuerta()) {
    l->Font.Color = enlace::Paleta.ColorEtiqueta;
    l->Invalidate();
  }
  LabelDejar->Font.Color = enlace::Paleta.ColorTitulo;
  LabelDejar->Invalidate();
}

// ----------------------------------------------------------------- help panel

void Tform0::TimerAyudaTimer(Component*) {
  PanelAyuda->Show();
  BotRetroce->Show();
  // The step is shared through enlace and is incremented first, so the first tick plays step 1.
  ++enlace::PasoAyuda;
  const PasoAyudaPanel paso = AvanzarAyuda(enlace::PasoAyuda);
  if (paso.fin) {
    TimerAyuda->SetEnabled(false);
    enlace::PasoAyuda = 0;
    return;
  }
  Label* const lineas[] = {nullptr, LabelAyu1, LabelAyu2, LabelAyu3, LabelAyu4, LabelAyu5};
  if (paso.linea) lineas[paso.linea]->SetCaption(enlace::UI[static_cast<std::size_t>(paso.texto)].str());
  platform::Bitmap propio;
  platform::Bitmap& bmp = enlace::BmpAyuda ? *enlace::BmpAyuda : propio;
  ImageList1->GetBitmap(paso.fotograma, bmp);
  chica->SetPicture(bmp);
}

// ------------------------------------------------------------------- settings

void Tform0::LabelConfigClick(Component*) {
  panelConfigu->Show();
  panelConfigu->BringToFront();
  // An index outside the buttons leaves every language button as it was.
  if (enlace::IdiomaIndex >= 0 && enlace::IdiomaIndex < static_cast<int>(BotonesIdioma.size()))
    BotonesIdioma[static_cast<std::size_t>(enlace::IdiomaIndex)]->SetChecked(true);
  // The world's setting and its label show only when MundoDisponible finds the world's data.
  const bool mundo = MundoDisponible(enlace::DataDir);
  PanelCofigu2->SetVisible(mundo);
  LabelSINO->SetVisible(mundo);
  if (enlace::AnimacionConfig) si->SetChecked(true);
  else no->SetChecked(true);
}

void Tform0::casClick(Component*) {
  // The label shows the caption of the checked language button.
  for (platform::RadioButton* r : BotonesIdioma)
    if (r->Checked()) LabelIdiomaSel->SetCaption(r->Caption());
}

void Tform0::siClick(Component*) { LabelSINO->SetCaption(si->Checked() ? si->Caption() : no->Caption()); }

void Tform0::ButtonGrabarClick(Component*) {
  // Keeps the current language when no button is checked; if several are checked, the last one
  // wins.
  int idioma = enlace::IdiomaIndex;
  for (std::size_t i = 0; i < BotonesIdioma.size(); ++i)
    if (BotonesIdioma[i]->Checked()) idioma = static_cast<int>(i);
  // GrabarAjustes gets the saving as a callback on the settings path; when it returns true,
  // message 607 is shown after the panel hides.
  const bool avisar =
      GrabarAjustes(idioma, si->Checked(), [] { return enlace::SaveSettings(enlace::SettingsPath()); });
  panelConfigu->Hide();
  if (avisar) platform::ShowMessage(enlace::UI[607].str());
}

void Tform0::ButtonRetroConfClick(Component*) { panelConfigu->Hide(); }

// ------------------------------------------------------------------------ back

void Tform0::BotRetroceClick(Component*) {
  // Outside world mode, back closes the window, which goes through FormCloseQuery.
  if (!enlace::ModoAnimacion) {
    Close();
    return;
  }
  TimerAyuda->SetEnabled(false);
  enlace::PasoAyuda = 0;
  PanelAyuda->Hide();
  Hide();
  // In world mode the menu hides, the help stops and the world window comes back.
  enlace::AnimacionActiva = true;
  if (form9) {
    form9->Show();
    form9->BringToFront();
    // The world released its surface when it handed over.
    form9->DXDraw->Initialize();
  }
}
