// The FP Grado Superior window on the sample data: a pupil browses a family's
// titles, reads a title's pages, finds its centres on the map, searches the
// centres of a place down to a locality at one level and at all three, prints
// the report and a place listing, and goes back step by step. Each step is
// rendered to PNG to be looked at.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "core/data/arranque.h"
#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/navegacion.h"
#include "fp_localidades_ventana.h"
#include "platform/application.h"
#include "platform/codec.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "support/fixture_folder.h"
#include "support/screenshot.h"
#include "support/ventana_fixture.h"
#include "university/MapaEstrellas.h"
#include "university/grados.h"
#include "vocational/superior.h"

using namespace enlace;
using platform::Application;

namespace {

// Shares one set of forms across the whole suite, so each test must leave Form8 where SetUp can
// bring it back to the start panel; the helpers below drive the controls through their own
// handlers, as a pupil's clicks would.
class VentanaSuperior : public testsupport::VentanaFixture {
 protected:
  // Runs once before any test: the sample data is loaded first, then Form7, Form1 and Form8 are
  // created in that order, and every test reuses them.
  static void SetUpTestSuite() {
    ArrancaMuestra();
    Crea(Form7);
    Crea(Form1);
    Crea(Form8);
  }
  // Ends the sample run once, after the last test of the suite.
  static void TearDownTestSuite() { TerminaMuestra(); }
  void SetUp() override {
    // Every test starts on the start panel.
    for (int i = 0; i < 6 && !Form8->PanelFP->Visible(); ++i) Form8->BotRetrocederFPClick(nullptr);
    // The window is then opened through navigation as the Superior destination with the FP panel
    // flag set, the same entry every test begins from.
    navegacion::Entrada e;
    e.panelFP = true;
    navegacion::Abrir(navegacion::Destino::Superior, e);
  }

  // Ticks the slide timer until it turns itself off, up to 200 times, so the picture shows the
  // finished layout rather than a panel mid-slide.
  static void Mira(const std::string& nombre) {
    for (int i = 0; i < 200 && Form8->TimerSlide->Enabled(); ++i) Form8->TimerSlide->Tick();
    Retrata(Form8, nombre);
  }

  // Presses the left button 30 pixels in and 4 down from item i's rectangle, so the list's own
  // mouse-down handler picks the row.
  static void Pulsa(platform::ListBox* l, int i) {
    const platform::TRect r = l->ItemRect(i);
    l->OnMouseDown(l, platform::TMouseButton::mbLeft, 0, r.Left + 30, r.Top + 4);
  }
  // Sets the index and then fires OnClick, unlike Pulsa, which goes through the mouse handler.
  static void Elige(platform::ListBox* l, int i) {
    l->SetItemIndex(i);
    l->OnClick(l);
  }
  // A click on the map at some pixel of value v.
  static void ClicMapa(fp::MapaFP& mapa, int v) {
    // Scans columns 1 to kPuntosX and rows 1 to the map type's height, then moves to and clicks
    // the first pixel whose value is v; if no pixel has it, the test fails instead of clicking
    // elsewhere.
    for (int x = 1; x <= kPuntosX; ++x)
      for (int y = 1; y <= fp::AltoMapa(mapa.tipo()); ++y)
        if (fp::ValorMapa(mapa.tipo(), x, y) == v) {
          mapa.Mueve(x, y);
          mapa.Clic();
          return;
        }
    ADD_FAILURE() << "no pixel of value " << v;
  }
  // Reads one grid column, every row from 0, for comparison with an expected list.
  static std::vector<std::string> Columna(int col) {
    std::vector<std::string> v;
    for (int r = 0; r < Form8->reja->RowCount(); ++r) v.push_back(Form8->reja->Cells(col, r));
    return v;
  }
  // Extracts the PDF's text with pdftotext in layout mode, waiting up to a minute, and renders its
  // pages to PNG at 60 dpi in the screenshot folder under the given prefix; only the text is
  // returned.
  static std::string PdfTexto(const std::string& pdf, const std::string& png) {
    QProcess texto;
    texto.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    EXPECT_TRUE(texto.waitForFinished(60000));
    QProcess::execute("pdftoppm", {"-png", "-r", "60", QString::fromStdString(pdf),
                                   QString(RUMBORA_SCREENSHOT_DIR) + "/" + QString::fromStdString(png)});
    return texto.readAllStandardOutput().toStdString();
  }
  // The first title of family row 1 of group g.
  static void AbreTitulo(int grupo) {
    // Opens the group list, presses group g at row g - 1, then row 1, the first family after the
    // back row at row 0, and chooses the first title; the assertion stops the test when the family
    // lists none.
    Form8->MenuFP1->Click();
    Pulsa(Form8->ListPreFam, grupo - 1);
    Pulsa(Form8->ListPreFam, 1);
    ASSERT_GT(Form8->ListTitFP->Items.Count(), 0);
    Elige(Form8->ListTitFP, 0);
  }
};

// Checks only what creating the forms loads, before any test changes the window.
TEST_F(VentanaSuperior, CreationLoadsComarcasAndZonesForBothFPWindows) {
  EXPECT_GE(ComarcasCount, 42);
  // listBarcelona holds every comarca past the first 41, so 42 comarcas are needed for it to hold
  // any row.
  EXPECT_EQ(Form8->listBarcelona->Items.Count(), ComarcasCount - 41);
  EXPECT_GT(ZonasMadridCount, 0);
  int codigos4 = 0, codigos2 = 0;
  // Counts non-empty area codes in each table; both tables need at least one.
  for (int i = 1; i <= CentrosFPCount4; ++i) codigos4 += !fp::CodigoAreaCentros4[i].empty();
  for (int i = 1; i <= CentrosFPCount2; ++i) codigos2 += !fp::CodigoAreaCentros2[i].empty();
  EXPECT_GT(codigos4, 0);
  EXPECT_GT(codigos2, 0);
  for (int i = 1; i <= CentrosFPCount4; ++i) EXPECT_NE(CentrosFP4[i].At(1), 'A');
  EXPECT_EQ(Form8->LabelFP1->Caption(), UI[513].str());
}

TEST_F(VentanaSuperior, PupilBrowsesAFamilyAndReadsATitlesPages) {
  Form8->Show();
  EXPECT_TRUE(Form8->PanelFP->Visible());
  Mira("superior_1_inicio");

  Form8->MenuFP1->Click();
  // Nine groups are listed on the first page.
  EXPECT_EQ(Form8->ListPreFam->Items.Count(), 9);
  Mira("superior_2_grupos");
  // Pressing the first group turns the list from groups into families: ListaPrefamilias goes
  // false, row 0 becomes the back entry and the list is 301 pixels high.
  Pulsa(Form8->ListPreFam, 0);
  EXPECT_FALSE(Form8->ListaPrefamilias);
  EXPECT_EQ(Form8->ListPreFam->Items[0], UI[82].str());
  EXPECT_EQ(Form8->ListPreFam->Height(), 301);
  // Group 1 ends with the last family, without its mark.
  EXPECT_EQ(Form8->ListPreFam->Items[Form8->ListPreFam->Items.Count() - 1],
            FamiliasFPGS[FamiliasFPGSCount].str().substr(1));
  // Row 1 is the first family; its titles appear with a heading holding the family-titles text.
  Pulsa(Form8->ListPreFam, 1);
  EXPECT_TRUE(Form8->ListTitFP->Visible());
  EXPECT_GT(Form8->ListTitFP->Items.Count(), 0);
  EXPECT_NE(Form8->Labeltitulo->Caption().find(UI[307].str()), std::string::npos);
  Mira("superior_3_titulos");

  // The chosen title's text, trailing blanks cut, matches row 0, and the title panel replaces the
  // family list.
  Elige(Form8->ListTitFP, 0);
  const int t = Form8->TituloSelGS;
  ASSERT_GT(t, 0);
  EXPECT_EQ(TrimRightSpaces(TitulosFPGS[t]), TrimRightSpaces(Form8->ListTitFP->Items[0]));
  EXPECT_TRUE(Form8->PanelFpTit->Visible());
  EXPECT_FALSE(Form8->ListPreFam->Visible());
  // The title blinks nine times and stays shown.
  for (int i = 0; i < 9; ++i) Form8->TimerParpadeo->Tick();
  EXPECT_FALSE(Form8->TimerParpadeo->Enabled());
  EXPECT_EQ(Form8->PanelCarSel->Caption(), TrimRightSpaces(TitulosFPGS[t]));

  // Each page menu fills listSelFP, and the expected lines come from the same superior page
  // builder for title t.
  Form8->MenuFpTit2->Click();
  EXPECT_EQ(Form8->listSelFP->Items.Items(), superior::PaginaRequisitos(t));
  // The clicked menu item takes the colour 0x800080.
  EXPECT_EQ(Form8->MenuFpTit2->Font.Color, 0x800080);
  Mira("superior_4_requisitos");
  Form8->MenuFpTit3->Click();
  EXPECT_EQ(Form8->listSelFP->Items.Items(), superior::PaginaSalidas(t));
  EXPECT_EQ(Form8->ModoDibujoLista >= 6 || Form8->ModoDibujoLista == 100, true);
  Mira("superior_5_salidas");
  Form8->MenuFpTit4->Click();
  // The access page has five lines.
  EXPECT_EQ(Form8->listSelFP->Items.Count(), 5);
  Mira("superior_6_acceso");
  Form8->MenuFPTitEst->Click();
  EXPECT_TRUE(Form8->PanelEstadistica->Visible());
  // The statistics family must equal FamiliaEstadisticaTitulo for the title, the title's own value
  // or 5 when it has none.
  Form8->ButtonEstad2->Click();
  EXPECT_EQ(FamiliaEstadistica, superior::FamiliaEstadisticaTitulo(t));

  // Another title of the family, then back to the start.
  Form8->MenuFpTit6->Click();
  EXPECT_TRUE(Form8->ListTitFP->Visible());
  EXPECT_TRUE(Form8->ListPreFam->Visible());
  // Back from the title list ends on the start panel with PanelSel hidden.
  Form8->BotRetrocederFP->Click();
  EXPECT_TRUE(Form8->PanelFP->Visible());
  EXPECT_FALSE(Form8->PanelSel->Visible());
}

TEST_F(VentanaSuperior, ATitlesCentresRegionByRegionOnTheMap) {
  AbreTitulo(2);
  const int t = Form8->TituloSelGS;
  // The first title menu shows the map panel with its timer running.
  Form8->MenuFpTit1->Click();
  EXPECT_TRUE(Form8->PanelEstrellas->Visible());
  EXPECT_TRUE(Form8->TimerEstrellas->Enabled());
  // r is the lowest region marked for this title; the test needs one.
  int r = 0;
  for (int k = 1; k <= kRegiones && r == 0; ++k)
    if (RegionMarcada[k]) r = k;
  ASSERT_GT(r, 0);
  for (int i = 0; i < 3; ++i) Form8->TimerEstrellas->Tick();
  // Clicking region r fills the grid, and the expected column is the first column of
  // FilasCentrosTitulo for the same title and region, each cut to 44 characters.
  ClicMapa(*Form8->MapaRegiones, r);
  EXPECT_TRUE(Form8->reja->Visible());
  EXPECT_EQ(Form8->PanelSelTit->Caption(), UI[323].str());
  std::vector<std::string> centros;
  for (const fp::FilaCentro& f : fp::FilasCentrosTitulo(fp::Nivel::Superior, t, fp::LeeRegion(r)))
    centros.push_back(f.col0.substr(0, 44));
  EXPECT_EQ(Columna(0), centros);
  Mira("superior_7_mapa_centros");
  // A region without the title shows the empty answer.
  int sin = 0;
  for (int k = 1; k <= kRegiones && sin == 0; ++k)
    if (!RegionMarcada[k]) sin = k;
  // Only checked when some region lacks the title.
  if (sin > 0) {
    ClicMapa(*Form8->MapaRegiones, sin);
    EXPECT_EQ(Columna(0), std::vector<std::string>{UI[292].str()});
  }
  // Double-clicks open nothing here.
  Form8->reja->SetRow(0);
  // A double-click on row 0 must leave TituloSelGS unchanged.
  Form8->rejaDblClick(Form8->reja);
  EXPECT_EQ(Form8->TituloSelGS, t);

  // Back closes the map panel and stops its timer, returning to the title panel.
  Form8->BotRetrocederFP->Click();
  EXPECT_FALSE(Form8->PanelEstrellas->Visible());
  EXPECT_FALSE(Form8->TimerEstrellas->Enabled());
  EXPECT_TRUE(Form8->PanelFpTit->Visible());
}

TEST_F(VentanaSuperior, TitleReportPrintsOrAsksForRegions) {
  AbreTitulo(4);
  testsupport::FixtureFolder salida;
  const std::string pdf = salida.PathOf("informe.pdf");
  // The printer is swapped for one writing this PDF and the print dialog is answered yes in
  // advance; the previous printer is restored once the report is done.
  auto previa = platform::SetPrinter(platform::MakePdfPrinter(pdf));
  (*dialogs_)->PrintAnswers.push_back(true);
  Form8->MenuFpTit5->Click();
  // The choice panel only shows for a long report; a short one prints at once and this block is
  // skipped.
  if (Form8->PanelImp->Visible()) {
    // Too long: the pupil picks two regions, removes one, and accepts.
    EXPECT_TRUE(Form8->Eleccion.activa());
    Mira("superior_8_eleccion");
    // Clicking regions 1, 13 and 1 again lists two rows, so the repeated click adds nothing;
    // choosing row 0 then removes region 1, leaving only 13.
    ClicMapa(*Form8->MapaRegiones, 1);
    ClicMapa(*Form8->MapaRegiones, 13);
    ClicMapa(*Form8->MapaRegiones, 1);
    EXPECT_EQ(Form8->ListImp->Items.Count(), 2);
    Elige(Form8->ListImp, 0);
    EXPECT_EQ(Form8->Eleccion.regiones(), std::vector<int>{13});
    Form8->BotAceptar->Click();
  }
  platform::SetPrinter(std::move(previa));
  EXPECT_FALSE(Form8->PanelImp->Visible());
  EXPECT_FALSE(Form8->Eleccion.activa());
  // After printing, listSelFP shows the report in Courier New with ListaCount lines.
  EXPECT_EQ(Form8->listSelFP->Font.Name, "Courier New");
  EXPECT_EQ(Form8->listSelFP->Items.Count(), ListaCount);
  Mira("superior_9_informe");
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  // The requirements heading must appear in the PDF text, converted from the cp1252 UI string to
  // UTF-8, pdftotext's output, with trailing blanks cut.
  const std::string texto = PdfTexto(pdf, "superior_informe");
  EXPECT_NE(texto.find(TrimRightSpaces(platform::cp1252::ToUtf8(UI[277].str()))), std::string::npos);
}

TEST_F(VentanaSuperior, BackDuringTheRegionChoiceEndsIt) {
  AbreTitulo(4);
  // A choice left open: back ends it, so the next report covers every region.
  Form8->Eleccion.Abre();
  Form8->Eleccion.Anade(3);
  // Both panels are shown by hand to stand as the choice screen before back is pressed.
  Form8->PanelImp->Show();
  Form8->PanelEstrellas->Show();
  Form8->BotRetrocederFPClick(nullptr);
  EXPECT_FALSE(Form8->Eleccion.activa());
  EXPECT_FALSE(Form8->PanelImp->Visible());
  EXPECT_TRUE(Form8->Eleccion.regiones().empty());
}

TEST_F(VentanaSuperior, PlaceSearchDownToALocalityAndAllLevels) {
  // MenuFP2 turns place mode on and shows the region map.
  Form8->MenuFP2->Click();
  EXPECT_TRUE(enlace::ModoLugarGS);
  EXPECT_TRUE(Form8->mapa->Visible());
  Mira("superior_10_lugar_mapa");
  // Andalusia: a region of several provinces.
  ClicMapa(*Form8->MapaRegiones, 1);
  // A region of several provinces lists one row per province held in Form8->Region.
  EXPECT_TRUE(Form8->ListSelLugFP->Visible());
  EXPECT_FALSE(Form8->mapa->Visible());
  EXPECT_EQ(Form8->ListSelLugFP->Items.Count(), static_cast<int>(Form8->Region.provincias.size()));
  // Choosing a province steps down to its localities, which PasoLocalidad records.
  Elige(Form8->ListSelLugFP, 0);
  EXPECT_TRUE(Form8->PasoLocalidad);
  const int localidades = Form8->ListSelLugFP->Items.Count();
  ASSERT_GT(localidades, 0);
  Mira("superior_11_localidades");
  // The second locality is taken when there are two, so the scroll check below can run.
  const int sel = localidades >= 2 ? 1 : 0;
  Elige(Form8->ListSelLugFP, sel);
  EXPECT_TRUE(Form8->reja->Visible());
  EXPECT_TRUE(enlace::CentrosListados);
  EXPECT_EQ(Form8->PanelSelTit->Caption(), fp::TituloListadoLugar(fp::Nivel::Superior, false));
  // A later locality scrolls the grid so its top row is past 0.
  if (sel == 1) {
    EXPECT_GT(Form8->reja->TopRow(), 0);
  }
  Mira("superior_12_centros_localidad");

  // All levels: the localities again, then the centres with their levels.
  Form8->botTodaFP->OnMouseUp(Form8->botTodaFP, platform::TMouseButton::mbLeft, 0, 1, 1);
  EXPECT_TRUE(Form8->TodosNivelesGS);
  EXPECT_EQ(Form8->botTodaFP->Caption(), UI[392].str());
  Elige(Form8->ListSelLugFP, 0);
  EXPECT_EQ(Form8->PanelSelTit->Caption(), fp::TituloListadoLugar(fp::Nivel::Superior, true));
  bool gs = false;
  for (const auto& f : Form8->FilasReja) gs = gs || f.col0.rfind("GS ", 0) == 0;
  EXPECT_TRUE(gs);
  Mira("superior_13_todos_niveles");

  // The place listing to PDF: only the centre lines are bold.
  testsupport::FixtureFolder salida;
  const std::string pdf = salida.PathOf("lugar.pdf");
  // The same printer swap and yes answer as in the report test.
  auto previa = platform::SetPrinter(platform::MakePdfPrinter(pdf));
  (*dialogs_)->PrintAnswers.push_back(true);
  Form8->BotImprimir->Click();
  platform::SetPrinter(std::move(previa));
  // The first printed line is the place title, and each bold index in ImpNegritas, whose count
  // sits in slot 0, points to a line whose character at position 1 is '-'.
  EXPECT_EQ(ImpBuffer[0].str(), superior::TituloImpresionLugar(Form8->NombreLugar));
  for (int k = 1; k <= ImpNegritas[0]; ++k) EXPECT_EQ(ImpBuffer[ImpNegritas[k]].At(1), '-');
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  EXPECT_NE(PdfTexto(pdf, "superior_lugar").find("GS "), std::string::npos);

  // Back: the provinces with none selected, the region map, the start panel.
  // At the provinces no place is named and no grid is left, and the level
  // chosen stays.
  Form8->BotRetrocederFP->Click();
  EXPECT_FALSE(Form8->PasoLocalidad);
  EXPECT_EQ(Form8->ListSelLugFP->ItemIndex(), -1);
  EXPECT_EQ(Form8->ListSelLugFP->Items.Count(), static_cast<int>(Form8->Region.provincias.size()));
  EXPECT_EQ(Form8->PanelCarSel->Caption(), "");
  EXPECT_FALSE(Form8->reja->Visible());
  EXPECT_TRUE(Form8->TodosNivelesGS);
  EXPECT_EQ(Form8->botTodaFP->Caption(), UI[392].str());
  Mira("superior_13b_vuelta_provincias");
  // The second back returns to the region map and turns all levels off; the third ends place mode
  // on the start panel.
  Form8->BotRetrocederFP->Click();
  EXPECT_TRUE(Form8->mapa->Visible());
  EXPECT_FALSE(Form8->TodosNivelesGS);
  Form8->BotRetrocederFP->Click();
  EXPECT_TRUE(Form8->PanelFP->Visible());
  EXPECT_FALSE(enlace::ModoLugarGS);
  Mira("superior_14_vuelta_inicio");
}

// Hands the shared check the window, the level, the all-levels button, a way to press it, the
// caption index 392 and a screenshot callback, with localities listed and none chosen.
TEST_F(VentanaSuperior, AllLevelsOnLocalitiesWithNoneChosenListsThemAgainAtOnce) {
  Form8->MenuFP2->Click();
  ClicMapa(*Form8->MapaRegiones, 1);
  Elige(Form8->ListSelLugFP, 0);
  fp_test::RevisaTodosNivelesSinLocalidad(
      *Form8, fp::Nivel::Superior, *Form8->botTodaFP,
      [] { Form8->botTodaFP->OnMouseUp(Form8->botTodaFP, platform::TMouseButton::mbLeft, 0, 1, 1); }, 392,
      [](const std::string& n) { Mira("superior_18_" + n); });
}

TEST_F(VentanaSuperior, LocalityRowsEndAtAWholeWordAndHintTheWholeName) {
  Form8->MenuFP2->Click();
  // Aragon: Zaragoza's city lists its centres by the long key, the locality
  // and the start of the centre's name.
  ClicMapa(*Form8->MapaRegiones, 2);
  // ciudad ends as the last row starting "Zaragoza (ciudad)".
  int ciudad = -1;
  for (int i = 0; i < Form8->ListSelLugFP->Items.Count(); ++i)
    if (Form8->ListSelLugFP->Items[i].rfind("Zaragoza (ciudad)", 0) == 0) ciudad = i;
  ASSERT_GE(ciudad, 0);
  Elige(Form8->ListSelLugFP, ciudad);
  ASSERT_TRUE(Form8->PasoLocalidad);
  // The long key must be in use, and LocalidadesEnteras holds one entry per locality row.
  ASSERT_TRUE(Form8->ClaveLocalidadLarga);
  const int n = Form8->ListSelLugFP->Items.Count();
  ASSERT_EQ(static_cast<int>(Form8->LocalidadesEnteras.size()), n);
  int acortadas = 0;
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    const std::string fila = Form8->ListSelLugFP->Items[i];
    // The row is the start of some centre line of the province, and the
    // line goes on with a blank after it (or ends there).
    bool entera = false;
    for (int c = 1; c <= fp::CuentaCentros('1') && !entera; ++c) {
      const std::string linea = fp::Centros('1')->at(c).str();
      if (linea.compare(1, fila.size(), fila) != 0) continue;
      // Lines are compared from position 1, skipping their first character; the row is whole when
      // it covers the rest of the line, the line's next character is a blank, or the row ends in a
      // blank, e.g. row "Ejea" against "-Ejea de ..." has a blank at index 5.
      entera = 1 + fila.size() >= linea.size() || linea[1 + fila.size()] == ' ' || fila.back() == ' ';
    }
    EXPECT_TRUE(entera) << fila;
    const platform::TRect r = Form8->ListSelLugFP->ItemRect(i);
    // Hovering row i shows PanelMapa exactly when the row has a whole-name hint, with the hint as
    // caption and starting with the row's first 16 characters, trailing blanks cut.
    Form8->ListSelLugFP->OnMouseMove(Form8->ListSelLugFP, 0, 40, r.Top + 4);
    const std::string& hint = Form8->LocalidadesEnteras[static_cast<std::size_t>(i)];
    EXPECT_EQ(Form8->PanelMapa->Visible(), !hint.empty());
    if (hint.empty()) continue;
    ++acortadas;
    EXPECT_EQ(Form8->PanelMapa->Caption(), hint);
    EXPECT_EQ(hint.rfind(TrimRightSpaces(platform::Copy(fila, 1, 16)), 0), 0u);
  }
  // At least one row must have been shortened.
  EXPECT_GT(acortadas, 0);
  Form8->ListSelLugFP->OnMouseMove(Form8->ListSelLugFP, 0, 40, Form8->ListSelLugFP->ItemRect(0).Top + 4);
  Mira("superior_16_localidades_enteras");
  // Leaving the list hides the hint panel.
  Form8->ListSelLugFP->OnMouseLeave(Form8->ListSelLugFP);
  EXPECT_FALSE(Form8->PanelMapa->Visible());

}

TEST_F(VentanaSuperior, EveryTitleOfAPlaceListingFitsItsColumn) {
  // Every province at all levels: a title wider than the first column goes
  // on in the rows below it, which open the same title.
  platform::Canvas medida;
  medida.Font = Form8->reja->Font;
  // The room for a title is the first column's width less 22 pixels, measured with the grid's
  // font.
  const int ancho = Form8->reja->ColWidths(0) - 22;
  int siguen = 0;
  Form8->MenuFP2->Click();
  for (int region = 1; region <= kRegiones; ++region) {
    if (region == 9 || region == 13) continue;  // comarcas and zones
    ClicMapa(*Form8->MapaRegiones, region);
    const int provincias = Form8->ListSelLugFP->Items.Count();
    for (int p = 0; p < provincias; ++p) {
      SCOPED_TRACE(Form8->ListSelLugFP->Items[p]);
      Elige(Form8->ListSelLugFP, p);
      // Back to the provinces keeps all levels on, and back to the map turns it off, so the button
      // is pressed only when it is off.
      if (!Form8->TodosNivelesGS) Form8->botTodaFP->OnMouseUp(Form8->botTodaFP, platform::TMouseButton::mbLeft, 0, 1, 1);
      // A province with no localities is left at once.
      if (Form8->ListSelLugFP->Items.Count() == 0) {
        Form8->BotRetrocederFP->Click();
        continue;
      }
      Elige(Form8->ListSelLugFP, 0);
      for (std::size_t r = 0; r < Form8->FilasReja.size(); ++r) {
        const fp::FilaCentro& f = Form8->FilasReja[r];
        // Centre lines starting '-', empty rows and blank rows are skipped, so only title rows are
        // measured.
        if (f.col0.empty() || f.col0[0] == '-' || IsBlank(f.col0)) continue;
        EXPECT_LE(medida.TextWidth(TrimRightSpaces(f.col0)), ancho) << f.col0;
        // A row starting with three blanks and no "---" continues the title above it and must open
        // the same title; the first one found is scrolled into view and pictured.
        if (f.col0.rfind("   ", 0) == 0 && f.col0.find("---") == std::string::npos) {
          if (siguen++ == 0) {
            Form8->reja->SetTopRow(static_cast<int>(r) - 1);
            Mira("superior_17_titulos_en_columna");
          }
          EXPECT_EQ(f.titulo, Form8->FilasReja[r - 1].titulo);
        }
      }
      // One back per province returns to the province list, and one more per region returns to the
      // map.
      Form8->BotRetrocederFP->Click();
    }
    Form8->BotRetrocederFP->Click();
  }
  EXPECT_GT(siguen, 0);
}

TEST_F(VentanaSuperior, ATitleRowOfAPlaceListingOpensTheTitle) {
  Form8->MenuFP2->Click();
  ClicMapa(*Form8->MapaRegiones, 1);
  Elige(Form8->ListSelLugFP, 0);
  Elige(Form8->ListSelLugFP, 0);
  ASSERT_GE(Form8->FilasReja.size(), 2u);
  Form8->reja->SetRow(0);  // a centre line
  // A double-click on the centre line keeps place mode.
  Form8->rejaDblClick(Form8->reja);
  EXPECT_TRUE(enlace::ModoLugarGS);
  // Row 1 carries a title number; double-clicking it leaves place mode and opens that title's
  // panel without the map.
  const int t = Form8->FilasReja[1].titulo;
  ASSERT_GT(t, 0);
  Form8->reja->SetRow(1);
  Form8->rejaDblClick(Form8->reja);
  EXPECT_FALSE(enlace::ModoLugarGS);
  EXPECT_EQ(Form8->TituloSelGS, t);
  EXPECT_TRUE(Form8->PanelFpTit->Visible());
  EXPECT_FALSE(Form8->PanelEstrellas->Visible());
  Mira("superior_15_titulo_desde_lugar");
}

TEST_F(VentanaSuperior, ComarcasZonesAndTheRegionsWebPages) {
  // A recording shell replaces the current one so opened pages are captured, and the previous
  // shell is restored at the end.
  auto shell = std::make_unique<platform::RecordingShell>();
  platform::RecordingShell* grabado = shell.get();
  auto previo = platform::SetShellService(std::move(shell));
  Form8->MenuFP2->Click();
  // Region 9 opens the comarca map instead of the province list.
  ClicMapa(*Form8->MapaRegiones, 9);
  EXPECT_TRUE(Form8->mapac->Visible());
  EXPECT_FALSE(Form8->ListSelLugFP->Visible());
  Form8->BotInternetC->OnMouseUp(Form8->BotInternetC, platform::TMouseButton::mbLeft, 0, 1, 1);
  // Map value 37 opens listBarcelona, whose row 0 selects comarca 42.
  ClicMapa(*Form8->MapaComarcas, 37);
  EXPECT_TRUE(Form8->listBarcelona->Visible());
  Mira("superior_16_barcelona");
  Elige(Form8->listBarcelona, 0);
  EXPECT_EQ(Form8->ComarcaSel, 42);
  EXPECT_EQ(Form8->PanelCarSel->Caption(), TrimRightSpaces(ComarcasNames[42]));
  // Comarca 1 sets the group character to '4'.
  ClicMapa(*Form8->MapaComarcas, 1);
  EXPECT_EQ(Form8->LugarGrupoChar, '4');
  (*dialogs_)->PrintAnswers.push_back(false);
  Form8->BotImprimir->Click();
  EXPECT_EQ(ImpBuffer[0].str(), superior::TituloImpresionLugar(ComarcasNames[1]));
  Mira("superior_17_comarca");

  Form8->BotRetrocederFP->Click();
  // Region 13 opens the zone map; zone 1 sets group '2' and the caption Madrid.
  ClicMapa(*Form8->MapaRegiones, 13);
  EXPECT_TRUE(Form8->mapam->Visible());
  ClicMapa(*Form8->MapaZonas, 1);
  EXPECT_EQ(Form8->LugarGrupoChar, '2');
  EXPECT_EQ(Form8->PanelCarSel->Caption(), "Madrid");
  (*dialogs_)->PrintAnswers.push_back(false);
  Form8->BotImprimir->Click();
  EXPECT_EQ(ImpBuffer[0].str(), superior::TituloImpresionLugar("Madrid"));
  Mira("superior_18_zona");
  EXPECT_EQ(grabado->Opened, std::vector<std::string>{"http://" + ComunidadesWeb[9]});
  platform::SetShellService(std::move(previo));
}

}  // namespace
