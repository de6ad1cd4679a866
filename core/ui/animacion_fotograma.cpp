// The world's frame and its mouse: what every frame draws and decides, the
// click ring, the clicks that steer the pupil and the doors that open the
// sections.
#include <cstdlib>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/animacion.h"
#include "core/ui/animacion_escena.h"
#include "core/ui/navegacion.h"
#include "core/ui/principal_puertas.h"
#include "core/ui/principal_textos.h"

namespace {

// The screen's centre, which clicks are measured from.
constexpr int kCentroX = 512;
constexpr int kCentroY = 384;

// The title's grey shadow and the course's place.
constexpr platform::TColor kGrisTitulo = 0xC0C0C0;
constexpr int kCursoX = 400, kCursoY = 560;

// Marks a frame as running for as long as it lasts.
class EnMarco {
 public:
  explicit EnMarco(bool& marca) : marca_(marca) { marca_ = true; }
  ~EnMarco() { marca_ = false; }
  EnMarco(const EnMarco&) = delete;
  EnMarco& operator=(const EnMarco&) = delete;

 private:
  bool& marca_;
};

bool Alguno(const std::array<bool, 3>& inf, const std::array<bool, 6>& sup) {
  for (bool b : inf)
    if (b) return true;
  for (bool b : sup)
    if (b) return true;
  return false;
}

}  // namespace

// ------------------------------------------------------------- click ring

void TSeleccionSprite::DoDraw() {
  platform::ImageSprite::DoDraw();
  const marco::DibujoAnillo d = marco::DibujarAnillo(Mundo.ContadorSeleccion);
  if (d.imagen > 0 && form9) SetImage(*form9->Pictures.circ.at(std::size_t(d.imagen - 1)));
  Mundo.ContadorSeleccion = d.contador;
  if (d.muerto) {
    Dead();
    Mundo.SeleccionViva = false;
    if (form9 && form9->Seleccion == this) form9->Seleccion = nullptr;
  }
}

// ------------------------------------------------------------------ frame

void Tform9::DXTimerTimer(platform::Component*, int LagCount) {
  if (!preparado_ || enMarco_ || !DXDraw->CanDraw()) return;
  const EnMarco marca(enMarco_);

  const int n = FMoveMode ? Mundo.banda.PasosPorFrame : LagCount;
  DXSpriteEngine->Move(n);
  DXSpriteEngine->Dead();
  DXDraw->Fill(platform::clBlack);
  DXSpriteEngine->Draw();

  const platform::TPoint cursor = DXDraw->CursorPos();
  Mundo.RatonMundoX = escena::RatonMundoX(Jugador->X, cursor.X);
  Mundo.RatonMundoY = escena::RatonMundoY(Jugador->Y, cursor.Y);
  Mundo.DistCentroX = std::abs(cursor.X - kCentroX);
  Mundo.DistCentroY = std::abs(cursor.Y - kCentroY);

  EscribirTextos();

  if (Mundo.IntroActiva) {
    // The opening walk: nothing lights up, no zone acts, no door opens.
    DXDraw->Flip();
    Mundo.AndaUp = true;
    Jugador->DoMove(10);
    return;
  }

  Diana()->SetImage(marco::ParpadeoDiana(Mundo.FaseDiana, Mundo.ContadorDiana) ? *Pictures.diana : *Pictures.diana2);

  // The zones the pupil has walked into act once until it leaves them.
  if (Mundo.ZonaSalida && !Mundo.ZonaSalidaHecha) {
    Mundo.AndaDer = false;
    PonerPose({paseo::Direccion::Izq, 1});
    Mundo.ZonaSalida = false;
    Mundo.ZonaSalidaHecha = true;
    LabelDejarClick(this);
  }
  if (Mundo.ZonaPregunta && !Mundo.ZonaPreguntaHecha) {
    Mundo.ZonaPregunta = false;
    Mundo.ZonaPreguntaHecha = true;
    // The quit question; this frame's picture is never shown.
    Close();
    return;
  }
  if (Mundo.ZonaMenu && !Mundo.ZonaMenuHecha) {
    Mundo.ZonaMenu = false;
    Mundo.ZonaMenuHecha = true;
    LeaveAnimacion();
  }

  MirarRaton();

  if (Mundo.AbrirPuerta) {
    Mundo.AbrirPuerta = false;
    for (const marco::PuertaMundo& p : marco::PuertasMundo()) {
      const std::size_t i = std::size_t(p.numero - 1);
      const bool elegida = p.superior ? Mundo.PuertaSupElegida[i] : Mundo.PuertaInfElegida[i];
      if (!elegida) continue;
      AbrirPuertaMundo(p);
      (p.superior ? Mundo.VueltaPuertaSup : Mundo.VueltaPuertaInf) = true;
    }
  }

  DXDraw->Flip();
}

const std::string& Tform9::TextoRotulo(int texto) const {
  // These two are read afresh every frame; the others were taken when the
  // window was created.
  if (texto == 587 || texto == 588) return enlace::UI[static_cast<std::size_t>(texto)].str();
  if (texto == marco::kRotuloMatricula) return textoMatricula_;
  return Textos.at(texto);
}

void Tform9::EscribirTextos() {
  platform::SurfaceCanvas& c = DXDraw->Canvas();
  const int ajuste = enlace::AjusteFuente;
  c.Font.Name = "Arial";
  c.Font.Style = 0;

  // The captions, each in black and then one pixel higher in colour.
  for (const marco::GrupoRotulos& g : marco::Rotulos(tablaAlta_)) {
    c.Font.Size = ajuste + g.tamano;
    for (int pasada = 0; pasada < 2; ++pasada) {
      c.Font.Color = pasada == 0 ? platform::clBlack : enlace::Paleta.ColorRotulo;
      for (int k = 0; k < g.cuantos; ++k) {
        const marco::Rotulo& r = g.rotulos[std::size_t(k)];
        const std::string& texto = TextoRotulo(r.texto);
        const platform::ImageSprite* cartel = Estatico(r.sprite);
        const platform::TSize medida = c.TextExtent(texto);
        const int x = escena::CaptionX(cartel->X, cartel->Width, Jugador->X, medida.cx) + r.dx;
        const int y = escena::CaptionY(cartel->Y, cartel->Height, Jugador->Y, medida.cy) + r.dy - pasada;
        c.TextOut(x, y, texto);
      }
    }
  }

  // The speech bubble.
  c.Font.Size = ajuste + 10;
  c.Font.Color = platform::clBlack;
  for (int k = 0; k < 4; ++k) c.TextOut(Mundo.BocadilloX, Mundo.BocadilloY + marco::kPasoLineaBocadillo * k, Mundo.TextoBocadillo[std::size_t(k)]);

  // The centre's name and the course until the first click.
  c.Font.Color = kGrisTitulo;
  c.Font.Size = ajuste + 13;
  if (!Mundo.MostrarTitulo) return;
  const std::string& titulo = enlace::NombreCentro;
  c.Font.Style = platform::fsBold;
  c.Font.Size = ajuste + 22;
  const int x = marco::TituloX(static_cast<int>(titulo.size()), ajuste);
  c.TextOut(x, marco::kTituloY, titulo);
  c.Font.Color = enlace::Paleta.ColorTitulo;
  c.TextOut(x - 2, marco::kTituloY - 2, titulo);
  c.Font.Color = kGrisTitulo;
  c.Font.Size = ajuste + 48;
  c.TextOut(kCursoX, kCursoY, principal::kCurso);
  c.Font.Color = enlace::Paleta.ColorTitulo;
  c.TextOut(kCursoX - 2, kCursoY - 4, principal::kCurso);
  c.Font.Style = 0;
}

void Tform9::MirarRaton() {
  const int rx = Mundo.RatonMundoX, ry = Mundo.RatonMundoY;
  const bool antes = Mundo.SobreLupa || Mundo.SobreSalida || Alguno(Mundo.SobrePuertaInf, Mundo.SobrePuertaSup);
  auto bajo = [rx, ry](const platform::ImageSprite* s) {
    return marco::BajoRaton(s->X, s->Y, s->Width, s->Height, rx, ry);
  };

  Mundo.SobreMapa = marco::SobreMapa(Lupa()->X, Lupa()->Y, rx, ry);
  Mundo.SobreLupa = bajo(Lupa());
  Lupa()->SetImage(Mundo.SobreLupa ? *Pictures.lupa2 : *Pictures.lupa);
  Mundo.SobreSalida = bajo(PuertaSalida());
  PuertaSalida()->SetImage(Mundo.SobreSalida ? *Pictures.puertaS2 : *Pictures.puertaS);
  for (const marco::PuertaMundo& p : marco::PuertasMundo()) {
    platform::ImageSprite* puerta = p.superior ? PuertaSup(p.numero) : PuertaInf(p.numero);
    bool& sobre = p.superior ? Mundo.SobrePuertaSup[std::size_t(p.numero - 1)]
                             : Mundo.SobrePuertaInf[std::size_t(p.numero - 1)];
    sobre = bajo(puerta);
    puerta->SetImage(sobre ? *Pictures.puerta22 : *Pictures.puertab);
  }

  const bool ahora = Mundo.SobreLupa || Mundo.SobreSalida || Alguno(Mundo.SobrePuertaInf, Mundo.SobrePuertaSup);
  const marco::Cursor cursor = marco::CursorDelMarco(antes, Mundo.SobreMapa, ahora);
  if (cursor == marco::Cursor::Igual) return;
  const platform::TCursor forma =
      cursor == marco::Cursor::Mano ? platform::TCursor::crHandPoint : platform::TCursor::crDefault;
  if (DXDraw->Cursor() != forma) DXDraw->SetCursor(forma);
}

// ------------------------------------------------------------------ mouse

void Tform9::DXDrawMouseDown(platform::Component*, platform::TMouseButton, platform::TShiftState Shift, int, int) {
  if (!(Shift & platform::ssDouble)) clicDoble_ = false;
}

void Tform9::DXDrawClick(platform::Component*) {
  // A double click is one click and the double click: the release that
  // ends it is not a click of its own.
  if (clicDoble_) {
    clicDoble_ = false;
    return;
  }
  Clic();
}

void Tform9::Clic() {
  Mundo.MostrarTitulo = false;
  if (Mundo.SobreSalida) {
    bool cerrar = false;
    FormCloseQuery(this, cerrar);
    return;
  }
  if (Mundo.SobreLupa || Mundo.SobreMapa) {
    LeaveAnimacion();
    return;
  }

  const platform::TPoint cursor = DXDraw->CursorPos();
  Mundo.DestinoX = cursor.X - kCentroX + Mundo.JugadorX;
  Mundo.DestinoY = cursor.Y - kCentroY + Mundo.JugadorY;
  Mundo.AndaUp = Mundo.AndaDown = Mundo.AndaDer = Mundo.AndaIzq = false;

  // A new ring; an earlier one still alive goes on with the shared counter.
  Seleccion = DXSpriteEngine->Add<TSeleccionSprite>();
  Mundo.SeleccionViva = true;
  Seleccion->SetImage(*Pictures.circ[0]);
  Mundo.ContadorSeleccion = marco::kContadorAnillo;
  Seleccion->X = cursor.X + Jugador->X - 490;
  Seleccion->Y = cursor.Y + Jugador->Y - 340;
  Seleccion->SetZ(2);
  Seleccion->DoDraw();

  Mundo.AnguloClic = marco::AnguloClic(Mundo.DistCentroX, Mundo.DistCentroY, Mundo.AnguloClic);
  const marco::Rumbo r =
      marco::RumboClic(Mundo.AnguloClic, Mundo.DestinoX, Mundo.DestinoY, Mundo.JugadorX, Mundo.JugadorY);
  Mundo.AndaUp = r.up;
  Mundo.AndaDown = r.down;
  Mundo.AndaDer = r.der;
  Mundo.AndaIzq = r.izq;
  // Each direction shows its standing picture and takes one step at once.
  const struct {
    const bool& anda;
    paseo::Direccion direccion;
  } pasos[] = {{Mundo.AndaUp, paseo::Direccion::Up},
               {Mundo.AndaDown, paseo::Direccion::Down},
               {Mundo.AndaDer, paseo::Direccion::Der},
               {Mundo.AndaIzq, paseo::Direccion::Izq}};
  for (const auto& paso : pasos) {
    if (!paso.anda) continue;
    PonerPose({paso.direccion, 1});
    Jugador->DoMove(10);
  }
  Jugador->SetZ(3);
}

void Tform9::DXDrawDblClick(platform::Component*) {
  clicDoble_ = true;
  // Choosing a door forgets any door chosen before, so one walk opens one
  // section.
  if (Alguno(Mundo.SobrePuertaInf, Mundo.SobrePuertaSup)) {
    Mundo.PuertaInfElegida.fill(false);
    Mundo.PuertaSupElegida.fill(false);
    Mundo.HaciaPuertaInf = Mundo.HaciaPuertaSup = false;
  }
  for (std::size_t i = 0; i < 3; ++i)
    if (Mundo.SobrePuertaInf[i]) {
      Mundo.PuertaInfElegida[i] = true;
      Mundo.HaciaPuertaInf = true;
    }
  for (std::size_t i = 0; i < 6; ++i)
    if (Mundo.SobrePuertaSup[i]) {
      Mundo.PuertaSupElegida[i] = true;
      Mundo.HaciaPuertaSup = true;
    }
  Jugador->SetZ(4);
}

void Tform9::FormMouseWheel(platform::Component*, platform::TShiftState, int, platform::TPoint, bool& Handled) {
  Handled = true;
  if (Mundo.SobreLupa || Mundo.SobreMapa || Mundo.SobreSalida) return;
  Clic();
}

// ------------------------------------------------------------------ doors

void Tform9::AbrirPuertaMundo(const marco::PuertaMundo& puerta) {
  const principal::Apertura a = principal::AbrirPuerta(puerta.codigo);
  const navegacion::Destino destino = principal::DestinoDe(a.entrada.seccion);
  // A section without a window opens nothing: the world goes on.
  if (!a.valida || !navegacion::Ventana(destino)) return;
  DXTimer->SetEnabled(false);
  navegacion::Abrir(destino, a.entrada, this);
}

void Tform9::LabelDejarClick(platform::Component*) {
  if (!navegacion::Ventana(navegacion::Destino::Certificados)) return;
  DXTimer->SetEnabled(false);
  enlace::PasoAyuda = 0;
  navegacion::Abrir(navegacion::Destino::Certificados, {}, this);
}
