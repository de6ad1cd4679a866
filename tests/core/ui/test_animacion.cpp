// The world window on the sample data: its set-up builds the whole scene (or
// ends the program when a picture is missing), and frames driven by hand show
// the opening walk and the pupil at a door.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/data/arranque.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/reloj.h"
#include "core/ui/animacion.h"
#include "core/ui/animacion_escena.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"
#include "support/screenshot.h"

namespace {

class MundoTest : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    platform::Application::ResetForTests();
    auto s = std::make_unique<platform::FakeScreen>();
    s->ScreenWidth = 1024;
    s->ScreenHeight = 768;
    pantalla = s.get();
    previousScreen = platform::SetScreenService(std::move(s));
    std::filesystem::create_directory_symlink(RUMBORA_SAMPLE_DATA_DIR, carpeta.path() + "rumbora22_23");
    enlace::OpcionesArranque o;
    o.exeDir = carpeta.path();
    o.settingsPath = carpeta.PathOf("rumbora.ini");
    o.argumentos = {"S"};
    enlace::IniciarEnlace(o);
    ASSERT_FALSE(enlace::FaltanFicheros);
    enlace::SetCpuMHzFijo(2400);
    dialogs->Messages.clear();
  }
  void TearDown() override {
    delete form9;
    form9 = nullptr;
    platform::SetScreenService(std::move(previousScreen));
    platform::Application::ResetForTests();
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    CleanStateTest::TearDown();
  }
  void Crear() {
    platform::Application::CreateForm(form9);
    ASSERT_NE(form9, nullptr);
  }
  // The world on screen with its surface ready, as the frames need it.
  void Mostrar() {
    form9->DXDraw->Show();
    form9->DXDraw->Initialize();
  }
  void Frame() { form9->DXTimerTimer(form9->DXTimer, 1); }

  testsupport::FixtureFolder carpeta;
  platform::ScopedScriptedDialogs dialogs;
  platform::FakeScreen* pantalla = nullptr;
  std::unique_ptr<platform::ScreenService> previousScreen;
};

TEST_F(MundoTest, SetUpBuildsTheWholeSceneInOrder) {
  enlace::ModoAnimacion = false;
  Crear();
  ASSERT_TRUE(form9->Preparado());
  EXPECT_TRUE(enlace::ModoAnimacion) << "the main window's doors and back button follow the world";
  EXPECT_FALSE(platform::Application::Terminated());
  EXPECT_EQ(form9->Width(), 1024);
  EXPECT_EQ(form9->Height(), 720);
  ASSERT_EQ(dialogs->Messages.size(), 1u) << "the display-mode question, on a 1024 x 768 screen";
  EXPECT_EQ(dialogs->Messages[0].Buttons, platform::TMsgButtons::mbYesNo);

  // Background, pupil, 89 static sprites and six torches.
  EXPECT_EQ(form9->DXSpriteEngine->Count(), 1 + 1 + 89 + 6);
  // Positions are two thirds of the design units, not rounded.
  const platform::ImageSprite* uno = form9->Estatico(1);
  EXPECT_DOUBLE_EQ(uno->X, 68 / 3.0 * 2);
  EXPECT_NEAR(uno->X, 45.3333, 1e-4);
  EXPECT_NEAR(uno->Y, -974.6667, 1e-4);
  EXPECT_EQ(uno->Width, 174);
  EXPECT_EQ(uno->Height, 207);
  const platform::ImageSprite* puerta = form9->PuertaSup(1);
  EXPECT_NEAR(puerta->X, -521.3333, 1e-4);
  EXPECT_NEAR(puerta->Y, -887.3333, 1e-4);
  EXPECT_EQ(puerta->Width, 120);
  EXPECT_EQ(puerta->Z(), 2);
  // "puertaB" of the lower doors and "puertab" of the upper ones are one picture.
  EXPECT_EQ(form9->PuertaInf(1)->Image(), form9->PuertaSup(1)->Image());

  // Layers in order; the pupil, in layer 2 before the doors, is drawn over them.
  int capa = -1000;
  for (int i = 0; i < form9->DXSpriteEngine->Count(); ++i) {
    EXPECT_GE(form9->DXSpriteEngine->Items(i)->Z(), capa) << i;
    capa = form9->DXSpriteEngine->Items(i)->Z();
  }
  EXPECT_EQ(form9->DXSpriteEngine->Items(0), form9->Fondo);
  EXPECT_GT(form9->DXSpriteEngine->IndexOf(form9->Jugador), form9->DXSpriteEngine->IndexOf(form9->PuertaSup(6)));
  EXPECT_LT(form9->DXSpriteEngine->IndexOf(form9->PuertaSup(6)), form9->DXSpriteEngine->IndexOf(form9->PuertaInf(1)))
      << "a later sprite of a layer lies beneath the earlier ones";

  EXPECT_EQ(form9->Jugador->X, 20);
  EXPECT_EQ(form9->Jugador->Y, 10);
  EXPECT_EQ(form9->DXTimer->Interval(), 33);
  EXPECT_FALSE(form9->DXTimer->Enabled());
  EXPECT_TRUE(form9->FMoveMode);
  EXPECT_EQ(Mundo.banda.PasosPorFrame, 28) << "2400 MHz";
  EXPECT_EQ(form9->Antorchas[0]->AnimCount, 4);
}

// Every picture that a frame asks for later is looked for at the set-up; a
// collection without one ends the program with the world's message.
TEST_F(MundoTest, AMissingPictureEndsTheSetUpWithItsMessage) {
  const std::string muestra = std::string(RUMBORA_SAMPLE_DATA_DIR) + "/segdxg1.DXG";
  std::ifstream in(muestra, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (const char* falta : {"mandown01", "puerta22", "circ6", "manizq10", "diana2"}) {
    SCOPED_TRACE(falta);
    // The same file with the picture renamed (the name keeps its length).
    std::string copia = bytes;
    const std::size_t at = copia.find(std::string(falta) + char(0));
    const std::size_t pos = at != std::string::npos ? at : copia.rfind(falta);
    ASSERT_NE(pos, std::string::npos);
    copia[pos] = 'X';
    carpeta.WriteBytes("datos/segdxg1.DXG", copia);
    enlace::DataDir = carpeta.PathOf("datos/");
    dialogs->Messages.clear();
    platform::Application::ResetForTests();

    Crear();
    EXPECT_FALSE(form9->Preparado());
    ASSERT_FALSE(dialogs->Messages.empty());
    EXPECT_EQ(dialogs->Messages.back().Text, "No funcionar\xE1 la animaci\xF3n.");
    EXPECT_TRUE(platform::Application::Terminated());
    EXPECT_FALSE(form9->DXDraw->CanDraw());
    EXPECT_FALSE(form9->DXTimer->Enabled());
    delete form9;
    form9 = nullptr;
  }
}

TEST_F(MundoTest, TheOpeningWalkRisesFromTheStartWithTheCameraOnThePupil) {
  Crear();
  ASSERT_TRUE(form9->Preparado());
  Mostrar();
  int frames = 0;
  while (Mundo.IntroActiva && frames < 100) {
    Frame();
    ++frames;
    // The camera centres the pupil: its 72 x 168 picture stands at the
    // fixed screen point (476, 300) that texts and the mouse use.
    EXPECT_DOUBLE_EQ(form9->DXSpriteEngine->X + form9->Jugador->X, 476);
    EXPECT_DOUBLE_EQ(form9->DXSpriteEngine->Y + form9->Jugador->Y, 300);
    if (frames == 1) testsupport::SaveScreenshot(form9->Handle(), "mundo_paseo_inicio");
    if (frames == 30) testsupport::SaveScreenshot(form9->Handle(), "mundo_paseo_subiendo");
  }
  EXPECT_EQ(frames, 45);
  EXPECT_DOUBLE_EQ(form9->Jugador->Y, -168);
  EXPECT_EQ(form9->DXDraw->Flips(), 45);
  EXPECT_TRUE(form9->Bocadillo()->Visible) << "the start area's bubble";
  EXPECT_EQ(Mundo.TextoBocadillo[0], enlace::UI[38].str());

  // The first frame after the opening walk stands the pupil and puts the
  // mini-map, the magnifier and the exit door in the window's corner.
  Frame();
  EXPECT_FALSE(Mundo.AndaUp);
  EXPECT_DOUBLE_EQ(form9->MapaMini()->X, form9->Jugador->X - 482);
  EXPECT_DOUBLE_EQ(form9->MapaMini()->Y, form9->Jugador->Y + 348);
  EXPECT_DOUBLE_EQ(form9->Lupa()->X, form9->MapaMini()->X + 100);
  EXPECT_DOUBLE_EQ(form9->PuertaSalida()->Y, form9->MapaMini()->Y + 44);
  EXPECT_EQ(form9->Lupa()->Z(), 10);
  Frame();
  testsupport::SaveScreenshot(form9->Handle(), "mundo_paseo_fin");

  // Texts and the mouse meet the scene where it is drawn.
  const platform::SpriteEngine& motor = *form9->DXSpriteEngine;
  const platform::ImageSprite* cartel = form9->Estatico(73);
  EXPECT_NEAR(escena::CaptionX(cartel->X, cartel->Width, form9->Jugador->X, 40),
              cartel->X + motor.X + cartel->Width / 2 - 20, 1);
  EXPECT_NEAR(escena::CaptionY(cartel->Y, cartel->Height, form9->Jugador->Y, 16),
              cartel->Y + motor.Y + cartel->Height / 2 - 8, 1);
  const platform::ImageSprite* puerta = form9->PuertaInf(2);
  const int cursorX = int(puerta->X + motor.X) + 5, cursorY = int(puerta->Y + motor.Y) + 5;
  EXPECT_NEAR(escena::RatonMundoX(form9->Jugador->X, cursorX), puerta->X + 5, 1);
  EXPECT_NEAR(escena::RatonMundoY(form9->Jugador->Y, cursorY), puerta->Y + 5, 1);
}

TEST_F(MundoTest, ThePupilWalksIntoTheChosenUpperDoorAndItOpens) {
  Crear();
  ASSERT_TRUE(form9->Preparado());
  Mostrar();
  Mundo.IntroActiva = false;
  // In the upper corridor, below the third upper door, heading for it.
  platform::ImageSprite* puerta = form9->PuertaSup(3);
  form9->Jugador->X = puerta->X + 30;
  form9->Jugador->Y = -820;
  Mundo.PuertaSupElegida[2] = true;
  Mundo.HaciaPuertaSup = true;
  Mundo.DestinoX = int(puerta->X + 60);
  Mundo.DestinoY = int(puerta->Y + 60);
  int frames = 0;
  while (!Mundo.AbrirPuerta && frames < 100) {
    Frame();
    ++frames;
    if (frames == 4) testsupport::SaveScreenshot(form9->Handle(), "mundo_puerta");
  }
  EXPECT_TRUE(Mundo.AbrirPuerta);
  EXPECT_EQ(puerta->Image(), form9->Pictures.puer3) << "the chosen door shows open";
  EXPECT_EQ(form9->PuertaSup(4)->Image(), form9->Pictures.puertab);
  EXPECT_LT(form9->Jugador->Y, puerta->Y - 150 + 6);
}

}  // namespace
