#pragma once
// The animated world, the other entry screen: a school drawn as a scrolling
// scene in which the pupil walks, on the pupil's clicks, to the doors of the
// sections. Its scene is built once, when the window is created; every frame
// moves and draws it with the captions of its signs, and going through a
// door opens that door's section.
#include <array>
#include <exception>
#include <map>
#include <memory>
#include <string>

#include "core/ui/animacion_marco.h"
#include "core/ui/animacion_paseo.h"
#include "core/ui/navegacion.h"
#include "platform/forms.h"
#include "platform/picture_collection.h"
#include "platform/sprites.h"
#include "platform/surface.h"
#include "platform/timer.h"

// The click ring; its draw hook steps through its pictures with the one
// counter that every ring shares.
class TSeleccionSprite : public platform::ImageSprite {
 public:
  void DoDraw() override;
};

// The pupil; its move hook is the walk.
class TPlayerSprite : public platform::ImageSprite {
 public:
  void DoMove(int moveCount) override;
};

// A torch.
class TPlayer : public platform::ImageSprite {};

// The world's state, shared by its frame, its input and the pupil's walk.
struct EstadoMundo : paseo::Estado {
  int ContadorSeleccion = 10;
  bool SeleccionViva = false;
  int DistCentroX = 0, DistCentroY = 0;
  int AnguloClic = 0;
  bool MostrarTitulo = true;
  std::array<std::string, 4> TextoBocadillo;
  int BocadilloX = 0, BocadilloY = 0;
  bool FaseDiana = false;
  int ContadorDiana = 0;
  bool SobreLupa = false, SobreSalida = false, SobreMapa = false;
  std::array<bool, 3> SobrePuertaInf{};
  std::array<bool, 6> SobrePuertaSup{};
};
extern EstadoMundo Mundo;

// "No funcionará la animación.": the world's set-up failed.
std::string MensajeSinAnimacion();
// The same, followed on a line of its own by the file that stopped the
// set-up and why, in the words a file that does not open or read is named
// with: the system's reason, or none when the file opened but what it holds
// does not read (not a picture, not a collection, a picture it lacks). An
// error of no file gives the message alone.
std::string MensajeSinAnimacion(std::exception_ptr error);

// Where the pictures stored with the world window are kept: the folder
// "world" next to the program, or the one set for tests.
std::string CarpetaMundo();
// Tests set the world up on a stored collection of their own; an empty name
// puts back the folder next to the program.
void SetCarpetaMundo(const std::string& carpeta);

class Tform9 : public platform::Form {
 public:
  Tform9();
  ~Tform9() override;

  platform::Surface* DXDraw = nullptr;
  platform::FrameTimer* DXTimer = nullptr;
  std::unique_ptr<platform::SpriteEngine> DXSpriteEngine;
  platform::PictureCollection ImageList;   // from the data folder's picture file
  platform::PictureCollection ImageList2;  // stored with the window

  // The scene's sprites (owned by the engine).
  platform::BackgroundSprite* Fondo = nullptr;
  TPlayerSprite* Jugador = nullptr;
  // The newest click ring; nullptr once it is gone.
  TSeleccionSprite* Seleccion = nullptr;
  std::array<TPlayer*, 6> Antorchas{};
  std::array<platform::ImageSprite*, 89> Estaticos{};
  platform::ImageSprite* Estatico(int numero) const { return Estaticos.at(std::size_t(numero - 1)); }
  platform::ImageSprite* PuertaSup(int i) const;  // 1..6
  platform::ImageSprite* PuertaInf(int i) const;  // 1..3
  platform::ImageSprite* Lupa() const;
  platform::ImageSprite* MapaMini() const;
  platform::ImageSprite* Diana() const;
  platform::ImageSprite* PuertaSalida() const;
  platform::ImageSprite* Bocadillo() const;

  // Every picture a frame asks for, found when the window is created.
  struct Imagenes {
    std::array<std::array<const platform::CollectionPicture*, paseo::kPoses>, paseo::kDirecciones> poses{};
    std::array<const platform::CollectionPicture*, 6> circ{};
    const platform::CollectionPicture *lupa = nullptr, *lupa2 = nullptr;
    const platform::CollectionPicture *puertaS = nullptr, *puertaS2 = nullptr;
    const platform::CollectionPicture *puerta22 = nullptr, *puertab = nullptr, *puer3 = nullptr;
    const platform::CollectionPicture *diana = nullptr, *diana2 = nullptr;
    const platform::CollectionPicture& Pose(const paseo::Pose& p) const;
  } Pictures;

  // The UI texts the world draws, taken when it is created.
  std::map<int, std::string> Textos;
  // Every frame moves the scene by PasosPorFrame, not by the timer's lag.
  bool FMoveMode = false;
  // The set-up built the whole scene.
  bool Preparado() const { return preparado_; }
  // The stored collection has the taller board for the lower doors' signs.
  bool TablaAlta() const { return tablaAlta_; }

  void FormCreate(platform::Component* Sender);
  // Showing or activating the world starts its frames; after the world has
  // handed over to the main menu window an activation does nothing.
  void FormShow(platform::Component* Sender);
  void FormActivate(platform::Component* Sender);
  // The quit question; no frame runs while it is open.
  void FormCloseQuery(platform::Component* Sender, bool& CanClose);
  // Esc asks the quit question, once per press.
  void FormKeyDown(platform::Component* Sender, int& Key, platform::TShiftState Shift);
  void FormMouseWheel(platform::Component* Sender, platform::TShiftState Shift, int WheelDelta,
                      platform::TPoint MousePos, bool& Handled);
  void DXDrawClick(platform::Component* Sender);
  void DXDrawDblClick(platform::Component* Sender);
  void DXDrawMouseDown(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                       int X, int Y);
  void DXDrawInitialize(platform::Component* Sender);
  void DXDrawFinalize(platform::Component* Sender);
  void DXTimerActivate(platform::Component* Sender);

  // One frame: the engine moves every sprite, removes the dead ones and
  // draws the scene; the captions, the bubble and the title go over it; then
  // the zones the pupil stands in act, the items under the mouse light up,
  // the door the pupil went through opens its section and the picture is
  // flipped. During the opening walk the frame ends after the texts, with
  // one more step of the pupil. A frame never runs inside another.
  void DXTimerTimer(platform::Component* Sender, int LagCount);

  // A door's opener: its section opens through the navigation service with
  // the entry record of the main menu window's door of the same code, the
  // frames stop and the world hides; while that section has no window
  // nothing happens.
  void AbrirPuertaMundo(const marco::PuertaMundo& puerta);
  // Leaving the school: the professional certificates.
  void LabelDejarClick(platform::Component* Sender);

  // The pupil's move hook, run by the engine and by whoever steps the pupil.
  void MoverJugador(int moveCount);
  // Shows the pupil in a pose.
  void PonerPose(const paseo::Pose& pose);
  const paseo::Pose& PoseJugador() const { return poseJugador_; }

  // Hands over to the main menu window: the frames stop, the surface is
  // released, the world is hidden and is no longer the entry screen in use.
  void LeaveAnimacion();

 private:
  void Clic();
  void EscribirTextos();
  void MirarRaton();
  const std::string& TextoRotulo(int texto) const;
  std::string textoMatricula_;
  // A frame is running (none starts inside it).
  bool enMarco_ = false;
  // The click that the release ending a double click delivers once more.
  bool clicDoble_ = false;
  void PrepararEscena();
  platform::ImageSprite* AddSprite(const platform::PictureCollection& coleccion, const char* imagen, int x, int y,
                                   int z);
  paseo::Puertas PuertasAhora() const;
  navegacion::Alta alta_{navegacion::Destino::Mundo, this};
  bool preparado_ = false;
  bool tablaAlta_ = true;
  paseo::Pose poseJugador_;
};

extern Tform9* form9;
