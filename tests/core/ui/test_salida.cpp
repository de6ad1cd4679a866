// The quit path of the entry screens and the sections, and the back rule.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <memory>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/liberar.h"
#include "core/ui/animacion.h"
#include "core/ui/asistente.h"
#include "core/ui/aviso.h"
#include "core/ui/principal.h"
#include "core/ui/salida.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "questionnaires/formconsejo.h"
#include "respuesta_modal.h"
#include "support/fixture_folder.h"
#include "university/grados.h"
#include "vocational/inipro.h"

namespace {

using salida::Destino;
using salida::Quien;

TEST(BackRule, AssistantThenWorldThenMainMenu) {
  EXPECT_EQ(salida::DestinoVolver(true, true), Destino::Asistente);
  EXPECT_EQ(salida::DestinoVolver(true, false), Destino::Asistente);
  EXPECT_EQ(salida::DestinoVolver(false, true), Destino::Mundo);
  EXPECT_EQ(salida::DestinoVolver(false, false), Destino::Menu);
}

TEST(QuitPath, StepsOfAYesByWindow) {
  struct Caso {
    Quien quien;
    bool pantalla, animacion;
    bool dejarMundo, mostrarMundo, mostrarMenu, restaurar, marcarFin, liberar;
  };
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
    EXPECT_TRUE(p.terminar);
  }
}

// The entry screens, the assistant, the notice dialog and three sections,
// created as the start-up creates them.
class VentanasTest : public testing::Test {
 protected:
  void SetUp() override {
    enlace::ResetAll();
    enlace::ResetLiberacion();
    enlace::InitPaleta();
    enlace::DataDir = carpeta.path();
    enlace::FicheroRotulon = "rotulon.bmp";
    carpeta.WriteBytes("rotulon.bmp", "BM");
    enlace::UI[49] = "\xBFSalir?";
    auto s = std::make_unique<platform::FakeScreen>();
    s->ScreenWidth = 1024;
    s->ScreenHeight = 720;
    screen = s.get();
    previousScreen = platform::SetScreenService(std::move(s));
    platform::Application::ResetForTests();
    platform::Application::CreateForm(form9);
    platform::Application::CreateForm(form0);
    platform::Application::CreateForm(Form5);
    platform::Application::CreateForm(Form4);
    platform::Application::CreateForm(Form1);
    platform::Application::CreateForm(FormCon);
    platform::Application::CreateForm(FIniPro);
    enlace::CreateSharedBitmaps();
    // Form1's catalogue is not in this folder: its error message is not ours.
    dialogs->Messages.clear();
  }
  void TearDown() override {
    respuesta.reset();
    for (platform::Form* f : std::initializer_list<platform::Form*>{FIniPro, FormCon, Form1, Form4, Form5, form0, form9})
      delete f;
    FIniPro = nullptr;
    FormCon = nullptr;
    Form1 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    form0 = nullptr;
    form9 = nullptr;
    NuevaEjecucion();
    platform::SetScreenService(std::move(previousScreen));
    enlace::ResetLiberacion();
    enlace::ResetAll();
  }
  // A terminated run leaves Qt's loops stopped: a new run starts them again.
  static void NuevaEjecucion() {
    platform::Application::ResetForTests();
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
  void Contestar(bool si) {
    respuesta = std::make_unique<testsupport::RespuestaModal>(
        Form4, [si] { (si ? Form4->ShadowSi : Form4->ShadowNo)->Click(); });
  }

  testsupport::FixtureFolder carpeta;
  platform::FakeScreen* screen = nullptr;
  std::unique_ptr<platform::ScreenService> previousScreen;
  platform::ScopedScriptedDialogs dialogs;
  std::unique_ptr<testsupport::RespuestaModal> respuesta;
};

TEST_F(VentanasTest, BackRuleShowsTheRightEntryScreen) {
  struct Caso {
    bool asistente, animacion;
    platform::Form* const* destino;
  };
  const Caso casos[] = {{true, true, reinterpret_cast<platform::Form* const*>(&Form5)},
                        {false, true, reinterpret_cast<platform::Form* const*>(&form9)},
                        {false, false, reinterpret_cast<platform::Form* const*>(&form0)}};
  for (const Caso& c : casos) {
    for (platform::Form* f : std::initializer_list<platform::Form*>{form0, form9, Form5}) f->Hide();
    enlace::DesdeAsistente = c.asistente;
    enlace::AnimacionActiva = c.animacion;
    // The world shell hands over at once when shown: keep it still here.
    form9->OnShow = nullptr;
    Form1->Show();
    salida::VolverAtras(*Form1);
    EXPECT_FALSE(Form1->Visible());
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
  Form1->Show();
  enlace::DisplayModeChanged = true;
  Contestar(false);
  Form1->Close();
  EXPECT_TRUE(respuesta->Respondida());
  EXPECT_TRUE(Form1->Visible());
  EXPECT_FALSE(platform::Application::Terminated());
  EXPECT_EQ(screen->Restores, 0);
  EXPECT_FALSE(enlace::LiberacionPedida());
  EXPECT_FALSE(enlace::FaltanFicheros);
}

TEST_F(VentanasTest, YesInASectionRestoresOnlyASwitchedDisplay) {
  for (bool cambiada : {false, true}) {
    NuevaEjecucion();
    screen->Restores = 0;
    enlace::ResetLiberacion();
    enlace::AnimacionActiva = false;
    enlace::DisplayModeChanged = cambiada;
    FormCon->Show();
    Contestar(true);
    FormCon->Close();
    EXPECT_TRUE(respuesta->Respondida());
    EXPECT_TRUE(platform::Application::Terminated());
    EXPECT_FALSE(FormCon->Visible());
    EXPECT_TRUE(form0->Visible());
    EXPECT_EQ(screen->Restores, cambiada ? 1 : 0);
    EXPECT_TRUE(enlace::LiberacionPedida());
    EXPECT_FALSE(enlace::FaltanFicheros);
  }
}

TEST_F(VentanasTest, EntryScreensAskWithAMessageBox) {
  form0->Show();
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
  EXPECT_TRUE(enlace::FaltanFicheros);  // the program is ending
  EXPECT_TRUE(enlace::LiberacionPedida());
}

TEST_F(VentanasTest, YesInTheWorldLeavesItAndKeepsTheTables) {
  enlace::AnimacionActiva = true;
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
  EXPECT_FALSE(enlace::AnimacionActiva);
  EXPECT_TRUE(form0->Visible());
  EXPECT_EQ(screen->Restores, 0);
  EXPECT_FALSE(enlace::LiberacionPedida());
}

TEST_F(VentanasTest, SectionsThatDoNotQuitGoBack) {
  enlace::DesdeAsistente = true;
  FIniPro->Show();
  FIniPro->Close();
  EXPECT_FALSE(FIniPro->Visible());
  EXPECT_TRUE(Form5->Visible());
  EXPECT_TRUE(dialogs->Messages.empty());
  EXPECT_FALSE(platform::Application::Terminated());
}

}  // namespace
