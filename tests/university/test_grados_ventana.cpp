// The degrees window on the sample data: a pupil opens it, browses by branch
// and by grouping, opens a degree's universities, pages and double degrees,
// and prints its listing. Each step is rendered to PNG to be looked at.
#include <gtest/gtest.h>

#include <QCursor>
#include <QFile>
#include <QProcess>
#include <memory>

#include "../platform/drive.h"
#include "core/data/arranque.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/grado_paginas.h"
#include "core/ui/principal.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/reset.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "support/fixture_folder.h"
#include "support/grados_muestra.h"
#include "support/screenshot.h"
#include "ventana_grados.h"
#include "university/MapaEstrellas.h"
#include "university/est_grados.h"
#include "university/grados.h"
#include "university/grados_filas.h"
#include "university/grados_unis.h"
#include "university/pasarelaFP.h"

using namespace enlace;
using platform::Application;

namespace {

using grados_test::VentanaGrados;

TEST_F(VentanaGrados, SampleCatalogueIsLoaded) {
  ASSERT_NE(Form1, nullptr);
  EXPECT_GT(GradosCount, 100);
  EXPECT_EQ(Form1->ComboAgru->Items.Count(), 5);
  EXPECT_GT(Form1->ImageList1->Count(), 3);
}

TEST_F(VentanaGrados, PupilBrowsesADegreeAndReadsItsPages) {
  Form1->Show();
  Form1->botinformacionClick(nullptr);
  EXPECT_TRUE(Form1->PanelMenu->Visible());
  Mira("grados_1_menu");

  // Hovering the information entry opens its submenu; the background closes it.
  Form1->BotMenuInfo->OnMouseMove(Form1->BotMenuInfo, 0, 5, 5);
  EXPECT_TRUE(Form1->PanelMenu2->Visible());
  Mira("grados_2_submenu");
  Form1->degradeini->OnMouseMove(Form1->degradeini, 0, 5, 5);
  EXPECT_FALSE(Form1->PanelMenu2->Visible());

  Form1->BotMenuGrados->Click();
  EXPECT_TRUE(Form1->Listramas->Visible());
  EXPECT_EQ(Form1->Listramas->Items.Count(), 6);
  EXPECT_TRUE(Form1->VistaRamas);
  Mira("grados_3_ramas");

  Form1->Listramas->SetItemIndex(0);
  Form1->ListramasClick(Form1->Listramas);
  EXPECT_TRUE(Form1->listgrados->Visible());
  EXPECT_FALSE(Form1->VistaRamas);
  EXPECT_TRUE(grados::FilaCabecera[1]);
  const int d = FilaIndice[2];
  ASSERT_GT(d, 0);
  Mira("grados_4_rama_artes");

  // Resting on a degree with official titles shows them; a heading shows none.
  platform::TRect c = Form1->listgrados->CellRect(0, 1);
  Form1->listgrados->OnMouseMove(Form1->listgrados, 0, c.Left + 30, c.Top + 4);
  EXPECT_EQ(Form1->listgrados->Hint, grados::HintGrado(d));
  EXPECT_FALSE(Form1->listgrados->Hint.empty());
  c = Form1->listgrados->CellRect(0, 0);
  Form1->listgrados->OnMouseMove(Form1->listgrados, 0, c.Left + 30, c.Top + 4);
  EXPECT_TRUE(Form1->listgrados->Hint.empty());

  ClicFila(Form1->listgrados, 1);
  EXPECT_EQ(Form1->GradoSel, d);
  EXPECT_TRUE(Form1->GridNotas->Visible());
  EXPECT_TRUE(Form1->BotSal->Visible());
  EXPECT_EQ(Form1->PanelSelTit->Caption(), platform::Trim(GradosNames[d].str()));
  EXPECT_EQ(Form1->GridNotas->Cells(1, 1), "Not.");
  EXPECT_TRUE(Form7->Visible());
  Mira("grados_5_universidades");
  EXPECT_FALSE(testsupport::SaveScreenshot(Form7->Handle(), "grados_5_mapa").empty());

  Form1->BotSal->Click();
  EXPECT_TRUE(Form1->RichSalidas->Visible());
  EXPECT_FALSE(Form1->GridNotas->Visible());
  EXPECT_GT(Form1->RichSalidas->LineCount(), 5);
  // The block's first line is the page title, in maroon.
  EXPECT_EQ(Form1->RichSalidas->ColorAt(0), 0x000080);
  // Bullets are drawn in the control's colour: black like their text, not the panel's maroon.
  EXPECT_EQ(Form1->RichSalidas->Font.Color, platform::clBlack);
  Mira("grados_6_pagina");

  Form1->BotReq->Click();
  EXPECT_TRUE(Form1->ListSel->Visible());
  EXPECT_EQ(Form1->ListSel->Items.Get(0), "-     " + UI[277].str());
  Mira("grados_7_requisitos");

  // Back to the universities: the grid hides the requirements list left under it.
  Form1->BotUni->Click();
  const platform::StringGrid* g = Form1->GridNotas;
  const platform::ListBox* l = Form1->ListSel;
  EXPECT_TRUE(g->Visible());
  EXPECT_LE(g->Left(), l->Left());
  EXPECT_LE(g->Top(), l->Top());
  EXPECT_GE(g->Left() + g->Width(), l->Left() + l->Width());
  EXPECT_GE(g->Top() + g->Height(), l->Top() + l->Height());
  Mira("grados_7b_universidades_tras_requisitos");

  Form1->BotDoblesCar->OnMouseUp(Form1->BotDoblesCar, platform::TMouseButton::mbLeft, 0, 1, 1);
  EXPECT_TRUE(Form1->ModoDobles);
  Mira("grados_8_dobles");

  // Grouped by degree groups, then a degree of the tree.
  Form1->ComboAgru->SetItemIndex(1);
  Form1->ComboAgruChange(Form1->ComboAgru);
  EXPECT_TRUE(Form1->Tree->Visible());
  ASSERT_GT(Form1->Tree->Count(), 2);
  Form1->Tree->SetSelected(Form1->Tree->Node(1));
  Form1->TreeClick(Form1->Tree);
  EXPECT_EQ(Form1->GradoSel, FilaIndice[2]);
  Mira("grados_9_arbol_grupos");

  // The click gave the focus to the grid: the selected node is drawn as any
  // other; with the focus it is white on the highlight.
  platform::TreeNode* nodo = Form1->Tree->Node(1);
  platform::Canvas& lienzo = Form1->Tree->Canvas();
  for (bool foco : {false, true}) {
    lienzo.Brush.Color = platform::clHighlight;
    bool porDefecto = false;
    Form1->TreeCustomDrawItem(Form1->Tree, nodo, platform::cdsSelected | (foco ? platform::cdsFocused : 0),
                              porDefecto);
    EXPECT_TRUE(porDefecto);
    EXPECT_EQ(lienzo.Brush.Color, foco ? platform::clHighlight : Form1->Tree->Color()) << foco;
    EXPECT_EQ(lienzo.Font.Color, foco ? 0xFFFFFF : 0x800000) << foco;
  }

  // Back: the tree goes back to the branch list, the branch list leaves the browser.
  Form1->ButtonRetroN->Click();
  EXPECT_TRUE(Form1->Listramas->Visible());
  Form1->ButtonRetroN->Click();
  EXPECT_FALSE(Form1->PanelTree->Visible());
  EXPECT_TRUE(Form1->PanelMenu->Visible());
  EXPECT_FALSE(Form7->Visible());
  Mira("grados_10_vuelta_menu");
}

TEST_F(VentanaGrados, BackTwiceWithinTheRollDownLeavesNoPanelOverTheMenu) {
  Form1->Show();
  Form1->BotMenuGrados->Click();
  Form1->Listramas->SetItemIndex(0);
  Form1->ListramasClick(Form1->Listramas);
  ClicFila(Form1->listgrados, 1);
  ASSERT_TRUE(Form1->TimerSlide->Enabled());
  Form1->TimerSlide->Tick();
  Form1->TimerSlide->Tick();
  // Both presses come before the roll has ended.
  Form1->ButtonRetroN->Click();
  Form1->ButtonRetroN->Click();
  EXPECT_TRUE(Form1->PanelMenu->Visible());
  EXPECT_FALSE(Form1->PanelSel->Visible());
  EXPECT_FALSE(Form1->TimerSlide->Enabled());
  for (int i = 0; i < 60; ++i) Form1->TimerSlide->Tick();
  EXPECT_FALSE(Form1->PanelSel->Visible());
  Mira("grados_11_vuelta_en_rollo");
  Form1->Hide();
}

TEST_F(VentanaGrados, TheDegreesDoorOpensTheWindowOnItsMenu) {
  ModoAnimacion = true;
  Application::CreateForm(form0);
  ASSERT_NE(form0, nullptr);
  Form1->Hide();
  Form1->PanelMenu->Hide();  // left in another view
  form0->Show();
  form0->LabelCarreras->Click();
  form0->TimerZoom->Tick();
  EXPECT_FALSE(form0->Visible());
  EXPECT_TRUE(Form1->Visible());
  EXPECT_TRUE(Form1->PanelMenu->Visible());
  EXPECT_EQ(Form1->Entrada().origen, form0);
  Form1->Hide();
  delete form0;
  form0 = nullptr;
  ModoAnimacion = false;
}

TEST_F(VentanaGrados, HeadingsEmptyTheRightHandPanel) {
  Form1->BotMenuGrados->Click();
  Form1->Listramas->SetItemIndex(0);
  Form1->ListramasClick(Form1->Listramas);
  ClicFila(Form1->listgrados, 1);
  ASSERT_TRUE(Form1->GridNotas->Visible());

  // A heading of the tree empties the texts but leaves the universities on show.
  Form1->ComboAgru->SetItemIndex(1);
  Form1->ComboAgruChange(Form1->ComboAgru);
  Form1->Tree->SetSelected(Form1->Tree->Node(0));
  Form1->TreeClick(Form1->Tree);
  EXPECT_EQ(Form1->PanelSelTit->Caption(), "");
  EXPECT_TRUE(Form1->GridNotas->Visible());
  EXPECT_FALSE(Form7->Visible());

  // A heading row of the grid selects no degree: the title reads UI text 48.
  Form1->ButtonRetroN->Click();
  Form1->Listramas->SetItemIndex(0);
  Form1->ListramasClick(Form1->Listramas);
  ClicFila(Form1->listgrados, 0);
  EXPECT_EQ(Form1->GradoSel, 0);
  EXPECT_EQ(Form1->PanelSelTit->Caption(), platform::Trim(UI[48].str()));
  EXPECT_FALSE(Form1->GridNotas->Visible());
  EXPECT_TRUE(Form1->BotSal->Visible());
}

TEST_F(VentanaGrados, DegreeListingPrintsToPdf) {
  Form1->BotMenuGrados->Click();
  Form1->Listramas->SetItemIndex(4);
  Form1->ListramasClick(Form1->Listramas);
  ClicFila(Form1->listgrados, 0);
  const int d = Form1->GradoSel;
  ASSERT_GT(d, 0);

  testsupport::FixtureFolder salida;
  const std::string pdf = salida.PathOf("listado.pdf");
  auto previa = platform::SetPrinter(platform::MakePdfPrinter(pdf));
  (*dialogs_)->PrintAnswers.push_back(true);
  Form1->BotImprimirN->Click();
  platform::SetPrinter(std::move(previa));

  EXPECT_FALSE(ModoImprimir);
  EXPECT_EQ(ImpBuffer[0].str(), grados::TituloListado(d));
  EXPECT_EQ(ImpBuffer[2].str(), "Not.");
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  QProcess texto;
  texto.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  ASSERT_TRUE(texto.waitForFinished(60000));
  const std::string leido = texto.readAllStandardOutput().toStdString();
  EXPECT_NE(leido.find("Not."), std::string::npos);
  // A picture of the first page, to be looked at.
  QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", QString::fromStdString(pdf),
                                 QString(RUMBORA_SCREENSHOT_DIR) + "/grados_listado"});
  Mira("grados_11_tras_imprimir");
}

TEST_F(VentanaGrados, PrintModeEndsWhenTheDegreePageCannotBeRead) {
  Form1->GradoSel = 1;
  const std::string dataDir = DataDir;
  testsupport::FixtureFolder vacia;
  DataDir = vacia.path();
  const auto pedidas = (*dialogs_)->PrintRequests.size();
  EXPECT_THROW(Form1->BotImprimirNClick(nullptr), platform::EInOutError);
  DataDir = dataDir;
  EXPECT_FALSE(ModoImprimir);
  EXPECT_EQ((*dialogs_)->PrintRequests.size(), pedidas);  // nothing is printed
}

TEST_F(VentanaGrados, NoDegreeMeansNoListingAndNoPrintMode) {
  Form1->GradoSel = 0;
  const auto pedidas = (*dialogs_)->PrintRequests.size();
  Form1->BotImprimirNClick(nullptr);
  EXPECT_FALSE(ModoImprimir);
  EXPECT_EQ((*dialogs_)->PrintRequests.size(), pedidas);
}

// The listing prints what the universities, requirements and degree page
// buttons show, and leaves the window on the degree page.
TEST_F(VentanaGrados, ListingPrintsWhatThePagesShow) {
  for (const grados_test::GradoMuestra& m : grados_test::GradosDeMuestra()) {
    SCOPED_TRACE(m.caso);
    ASSERT_GT(m.grado, 0);
    const int d = m.grado;
    Form1->GradoSel = d;
    Form1->BotUniClick(nullptr);
    // The grid's rows joined back into lines: the heading, "Not.", then each
    // name with its mark column.
    std::vector<std::string> esperado = {grados::TituloListado(d)};
    for (int r = 0; r < Form1->GridNotas->RowCount(); ++r) {
      const std::string col1 = Form1->GridNotas->Cells(1, r);
      esperado.push_back(r == 1 ? col1 : Form1->GridNotas->Cells(0, r) + (col1.empty() ? "" : col1.substr(1)));
    }
    const int requisitos = static_cast<int>(esperado.size()) + 1;
    esperado.push_back("");
    Form1->BotReqClick(nullptr);
    for (const std::string& l : Items(Form1->ListSel)) esperado.push_back(l);
    esperado.push_back(std::string(13, ' ') + UI[278].str());

    (*dialogs_)->PrintAnswers.push_back(false);
    Form1->BotImprimirN->Click();
    for (const std::string& l : Form1->RichSalidas->Lines()) esperado.push_back(l);
    std::vector<std::string> impreso;
    for (int i = 0; i <= ListaCount; ++i) impreso.push_back(ImpBuffer[i].str());
    EXPECT_EQ(impreso, esperado);
    EXPECT_EQ((std::vector<int>(ImpNegritas.begin(), ImpNegritas.begin() + 5)),
              (std::vector<int>{4, 2, 0, requisitos, 0}));

    EXPECT_EQ(Form1->GradoSel, d);
    EXPECT_TRUE(Form1->RichSalidas->Visible());
    EXPECT_FALSE(Form1->GridNotas->Visible());
    EXPECT_FALSE(Form7->Visible());
    EXPECT_EQ(Form1->PanelSelTit->Caption(), platform::Trim(GradosNames[d].str()));
  }
}

TEST_F(VentanaGrados, EveryHintReachesTheHintPanel) {
  Form1->PanelMapa->Hide();
  Application::SetHint("Una pista");
  EXPECT_EQ(Form1->PanelMapa->Caption(), "Una pista");
}

// The pupil rests on a degree, goes back and opens another branch without
// moving the mouse: the new list comes up under it, and no balloon may name
// the degree that was there before.
TEST_F(VentanaGrados, NoBalloonNamesADegreeOfTheListBefore) {
  const int pausa = Application::HintPause;
  Application::HintPause = 0;
  // The pointer away from the window: only the events sent here move it.
  QCursor::setPos(QPoint(2000, 2000));
  Form1->Show();
  Form1->BotMenuGrados->Click();
  Form1->Listramas->SetItemIndex(0);
  Form1->ListramasClick(Form1->Listramas);
  QWidget* vista = Form1->listgrados->Handle()->findChild<QWidget*>("qt_scrollarea_viewport");
  ASSERT_NE(vista, nullptr);
  const platform::TRect c = Form1->listgrados->CellRect(0, 1);
  const QPoint fila(c.Left + 30, c.Top + 4);
  const std::string antes = platform::GetShortHint(grados::HintGrado(FilaIndice[2]));
  ASSERT_FALSE(antes.empty());
  drive::Move(vista, fila);
  ASSERT_TRUE(drive::WaitFor([] { return Application::ActiveHintWindow() != nullptr; }, 500));
  ASSERT_EQ(Application::ActiveHintWindow()->Caption(), antes);

  Form1->ButtonRetroN->Click();
  Form1->Listramas->SetItemIndex(4);
  Form1->ListramasClick(Form1->Listramas);
  drive::Enter(Form1->listgrados->Handle(), fila);
  QApplication::processEvents();
  if (platform::HintWindow* globo = Application::ActiveHintWindow()) {
    EXPECT_NE(globo->Caption(), antes);
  }
  Application::CancelHint();
  Application::HintPause = pausa;
  Form1->Hide();
}

TEST_F(VentanaGrados, ArtsListOpensOnlyWellFormedWebAddresses) {
  auto shell = std::make_unique<platform::RecordingShell>();
  platform::RecordingShell* grabado = shell.get();
  auto previo = platform::SetShellService(std::move(shell));
  Form1->ListSel->Items.Assign({"http://conservatorio.example.es/grado", "http://mal formado", "texto"});
  for (bool artes : {false, true}) {
    Form1->ModoArtes = artes;
    for (int i = 0; i < 3; ++i) {
      Form1->ListSel->SetItemIndex(i);
      Form1->ListSelDblClick(Form1->ListSel);
    }
  }
  Form1->ModoArtes = false;
  EXPECT_EQ(grabado->Opened, (std::vector<std::string>{"http://conservatorio.example.es/grado"}));
  platform::SetShellService(std::move(previo));
}

}  // namespace

namespace {

// The two satellites hide the degrees window while they are on screen and
// bring it back when they are closed, so the pupil is never left without one.
TEST_F(VentanaGrados, SatellitesGoBackToTheDegreesWindowWhenClosed) {
  Application::CreateForm(Form6);
  Application::CreateForm(FormEstGra);
  Form1->Show();
  Form1->BotCorteMouseUp(Form1->BotCorte, platform::TMouseButton::mbLeft, {}, 0, 0);
  EXPECT_FALSE(Form1->Visible());
  EXPECT_TRUE(Form6->Visible());
  Form6->Close();
  EXPECT_FALSE(Form6->Visible());
  EXPECT_TRUE(Form1->Visible());

  Form1->Hide();
  FormEstGra->Show();
  FormEstGra->Close();
  EXPECT_FALSE(FormEstGra->Visible());
  EXPECT_TRUE(Form1->Visible());
  Form1->Hide();
  delete Form6;
  delete FormEstGra;
  Form6 = nullptr;
  FormEstGra = nullptr;
}

}  // namespace
