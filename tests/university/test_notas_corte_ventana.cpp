// The cut-off marks and weighting window on the sample data, opened from the
// degrees window.
#include <memory>

#include "platform/shell.h"
#include "support/fixture_folder.h"
#include "university/grados_unis.h"
#include "university/pasarelaFP.h"
#include "ventana_grados.h"

namespace grados_test {
namespace {

class VentanaCorte : public VentanaGrados {
 protected:
  void SetUp() override {
    Application::CreateForm(Form6);
    Form1->Show();
  }
  void TearDown() override {
    Form6->Hide();
    Form1->Hide();
    delete Form6;
    Form6 = nullptr;
  }
};

// The two buttons of the degree page open their own page of the window.
TEST_F(VentanaCorte, EachButtonOfTheDegreePageOpensItsPage) {
  Form1->BotCorteMouseUp(Form1->BotCorte, platform::TMouseButton::mbLeft, {}, 0, 0);
  EXPECT_TRUE(Form6->Visible());
  EXPECT_TRUE(Form6->PanelCorte->Visible());
  EXPECT_FALSE(Form6->PanelPonderacion->Visible());
  Form6->BotCerrar3Click(nullptr);
  EXPECT_TRUE(Form1->Visible());

  Form1->BotPondeMouseUp(Form1->BotPonde, platform::TMouseButton::mbLeft, {}, 0, 0);
  EXPECT_TRUE(Form6->PanelPonderacion->Visible());
  EXPECT_FALSE(Form6->PanelCorte->Visible());
  ASSERT_GT(Form6->ListUnis->Items.Count(), 10);
  EXPECT_EQ(Form6->ListUnis->ItemIndex(), 0);
  Form6->Botcerrar4Click(nullptr);
  EXPECT_FALSE(Form6->Visible());
  EXPECT_TRUE(Form1->Visible());
}

// A threshold, then a degree: the universities that reached it with their
// marks; a threshold no degree reaches leaves nothing of the previous list.
TEST_F(VentanaCorte, ThresholdListsDegreesAndAClickTheirUniversities) {
  Form1->BotCorteMouseUp(Form1->BotCorte, platform::TMouseButton::mbLeft, {}, 0, 0);
  Form6->Buttoncorte6Click(Form6->Buttoncorte6);
  EXPECT_EQ(Form6->LabelMasde->Caption(), Form6->Buttoncorte6->Caption());
  ASSERT_FALSE(Form6->Filas.empty());
  EXPECT_EQ(Form6->L->RowCount(), static_cast<int>(Form6->Filas.size()));
  EXPECT_EQ(Form6->L->Cells(1, 0), Form6->Filas[0].cuenta);

  Form6->L->SetRow(0);
  Form6->LClick(Form6->L);
  EXPECT_EQ(Form6->LabelCorte3->Caption(), Form6->Filas[0].nombre);
  EXPECT_EQ(Form6->listcalc->RowCount(), static_cast<int>(Form6->Filas[0].unis.size()));
  EXPECT_EQ(Form6->listcalc->Cells(0, 0), enlace::UnisNames[Form6->Filas[0].unis[0].uni].str());
  EXPECT_EQ(Form6->listcalc->Cells(1, 0), grados::TextoNota(Form6->Filas[0].unis[0].marca));
  Application::ProcessMessages();
  EXPECT_FALSE(testsupport::SaveScreenshot(Form6->Handle(), "corte_umbral_6").empty());

  Form6->ListarCortes(250);
  EXPECT_TRUE(Form6->Filas.empty());
  EXPECT_EQ(Form6->L->Cells(0, 0), "");
  EXPECT_EQ(Form6->L->RowCount(), 1);
  Form6->LClick(Form6->L);  // a click on the empty grid lists nothing
  EXPECT_EQ(Form6->listcalc->Cells(0, 0), "");
}

// A double click opens the selected document, and nothing without one.
TEST_F(VentanaCorte, DoubleClickOpensOnlyTheSelectedDocument) {
  auto shell = std::make_unique<platform::RecordingShell>();
  platform::RecordingShell* grabado = shell.get();
  auto previo = platform::SetShellService(std::move(shell));
  Form1->BotPondeMouseUp(Form1->BotPonde, platform::TMouseButton::mbLeft, {}, 0, 0);
  Form6->ListUnis->SetItemIndex(-1);
  Form6->ListUnisDblClick(Form6->ListUnis);
  EXPECT_TRUE(grabado->Opened.empty());
  Form6->ListUnis->SetItemIndex(0);
  Form6->ListUnisDblClick(Form6->ListUnis);
  ASSERT_EQ(grabado->Opened.size(), 1u);
  EXPECT_NE(grabado->Opened[0].find("/pdf/" + Form6->ListUnis->Items.Get(0)), std::string::npos);
  platform::SetShellService(std::move(previo));
}

// A document whose file name has accents is listed readably and opened by
// the name the system gave it.
TEST_F(VentanaCorte, DocumentNamesWithAccentsReadAsTheyAreWritten) {
  testsupport::FixtureFolder carpeta;
  const std::string nombre = "Universitat_Polit\xC3\xA8" "cnica.pdf";  // as the system names it
  carpeta.WriteBytes(nombre, "%PDF-1.4");
  Form6->ListarPDF(carpeta.path());
  ASSERT_EQ(Form6->ListUnis->Items.Count(), 1);
  EXPECT_EQ(Form6->ListUnis->Items.Get(0), "Universitat_Polit\xE8" "cnica.pdf");
  EXPECT_EQ(Form6->NombresPDF, std::vector<std::string>{nombre});
}

}  // namespace
}  // namespace grados_test
