// The FP statistics window on the sample data, opened from a title of the FP
// Grado Superior window: the title chart, the family chart and the
// information panel, the wheel, the growing bar and the way back. Each view
// is rendered to PNG to be looked at.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/arranque.h"
#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/navegacion.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "support/screenshot.h"
#include "support/ventana_fixture.h"
#include "university/MapaEstrellas.h"
#include "university/grados.h"
#include "vocational/estadistica.h"
#include "vocational/estadistica_datos.h"
#include "vocational/estadistica_grafico.h"
#include "vocational/superior.h"
#include "vocational/superior_listas.h"

using namespace enlace;
using platform::Application;

namespace {

class VentanaEstadistica : public testsupport::VentanaFixture {
 protected:
  static void SetUpTestSuite() {
    ArrancaMuestra();
    Crea(Estadisticas);
    Crea(Form7);
    Crea(Form1);
    Crea(Form8);
  }
  static void TearDownTestSuite() { TerminaMuestra(); }
  void SetUp() override {
    previo_ = SetAvisoHandler([this](const std::string& m) { avisos.push_back(m); });
    Form8->Show();
  }
  void TearDown() override {
    Estadisticas->ButtonRetroEsta->Click();
    SetAvisoHandler(previo_);
  }

  // A statistics button of Form8 for title t.
  static void Abre(int t, platform::Button* boton) {
    Form8->TituloSelGS = t;
    boton->Click();
  }
  static void Termina() {
    for (int i = 0; i < 40 && Estadisticas->Timer1->Enabled(); ++i) Estadisticas->Timer1->Tick();
    EXPECT_FALSE(Estadisticas->Timer1->Enabled());
  }
  static void Mira(const std::string& nombre) {
    Retrata(Estadisticas, nombre);
  }
  static platform::TColor Pixel(int x, int y) { return Estadisticas->chart1->Canvas().Pixel(x, y); }
  // The first sports title: the line after the end line of the statistics' reading.
  static int TituloTrasElFinal() { return estadistica::EstadTitulosFPCount + 2; }

  std::vector<std::string> avisos;

 private:
  AvisoFn previo_;
};

TEST_F(VentanaEstadistica, TitleChartOpensOverTheFPWindowAndGoesBack) {
  ASSERT_GT(estadistica::EstadTitulosFPCount, 40);
  const int t = 50;
  Abre(t, Form8->ButtonEstad1);
  EXPECT_TRUE(Estadisticas->Visible());
  EXPECT_TRUE(Form8->Visible());
  EXPECT_TRUE(Estadisticas->PanelEst1->Visible());
  EXPECT_FALSE(Estadisticas->PanelEst2->Visible());
  EXPECT_EQ(Estadisticas->LabelEst1->Caption(), UI[228].str());
  EXPECT_EQ(Estadisticas->LabelEst2->Caption(), UI[325].str() + ": " + estadistica::EstadTitulosFP[t]);
  // Rows 42..56, the title on row 9, its bar growing.
  EXPECT_EQ(Estadisticas->ScrollBar1->Position(), 42);
  EXPECT_EQ(Estadisticas->ScrollBar1->Max(), estadistica::EstadTitulosFPCount - 14);
  EXPECT_EQ(Estadisticas->EstadFilaSel, 9);
  EXPECT_TRUE(Estadisticas->Timer1->Enabled());
  Termina();
  // The grown bar and its value box stand where the row's geometry says.
  const int dato = Estadisticas->EstadValores[t];
  const auto g = estadistica::Geometria(false, 9, 450, estadistica::LongitudBarra(false, dato));
  EXPECT_EQ(Pixel(g.x0 + 1, g.y + 10), 0x008000);
  EXPECT_EQ(Pixel(g.caja.Right - 3, g.y + 3), 0x00FFFF);
  EXPECT_EQ(Pixel(g.caja.Right + 3, g.y + 3), Paleta.ColorFondo);
  Mira("estadistica_1_titulos");

  Estadisticas->ButtonRetroEsta->Click();
  EXPECT_FALSE(Estadisticas->Visible());
  EXPECT_TRUE(Form8->Visible());
  EXPECT_EQ(Form8->TituloSelGS, t);
}

TEST_F(VentanaEstadistica, TitleTheChartDoesNotCountGrowsNoBarAndLeavesTheFPWindowsTitle) {
  // The sample list ends with "-!" before the sports titles.
  const int t = TituloTrasElFinal();
  ASSERT_LE(t, TitulosFPGSCount);
  Estadisticas->EstadFilaSel = 5;  // as a chart before left it
  Abre(t, Form8->ButtonEstad1);
  EXPECT_EQ(Form8->TituloSelGS, t);
  EXPECT_EQ(Estadisticas->EstadSeleccion, 0);
  EXPECT_EQ(Estadisticas->ScrollBar1->Position(), 1);
  EXPECT_EQ(Estadisticas->EstadFilaSel, 0);
  EXPECT_FALSE(Estadisticas->Timer1->Enabled());
  // The first rows: a family header (no centre teaches it) and its titles.
  EXPECT_EQ(Estadisticas->EstadEtiquetas[1].substr(0, 1), "-");
  EXPECT_EQ(Estadisticas->EstadValores[1], 0);
  const auto g = estadistica::Geometria(false, 1, 450, estadistica::LongitudBarra(false, 0));
  // A 2-pixel bar is all outline, after the gap from the label.
  EXPECT_EQ(Pixel(g.x0 - 3, g.y + 10), Paleta.ColorFondo);
  EXPECT_EQ(Pixel(g.x0 + 1, g.y + 10), 0x000000);
  EXPECT_EQ(Pixel(g.xEnd + 2, g.y + 10), 0x000000);  // the connector
  EXPECT_EQ(Pixel(g.xEnd + 2, g.y + 5), Paleta.ColorFondo);
}

TEST_F(VentanaEstadistica, FamilyChartShowsTheSelectedFamilysRow) {
  struct Caso {
    int familia;
    int primera;
    int fila;  // 0: no bar grows
  };
  const std::vector<Caso> casos = {{1, 1, 1}, {5, 1, 5}, {20, 12, 9}, {26, 12, 15}, {0, 1, 0}, {27, 1, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE("family " + std::to_string(c.familia));
    VistaEstadisticaFP = 2;
    FamiliaEstadistica = c.familia;
    navegacion::AbrirEncima(navegacion::Destino::EstadisticasFP, {}, *Form8);
    EXPECT_TRUE(Estadisticas->EstadModoFamilias);
    EXPECT_EQ(Estadisticas->ScrollBar1->Position(), c.primera);
    EXPECT_EQ(Estadisticas->ScrollBar1->Max(), 12);
    EXPECT_EQ(Estadisticas->EstadFilaSel, c.fila);
    EXPECT_EQ(Estadisticas->Timer1->Enabled(), c.fila != 0);
  }
  EXPECT_TRUE(avisos.empty());  // every sample percentage is a number

  // From a title of the FP window: its family.
  const int t = 50;
  Abre(t, Form8->ButtonEstad2);
  const int f = superior::FamiliaEstadisticaTitulo(t);
  EXPECT_EQ(FamiliaEstadistica, f);
  EXPECT_EQ(Estadisticas->LabelEst1->Caption(), UI[231].str());
  EXPECT_EQ(Estadisticas->LabelEst2->Caption(), UI[583].str() + ": " + estadistica::EstadFamilias[f].substr(1));
  Termina();
  Mira("estadistica_2_familias");
}

TEST_F(VentanaEstadistica, APercentageThatIsNotANumberIsSaidAndDrawnAsZero) {
  const std::string guardado = estadistica::EstadPorcentajes[3];
  estadistica::EstadPorcentajes[3] = "12,75 Agraria";
  VistaEstadisticaFP = 2;
  FamiliaEstadistica = 3;
  navegacion::AbrirEncima(navegacion::Destino::EstadisticasFP, {}, *Form8);
  estadistica::EstadPorcentajes[3] = guardado;
  EXPECT_EQ(avisos, (std::vector<std::string>{"problema decimales" +
                                               EnFicheroLinea(DataDir + "fami_estad.txt", 3)}));
  EXPECT_EQ(Estadisticas->EstadValores[3], 0);
  EXPECT_EQ(Estadisticas->EstadValorTexto[3], "12,75");
}

TEST_F(VentanaEstadistica, WheelScrollsTheChartOneRowPerNotch) {
  Abre(1, Form8->ButtonEstad1);
  ASSERT_EQ(Estadisticas->ScrollBar1->Position(), 1);
  bool handled = false;
  Estadisticas->FormMouseWheel(Estadisticas, 0, 120, {}, handled);
  EXPECT_EQ(Estadisticas->ScrollBar1->Position(), 1);
  Estadisticas->FormMouseWheel(Estadisticas, 0, -360, {}, handled);
  EXPECT_EQ(Estadisticas->ScrollBar1->Position(), 4);
  // The bar keeps growing over the row it was on.
  EXPECT_EQ(Estadisticas->EstadFilaSel, 1);
}

TEST_F(VentanaEstadistica, InformationPanelAfterAChartShowsBothLinksAndOpensTheirDocuments) {
  Abre(50, Form8->ButtonEstad1);
  Abre(50, Form8->ButtonEstad3);
  EXPECT_TRUE(Estadisticas->PanelEst2->Visible());
  EXPECT_FALSE(Estadisticas->PanelEst1->Visible());
  EXPECT_EQ(Estadisticas->LabelEst1->Caption(), "");
  EXPECT_EQ(Estadisticas->LabelEstadis->Caption(), UI[232].str() + " - 2020");
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           Estadisticas->LabelInfo1, Estadisticas->LabelInfo2, Estadisticas->Image1, Estadisticas->Image2})
    EXPECT_TRUE(c->Visible()) << c->Name;
  EXPECT_EQ(Estadisticas->LabelInfo1->Caption(), UI[43].str() + " - PDF");
  EXPECT_EQ(Estadisticas->Image2->Left(), Estadisticas->LabelInfo2->Left() - 25);
  EXPECT_EQ(Estadisticas->Image2->Top(), Estadisticas->LabelInfo2->Top());
  const std::vector<std::string> l1 = Estadisticas->l1->Items.Items();
  ASSERT_EQ(l1.size(), 9u);
  EXPECT_EQ(l1[1], std::string(13, ' ') + UI[233].str());
  EXPECT_EQ(l1[3], std::string(8, ' ') + UI[613].str());
  EXPECT_EQ(l1[8], std::string(12, ' ') + UI[235].str());
  const std::vector<std::string> l2 = Estadisticas->l2->Items.Items();
  ASSERT_EQ(l2.size(), 9u);
  EXPECT_EQ(l2[1], std::string(13, ' ') + UI[234].str());
  EXPECT_EQ(l2[6], std::string(8, ' ') + UI[621].str());
  Mira("estadistica_3_informacion");

  // The links open the data folder's documents; hovering marks the second.
  auto shell = std::make_unique<platform::RecordingShell>();
  platform::RecordingShell* registro = shell.get();
  auto anterior = platform::SetShellService(std::move(shell));
  Estadisticas->LabelInfo1->Click();
  Estadisticas->LabelInfo2->Click();
  ASSERT_EQ(registro->Opened.size(), 2u);
  EXPECT_NE(registro->Opened[0].find("pdf/est/SeguimientoTitulados_FP.pdf"), std::string::npos);
  EXPECT_NE(registro->Opened[1].find("pdf/est/InsercionLaboralTitulados_FP.pdf"), std::string::npos);
  platform::SetShellService(std::move(anterior));
  Estadisticas->PanelEst2MouseMove(nullptr, 0, 5, 5);
  EXPECT_EQ(Estadisticas->LabelInfo2->Font.Style, 0u);
  Estadisticas->LabelInfo2MouseMove(Estadisticas->LabelInfo1, 0, 5, 5);
  EXPECT_EQ(Estadisticas->LabelInfo2->Font.Style, platform::fsUnderline);
}

TEST_F(VentanaEstadistica, CloseBoxOnlyHidesTheWindow) {
  Abre(50, Form8->ButtonEstad1);
  Estadisticas->Close();
  EXPECT_FALSE(Estadisticas->Visible());
  EXPECT_FALSE(Estadisticas->Timer1->Enabled());
  EXPECT_TRUE(Form8->Visible());
}

}  // namespace
