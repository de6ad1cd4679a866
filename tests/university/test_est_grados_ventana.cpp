// The university statistics window on the sample data, opened from the
// degrees window.
#include <memory>

#include "platform/richedit.h"
#include "platform/shell.h"
#include "university/est_grados.h"
#include "ventana_grados.h"

namespace grados_test {
namespace {

class VentanaEstadistica : public VentanaGrados {
 protected:
  void SetUp() override {
    Application::CreateForm(FormEstGra);
    Form1->Show();
    Form1->ButEstadisticasClick(nullptr);
  }
  void TearDown() override {
    FormEstGra->Hide();
    Form1->Hide();
    delete FormEstGra;
    FormEstGra = nullptr;
  }
  static platform::TColor Pixel(int x, int y) { return FormEstGra->chart1->Canvas().Pixel(x, y); }
};

constexpr platform::TColor kVerde = 0x008000;

// The enrolment chart's first bar is green from x 350 up to its end at 452,
// and it is there again when the window is shown again.
TEST_F(VentanaEstadistica, ChartIsDrawnAndDrawnAgainWhenShownAgain) {
  ASSERT_TRUE(FormEstGra->Visible());
  FormEstGra->ButtonMatriculaClick(nullptr);
  EXPECT_TRUE(FormEstGra->ButtonMas1->Visible());
  EXPECT_FALSE(FormEstGra->ButtonMas21->Visible());
  EXPECT_EQ(Pixel(400, 55), kVerde);
  EXPECT_NE(Pixel(460, 55), kVerde);
  Application::ProcessMessages();
  EXPECT_FALSE(testsupport::SaveScreenshot(FormEstGra->Handle(), "estadistica_matricula").empty());

  FormEstGra->ButtonRetroEstaClick(nullptr);
  EXPECT_TRUE(Form1->Visible());
  EXPECT_FALSE(FormEstGra->ButtonMas1->Visible());
  platform::Canvas& c = FormEstGra->chart1->Canvas();
  c.Brush.Color = platform::clWhite;
  c.FillRect(platform::Rect(0, 0, 745, 505));
  Form1->ButEstadisticasClick(nullptr);
  EXPECT_EQ(Pixel(400, 55), kVerde);
}

// The employment page: the table from "insercion", the rich text with its
// headings marked, the hint of the column under the mouse.
TEST_F(VentanaEstadistica, EmploymentPageShowsTheTableAndMarksTheHeadings) {
  FormEstGra->ButtonTrabajoClick(nullptr);
  EXPECT_TRUE(FormEstGra->Panelinser->Visible());
  EXPECT_FALSE(FormEstGra->PanelEst1->Visible());
  EXPECT_TRUE(FormEstGra->ButtonMas31->Visible());
  EXPECT_EQ(FormEstGra->reja->RowCount(), 42);
  EXPECT_EQ(FormEstGra->reja->Cells(0, 22), "81");
  EXPECT_EQ(FormEstGra->reja->Cells(2, 1), "9,74");
  const std::string texto = FormEstGra->RichSalidas->Text();
  const auto marcas = estgra::Marcas(texto, "La puntuaci\xF3n");
  ASSERT_FALSE(marcas.empty());
  EXPECT_EQ(FormEstGra->RichSalidas->ColorAt(marcas[0] + 1), 0x000080u);

  const platform::TRect celda = FormEstGra->reja->CellRect(2, 3);
  FormEstGra->rejaMouseMove(FormEstGra->reja, 0, celda.Left + 2, celda.Top + 2);
  EXPECT_EQ(FormEstGra->reja->Hint, "(1) el \xEDndice de clasificaci\xF3n");
  Application::ProcessMessages();
  EXPECT_FALSE(testsupport::SaveScreenshot(FormEstGra->Handle(), "estadistica_insercion").empty());
}

TEST_F(VentanaEstadistica, DocumentsAndTheWebLinkOpenThroughTheShell) {
  auto shell = std::make_unique<platform::RecordingShell>();
  platform::RecordingShell* grabado = shell.get();
  auto previo = platform::SetShellService(std::move(shell));
  FormEstGra->ButtonMatriculaClick(nullptr);
  FormEstGra->ButtonMas1->Click();
  FormEstGra->LabelWebClick(nullptr);
  ASSERT_EQ(grabado->Opened.size(), 2u);
  EXPECT_NE(grabado->Opened[0].find("pdf/est/PreciosMatricula.pdf"), std::string::npos);
  EXPECT_EQ(grabado->Opened[1].rfind("https://", 0), 0u);
  EXPECT_NE(grabado->Opened[1].find("/materiales/est/Universidad_Datosycifras.pdf"), std::string::npos);
  platform::SetShellService(std::move(previo));
}

}  // namespace
}  // namespace grados_test
