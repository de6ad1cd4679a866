#pragma once
// The animated world, the other entry screen: a school drawn as a scrolling
// scene in which the pupil walks to the doors of the sections. Its scene is
// built once, when the window is created. Until the world runs its own
// frames, showing it hands over to the main menu window at once, as leaving
// the world does.
#include <array>
#include <map>
#include <memory>
#include <string>

#include "core/ui/animacion_paseo.h"
#include "core/ui/navegacion.h"
#include "platform/forms.h"
#include "platform/picture_collection.h"
#include "platform/sprites.h"
#include "platform/surface.h"
#include "platform/timer.h"

// The click ring; its draw hook steps through its pictures.
class TSeleccionSprite : public platform::ImageSprite {};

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

// Where the pictures stored with the world window are kept: the folder
// "world" next to the program.
std::string CarpetaMundo();

class Tform9 : public platform::Form {
 public:
  Tform9();
  ~Tform9() override;

  platform::Surface* DXDraw = nullptr;
  platform::FrameTimer* DXTimer = nullptr;
  std::unique_ptr<platform::SpriteEngine> DXSpriteEngine;
  platform::PictureCollection ImageList;   // from the data folder's picture file
  platform::PictureCollection ImageList2;  // stored with the window

  // Hands over just after the window has shown: a window cannot hide itself
  // while it is being shown.
  platform::Timer* TimerEntrega = nullptr;

  // The scene's sprites (owned by the engine).
  platform::BackgroundSprite* Fondo = nullptr;
  TPlayerSprite* Jugador = nullptr;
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

  void FormCreate(platform::Component* Sender);
  void FormShow(platform::Component* Sender);
  void FormCloseQuery(platform::Component* Sender, bool& CanClose);
  void FormKeyDown(platform::Component* Sender, int& Key, platform::TShiftState Shift);
  void TimerEntregaTimer(platform::Component* Sender);

  // One frame: the engine moves every sprite, removes the dead ones, draws
  // the scene on the black surface and flips it; during the opening walk the
  // pupil takes one more step.
  void DXTimerTimer(platform::Component* Sender, int LagCount);

  // The pupil's move hook, run by the engine and by whoever steps the pupil.
  void MoverJugador(int moveCount);
  // Shows the pupil in a pose.
  void PonerPose(const paseo::Pose& pose);
  const paseo::Pose& PoseJugador() const { return poseJugador_; }

  // Hands over to the main menu window: the world is hidden and is no longer
  // the entry screen in use.
  void LeaveAnimacion();

 private:
  void PrepararEscena();
  platform::ImageSprite* AddSprite(const platform::PictureCollection& coleccion, const char* imagen, int x, int y,
                                   int z);
  paseo::Puertas PuertasAhora() const;
  navegacion::Alta alta_{navegacion::Destino::Mundo, this};
  bool preparado_ = false;
  paseo::Pose poseJugador_;
};

extern Tform9* form9;
