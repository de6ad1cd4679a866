#include "core/ui/animacion.h"

#include <filesystem>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/pantalla.h"
#include "core/services/reloj.h"
#include "core/ui/animacion_escena.h"
#include "core/ui/bienvenidaU.h"
#include "core/ui/principal.h"
#include "core/ui/salida.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/reset.h"

Tform9* form9 = nullptr;
EstadoMundo Mundo;

namespace {

std::string& CarpetaFijada() {
  static std::string carpeta;
  return carpeta;
}

void ResetMundo() {
  Mundo = EstadoMundo{};
  CarpetaFijada().clear();
}
const bool kResetRegistrado = platform::RegisterReset(platform::ResetLayer::CoreUi, &ResetMundo);

// The UI texts the world draws on its signs, its bubble and its title.
constexpr int kTextosMundo[] = {6,   21,  38,  42,  44,  47,  53,  54,  79,  88,  103, 113, 263, 299, 304,
                                414, 448, 449, 450, 451, 452, 453, 454, 455, 456, 511, 622, 623, 640};

const char* const kPerdido[4] = {"    Estas perdido...", "    \xA1\xA1\xA1\xA1  Vuelve  !!!!", "    Es mejor seguir ",
                                 "    estudiando."};

}  // namespace

std::string MensajeSinAnimacion() { return "No funcionar\xE1 la animaci\xF3n."; }

std::string MensajeSinAnimacion(std::exception_ptr error) {
  std::string motivo;
  try {
    if (error) std::rethrow_exception(error);
  } catch (const platform::EInOutError& e) {
    motivo = e.what();
  } catch (const platform::EPictureCollection& e) {
    motivo = platform::CannotOpenMessage(e.path(), 0);
  } catch (const platform::EPictureNotFound& e) {
    if (!e.origin().empty()) motivo = platform::CannotOpenMessage(e.origin(), 0);
  } catch (...) {
  }
  return motivo.empty() ? MensajeSinAnimacion() : MensajeSinAnimacion() + "\n" + motivo;
}

void SetCarpetaMundo(const std::string& carpeta) { CarpetaFijada() = carpeta; }

std::string CarpetaMundo() {
  if (!CarpetaFijada().empty()) return CarpetaFijada();
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::string dir = ec ? std::string(".") : exe.parent_path().string();
  return platform::JoinPath(dir, "world") + "/";
}

void TPlayerSprite::DoMove(int moveCount) {
  platform::ImageSprite::DoMove(moveCount);
  if (form9 && form9->Jugador == this) form9->MoverJugador(moveCount);
}

const platform::CollectionPicture& Tform9::Imagenes::Pose(const paseo::Pose& p) const {
  const int n = p.numero < 1 ? 1 : p.numero > paseo::kPoses ? paseo::kPoses : p.numero;
  return *poses.at(static_cast<std::size_t>(p.direccion)).at(static_cast<std::size_t>(n - 1));
}

platform::ImageSprite* Tform9::PuertaSup(int i) const { return Estatico(escena::kPuertaSup1 + i - 1); }
platform::ImageSprite* Tform9::PuertaInf(int i) const { return Estatico(escena::kPuertaInf1 + i - 1); }
platform::ImageSprite* Tform9::Lupa() const { return Estatico(escena::kLupa); }
platform::ImageSprite* Tform9::MapaMini() const { return Estatico(escena::kMapaMini); }
platform::ImageSprite* Tform9::Diana() const { return Estatico(escena::kDiana); }
platform::ImageSprite* Tform9::PuertaSalida() const { return Estatico(escena::kPuertaSalida); }
platform::ImageSprite* Tform9::Bocadillo() const { return Estatico(escena::kBocadillo); }

// ------------------------------------------------------------------- creation

void Tform9::FormCreate(platform::Component*) {
  enlace::FaltanFicheros = false;
  SetClientSize(1024, 720);
  SetLeft(0);
  SetTop(0);
  enlace::ModoAnimacion = true;
  SetColor(platform::clBlack);

  for (int n : kTextosMundo) Textos[n] = enlace::UI[static_cast<std::size_t>(n)].str();
  textoMatricula_ = Textos[79] + " " + enlace::UI[2].str();
  SetCaption(std::string());

  enlace::CheckDisplayMode(enlace::kModoMundo);

  try {
    PrepararEscena();
    preparado_ = true;
  } catch (...) {
    // Whatever is missing, the world cannot run: the program ends before
    // any frame could stumble on it, and the start's end fails.
    platform::ShowMessage(MensajeSinAnimacion(std::current_exception()));
    DXDraw->Finalize();
    DXTimer->SetEnabled(false);
    platform::Application::Terminate();
  }
}

void Tform9::PrepararEscena() {
  Mundo = EstadoMundo{};
  ImageList = platform::PictureCollection::LoadFromFile(enlace::DataDir + enlace::FicheroDXG);
  ImageList2 = platform::PictureCollection::LoadFromFolder(CarpetaMundo());

  // Every picture a later frame asks for is looked up now, so a collection
  // that lacks one stops the set-up instead of a frame.
  std::size_t i = 0;
  const std::vector<std::string> fichero = escena::NombresFichero();
  for (auto& direccion : Pictures.poses)
    for (auto& pose : direccion) pose = &ImageList.Find(fichero.at(i++));
  for (auto& circ : Pictures.circ) circ = &ImageList.Find(fichero.at(i++));
  for (const platform::CollectionPicture** p :
       {&Pictures.lupa, &Pictures.lupa2, &Pictures.puertaS, &Pictures.puertaS2, &Pictures.puerta22, &Pictures.diana,
        &Pictures.diana2})
    *p = &ImageList.Find(fichero.at(i++));
  const std::vector<std::string> guardados = escena::NombresGuardados();
  Pictures.puertab = &ImageList2.Find(guardados.at(0));
  Pictures.puer3 = &ImageList2.Find(guardados.at(1));

  // A stored collection from before the taller board keeps the lower doors'
  // signs as they were; any other picture missing still stops the set-up.
  tablaAlta_ = ImageList2.TryFind(escena::kTablaAlta) != nullptr;

  const paseo::Banda banda = paseo::BandaVelocidad(enlace::CpuMHz());
  Mundo.banda = banda;

  DXDraw->SetAlign(platform::TAlign::alClient);

  Fondo = DXSpriteEngine->Add<platform::BackgroundSprite>();
  Fondo->SetImage(ImageList2.Find("background"));
  Fondo->Tile = true;
  Fondo->SetZ(escena::kCapaFondo);

  Jugador = DXSpriteEngine->Add<TPlayerSprite>();
  Jugador->SetImage(ImageList.Find("mandown01"));
  Jugador->X = escena::kJugadorX;
  Jugador->Y = escena::kJugadorY;
  Jugador->SetZ(escena::kCapaJugador);
  DXDraw->SetCursor(platform::TCursor::crDefault);

  DXTimer->SetInterval(33);
  FMoveMode = true;

  for (int n = 1; n <= escena::kEstaticos; ++n) {
    const escena::SpriteEstatico& s = escena::Estaticos(tablaAlta_)[std::size_t(n - 1)];
    Estaticos[std::size_t(n - 1)] =
        AddSprite(s.coleccion == escena::Coleccion::Guardada ? ImageList2 : ImageList, s.imagen, s.x, s.y, s.z);
  }

  const platform::CollectionPicture& antorcha = ImageList2.Find("antorcha");
  for (std::size_t k = 0; k < Antorchas.size(); ++k) {
    TPlayer* t = DXSpriteEngine->Add<TPlayer>();
    t->SetImage(antorcha);
    t->AnimCount = antorcha.PatternCount();
    t->AnimLooped = true;
    t->AnimSpeed = escena::kVelocidadLlama;
    t->AnimPos = 0;
    t->X = escena::Antorchas()[k].x;
    t->Y = escena::Antorchas()[k].y;
    t->SetZ(escena::kCapaAntorchas);
    Antorchas[k] = t;
  }
}

platform::ImageSprite* Tform9::AddSprite(const platform::PictureCollection& coleccion, const char* imagen, int x,
                                         int y, int z) {
  auto* s = DXSpriteEngine->Add<platform::ImageSprite>();
  s->SetImage(coleccion.Find(imagen));
  s->X = escena::AMundo(x);
  s->Y = escena::AMundo(y);
  s->SetZ(z);
  return s;
}

// ---------------------------------------------------------------------- walk

paseo::Puertas Tform9::PuertasAhora() const {
  paseo::Puertas p;
  for (int i = 1; i <= 6; ++i) {
    const platform::ImageSprite* s = PuertaSup(i);
    p.sup[std::size_t(i - 1)] = {s->X, s->Y, s->Width, s->Height};
  }
  for (int i = 1; i <= 3; ++i) {
    const platform::ImageSprite* s = PuertaInf(i);
    p.inf[std::size_t(i - 1)] = {s->X, s->Y, s->Width, s->Height};
  }
  return p;
}

void Tform9::MoverJugador(int moveCount) {
  if (!preparado_) return;
  paseo::Figura figura{Jugador->X, Jugador->Y, poseJugador_};
  const paseo::Efectos ef = paseo::Paso(Mundo, figura, PuertasAhora(), moveCount);
  Jugador->X = figura.X;
  Jugador->Y = figura.Y;
  PonerPose(figura.pose);

  // The bubble: the lines of the rule that holds, or hidden and empty.
  const int regla = Mundo.ReglaBocadillo;
  for (int k = 0; k < 4; ++k) {
    // Assigned in place: a frame makes no new strings.
    std::string& linea = Mundo.TextoBocadillo[std::size_t(k)];
    if (regla == 0)
      linea.clear();
    else if (regla == 4)
      linea.assign(kPerdido[k]);
    else
      linea.assign(Textos[marco::kLineasBocadillo[std::size_t(regla - 1)][std::size_t(k)]]);
  }
  Bocadillo()->Visible = regla != 0;
  if (ef.colocarBocadillo) {
    Mundo.BocadilloX = escena::Entero(Jugador->X) - escena::Entero(Jugador->X) + marco::kBocadilloPantallaX;
    Mundo.BocadilloY = escena::Entero(Jugador->Y) - escena::Entero(Jugador->Y) + marco::kBocadilloPantallaY;
    Bocadillo()->X = ef.bocadilloX;
    Bocadillo()->Y = ef.bocadilloY;
  }

  for (int i = 0; i < 6; ++i)
    if (ef.abrirSup[std::size_t(i)]) PuertaSup(i + 1)->SetImage(*Pictures.puer3);
  for (int i = 0; i < 3; ++i)
    if (ef.abrirInf[std::size_t(i)]) PuertaInf(i + 1)->SetImage(*Pictures.puer3);

  if (ef.esquina) {
    // The mini-map keeps to the window's bottom-left corner, the magnifier
    // and the exit door right of it; the dot follows the pupil at 1/24
    // across and 1/18 down.
    platform::ImageSprite* mapa = MapaMini();
    mapa->X = Jugador->X - 482;
    mapa->Y = Jugador->Y + 348;
    mapa->SetZ(9);
    Lupa()->X = mapa->X + mapa->Width;
    Lupa()->Y = mapa->Y;
    Lupa()->SetZ(10);
    PuertaSalida()->X = mapa->X + mapa->Width;
    PuertaSalida()->Y = mapa->Y + Lupa()->Height - 1;
    PuertaSalida()->SetZ(10);
    Diana()->X = mapa->X + 30 + Jugador->X / 24;
    Diana()->Y = mapa->Y + 70 + Jugador->Y / 18;
    Diana()->SetZ(10);
  }

  // The camera keeps the pupil's picture in the middle of the surface.
  DXSpriteEngine->X = -Jugador->X + DXSpriteEngine->Width() / 2 - Jugador->Width / 2;
  DXSpriteEngine->Y = -Jugador->Y + DXSpriteEngine->Height() / 2 - Jugador->Height / 2;
}

void Tform9::PonerPose(const paseo::Pose& pose) {
  poseJugador_ = pose;
  Jugador->SetImage(Pictures.Pose(pose));
}

// ---------------------------------------------------------- show and leaving

void Tform9::FormShow(platform::Component*) {
  // The first entry screen on show ends the splash.
  bienvenida::Cerrar();
  if (enlace::FaltanFicheros) {
    Close();
    if (platform::Application::Terminated()) return;
  }
  Show();
  BringToFront();
  DXDraw->Show();
  DXDraw->Initialize();
  DXTimer->SetEnabled(true);
}

void Tform9::FormActivate(platform::Component* Sender) {
  // Once the world has handed over to the main menu window, a late
  // activation (the window system giving the focus back after the quit
  // question) must not put it back over that window: only the main menu
  // window's back button returns to it.
  if (!enlace::AnimacionActiva) return;
  FormShow(Sender);
}

void Tform9::DXDrawInitialize(platform::Component*) {
  enlace::ModoAnimacion = true;
  DXTimer->SetEnabled(true);
}

void Tform9::DXDrawFinalize(platform::Component*) { DXTimer->SetEnabled(false); }

void Tform9::DXTimerActivate(platform::Component*) { SetCaption(platform::Application::Title); }

void Tform9::LeaveAnimacion() {
  DXDraw->Hide();
  DXTimer->SetEnabled(false);
  DXDraw->Finalize();
  Hide();
  enlace::AnimacionActiva = false;
  if (form0) form0->Show();
  DXDraw->SetCursor(platform::TCursor::crDefault);
  SetCursor(platform::TCursor::crDefault);
}

void Tform9::FormCloseQuery(platform::Component*, bool& CanClose) {
  // The question is modal: no frame may run while it waits, and a No
  // leaves the world as it was.
  const bool corria = DXTimer->Enabled();
  DXTimer->SetEnabled(false);
  salida::SalidaEntrada(salida::Quien::Mundo, CanClose);
  if (!CanClose && corria) DXTimer->SetEnabled(true);
}

void Tform9::FormKeyDown(platform::Component*, int& Key, platform::TShiftState) {
  if (Key != platform::VK_ESCAPE) return;
  // The window sees keys first and keeps Esc to itself: one press, one
  // question.
  Key = 0;
  Close();
}
