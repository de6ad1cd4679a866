// The certificates window on the sample data: a pupil picks an area, runs
// the mouse over its families, clicks one to keep its certificates, reads a
// certificate, prints the family, steps back and closes the window. Each
// step is rendered to PNG to be looked at.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <functional>
#include <memory>

#include "core/data/arranque.h"
#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/navegacion.h"
#include "core/ui/seccion_prueba.h"
#include "platform/application.h"
#include "platform/codec.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "support/fixture_folder.h"
#include "support/screenshot.h"
#include "support/ventana_fixture.h"
#include "vocational/certifiU.h"

using namespace enlace;
using platform::Application;
using navegacion::Destino;
using testsupport::SeccionPrueba;

namespace {

class VentanaCertificados : public testsupport::VentanaFixture {
 protected:
  static void SetUpTestSuite() {
    ArrancaMuestra();
    Crea(Certifica);
  }
  static void TearDownTestSuite() { TerminaMuestra(); }
  void SetUp() override {
    // The entry screens the window goes back to.
    for (auto [d, n] : {std::pair{Destino::Asistente, "Form5"}, {Destino::Mundo, "form9"}, {Destino::Menu, "form0"}})
      entradas_.push_back(std::make_unique<SeccionPrueba>(d, SeccionPrueba::Cierre::Volver, n));
    DesdeAsistente = false;
    AnimacionActiva = false;
    DetalleFijo = false;
    while (!Certifica->ListSelFp->Visible()) Certifica->BotRetrocederFPClick(nullptr);
    Certifica->Hide();
    PasoAyuda = 0;
    navegacion::Abrir(Destino::Certificados, {}, Menu());
  }
  void TearDown() override { entradas_.clear(); }

  SeccionPrueba* Asistente() { return entradas_[0].get(); }
  SeccionPrueba* Mundo() { return entradas_[1].get(); }
  SeccionPrueba* Menu() { return entradas_[2].get(); }

  static void Mira(const std::string& nombre) { Retrata(Certifica, nombre); }
  // The mouse over row `fila` (from 1) of a list, and a click there.
  static int Y(const platform::ListBox* l, int fila) { return (fila - 1) * l->ItemHeight() + 4; }
  static void Mueve(platform::ListBox* l, int fila) { l->OnMouseMove(l, 0, 20, Y(l, fila)); }
  static void Clic(platform::ListBox* l, int fila) {
    l->OnMouseUp(l, platform::TMouseButton::mbLeft, 0, 20, Y(l, fila));
  }
  static std::vector<std::string> Items(const platform::ListBox* l) {
    std::vector<std::string> v;
    for (int i = 0; i < l->Items.Count(); ++i) v.push_back(l->Items[i]);
    return v;
  }
  static std::vector<std::string> Textos(const std::vector<certificados::Fila>& filas) {
    std::vector<std::string> v;
    for (const auto& f : filas) v.push_back(f.texto);
    return v;
  }
  // The first area with at least two families.
  static int AreaConDosFamilias() {
    for (int a = 1; a <= kAreasCertificados; ++a)
      if (certificados::Familias(Certifica->Areas[static_cast<std::size_t>(a)].letras).size() >= 2) return a;
    return 0;
  }

  std::vector<std::unique_ptr<SeccionPrueba>> entradas_;
};

TEST_F(VentanaCertificados, PupilBrowsesAnAreaItsFamiliesAndACertificate) {
  Certifica->Show();
  EXPECT_EQ(Certifica->ListSelFp->Items.Count(), 9);
  EXPECT_EQ(Certifica->Caption(), UI[338] + "  " + NombreCentro);
  Mueve(Certifica->ListSelFp, 3);
  EXPECT_TRUE(Certifica->ListSelFp->Selected(2));
  Mira("certificados_areas");

  const int a = AreaConDosFamilias();
  ASSERT_GT(a, 0);
  Clic(Certifica->ListSelFp, a);
  const auto familias = certificados::Familias(Certifica->Areas[static_cast<std::size_t>(a)].letras);
  EXPECT_FALSE(Certifica->ListSelFp->Visible());
  EXPECT_TRUE(Certifica->ListTitFP->Visible());
  EXPECT_EQ(Items(Certifica->ListTitFP), Textos(familias));
  EXPECT_EQ(Certifica->ListTitFP->Height(), Certifica->ListTitFP->ItemHeight() * static_cast<int>(familias.size()) + 4);

  // The second family under the mouse: its certificates beside its row.
  Mueve(Certifica->ListTitFP, 2);
  platform::ListBox* lista = Certifica->ListFPExpli;
  EXPECT_TRUE(lista->Visible());
  EXPECT_EQ(Items(lista), Textos(certificados::CertificadosFamilia(familias[1].linea)));
  EXPECT_EQ(lista->Top(), Certifica->ListTitFP->Top() + Certifica->ListTitFP->ItemHeight());
  EXPECT_EQ(Certifica->PanelSelTit2->Top(), lista->Top() - Certifica->PanelSelTit2->Height() + 1);
  Mira("certificados_familia");

  // A click keeps them while the mouse runs over the other families...
  Clic(Certifica->ListTitFP, 2);
  EXPECT_TRUE(DetalleFijo);
  EXPECT_TRUE(Certifica->BotImprimir->Visible());
  Mueve(Certifica->ListTitFP, 1);
  EXPECT_EQ(Items(lista), Textos(certificados::CertificadosFamilia(familias[1].linea)));
  EXPECT_TRUE(Certifica->ListTitFP->Selected(1));
  // ...until the next click lets them follow it again.
  Clic(Certifica->ListTitFP, 1);
  EXPECT_FALSE(DetalleFijo);
  Mueve(Certifica->ListTitFP, 1);
  EXPECT_EQ(Items(lista), Textos(certificados::CertificadosFamilia(familias[0].linea)));

  ASSERT_GT(lista->Items.Count(), 0);
  Clic(Certifica->ListTitFP, 1);
  Clic(lista, 1);
  EXPECT_FALSE(DetalleFijo);
  const certificados::Detalle d =
      certificados::DetalleCertificado(certificados::CertificadosFamilia(familias[0].linea)[0].linea);
  EXPECT_TRUE(Certifica->PanelResul->Visible());
  EXPECT_EQ(Certifica->LabelTitulo->Caption(), d.titulo);
  EXPECT_EQ(Certifica->LabelHoras->Caption(), d.horas);
  EXPECT_EQ(Certifica->LabelDes->Caption(), d.descripcion);
  EXPECT_FALSE(d.requisitos.empty());
  EXPECT_EQ(Certifica->LabelRequisitos->Caption().substr(0, d.requisitos[0].size() + 1), d.requisitos[0] + "\n");
  Mira("certificados_certificado");
}

TEST_F(VentanaCertificados, BackLeavesTheCertificatesForTheAreasInOneStepThenTheWindow) {
  Clic(Certifica->ListSelFp, AreaConDosFamilias());
  Mueve(Certifica->ListTitFP, 1);
  Clic(Certifica->ListTitFP, 1);
  Clic(Certifica->ListFPExpli, 1);
  Certifica->BotRetrocederFP->Click();
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           Certifica->ListTitFP, Certifica->PanelSelTit1, Certifica->ListFPExpli, Certifica->PanelSelTit2,
           Certifica->PanelResul, Certifica->BotImprimir, Certifica->BotInternet})
    EXPECT_FALSE(c->Visible()) << c->Name;
  EXPECT_TRUE(Certifica->ListSelFp->Visible());
  EXPECT_TRUE(Certifica->PanelSelTit0->Visible());
  // The click on the family no longer holds the areas' hover.
  EXPECT_FALSE(DetalleFijo);
  EXPECT_TRUE(Certifica->Visible());
  Certifica->BotRetrocederFP->Click();
  EXPECT_FALSE(Certifica->Visible());
  EXPECT_TRUE(Menu()->Visible());
}

TEST_F(VentanaCertificados, TheCloseBoxStepsBackAndShowsOnlyTheEntryScreenItCameFrom) {
  struct Caso {
    const char* nombre;
    bool asistente, animacion, enFamilias;
    int entrada;  // 0 assistant, 1 world, 2 menu
  };
  const Caso casos[] = {
      {"from the assistant, at the certificates", true, true, true, 0},
      {"from the assistant, at the areas", true, false, false, 0},
      {"from the world", false, true, true, 1},
      {"from the menu", false, false, false, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (auto& e : entradas_) e->Hide();
    DesdeAsistente = c.asistente;
    AnimacionActiva = c.animacion;
    navegacion::Abrir(Destino::Certificados, {}, entradas_[static_cast<std::size_t>(c.entrada)].get());
    if (c.enFamilias) {
      Clic(Certifica->ListSelFp, 1);
      Mueve(Certifica->ListTitFP, 1);
    }
    const std::size_t mensajes = (*dialogs_)->Messages.size();
    Certifica->Close();
    EXPECT_EQ((*dialogs_)->Messages.size(), mensajes);  // no quit question
    EXPECT_FALSE(Certifica->Visible());
    for (std::size_t i = 0; i < entradas_.size(); ++i)
      EXPECT_EQ(entradas_[i]->Visible(), static_cast<int>(i) == c.entrada) << entradas_[i]->Name;
    // It opens again at the areas.
    navegacion::Abrir(Destino::Certificados, {}, Menu());
    EXPECT_TRUE(Certifica->ListSelFp->Visible());
    EXPECT_FALSE(Certifica->ListTitFP->Visible());
    Certifica->Hide();
  }
}

TEST_F(VentanaCertificados, EachShowingRunsTheHelpGirl) {
  ASSERT_EQ(Certifica->LabelAyu.size(), 7u);
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    EXPECT_TRUE(Certifica->TimerAyuda->Enabled());
    for (platform::Label* l : Certifica->LabelAyu) EXPECT_EQ(l->Caption(), "");
    for (int t = 1; t <= 14; ++t) Certifica->TimerAyuda->Tick();
    for (int s = 1; s <= 7; ++s)
      EXPECT_EQ(Certifica->LabelAyu[static_cast<std::size_t>(s - 1)]->Caption(), UI[561 + s].str());
    Certifica->TimerAyuda->Tick();
    EXPECT_FALSE(Certifica->TimerAyuda->Enabled());
    EXPECT_EQ(PasoAyuda, 0);
    Certifica->Hide();
    PasoAyuda = 0;
    Certifica->Show();
  }
}

// At each showing the headings slide into their bars: each starts just
// inside its bar's right edge as soon as the bar shows (its first letters
// read at once), moves 4 pixels a tick while the bar is on screen, and ends
// at one place of its bar: the area and family headings at one spot, the
// certificate heading at the same spot of its bar just above the list it
// heads. There each stands whole at every later step; the slide stops once
// all three are in.
TEST_F(VentanaCertificados, TheHeadingsReadWholeAndStandStillAtEveryStep) {
  struct Titular {
    const char* nombre;
    platform::Panel* barra;
    platform::Label* rotulo;
  };
  const Titular titulares[] = {{"areas", Certifica->PanelSelTit0, Certifica->LabelTit1},
                               {"families", Certifica->PanelSelTit1, Certifica->LabelTit2},
                               {"certificates", Certifica->PanelSelTit2, Certifica->LabelTit3}};
  // Where a visible heading's text starts on the window, and where it ends.
  const auto sitio = [](const Titular& t) {
    return platform::TPoint{t.barra->Left() + t.rotulo->Left(), t.barra->Top() + t.rotulo->Top()};
  };
  const auto fin = [](int i) {
    return i < 2 ? platform::TPoint{36 + certificados::kIzquierdaTitular, 66 + 6}
                 : platform::TPoint{440 + certificados::kIzquierdaTitular,
                                    Certifica->ListFPExpli->Top() - Certifica->PanelSelTit2->Height() + 1 + 6};
  };
  platform::Timer* deslizar = Certifica->TimerAyu;
  // The heading that has just come on screen slides in, step by step.
  const auto entra = [&](int i) {
    const Titular& t = titulares[i];
    SCOPED_TRACE(std::string("sliding: ") + t.nombre);
    const int ancho = t.barra->Width();
    EXPECT_LT(t.rotulo->Left(), ancho);
    EXPECT_GE(t.rotulo->Left(), ancho - certificados::kPasoTitular);
    int ticks = 0;
    while (t.rotulo->Left() > certificados::kIzquierdaTitular && ticks < 1000) {
      ASSERT_TRUE(deslizar->Enabled());
      const int antes = t.rotulo->Left();
      deslizar->Tick();
      ++ticks;
      ASSERT_EQ(t.rotulo->Left(), antes - certificados::kPasoTitular);
    }
    EXPECT_EQ(sitio(t), fin(i));
  };
  const int a = AreaConDosFamilias();
  ASSERT_GT(a, 0);
  struct Paso {
    const char* que;
    std::function<void()> haz;
    bool visibles[3];
    int entra;     // the heading that slides in at this step (-1 none)
    bool desliza;  // the slide still runs after the step
  };
  const Paso pasos[] = {
      {"shown", [] {}, {true, false, false}, 0, true},
      {"the help girl ends", [] { for (int t = 0; t < 20; ++t) Certifica->TimerAyuda->Tick(); }, {true, false, false},
       -1, true},
      {"an area chosen", [&] { Clic(Certifica->ListSelFp, a); }, {false, true, false}, 1, true},
      {"the first family under the mouse", [] { Mueve(Certifica->ListTitFP, 1); }, {false, true, true}, 2, false},
      {"the second family under the mouse", [] { Mueve(Certifica->ListTitFP, 2); }, {false, true, true}, -1, false},
      {"back to the areas", [] { Certifica->BotRetrocederFPClick(nullptr); }, {true, false, false}, -1, false},
      {"shown again", [] {
         Certifica->Hide();
         PasoAyuda = 0;
         Certifica->Show();
       }, {true, false, false}, 0, true},
  };
  platform::Canvas medida;
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.que);
    p.haz();
    if (p.entra >= 0) entra(p.entra);
    EXPECT_EQ(deslizar->Enabled(), p.desliza);
    // A few more ticks move nothing that is in.
    for (int t = 0; t < 3 && deslizar->Enabled(); ++t) deslizar->Tick();
    for (int i = 0; i < 3; ++i) {
      const Titular& t = titulares[i];
      SCOPED_TRACE(t.nombre);
      ASSERT_EQ(t.barra->Visible(), p.visibles[i]);
      if (!t.barra->Visible()) continue;
      EXPECT_EQ(sitio(t), fin(i));
      // Whole: the text fits its label, and the label its bar.
      medida.Font = t.rotulo->Font;
      EXPECT_LE(medida.TextWidth(t.rotulo->Caption()), t.rotulo->Width()) << t.rotulo->Caption();
      EXPECT_GE(t.rotulo->Left(), 0);
      EXPECT_LE(t.rotulo->Left() + t.rotulo->Width(), t.barra->Width());
      EXPECT_FALSE(t.rotulo->Caption().empty());
    }
  }
  Mira("certificados_rotulos");
}

TEST_F(VentanaCertificados, PrintsTheFamilyShownOnlyWhenThePrintDialogIsConfirmed) {
  const int a = AreaConDosFamilias();
  Clic(Certifica->ListSelFp, a);
  Mueve(Certifica->ListTitFP, 1);
  Clic(Certifica->ListTitFP, 1);
  const auto familia = certificados::Familias(Certifica->Areas[static_cast<std::size_t>(a)].letras)[0];
  const auto filas = certificados::CertificadosFamilia(familia.linea);
  ASSERT_GE(filas.size(), 2u);

  testsupport::FixtureFolder salida;
  const std::string pdf = salida.PathOf("familia.pdf");
  auto previa = platform::SetPrinter(platform::MakePdfPrinter(pdf));
  (*dialogs_)->PrintAnswers.push_back(false);
  Certifica->BotImprimir->Click();
  EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
  EXPECT_EQ(ImpBuffer[2].str(), familia.texto);
  (*dialogs_)->PrintAnswers.push_back(true);
  Certifica->BotImprimir->Click();
  platform::SetPrinter(std::move(previa));
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));

  QProcess texto;
  texto.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  texto.waitForFinished();
  const std::string t = platform::cp1252::FromUtf8(texto.readAllStandardOutput().toStdString());
  for (const auto& f : filas) EXPECT_NE(t.find(TrimRightSpaces(platform::Trim(f.texto))), std::string::npos) << f.texto;
  EXPECT_NE(t.find(familia.texto), std::string::npos);
  QProcess::execute("pdftoppm", {"-png", "-r", "60", QString::fromStdString(pdf),
                                 QString(RUMBORA_SCREENSHOT_DIR) + "/certificados_familia_pdf"});
}

TEST_F(VentanaCertificados, TheWebButtonOpensTheEmploymentServicePageOfTheSettings) {
  auto shell = std::make_unique<platform::RecordingShell>();
  platform::RecordingShell* grabado = shell.get();
  auto previo = platform::SetShellService(std::move(shell));
  Clic(Certifica->ListSelFp, 1);
  Mueve(Certifica->ListTitFP, 1);
  Clic(Certifica->ListTitFP, 1);
  ASSERT_TRUE(Certifica->BotInternet->Visible());
  Certifica->BotInternet->Click();
  const std::vector<std::string> abiertas = grabado->Opened;
  platform::SetShellService(std::move(previo));
  EXPECT_EQ(abiertas, std::vector<std::string>{"https://" + std::string(kWebEmpleoInicial)});
}

}  // namespace
