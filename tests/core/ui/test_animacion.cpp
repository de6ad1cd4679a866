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
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <QKeyEvent>
#include <QWidget>

#include "core/data/arranque.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/reloj.h"
#include "core/ui/animacion.h"
#include "core/ui/animacion_escena.h"
#include "core/ui/principal.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/surface_qt.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"
#include "support/screenshot.h"
#include "seccion_prueba.h"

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
  // The world running after its opening walk, the pupil at (x, y).
  void EnMarcha(double x, double y) {
    Crear();
    ASSERT_TRUE(form9->Preparado());
    form9->Show();
    ASSERT_TRUE(form9->DXTimer->Enabled());
    Mundo.IntroActiva = false;
    form9->Jugador->X = x;
    form9->Jugador->Y = y;
    Frame();
  }
  // The mouse over surface pixel (x, y).
  void Raton(int x, int y) {
    pantalla->Cursor = form9->DXDraw->ClientToScreen({x, y - platform::Surface::kHiddenRows});
  }
  // The mouse over the middle of a sprite, as the scene stands now.
  void RatonSobre(const platform::Sprite* s) {
    const platform::SpriteEngine& motor = *form9->DXSpriteEngine;
    Raton(int(s->X + motor.X) + s->Width / 2, int(s->Y + motor.Y) + s->Height / 2);
  }
  int Anillos() const {
    int n = 0;
    for (int i = 0; i < form9->DXSpriteEngine->Count(); ++i)
      if (dynamic_cast<TSeleccionSprite*>(form9->DXSpriteEngine->Items(i))) ++n;
    return n;
  }
  // Pixels of one colour in a band of rows of the picture on show.
  int PixelesDe(platform::TColor color, int desde, int hasta) {
    const QImage& imagen = form9->DXDraw->impl().Front();
    const QRgb buscado = qRgb(platform::GetRValue(color), platform::GetGValue(color), platform::GetBValue(color));
    int n = 0;
    for (int y = desde; y < hasta; ++y)
      for (int x = 0; x < imagen.width(); ++x) n += (imagen.pixel(x, y) & 0xFFFFFFu) == (buscado & 0xFFFFFFu);
    return n;
  }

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
// collection without one ends the program with the world's message, which
// names the collection's file.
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
    EXPECT_EQ(dialogs->Messages.back().Text, "No funcionar\xE1 la animaci\xF3n.\nNo se puede abrir el fichero " +
                                                  platform::PathText(enlace::DataDir + "segdxg1.DXG"));
    EXPECT_TRUE(platform::Application::Terminated());
    EXPECT_FALSE(form9->DXDraw->CanDraw());
    EXPECT_FALSE(form9->DXTimer->Enabled());
    delete form9;
    form9 = nullptr;
  }
}

// A stored collection from before the taller board of the lower doors'
// signs still sets the world up, with the older board where it stood and
// the captions written on it; any other picture it lacks still ends the
// program. Each row is the stored collection less some of its pictures.
TEST_F(MundoTest, AStoredCollectionWithoutTheTallerBoardKeepsTheOlderSigns) {
  const std::string guardada = CarpetaMundo();
  std::ifstream in(guardada + "pictures.tsv");
  std::vector<std::string> lineas;
  for (std::string l; std::getline(in, l);) lineas.push_back(l);
  ASSERT_FALSE(lineas.empty());
  struct Caso {
    std::vector<std::string> faltan;
    bool arranca;
  };
  const Caso casos[] = {{{"tabla2"}, true}, {{"tabla2", "tabla1"}, false}, {{"tabla2", "puer3"}, false}};
  int fila = 0;
  for (const Caso& c : casos) {
    std::string nombre = "without";
    for (const std::string& f : c.faltan) nombre += " " + f;
    SCOPED_TRACE(nombre);
    const std::string dir = "mundo" + std::to_string(fila++) + "/";
    std::string tsv;
    std::vector<std::string> imagenes;
    for (const std::string& l : lineas) {
      const std::string imagen = l.substr(0, l.find('\t'));
      if (std::find(c.faltan.begin(), c.faltan.end(), imagen) != c.faltan.end()) continue;
      tsv += l + "\n";
      if (!imagen.empty() && imagen[0] != '#') imagenes.push_back(imagen + ".png");
    }
    carpeta.WriteBytes(dir + "pictures.tsv", tsv);
    for (const std::string& png : imagenes)
      std::filesystem::copy_file(guardada + png, carpeta.PathOf(dir + png));
    SetCarpetaMundo(carpeta.PathOf(dir));
    dialogs->Messages.clear();
    platform::Application::ResetForTests();

    Crear();
    if (!c.arranca) {
      EXPECT_FALSE(form9->Preparado());
      ASSERT_FALSE(dialogs->Messages.empty());
      EXPECT_EQ(dialogs->Messages.back().Text, MensajeSinAnimacion() + "\nNo se puede abrir el fichero " +
                                                    platform::PathText(carpeta.PathOf(dir + "pictures.tsv")));
      EXPECT_TRUE(platform::Application::Terminated());
    } else {
      ASSERT_TRUE(form9->Preparado());
      EXPECT_FALSE(platform::Application::Terminated());
      for (const auto& m : dialogs->Messages) EXPECT_NE(m.Text, MensajeSinAnimacion());
      EXPECT_FALSE(form9->TablaAlta()) << "the frames write the captions where they stood on the older board";
      const platform::CollectionPicture& tabla1 = form9->ImageList2.Find("tabla1");
      for (int n = escena::kTablaInf1; n < escena::kTablaInf1 + 3; ++n) {
        EXPECT_EQ(form9->Estatico(n)->Image(), &tabla1) << n;
        EXPECT_DOUBLE_EQ(form9->Estatico(n)->Y, escena::AMundo(-855)) << n;
      }

      // Before the lower doors, each board carries its captions.
      form9->Show();
      Mundo.IntroActiva = false;
      form9->Jugador->X = 20;
      form9->Jugador->Y = -400;
      Frame();
      testsupport::SaveScreenshot(form9->Handle(), "mundo_tablas_antiguas");
      const QImage& imagen = form9->DXDraw->impl().Front();
      const platform::TColor color = enlace::Paleta.ColorRotulo;
      const QRgb rotulo = qRgb(platform::GetRValue(color), platform::GetGValue(color), platform::GetBValue(color));
      const platform::SpriteEngine& motor = *form9->DXSpriteEngine;
      for (int n = escena::kTablaInf1; n < escena::kTablaInf1 + 3; ++n) {
        const platform::ImageSprite* s = form9->Estatico(n);
        const QRect tabla(int(s->X + motor.X), int(s->Y + motor.Y), s->Width, s->Height);
        ASSERT_TRUE(imagen.rect().contains(tabla)) << n;
        int tinta = 0;
        for (int y = tabla.top(); y <= tabla.bottom(); ++y)
          for (int x = tabla.left(); x <= tabla.right(); ++x) tinta += (imagen.pixel(x, y) & 0xFFFFFFu) == (rotulo & 0xFFFFFFu);
        EXPECT_GT(tinta, 0) << n;
      }
    }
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
  // Through the door, the frame opens its section (none here) and the
  // pupil is to walk back out.
  while (!Mundo.VueltaPuertaSup && frames < 100) {
    Frame();
    ++frames;
    if (frames == 4) testsupport::SaveScreenshot(form9->Handle(), "mundo_puerta");
  }
  EXPECT_TRUE(Mundo.VueltaPuertaSup);
  EXPECT_FALSE(Mundo.AbrirPuerta);
  EXPECT_LT(form9->Jugador->Y, puerta->Y - 150 + 6);
  form9->Jugador->DoMove(0);
  EXPECT_EQ(puerta->Image(), form9->Pictures.puer3) << "the chosen door shows open";
  EXPECT_EQ(form9->PuertaSup(4)->Image(), form9->Pictures.puertab);
}

// During the opening walk the frame draws the captions, the bubble and the
// title but nothing lights up, the dot does not blink and no zone acts;
// afterwards the door under the mouse lights up with the hand cursor, which
// turns back to the arrow one frame after the mouse has left.
TEST_F(MundoTest, TheFrameDuringAndAfterTheOpeningWalk) {
  enlace::NombreCentro = "IES Rumbora de Prueba";
  Crear();
  ASSERT_TRUE(form9->Preparado());
  form9->Show();
  EXPECT_TRUE(form9->DXTimer->Enabled()) << "showing the world starts its frames";
  EXPECT_EQ(form9->Caption(), platform::Application::Title);
  for (int i = 0; i < 10; ++i) Frame();
  testsupport::SaveScreenshot(form9->Handle(), "mundo_titulo");
  const platform::TColor titulo = enlace::Paleta.ColorTitulo;
  EXPECT_GT(PixelesDe(enlace::Paleta.ColorRotulo, 0, 768), 0) << "the captions";

  // The mouse over a door and over the magnifier while the walk goes on.
  RatonSobre(form9->PuertaInf(1));
  const platform::CollectionPicture* diana = form9->Diana()->Image();
  Frame();
  EXPECT_TRUE(Mundo.IntroActiva);
  EXPECT_FALSE(Mundo.SobrePuertaInf[0]);
  EXPECT_EQ(form9->PuertaInf(1)->Image(), form9->Pictures.puertab);
  EXPECT_EQ(form9->Diana()->Image(), diana);
  EXPECT_EQ(form9->DXDraw->Cursor(), platform::TCursor::crDefault);

  while (Mundo.IntroActiva) Frame();
  RatonSobre(form9->PuertaSup(3));
  Frame();
  EXPECT_TRUE(Mundo.SobrePuertaSup[2]);
  EXPECT_EQ(form9->PuertaSup(3)->Image(), form9->Pictures.puerta22);
  EXPECT_EQ(form9->DXDraw->Cursor(), platform::TCursor::crHandPoint);
  Raton(512, 300);  // empty floor
  Frame();
  EXPECT_FALSE(Mundo.SobrePuertaSup[2]);
  EXPECT_EQ(form9->PuertaSup(3)->Image(), form9->Pictures.puertab);
  EXPECT_EQ(form9->DXDraw->Cursor(), platform::TCursor::crHandPoint) << "one frame late";
  Frame();
  EXPECT_EQ(form9->DXDraw->Cursor(), platform::TCursor::crDefault);
  // The mini-map corner turns it to the hand at once.
  Raton(5, 760);
  Frame();
  EXPECT_TRUE(Mundo.SobreMapa);
  EXPECT_EQ(form9->DXDraw->Cursor(), platform::TCursor::crHandPoint);

  // The first click removes the centre's name and the course (a click level
  // with the pupil, so the scene stands still).
  Raton(700, 384);
  Frame();
  Frame();
  const int nombre = PixelesDe(titulo, 655, 710), curso = PixelesDe(titulo, 550, 625);
  form9->DXDrawClick(form9->DXDraw);
  Frame();
  EXPECT_LT(PixelesDe(titulo, 655, 710), nombre);
  EXPECT_LT(PixelesDe(titulo, 550, 625), curso);
}

TEST_F(MundoTest, ClicksSetTheWalkByTheirAngleAndShareTheRingCounter) {
  struct Caso {
    const char* nombre;
    int x, y;  // surface pixels
    int angulo;
    bool down, der;
    int pasos;  // runs of the move hook
  };
  const Caso casos[] = {
      {"100 right and 100 below the centre: 45 degrees", 612, 484, 45, true, true, 2},
      {"straight below", 512, 584, 0, true, false, 1},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    EnMarcha(15, 20);  // the start area, room all round
    Raton(k.x, k.y);
    Frame();  // the frame measures the cursor's distances
    const double x0 = form9->Jugador->X, y0 = form9->Jugador->Y;
    form9->DXDrawClick(form9->DXDraw);
    EXPECT_EQ(Mundo.AnguloClic, k.angulo);
    EXPECT_EQ(Mundo.AndaDown, k.down);
    EXPECT_EQ(Mundo.AndaDer, k.der);
    const double paso = 10 * Mundo.banda.FactorVelocidad;
    EXPECT_NEAR(form9->Jugador->Y - y0, k.pasos * paso, 1e-9);
    EXPECT_NEAR(form9->Jugador->X - x0, k.der ? k.pasos * paso : 0, 1e-9);
    EXPECT_EQ(form9->Jugador->Z(), 3);
    delete form9;
    form9 = nullptr;
  }

  // Level with the pupil's row: no walk; on screen row 384 the angle stays.
  EnMarcha(15, 20);
  Mundo.AnguloClic = 33;
  Raton(700, 384);
  Frame();
  form9->DXDrawClick(form9->DXDraw);
  EXPECT_EQ(Mundo.AnguloClic, 33);
  EXPECT_EQ(Mundo.DestinoY, Mundo.JugadorY);
  EXPECT_FALSE(Mundo.AndaUp || Mundo.AndaDown || Mundo.AndaDer || Mundo.AndaIzq);
  EXPECT_EQ(Anillos(), 1) << "the ring is drawn all the same";
  EXPECT_EQ(Mundo.ContadorSeleccion, 15) << "drawn once by the click";

  // A second click while the first ring lives: one counter for both.
  Frame();
  form9->DXDrawClick(form9->DXDraw);
  EXPECT_EQ(Anillos(), 2);
  EXPECT_EQ(Mundo.ContadorSeleccion, 15);
  Frame();
  EXPECT_EQ(Mundo.ContadorSeleccion, 25) << "each ring adds 5";
  int frames = 1;
  while (Anillos() > 0 && frames < 50) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 17) << "both rings go together, at 170";
  EXPECT_FALSE(Mundo.SeleccionViva);
  EXPECT_EQ(form9->Seleccion, nullptr);
}

// The magnifier and the mini-map corner hand over to the main menu window on
// a click; the wheel over them does nothing, elsewhere it is a click.
TEST_F(MundoTest, TheMagnifierLeavesOnAClickButNotOnTheWheel) {
  EnMarcha(15, 20);
  enlace::AnimacionActiva = true;
  RatonSobre(form9->Lupa());
  Frame();
  ASSERT_TRUE(Mundo.SobreLupa);
  EXPECT_EQ(form9->Lupa()->Image(), form9->Pictures.lupa2);
  bool handled = false;
  form9->FormMouseWheel(form9, 0, -120, {}, handled);
  EXPECT_TRUE(form9->Visible());
  EXPECT_EQ(Anillos(), 0);
  form9->DXDrawClick(form9->DXDraw);
  EXPECT_FALSE(form9->Visible());
  EXPECT_FALSE(enlace::AnimacionActiva);
  EXPECT_FALSE(form9->DXTimer->Enabled());
  EXPECT_FALSE(form9->DXDraw->CanDraw()) << "the surface is released";

  // Back, the wheel away from the corner walks like a click.
  form9->Show();
  EXPECT_TRUE(form9->DXDraw->CanDraw());
  Raton(512, 600);
  Frame();
  form9->FormMouseWheel(form9, 0, -120, {}, handled);
  EXPECT_EQ(Anillos(), 1);
  EXPECT_TRUE(Mundo.AndaDown);
}

// An activation that reaches the world after it handed over (a late one,
// from the quit question it was showing) leaves it hidden; the main menu
// window's back button brings it back running.
TEST_F(MundoTest, AnActivationAfterLeavingDoesNothingUntilTheMainWindowReturns) {
  EnMarcha(15, 20);
  platform::Application::CreateForm(form0);
  ASSERT_NE(form0, nullptr);
  enlace::AnimacionActiva = true;
  RatonSobre(form9->Lupa());
  Frame();
  form9->DXDrawClick(form9->DXDraw);
  ASSERT_FALSE(form9->Visible());
  ASSERT_TRUE(form0->Visible());

  form9->OnActivate(form9);
  EXPECT_FALSE(form9->Visible());
  EXPECT_FALSE(form9->DXTimer->Enabled());
  EXPECT_FALSE(form9->DXDraw->CanDraw());
  EXPECT_FALSE(enlace::AnimacionActiva);
  EXPECT_TRUE(form0->Visible());

  form0->BotRetroceClick(form0->BotRetroce);
  EXPECT_FALSE(form0->Visible());
  EXPECT_TRUE(form9->Visible());
  EXPECT_TRUE(form9->DXTimer->Enabled());
  EXPECT_TRUE(form9->DXDraw->CanDraw());
  form9->OnActivate(form9);
  EXPECT_TRUE(form9->Visible()) << "back in use, an activation starts the frames as before";
  EXPECT_TRUE(form9->DXTimer->Enabled());
  delete form0;
  form0 = nullptr;
}

// A dialog service that looks at the world while the quit question waits.
class PreguntaMirada : public platform::ScriptedDialogs {
 public:
  int Message(const platform::MessageRequest& r) override {
    if (form9) {
      timerDurante.push_back(form9->DXTimer->Enabled());
      const int flips = form9->DXDraw->Flips();
      form9->DXTimerTimer(form9->DXTimer, 1);  // a frame due meanwhile
      frameDentro = frameDentro || form9->DXDraw->Flips() != flips;
    }
    return ScriptedDialogs::Message(r);
  }
  std::vector<bool> timerDurante;
  bool frameDentro = false;
};

TEST_F(MundoTest, TheQuitZoneAsksOnceStopsTheFramesAndNoKeepsThePupilThere) {
  EnMarcha(15, 20);
  auto propia = std::make_unique<PreguntaMirada>();
  PreguntaMirada* pregunta = propia.get();
  auto anterior = platform::SetDialogService(std::move(propia));
  pregunta->Answers = {platform::mrNo, platform::mrNo};

  const int flips = form9->DXDraw->Flips();
  form9->Jugador->X = -140;
  form9->Jugador->Y = -50;
  Frame();  // the pupil's move finds it in the zone
  ASSERT_EQ(pregunta->Messages.size(), 1u);
  EXPECT_EQ(pregunta->Messages[0].Text, enlace::UI[49].str());
  EXPECT_EQ(pregunta->Messages[0].Buttons, platform::TMsgButtons::mbYesNo);
  EXPECT_EQ(form9->DXDraw->Flips(), flips) << "that frame is never shown";
  EXPECT_EQ(pregunta->timerDurante, std::vector<bool>{false});
  EXPECT_FALSE(pregunta->frameDentro);
  EXPECT_TRUE(form9->DXTimer->Enabled()) << "No: the world goes on";
  EXPECT_TRUE(form9->Visible());

  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(pregunta->Messages.size(), 1u) << "standing in the zone asks no more";
  form9->Jugador->X = 0;
  Frame();
  form9->Jugador->X = -140;
  Frame();
  Frame();
  EXPECT_EQ(pregunta->Messages.size(), 2u) << "back in the zone, asked again";
  platform::SetDialogService(std::move(anterior));
}

TEST_F(MundoTest, EscAsksOnceAndTheExitDoorAsksOnAClick) {
  EnMarcha(15, 20);
  dialogs->Messages.clear();
  dialogs->Answers = {platform::mrNo, platform::mrNo};
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(form9->Handle(), &esc);
  EXPECT_EQ(dialogs->Messages.size(), 1u);
  EXPECT_TRUE(form9->Visible());

  RatonSobre(form9->PuertaSalida());
  Frame();
  ASSERT_TRUE(Mundo.SobreSalida);
  form9->DXDrawClick(form9->DXDraw);
  EXPECT_EQ(dialogs->Messages.size(), 2u);
  EXPECT_FALSE(Mundo.MostrarTitulo) << "the click removes the title all the same";
  EXPECT_EQ(Anillos(), 0);
  EXPECT_TRUE(form9->DXTimer->Enabled());

  // Yes leaves the world and ends the program, the tables kept.
  dialogs->Answers = {platform::mrYes};
  form9->DXDrawClick(form9->DXDraw);
  EXPECT_TRUE(platform::Application::Terminated());
  EXPECT_TRUE(enlace::FaltanFicheros);
  EXPECT_FALSE(form9->Visible());
  EXPECT_FALSE(form9->DXDraw->CanDraw());
}

// Every door opens its own section with the main menu window's entry record;
// the frames stop, the world hides and the pupil is to walk back out. A
// section with no window opens nothing and the world goes on.
TEST_F(MundoTest, EachDoorOpensItsSectionThroughTheNavigationService) {
  using navegacion::Destino;
  using testsupport::SeccionPrueba;
  std::map<Destino, std::unique_ptr<SeccionPrueba>> secciones;
  for (Destino d : {Destino::Grados, Destino::Catalogo, Destino::Superior, Destino::Itinerarios, Destino::Medio,
                    Destino::Basica, Destino::Profesiones, Destino::Cuestionarios, Destino::Certificados})
    secciones[d] = std::make_unique<SeccionPrueba>(d, TVentanaSeccion::Cierre::Volver, "seccion");
  struct Caso {
    bool superior;
    int numero;
    Destino destino;
    bool navegacion::Entrada::*marca;  // the entry record's flag, if any
  };
  const Caso casos[] = {
      {true, 1, Destino::Grados, &navegacion::Entrada::botInformacion},
      {true, 2, Destino::Catalogo, nullptr},
      {true, 3, Destino::Superior, &navegacion::Entrada::panelFP},
      {true, 4, Destino::Itinerarios, &navegacion::Entrada::lomce},
      {true, 5, Destino::Medio, nullptr},
      {true, 6, Destino::Basica, &navegacion::Entrada::selFP},
      {false, 1, Destino::Cuestionarios, nullptr},
      {false, 2, Destino::Profesiones, &navegacion::Entrada::botCuestio},
      {false, 3, Destino::Itinerarios, &navegacion::Entrada::cuestionario},
  };
  EnMarcha(15, 20);
  enlace::AnimacionActiva = true;
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.superior ? "upper " : "lower ") + std::to_string(k.numero));
    for (auto& [d, s] : secciones) s->Hide();
    form9->Show();
    ASSERT_TRUE(form9->DXTimer->Enabled());
    Mundo.VueltaPuertaSup = Mundo.VueltaPuertaInf = false;
    Mundo.PuertaSupElegida.fill(false);
    Mundo.PuertaInfElegida.fill(false);
    if (k.superior)
      Mundo.PuertaSupElegida[std::size_t(k.numero - 1)] = true;
    else
      Mundo.PuertaInfElegida[std::size_t(k.numero - 1)] = true;
    Mundo.AbrirPuerta = true;
    Frame();
    SeccionPrueba& s = *secciones[k.destino];
    EXPECT_TRUE(s.Visible());
    EXPECT_EQ(s.Entrada().origen, form9);
    if (k.marca) {
      EXPECT_TRUE(s.Entrada().*k.marca);
    }
    EXPECT_FALSE(form9->Visible());
    EXPECT_FALSE(form9->DXTimer->Enabled());
    EXPECT_TRUE(form9->DXDraw->CanDraw()) << "a door keeps the surface";
    EXPECT_EQ(k.superior ? Mundo.VueltaPuertaSup : Mundo.VueltaPuertaInf, true);
    // Back by the sections' rule, the frames run again.
    s.Close();
    EXPECT_TRUE(form9->Visible());
    EXPECT_TRUE(form9->DXTimer->Enabled());
  }
  EXPECT_TRUE(enlace::ModoTitulo) << "FP B\xE1sica starts by title";

  // The leave-the-school zone opens the certificates; the pupil faces left.
  form9->Show();
  Mundo.VueltaPuertaSup = Mundo.VueltaPuertaInf = false;
  form9->Jugador->X = 760;
  form9->Jugador->Y = -1000;
  Frame();
  EXPECT_TRUE(secciones[Destino::Certificados]->Visible());
  EXPECT_FALSE(form9->Visible());
  EXPECT_EQ(form9->PoseJugador(), (paseo::Pose{paseo::Direccion::Izq, 1}));

  // Without a window behind the door, nothing opens.
  secciones.erase(Destino::Medio);
  form9->Show();
  Mundo.PuertaInfElegida.fill(false);
  Mundo.PuertaSupElegida.fill(false);
  Mundo.PuertaSupElegida[4] = true;
  Mundo.AbrirPuerta = true;
  Frame();
  EXPECT_TRUE(form9->Visible());
  EXPECT_TRUE(form9->DXTimer->Enabled());
  EXPECT_TRUE(Mundo.VueltaPuertaSup) << "the pupil walks back out";
}

// Double clicks on two doors before the pupil went through the first: the
// second choice replaces the first, so only its section opens.
TEST_F(MundoTest, ChoosingADoorForgetsTheDoorChosenBefore) {
  EnMarcha(-420, -800);  // the upper corridor, the first doors in view
  for (int puerta : {1, 2}) {
    RatonSobre(form9->PuertaSup(puerta));
    Frame();
    ASSERT_TRUE(Mundo.SobrePuertaSup[std::size_t(puerta - 1)]);
    form9->DXDrawClick(form9->DXDraw);
    form9->DXDrawDblClick(form9->DXDraw);
    form9->DXDrawClick(form9->DXDraw);  // the release that ends the double click
  }
  EXPECT_FALSE(Mundo.PuertaSupElegida[0]);
  EXPECT_TRUE(Mundo.PuertaSupElegida[1]);
  EXPECT_TRUE(Mundo.HaciaPuertaSup);
  EXPECT_EQ(form9->Jugador->Z(), 4) << "the double click's layer stands";
  EXPECT_EQ(Anillos(), 2) << "one ring per double click";

  RatonSobre(form9->PuertaInf(1));
  Frame();
  form9->DXDrawDblClick(form9->DXDraw);
  EXPECT_FALSE(Mundo.PuertaSupElegida[1]);
  EXPECT_FALSE(Mundo.HaciaPuertaSup);
  EXPECT_TRUE(Mundo.PuertaInfElegida[0]);
  EXPECT_TRUE(Mundo.HaciaPuertaInf);
}

// Walking right out of the start area hands over to the main menu window;
// far beyond the right end of the upper corridor the bubble says the pupil
// is lost.
TEST_F(MundoTest, TheMenuZoneLeavesAndTheLostPupilIsToldToGoBack) {
  EnMarcha(1250, -1000);
  ASSERT_TRUE(form9->Bocadillo()->Visible);
  EXPECT_EQ(Mundo.TextoBocadillo[0], "    Estas perdido...");
  EXPECT_EQ(Mundo.TextoBocadillo[3], "    estudiando.");

  enlace::AnimacionActiva = true;
  form9->Jugador->X = 220;
  form9->Jugador->Y = -50;
  Frame();
  EXPECT_FALSE(form9->Visible());
  EXPECT_FALSE(enlace::AnimacionActiva) << "the sections now go back to the main menu window";
  EXPECT_FALSE(form9->DXDraw->CanDraw());
  EXPECT_TRUE(Mundo.ZonaMenuHecha);
}

}  // namespace
