// Every window as the start-up leaves it on the sample data: caption, size
// and placement, and the roll-down pair of the eight windows that have one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/inicio.h"
#include "carpeta_programa.h"
#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/liberar.h"
#include "core/services/rollo.h"
#include "core/ui/asistente.h"
#include "core/ui/aviso.h"
#include "core/ui/principal.h"
#include "core/ui/respuesta_modal.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/itinerarios.h"
#include "questionnaires/profeU.h"
#include "university/est_grados.h"
#include "university/formlomce.h"
#include "university/grados.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/estadistica.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

namespace {

class VentanasCreadasTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    enlace::ResetAll();
    platform::Application::ResetForTests();
    auto reloj = std::make_unique<platform::FakeClock>();
    reloj->Step = 1000;
    clock_ = platform::SetClockService(std::move(reloj)).release();
    auto s = std::make_unique<platform::FakeScreen>();
    s->ScreenWidth = 1024;
    s->ScreenHeight = 720;
    screen_ = platform::SetScreenService(std::move(s)).release();
    dialogs_ = new platform::ScopedScriptedDialogs();
    carpeta_ = new programa_test::CarpetaPrograma();
    inicio::Opciones o;
    o.datos.exeDir = carpeta_->exe();
    o.datos.settingsPath = carpeta_->settings();
    o.datos.argumentos = {"N"};
    o.carpetaInstancia = carpeta_->exe();
    o.bucle = false;
    inicio::Ejecutar(o);
  }
  static void TearDownTestSuite() {
    inicio::DestruirVentanas();
    delete carpeta_;
    delete dialogs_;
    platform::SetClockService(std::unique_ptr<platform::ClockService>(clock_));
    platform::SetScreenService(std::unique_ptr<platform::ScreenService>(screen_));
    platform::Application::ResetForTests();
    enlace::ResetLiberacion();
    enlace::ResetAll();
  }
  static inline platform::ClockService* clock_ = nullptr;
  static inline platform::ScreenService* screen_ = nullptr;
  static inline platform::ScopedScriptedDialogs* dialogs_ = nullptr;
  static inline programa_test::CarpetaPrograma* carpeta_ = nullptr;
};

TEST_F(VentanasCreadasTest, CaptionsAndSizes) {
  ASSERT_FALSE(enlace::FaltanFicheros);
  const std::string programa = enlace::UI[338] + "  " + enlace::NombreCentro;
  struct Caso {
    platform::Form* ventana;
    std::string caption;
  };
  const Caso casos[] = {{Form1, programa},    {Form8, programa},       {FormCon, programa},
                        {Form2, programa},    {Form3, programa},       {FIniPro, programa},
                        {Certifica, programa}, {profe, programa},      {FormCat, programa},
                        {Form5, programa},    {Estadisticas, "Estadisticas"}, {FormEstGra, "FormEstGra"}};
  for (const Caso& c : casos) {
    ASSERT_NE(c.ventana, nullptr);
    EXPECT_EQ(c.ventana->Caption(), c.caption) << c.ventana->Name;
    EXPECT_EQ(c.ventana->ClientRect(), platform::Rect(0, 0, 1024, 720)) << c.ventana->Name;
    EXPECT_FALSE(c.ventana->Visible()) << c.ventana->Name;
  }
  EXPECT_EQ(Form1->Color(), enlace::Paleta.ColorLista);
  EXPECT_EQ(Form1->labelCentro->Caption(), enlace::TrimRightSpaces(enlace::NombreCentro) + " - 2022/23");
  // Every hint of the program also goes to the degrees window's hint panel.
  platform::Application::SetHint("Grados por rama");
  EXPECT_EQ(Form1->PanelMapa->Caption(), "Grados por rama");
}

TEST_F(VentanasCreadasTest, EveryRollDownPanelRollsToItsDesignHeight) {
  struct Par {
    platform::Form* ventana;
    platform::Panel* panel;
    platform::Timer* timer;
    std::function<void(int)> rollo;
  };
  const Par pares[] = {
      {Form1, Form1->PanelSel, Form1->TimerSlide, [](int n) { Form1->panelRollo(Form1->PanelSel, n); }},
      {FIniPro, FIniPro->panelsel, FIniPro->TimerSlide, [](int n) { FIniPro->panelRollo(FIniPro->panelsel, n); }},
      {FormCat, FormCat->panelsel, FormCat->TimerSlide, [](int n) { FormCat->panelRollo(FormCat->panelsel, n); }},
      {Form8, Form8->PanelSel, Form8->TimerSlide, [](int n) { Form8->panelRollo(Form8->PanelSel, n); }},
      {FormCon, FormCon->PanelListCon, FormCon->TimerSlide,
       [](int n) { FormCon->panelRollo(FormCon->PanelListCon, n); }},
      {Flomce, Flomce->PanelEx, Flomce->TimerSlide, [](int n) { Flomce->panelRollo(Flomce->PanelEx, n); }},
      {Form2, Form2->PanelCuestio, Form2->TimerSlide, [](int n) { Form2->panelRollo(Form2->PanelCuestio, n); }},
      {Form3, Form3->PanelSelec, Form3->TimerSlide, [](int n) { Form3->panelRollo(Form3->PanelSelec, n); }},
  };
  for (const Par& p : pares) {
    const int diseno = p.panel->Height();
    p.rollo(1);
    EXPECT_TRUE(p.timer->Enabled()) << p.ventana->Name;
    EXPECT_EQ(p.timer->Interval(), 30);
    int ticks = 0;
    while (p.timer->Enabled() && ticks < 200) {
      p.timer->Tick();
      ++ticks;
    }
    EXPECT_TRUE(p.panel->Visible()) << p.ventana->Name;
    EXPECT_EQ(p.panel->Height(), (diseno + 9) / 10 * 10) << p.ventana->Name;
    p.rollo(0);
    EXPECT_FALSE(p.panel->Visible()) << p.ventana->Name;
  }
}

TEST_F(VentanasCreadasTest, FiveSectionsAskBeforeEndingAndFourGoBack) {
  // No to the notice dialog leaves each quitting section open as it was.
  for (platform::Form* f : std::initializer_list<platform::Form*>{Form1, Form8, FormCon, Form2, Form3}) {
    ASSERT_NE(f, nullptr);
    f->Show();
    testsupport::RespuestaModal no(Form4, [] { Form4->ShadowNo->Click(); });
    f->Close();
    EXPECT_TRUE(no.Respondida()) << f->Name;
    EXPECT_TRUE(f->Visible()) << f->Name;
    f->Hide();
  }
  EXPECT_FALSE(platform::Application::Terminated());
  // The others ask nothing: they go back to the entry screen.
  enlace::AnimacionActiva = false;
  enlace::DesdeAsistente = false;
  const std::size_t mensajes = (*dialogs_)->Messages.size();
  for (platform::Form* f : std::initializer_list<platform::Form*>{FIniPro, Certifica, profe, FormCat}) {
    ASSERT_NE(f, nullptr);
    form0->Hide();
    f->Show();
    f->Close();
    EXPECT_FALSE(f->Visible()) << f->Name;
    EXPECT_TRUE(form0->Visible()) << f->Name;
  }
  EXPECT_EQ((*dialogs_)->Messages.size(), mensajes);
  EXPECT_FALSE(platform::Application::Terminated());
  form0->Hide();
}

}  // namespace
