// The education-system diagram on the sample data, opened from the pathways
// window: the steps with their blinking parts, the explanation panel, the
// calendar and the way back. Each test starts with a new diagram.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/data/tablas.h"
#include "platform/application.h"
#include "questionnaires/itinerarios.h"
#include "support/ventana_fixture.h"
#include "university/formlomce.h"

namespace {

using platform::Application;
using namespace lomce;

class VentanaLomce : public testsupport::VentanaFixture {
 protected:
  static void SetUpTestSuite() {
    ArrancaMuestra();
    Crea(Form2);
  }
  static void TearDownTestSuite() { TerminaMuestra(); }
  void SetUp() override {
    Application::CreateForm(Flomce);
    navegacion::Entrada e;
    e.lomce = true;
    navegacion::Abrir(navegacion::Destino::Itinerarios, e);
    Form2->BotLOMCE->Click();
    ASSERT_TRUE(Flomce->Visible());
  }
  void TearDown() override {
    Flomce->Hide();
    Form2->Hide();
    delete Flomce;
    Flomce = nullptr;
  }

  // Runs the blink timer to its end; returns its ticks.
  static int Parpadea() {
    int tics = 0;
    while (Flomce->TimerPar->Enabled() && tics < 20) {
      Flomce->TimerPar->Tick();
      ++tics;
    }
    return tics;
  }
  static void Mira(const std::string& nombre) {
    for (int i = 0; i < 100 && Flomce->TimerSlide->Enabled(); ++i) Flomce->TimerSlide->Tick();
    Retrata(Flomce, nombre);
  }
  static std::vector<std::string> Visibles() {
    std::vector<std::string> v;
    for (int paso = 0; paso <= kUltimoPaso; ++paso)
      for (const auto& n : ParpadeoPaso(paso).partes)
        if (n != "BitFleIz" && Flomce->Parte(n)->Visible() && std::find(v.begin(), v.end(), n) == v.end())
          v.push_back(n);
    return v;
  }
};

// Stepping forward brings in each step's parts after six blinks, in the
// order of the steps; the last step shows every part with its hint.
TEST_F(VentanaLomce, StepsBringInTheirPartsInOrderAndTheLastShowsThemAll) {
  EXPECT_FALSE(Flomce->BitFleIz->Enabled());
  EXPECT_TRUE(Flomce->BitFleDe->Enabled());
  EXPECT_EQ(Flomce->ListExplica->Items.Items(), TextoPaso(50, 0));
  EXPECT_TRUE(Visibles().empty());
  Mira("lomce_paso_0");

  std::vector<std::string> esperado;
  for (int paso = 1; paso <= kUltimoPaso; ++paso) {
    SCOPED_TRACE(paso);
    Flomce->BitFleDe->Click();
    EXPECT_EQ(Flomce->PasoLomce, paso);
    EXPECT_EQ(Parpadea(), kTicsParpadeo);
    if (paso < kUltimoPaso) {
      for (const auto& n : ParpadeoPaso(paso).quedan)
        if (n != "BitFleIz" && std::find(esperado.begin(), esperado.end(), n) == esperado.end())
          esperado.push_back(n);
      EXPECT_EQ(Visibles(), esperado);
    }
    EXPECT_EQ(Flomce->ListExplica->Items.Items(), TextoPaso(50 + paso, paso));
    if (paso == 3 || paso == 5 || paso == 8) Mira("lomce_paso_" + std::to_string(paso));
  }
  EXPECT_TRUE(Flomce->BitFleIz->Enabled());
  EXPECT_FALSE(Flomce->BitFleDe->Enabled());
  for (int k = 1; k <= kBotonesInfo; ++k) {
    platform::BitBtn* b = Flomce->BitInfo[static_cast<std::size_t>(k - 1)];
    EXPECT_TRUE(b->Visible()) << b->Name;
    EXPECT_EQ(b->Hint, LineaInforma(k)) << b->Name;
  }
  EXPECT_EQ(Flomce->BitRetro->Hint, "");
  for (platform::Shape* s : Flomce->Shape) EXPECT_TRUE(s->Visible()) << s->Name;
  EXPECT_TRUE(Flomce->LabelEva1->Visible());
  Mira("lomce_paso_9");

  // Going back hides nothing.
  Flomce->BitFleIz->Click();
  Parpadea();
  EXPECT_EQ(Flomce->PasoLomce, 8);
  EXPECT_TRUE(Flomce->BitInfo[0]->Visible());
  EXPECT_TRUE(Flomce->BitFleDe->Enabled());
}

// An arrow pressed while a step's parts blink first leaves them shown.
TEST_F(VentanaLomce, AnArrowDuringTheBlinkLeavesTheStepsPartsShown) {
  Flomce->BitFleDe->Click();
  Flomce->TimerPar->Tick();
  Flomce->TimerPar->Tick();
  Flomce->TimerPar->Tick();  // an odd count: the parts are shown right now
  Flomce->BitFleDe->Click();
  Flomce->TimerPar->Tick();  // the second step's parts toggle once
  Flomce->BitFleDe->Click();
  Parpadea();
  for (const auto& n : {"BitESO1", "BitESO2", "LabelMej1", "BitMej1", "BitMej2", "LabelMej2", "BitFleESO2"})
    EXPECT_TRUE(Flomce->Parte(n)->Visible()) << n;
}

// An info button rolls down its explanation; paired buttons show the same.
// Closing it shows the whole diagram with the last step's text, blinks the
// current step again, and the right arrow goes on from it.
TEST_F(VentanaLomce, AnExplanationClosesOnTheWholeDiagramAndTheStepGoesOn) {
  for (int i = 0; i < 3; ++i) {
    Flomce->BitFleDe->Click();
    Parpadea();
  }
  Flomce->Parte("BitBas1")->Click();
  Flomce->TimerSlide->Tick();
  EXPECT_TRUE(Flomce->PanelEx->Visible());
  EXPECT_TRUE(Flomce->ListBit->Visible());
  EXPECT_FALSE(Flomce->grid->Visible());
  const std::vector<std::string> acceso = Flomce->ListBit->Items.Items();
  EXPECT_EQ(acceso, Explicacion(7));
  EXPECT_FALSE(acceso.empty());
  Mira("lomce_explicacion");
  Flomce->Parte("BitBas2")->Click();
  EXPECT_EQ(Flomce->ListBit->Items.Items(), acceso);
  Flomce->Parte("BitSal1")->Click();
  const std::vector<std::string> ciencias = Flomce->ListBit->Items.Items();
  EXPECT_EQ(ciencias.front(), " " + LineaInforma(45));
  Mira("lomce_materias");
  for (const char* par : {"BitCie1", "BitIng1"}) {
    Flomce->Parte(par)->Click();
    EXPECT_EQ(Flomce->ListBit->Items.Items(), ciencias) << par;
  }

  Flomce->BotCerrar->Click();
  EXPECT_FALSE(Flomce->PanelEx->Visible());
  EXPECT_EQ(Flomce->ListExplica->Items.Items(), TextoPaso(59, 3));
  EXPECT_TRUE(Flomce->Parte("BitCie3")->Visible());
  Flomce->TimerPar->Tick();
  EXPECT_FALSE(Flomce->Parte("BitBas1")->Visible());
  EXPECT_EQ(Parpadea(), kTicsParpadeo - 1);
  EXPECT_TRUE(Flomce->Parte("BitBas1")->Visible());
  Flomce->BitFleDe->Click();
  EXPECT_EQ(Flomce->ListExplica->Items.Items(), TextoPaso(54, 4));
}

TEST_F(VentanaLomce, CalendarFillsTheGridFromTheInformationFile) {
  Flomce->BitImplanta->Click();
  Flomce->TimerSlide->Tick();
  EXPECT_TRUE(Flomce->grid->Visible());
  EXPECT_FALSE(Flomce->ListBit->Visible());
  EXPECT_EQ(Flomce->grid->RowCount(), 11);
  EXPECT_EQ(Flomce->grid->ColWidths(1), 300);
  const Calendario c = CalendarioImplantacion();
  for (int fila = 0; fila < 11; ++fila)
    for (int col = 0; col < 2; ++col)
      EXPECT_EQ(Flomce->grid->Cells(col, fila), c[static_cast<std::size_t>(fila)][static_cast<std::size_t>(col)]);
  EXPECT_FALSE(c[0][0].empty());
  Mira("lomce_calendario");
}

// In each language every line of the sample calendar shows whole: a text
// wider than its column wraps at words (none is cut), its row grows to hold
// it, and the eleven rows stay in view.
class CalendarioIdiomas : public testsupport::VentanaFixture {};

TEST_F(CalendarioIdiomas, EverySampleLineShowsWholeInTheFourLanguages) {
  const auto palabras = [](const std::string& t) {
    std::vector<std::string> v;
    std::istringstream in(t);
    for (std::string w; in >> w;) v.push_back(w);
    return v;
  };
  for (const char* idioma : {"0", "1", "2", "3"}) {
    SCOPED_TRACE(std::string("language ") + idioma);
    ArrancaMuestra({"N", idioma});
    Crea(Form2);
    Crea(Flomce);
    navegacion::Entrada e;
    e.lomce = true;
    navegacion::Abrir(navegacion::Destino::Itinerarios, e);
    Form2->BotLOMCE->Click();
    Flomce->BitImplanta->Click();
    for (int i = 0; i < 100 && Flomce->TimerSlide->Enabled(); ++i) Flomce->TimerSlide->Tick();
    Application::ProcessMessages();
    platform::StringGrid* g = Flomce->grid;
    const Calendario c = CalendarioImplantacion();
    const std::array<int, 11> altos = AltosCalendario(c, {60, 300}, Flomce->AltoLineaCalendario(),
                                                      g->DefaultRowHeight(),
                                                      [](int col) { return Flomce->MedidaCalendario(col); });
    for (int fila = 0; fila < 11; ++fila) {
      EXPECT_EQ(g->RowHeights(fila), altos[static_cast<std::size_t>(fila)]) << "row " << fila;
      for (int col = 0; col < 2; ++col) {
        const std::string& texto = c[static_cast<std::size_t>(fila)][static_cast<std::size_t>(col)];
        std::string filas;
        for (const std::string& f : FilasCelda(texto, g->ColWidths(col), Flomce->MedidaCalendario(col)))
          filas += " " + f;
        EXPECT_EQ(palabras(filas), palabras(texto)) << texto;
      }
    }
    EXPECT_EQ(g->VisibleRowCount(), 11);
    Retrata(Flomce, std::string("lomce_calendario_") + idioma);
    TerminaMuestra();
  }
}

// The back button and the close box return to the pathways window, also
// when the pupil came from the assistant (the pathways window goes back
// there itself); the next visit starts with the first step's text and goes
// on from the stored step.
TEST_F(VentanaLomce, BackAndCloseReturnToThePathwaysWindow) {
  enlace::DesdeAsistente = true;
  Flomce->BitFleDe->Click();
  Flomce->BitFleDe->Click();
  for (bool cierre : {false, true}) {
    SCOPED_TRACE(cierre);
    if (cierre)
      Flomce->Close();
    else
      Flomce->BitRetro->Click();
    EXPECT_FALSE(Flomce->Visible());
    EXPECT_TRUE(Form2->Visible());
    Form2->BotLOMCE->Click();
    EXPECT_TRUE(Flomce->Visible());
    EXPECT_FALSE(Form2->Visible());
    EXPECT_EQ(Flomce->ListExplica->Items.Items(), TextoPaso(50, 2));
    EXPECT_EQ(Flomce->PasoLomce, 2);
  }
  enlace::DesdeAsistente = false;
}

}  // namespace
