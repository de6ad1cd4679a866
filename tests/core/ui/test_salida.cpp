// The quit path of the entry screens and the sections, and the back rule.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/liberar.h"
#include "core/services/reloj.h"
#include "core/ui/animacion.h"
#include "core/ui/asistente.h"
#include "core/ui/aviso.h"
#include "core/ui/principal.h"
#include "core/ui/salida.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "respuesta_modal.h"
#include "seccion_prueba.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"

namespace {

using salida::Destino;
using salida::Quien;

// DestinoVolver takes the assistant flag first: while it is set, the answer is the assistant
// whatever the second flag says, and only without it does the second flag choose between the world
// and the main menu.
TEST(BackRule, AssistantThenWorldThenMainMenu) {
  EXPECT_EQ(salida::DestinoVolver(true, true), Destino::Asistente);
  EXPECT_EQ(salida::DestinoVolver(true, false), Destino::Asistente);
  EXPECT_EQ(salida::DestinoVolver(false, true), Destino::Mundo);
  EXPECT_EQ(salida::DestinoVolver(false, false), Destino::Menu);
}

TEST(QuitPath, StepsOfAYesByWindow) {
  // Each row gives who asks, the display and animation flags passed in, and then the six steps
  // expected from a yes, in the order the fields are declared.
  struct Caso {
    Quien quien;
    bool pantalla, animacion;
    bool dejarMundo, mostrarMundo, mostrarMenu, restaurar, marcarFin, liberar;
  };
  // For example, the main menu with both flags false leaves the display alone but still marks the
  // end and frees the data. With both flags true it also restores the display.
  const Caso casos[] = {
      // The world hands over first and keeps the shared tables.
      {Quien::Mundo, true, true, true, false, false, true, true, false},
      {Quien::Menu, false, false, false, false, false, false, true, true},
      {Quien::Menu, true, true, false, false, false, true, true, true},
      // A section brings an entry screen back and never sets FaltanFicheros.
      {Quien::Seccion, false, true, false, true, false, false, false, true},
      {Quien::Seccion, true, false, false, false, true, true, false, true},
  };
  for (const Caso& c : casos) {
    const salida::PasosSalida p = salida::DecidirSalida(c.quien, c.pantalla, c.animacion);
    EXPECT_EQ(p.dejarMundo, c.dejarMundo);
    EXPECT_EQ(p.mostrarMundo, c.mostrarMundo);
    EXPECT_EQ(p.mostrarMenu, c.mostrarMenu);
    EXPECT_EQ(p.restaurarPantalla, c.restaurar);
    EXPECT_EQ(p.marcarFin, c.marcarFin);
    EXPECT_EQ(p.liberarDatos, c.liberar);
    // Every row ends the run, so a yes always terminates whoever asked.
    EXPECT_TRUE(p.terminar);
  }
}

// The entry screens, the assistant and the notice dialog, created as the
// start-up creates them, and two sections: one that asks the quit question
// when it closes and one that goes back.
class VentanasTest : public testsupport::CleanStateTest {
 protected:
  // The data folder, the title picture and the fake 1024x720 screen are set before any form is
  // created, so the forms find them when they are built.
  void SetUp() override {
    CleanStateTest::SetUp();
    enlace::InitPaleta();
    enlace::DataDir = carpeta.path();
    enlace::FicheroRotulon = "rotulon.bmp";
    carpeta.WriteBytes("rotulon.bmp", "BM");
    // The quit question text that the entry screens' message box must show, checked in
    // EntryScreensAskWithAMessageBox.
    enlace::UI[49] = "\xBFSalir?";
    auto s = std::make_unique<platform::FakeScreen>();
    s->ScreenWidth = 1024;
    s->ScreenHeight = 720;
    screen = s.get();
    // The screen that was installed before is kept so TearDown can put it back after the forms are
    // gone.
    previousScreen = platform::SetScreenService(std::move(s));
    platform::Application::ResetForTests();
    // The world reads its pictures from the data folder and is paced by a
    // fixed processor clock here.
    std::filesystem::copy_file(std::string(RUMBORA_SAMPLE_DATA_DIR) + "/segdxg1.DXG", carpeta.PathOf("segdxg1.DXG"));
    enlace::FicheroDXG = "segdxg1.DXG";
    enlace::SetCpuMHzFijo(2400);
    // The world, the main menu, the assistant and the notice dialog are created in this order, and
    // the two test sections come after them.
    platform::Application::CreateForm(form9);
    platform::Application::CreateForm(form0);
    platform::Application::CreateForm(Form5);
    platform::Application::CreateForm(Form4);
    using testsupport::SeccionPrueba;
    salir = std::make_unique<SeccionPrueba>(navegacion::Destino::Grados, SeccionPrueba::Cierre::Salida, "salir");
    volver = std::make_unique<SeccionPrueba>(navegacion::Destino::Basica, SeccionPrueba::Cierre::Volver, "volver");
    // The shared bitmaps are made only once the forms exist.
    enlace::CreateSharedBitmaps();
    // The sign of this folder is no picture: its message is not ours.
    dialogs->Messages.clear();
  }
  void TearDown() override {
    // The responder and the sections go first, so nothing still points at Form4 or the entry
    // screens when those are deleted.
    respuesta.reset();
    salir.reset();
    volver.reset();
    for (platform::Form* f : std::initializer_list<platform::Form*>{Form4, Form5, form0, form9}) delete f;
    // The globals are set back to null so that no later test sees a deleted form.
    Form4 = nullptr;
    Form5 = nullptr;
    form0 = nullptr;
    form9 = nullptr;
    // This runs before the old screen is restored, so any queued work still meets the fake screen.
    NuevaEjecucion();
    platform::SetScreenService(std::move(previousScreen));
    CleanStateTest::TearDown();
  }
  // A terminated run leaves Qt's loops stopped: a new run starts them again.
  static void NuevaEjecucion() {
    platform::Application::ResetForTests();
    // The exit is queued ahead of exec, so the loop starts, handles what is pending and returns at
    // once.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
  void Contestar(bool si) {
    // When Form4 shows its question, the responder clicks its yes or no button, and Respondida
    // reports that it did.
    respuesta = std::make_unique<testsupport::RespuestaModal>(
        Form4, [si] { (si ? Form4->ShadowSi : Form4->ShadowNo)->Click(); });
  }

  testsupport::FixtureFolder carpeta;
  platform::FakeScreen* screen = nullptr;
  std::unique_ptr<platform::ScreenService> previousScreen;
  platform::ScopedScriptedDialogs dialogs;
  std::unique_ptr<testsupport::RespuestaModal> respuesta;
  std::unique_ptr<testsupport::SeccionPrueba> salir;
  std::unique_ptr<testsupport::SeccionPrueba> volver;
};

TEST_F(VentanasTest, BackRuleShowsTheRightEntryScreen) {
  struct Caso {
    bool asistente, animacion;
    // This holds the address of the global rather than its value, so each row reads the form that
    // exists when the loop runs. The cast lets one field take the differently typed form globals.
    platform::Form* const* destino;
  };
  const Caso casos[] = {{true, true, reinterpret_cast<platform::Form* const*>(&Form5)},
                        {false, true, reinterpret_cast<platform::Form* const*>(&form9)},
                        {false, false, reinterpret_cast<platform::Form* const*>(&form0)}};
  for (const Caso& c : casos) {
    // All three entry screens are hidden first, so the one left visible can only be the one
    // VolverAtras showed.
    for (platform::Form* f : std::initializer_list<platform::Form*>{form0, form9, Form5}) f->Hide();
    enlace::DesdeAsistente = c.asistente;
    enlace::AnimacionActiva = c.animacion;
    // The world shell hands over at once when shown: keep it still here.
    form9->OnShow = nullptr;
    salir->Show();
    salida::VolverAtras(*salir);
    EXPECT_FALSE(salir->Visible());
    EXPECT_TRUE((*c.destino)->Visible());
    EXPECT_EQ(enlace::DesdeAsistente, c.asistente);  // only the assistant clears it
    for (platform::Form* f : std::initializer_list<platform::Form*>{form0, form9, Form5}) {
      if (f != *c.destino) {
        EXPECT_FALSE(f->Visible()) << f->Name;
      }
    }
  }
}

TEST_F(VentanasTest, NoToTheSectionsQuestionLeavesEverythingAsItWas) {
  salir->Show();
  // Even with a switched display, a no must not restore it.
  enlace::DisplayModeChanged = true;
  Contestar(false);
  salir->Close();
  EXPECT_TRUE(respuesta->Respondida());
  EXPECT_TRUE(salir->Visible());
  EXPECT_FALSE(platform::Application::Terminated());
  EXPECT_EQ(screen->Restores, 0);
  EXPECT_FALSE(enlace::LiberacionPedida());
  // Nothing is freed and the end is not marked, so the program carries on exactly as before the
  // question.
  EXPECT_FALSE(enlace::FaltanFicheros);
}

TEST_F(VentanasTest, YesInASectionRestoresOnlyASwitchedDisplay) {
  for (bool cambiada : {false, true}) {
    // A yes in the previous pass terminated the run, so each pass starts a new one and clears the
    // counters it checks.
    NuevaEjecucion();
    screen->Restores = 0;
    enlace::ResetLiberacion();
    enlace::AnimacionActiva = false;
    enlace::DisplayModeChanged = cambiada;
    salir->Show();
    Contestar(true);
    salir->Close();
    EXPECT_TRUE(respuesta->Respondida());
    EXPECT_TRUE(platform::Application::Terminated());
    EXPECT_FALSE(salir->Visible());
    // With no animation, a section's yes brings back the main menu, as in the table's last row.
    EXPECT_TRUE(form0->Visible());
    EXPECT_EQ(screen->Restores, cambiada ? 1 : 0);
    EXPECT_TRUE(enlace::LiberacionPedida());
    // A section never marks the end, unlike an entry screen's yes.
    EXPECT_FALSE(enlace::FaltanFicheros);
  }
}

TEST_F(VentanasTest, EntryScreensAskWithAMessageBox) {
  form0->Show();
  // One scripted answer is used per message box. A no keeps the main menu open.
  dialogs->Answers = {platform::mrNo};
  form0->Close();
  ASSERT_EQ(dialogs->Messages.size(), 1u);
  EXPECT_EQ(dialogs->Messages[0].Text, "\xBFSalir?");
  EXPECT_EQ(dialogs->Messages[0].Caption, "");
  EXPECT_EQ(dialogs->Messages[0].Icon, platform::TMsgIcon::Question);
  EXPECT_TRUE(form0->Visible());
  EXPECT_FALSE(platform::Application::Terminated());

  enlace::DisplayModeChanged = true;
  dialogs->Answers = {platform::mrYes};
  form0->Close();
  EXPECT_TRUE(platform::Application::Terminated());
  EXPECT_EQ(screen->Restores, 1);
  // The main menu's yes marks the end, frees the data and restores the switched display once.
  EXPECT_TRUE(enlace::FaltanFicheros);  // the program is ending
  EXPECT_TRUE(enlace::LiberacionPedida());
}

TEST_F(VentanasTest, YesInTheWorldLeavesItAndKeepsTheTables) {
  enlace::AnimacionActiva = true;
  // Without this the world would hand over as soon as it is shown, and the test could not close it
  // itself.
  form9->OnShow = nullptr;
  form9->Show();
  dialogs->Answers = {platform::mrNo};
  form9->Close();
  EXPECT_TRUE(form9->Visible());
  EXPECT_TRUE(enlace::AnimacionActiva);
  EXPECT_FALSE(platform::Application::Terminated());
  dialogs->Answers = {platform::mrYes};
  form9->Close();
  EXPECT_TRUE(platform::Application::Terminated());
  EXPECT_FALSE(form9->Visible());
  // Leaving the world switches the animation off and shows the main menu. The shared tables stay,
  // so no release is asked for.
  EXPECT_FALSE(enlace::AnimacionActiva);
  EXPECT_TRUE(form0->Visible());
  EXPECT_EQ(screen->Restores, 0);
  EXPECT_FALSE(enlace::LiberacionPedida());
}

TEST_F(VentanasTest, SectionsThatDoNotQuitGoBack) {
  enlace::DesdeAsistente = true;
  volver->Show();
  // A section that goes back closes without any question. Because DesdeAsistente is set, it
  // returns to the assistant.
  volver->Close();
  EXPECT_FALSE(volver->Visible());
  EXPECT_TRUE(Form5->Visible());
  EXPECT_TRUE(dialogs->Messages.empty());
  EXPECT_FALSE(platform::Application::Terminated());
}

TEST_F(VentanasTest, ClosingTheAssistantGoesBackToTheEntryScreenInUse) {
  // This is cleared once before the loop, because the same world form is shown again in every
  // pass.
  form9->OnShow = nullptr;
  for (bool animacion : {false, true}) {
    SCOPED_TRACE(animacion ? "world" : "main menu");
    form0->Hide();
    form9->Hide();
    enlace::AnimacionActiva = animacion;
    enlace::DesdeAsistente = true;
    Form5->Show();
    Form5->Close();
    EXPECT_FALSE(Form5->Visible());
    // The assistant returns to the world only while the animation is active, and to the main menu
    // otherwise.
    EXPECT_EQ(form9->Visible(), animacion);
    EXPECT_EQ(form0->Visible(), !animacion);
    // The pupil no longer works from the assistant.
    EXPECT_FALSE(enlace::DesdeAsistente);
  }
  // Closing the assistant never asks and never ends the run.
  EXPECT_TRUE(dialogs->Messages.empty());
  EXPECT_FALSE(platform::Application::Terminated());
}

}  // namespace
