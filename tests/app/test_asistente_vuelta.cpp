// The whole program on the sample data: every button of the assistant opens
// its section with the entry it needs, and every way out of that section
// (its back or finish button, or its close box where it goes back) brings
// the pupil back to the assistant, with no other window left on screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/inicio.h"
#include "carpeta_programa.h"
#include "core/data/tablas.h"
#include "core/ui/asistente.h"
#include "core/ui/asistente_pasos.h"
#include "core/ui/aviso.h"
#include "core/ui/principal.h"
#include "core/ui/respuesta_modal.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/reset.h"
#include "platform/system.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/itinerarios.h"
#include "questionnaires/profeU.h"
#include "university/MapaEstrellas.h"
#include "university/est_grados.h"
#include "university/formlomce.h"
#include "university/grados.h"
#include "university/pasarelaFP.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/estadistica.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

namespace {

class VueltaAsistenteTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::ResetRegisteredState();
    platform::Application::ResetForTests();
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
    platform::SetScreenService(std::unique_ptr<platform::ScreenService>(screen_));
    platform::Application::ResetForTests();
    platform::ResetRegisteredState();
  }
  static std::vector<platform::Form*> Todas() {
    return {form0, Form6, Estadisticas, FormEstGra, Form7, Form1,     Form8,   FormCon, Form2,
            Form5, Form3, Form4,        FIniPro,    Certifica, profe, FormCat, Flomce};
  }
  static std::vector<std::string> Visibles() {
    std::vector<std::string> v;
    for (platform::Form* f : Todas())
      if (f->Visible()) v.push_back(f->Name);
    return v;
  }
  static inline platform::ScreenService* screen_ = nullptr;
  static inline platform::ScopedScriptedDialogs* dialogs_ = nullptr;
  static inline programa_test::CarpetaPrograma* carpeta_ = nullptr;
};

TEST_F(VueltaAsistenteTest, EverySectionTheAssistantOpensComesBackToItAlone) {
  ASSERT_FALSE(enlace::FaltanFicheros);
  for (platform::Form* f : Todas()) ASSERT_NE(f, nullptr);
  struct Caso {
    const char* boton;
    platform::Form* seccion;
    const char* salida;
    std::function<bool()> entrada;  // what the section shows from the entry record
    std::function<void()> salir;
  };
  const auto cerrar = [](platform::Form* f) { return [f] { f->Close(); }; };
  const Caso casos[] = {
      {"BGarantia", FIniPro, "back", [] { return FIniPro->ListSelFp->Visible() && FIniPro->BotRetrocederFP->Visible(); },
       [] { FIniPro->BotRetrocederFP->Click(); }},
      {"BGarantia", FIniPro, "close box", [] { return enlace::ModoTitulo && !enlace::ModoLugar; }, cerrar(FIniPro)},
      {"BDejar", Certifica, "back", [] { return Certifica->ListSelFp->Visible(); },
       [] { Certifica->BotRetrocederFP->Click(); }},
      {"BDejar", Certifica, "close box", [] { return true; }, cerrar(Certifica)},
      {"BtGM", Form3, "leave", [] { return Form3->Entrada().heli && !enlace::DesdeCuestionarioGM; },
       [] { Form3->botSalir->Click(); }},
      {"BtGM", Form3, "close box", [] { return true; },
       [] {
         // The close box asks the quit question; No keeps the window, then it is left.
         Form3->Close();
         EXPECT_EQ(Visibles(), std::vector<std::string>{"Form3"});
         Form3->botSalir->Click();
       }},
      {"Biti", Form2, "finish", [] { return true; }, [] { Form2->BitAcabarLogse->Click(); }},
      {"BitiB", Form2, "finish", [] { return true; }, [] { Form2->BitAcabarLogse->Click(); }},
      {"Biti", Form2, "diagram, then finish", [] { return true; },
       [] {
         // The diagram goes back to the pathways window, which goes back here.
         Form2->BotLOMCE->Click();
         EXPECT_EQ(Visibles(), std::vector<std::string>{"Flomce"});
         Flomce->Close();
         EXPECT_EQ(Visibles(), std::vector<std::string>{"Form2"});
         Form2->BitAcabarLogse->Click();
       }},
      {"BcBachi", Form2, "finish", [] { return Form2->botCuestio->Visible(); }, [] { Form2->BitAcabarLogse->Click(); }},
      {"CatTit", FormCat, "close box", [] { return true; }, cerrar(FormCat)},
      {"CatTitB", FormCat, "back", [] { return true; },
       [] { FormCat->BotRetroceder->OnMouseUp(FormCat->BotRetroceder, platform::TMouseButton::mbLeft, 0, 5, 5); }},
      {"BotProfe", profe, "close box", [] { return true; }, cerrar(profe)},
      {"BotProfeB", profe, "close box", [] { return true; }, cerrar(profe)},
      {"BotProfe", profe, "finish", [] { return true; }, [] { profe->BotAcabar->Click(); }},
      {"BFpTitGsAsis", Form8, "back", [] { return Form8->PanelFP->Visible(); }, [] { Form8->menuFP3->Click(); }},
      {"BiCar", Form1, "back", [] { return Form1->PanelMenu->Visible(); }, [] { Form1->BotMenuRetro->Click(); }},
      {"BConsejoAsis", FormCon, "back", [] { return true; }, [] { FormCon->MenuRetroCon->Click(); }},
  };
  std::vector<std::string_view> probados;
  enlace::AnimacionActiva = false;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.boton) + ", " + c.salida);
    probados.push_back(c.boton);
    for (platform::Form* f : Todas()) f->Hide();
    // From the main menu window's door 11.
    form0->Show();
    form0->LabelAsistenteClick(form0->LabelAsistente);
    while (form0->TimerPuerta->Enabled()) form0->TimerPuerta->Tick();
    while (form0->TimerZoom->Enabled()) form0->TimerZoom->Tick();
    ASSERT_EQ(Visibles(), std::vector<std::string>{"Form5"});
    ASSERT_TRUE(enlace::DesdeAsistente);

    Form5->Componente(c.boton)->Click();
    EXPECT_EQ(Visibles(), std::vector<std::string>{c.seccion->Name});
    EXPECT_TRUE(c.entrada());
    // A question on the way is answered No: a window that asks stays.
    (*dialogs_)->Answers = {platform::mrNo};
    testsupport::RespuestaModal no(Form4, [] { Form4->ShadowNo->Click(); });
    c.salir();
    EXPECT_EQ(Visibles(), std::vector<std::string>{"Form5"});
    EXPECT_TRUE(enlace::DesdeAsistente);
  }
  // Every button that opens a section is in the table.
  for (std::string_view b : asistente::BotonesQueAbren())
    EXPECT_NE(std::find(probados.begin(), probados.end(), b), probados.end()) << b;

  // The assistant's own way back clears the flag: the sections then go back
  // to the main menu window.
  Form5->BotRetroAsis->Click();
  EXPECT_EQ(Visibles(), std::vector<std::string>{"form0"});
  EXPECT_FALSE(enlace::DesdeAsistente);
  form0->Hide();
  EXPECT_FALSE(platform::Application::Terminated());
}

}  // namespace
