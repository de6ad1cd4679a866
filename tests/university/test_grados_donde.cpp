// The further views of the degrees window on the sample data, used as a pupil
// would: the region map and a university's degrees, the double-degree list,
// the masters page, the other studies, the title search, the artistic
// studies and the star map. Listings print to PDF and every step is rendered
// to PNG to be looked at.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <memory>

#include "core/compartido/fp_mapa.h"
#include "core/data/cadenas.h"
#include "core/data/textos.h"
#include "platform/codec.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "platform/system.h"
#include "platform/text.h"
#include "university/grados_busqueda.h"
#include "university/grados_regiones.h"
#include "university/grados_unis.h"
#include "ventana_grados.h"

using namespace enlace;
using platform::Application;

namespace {

// The fixture swaps in a RecordingShell for each test so the addresses opened can be read from
// shell_->Opened; the previous service is put back in TearDown.
class DondeEstudiar : public grados_test::VentanaGrados {
 protected:
  void SetUp() override {
    auto shell = std::make_unique<platform::RecordingShell>();
    // The raw pointer is taken before the unique_ptr is moved into the service, since the local
    // pointer is empty after the move.
    shell_ = shell.get();
    previo_ = platform::SetShellService(std::move(shell));
  }
  void TearDown() override {
    // Back to the menu, whatever the view.
    for (int i = 0; i < 4 && !Form1->PanelMenu->Visible(); ++i) Form1->BotRetrocederClick(nullptr);
    platform::SetShellService(std::move(previo_));
  }

  // A pixel of the region map inside region r.
  static platform::TPoint PixelDe(int r) {
    // The scan goes column by column, so it returns the first pixel of region r in that order. {0,
    // 0} means r has no pixel, which callers check with ASSERT_GT(p.X, 0).
    for (int x = 1; x <= kPuntosX; ++x)
      for (int y = 1; y <= kMapaRegionAlto; ++y)
        if (ComunidadMapa[x][y] == r) return {x, y};
    return {0, 0};
  }

  // Prints with the next print dialog confirmed; returns the PDF's text.
  static std::string ImprimePdf(platform::Button* boton, const std::string& nombre, std::string* titulo = nullptr) {
    testsupport::FixtureFolder salida;
    const std::string pdf = salida.PathOf(nombre + ".pdf");
    // The PDF printer is current for this one click only; the previous printer comes back before
    // the file is looked at.
    auto previa = platform::SetPrinter(platform::MakePdfPrinter(pdf));
    (*dialogs_)->PrintAnswers.push_back(true);
    boton->Click();
    // The title is read while the PDF printer is still current, because afterwards ThePrinter
    // returns the restored one.
    if (titulo) *titulo = platform::ThePrinter().Title;
    platform::SetPrinter(std::move(previa));
    // No file means the click printed nothing; the empty text then fails the callers' find checks.
    if (!QFile::exists(QString::fromStdString(pdf))) return {};
    // Renders pages 1 and 2 at 60 dpi into the screenshot folder to be looked at. Nothing checks
    // the result.
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "2", QString::fromStdString(pdf),
                                   QString(RUMBORA_SCREENSHOT_DIR) + "/" + QString::fromStdString(nombre)});
    QProcess texto;
    // -layout keeps the printed columns on their lines, and "-" sends the text to standard output,
    // read after waiting up to 60 seconds.
    texto.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    texto.waitForFinished(60000);
    return texto.readAllStandardOutput().toStdString();
  }

  static void Clic(platform::ListBox* l, int fila) {
    // The index is set before OnClick so the handler sees the chosen row, as a real click would.
    l->SetItemIndex(fila);
    l->OnClick(l);
  }

  platform::RecordingShell* shell_ = nullptr;
  std::unique_ptr<platform::ShellService> previo_;
};

TEST_F(DondeEstudiar, APupilFindsAUniversityOnTheMapAndPrintsItsDegrees) {
  Form1->Show();
  // The universities button swaps the menu for the region map.
  Form1->BotMenuUni->Click();
  EXPECT_TRUE(Form1->PanelEstrellas->Visible());
  EXPECT_FALSE(Form1->PanelMenu->Visible());

  // The sea names nothing and a click there does nothing.
  Form1->MapaRegiones->Mueve(1, 1);
  EXPECT_EQ(Form1->PanelMapa->Caption(), "");
  EXPECT_EQ(Form1->mapa->Cursor(), platform::TCursor::crDefault);
  Form1->mapa->OnClick(Form1->mapa);
  EXPECT_TRUE(Form1->PanelEstrellas->Visible());

  // Region 13 of the sample data must have a pixel on the map, or the rest of the test is
  // meaningless.
  const platform::TPoint p = PixelDe(13);
  ASSERT_GT(p.X, 0);
  Form1->MapaRegiones->Mueve(p.X, p.Y);
  EXPECT_EQ(Form1->PanelMapa->Caption(), grados::FilasRegion(13, false).empty() ? "" : Form1->PanelMapa->Caption());
  EXPECT_NE(Form1->PanelMapa->Caption(), "");
  Mira("donde_01_mapa");
  // A click inside region 13 selects it and replaces the map with that region's university list.
  Form1->mapa->OnClick(Form1->mapa);
  EXPECT_EQ(Form1->ComunidadSel, 13);
  ASSERT_TRUE(Form1->ListComunidad->Visible());
  EXPECT_FALSE(Form1->PanelEstrellas->Visible());
  const auto unis = grados::FilasRegion(13, false);
  ASSERT_GE(unis.size(), 2u);
  EXPECT_EQ(Form1->ListComunidad->Items.Get(0), unis[0].texto);
  Mira("donde_02_universidades_region");

  // Choosing the first university fills GridNotas with its degrees.
  Clic(Form1->ListComunidad, 0);
  EXPECT_EQ(Form1->UniversidadSel, unis[0].universidad);
  ASSERT_TRUE(Form1->GridNotas->Visible());
  EXPECT_GT(Form1->GridNotas->RowCount(), 3);
  // With more than 15 rows the grid opens on a heading starting with "-"; otherwise it opens
  // straight on a degree row, which starts with "<".
  EXPECT_EQ(Form1->GridNotas->Cells(0, 0).substr(0, 1), Form1->GridNotas->RowCount() > 15 ? "-" : "<");
  Mira("donde_03_grados_universidad");

  Form1->BotIntUni->OnMouseUp(Form1->BotIntUni, platform::TMouseButton::mbLeft, 0, 1, 1);
  ASSERT_EQ(shell_->Opened.size(), 1u);
  EXPECT_EQ(shell_->Opened[0], "http://www." + platform::Trim(UnisWeb[unis[0].universidad].str()));

  const int filas = Form1->GridNotas->RowCount();
  const std::string texto = ImprimePdf(Form1->BotImprimir, "donde_listado_universidad");
  EXPECT_EQ(ImpBuffer[0].str(), (UI[289].str() + ": " + unis[0].texto).substr(0, 65));
  EXPECT_EQ(ImpBuffer[1].str(), ("    " + UI[48].str() + std::string(24, ' ') + UI[296].str()).substr(0, 65));
  // Every row is printed, the grid's last row last (a long name takes more
  // than one line).
  int ultima = kMaxImp;
  while (ultima > 0 && ImpBuffer[static_cast<std::size_t>(ultima)].empty()) --ultima;
  EXPECT_GE(ultima, filas + 1);
  // The last printed line starts with the grid's last row padded or cut to 50 characters; Copy
  // counts from 1.
  EXPECT_EQ(ImpBuffer[static_cast<std::size_t>(ultima)].str().substr(0, 50),
            platform::Copy(Form1->GridNotas->Cells(0, filas - 1) + std::string(50, ' '), 1, 50));
  EXPECT_NE(texto.find(UI[296].str()), std::string::npos);

  // A double click on a degree row opens that degree in the browser.
  int filaGrado = 0;
  while (filaGrado < filas && Form1->GridNotas->Cells(0, filaGrado).rfind('<', 0) != 0) ++filaGrado;
  Form1->GridNotas->SetRow(filaGrado);
  Form1->GridNotas->OnDblClick(Form1->GridNotas);
  // FilaTitulo is 1-based, so grid row r maps to entry r + 1.
  EXPECT_EQ(Form1->GradoSel, FilaTitulo[filaGrado + 1]);
  EXPECT_TRUE(Form1->PanelTree->Visible());
  EXPECT_FALSE(Form1->PanelEstrellas->Visible());
  EXPECT_FALSE(Form1->ListComunidad->Visible());
  Mira("donde_03b_grado_desde_universidad");
  // From the degree browser this back button goes to the menu, so the next steps rebuild the
  // university view for the back-button check.
  Form1->ButtonRetroNClick(nullptr);
  EXPECT_TRUE(Form1->PanelMenu->Visible());
  Form1->BotMenuUni->Click();
  Form1->MapaRegiones->Mueve(p.X, p.Y);
  Form1->mapa->OnClick(Form1->mapa);
  Clic(Form1->ListComunidad, 0);

  // Back: the region's universities, then the map, then the menu.
  Form1->BotRetrocederClick(nullptr);
  EXPECT_TRUE(Form1->PanelEstrellas->Visible());
  EXPECT_FALSE(Form1->ListComunidad->Visible());
  Form1->BotRetrocederClick(nullptr);
  EXPECT_TRUE(Form1->PanelMenu->Visible());
  EXPECT_FALSE(Form1->PanelEstrellas->Visible());
  // Leaving through the menu clears ModoUnisRegion.
  EXPECT_FALSE(Form1->ModoUnisRegion);
}

TEST_F(DondeEstudiar, RowsThatNameNothingOpenNothing) {
  Form1->BotMenuUni->Click();
  Form1->UniversidadSel = 0;
  // The row saying a region has no university.
  Form1->ListComunidad->Items.Assign({UI[292].str()});
  // Row 0 names university 0, so the click must select nothing and show no grid.
  Form1->FilaUniversidad = {0};
  Form1->ListComunidad->Show();
  Clic(Form1->ListComunidad, 0);
  EXPECT_EQ(Form1->UniversidadSel, 0);
  EXPECT_FALSE(Form1->GridNotas->Visible());
  // Printing and going back with no university chosen must still return normally.
  Form1->BotImprimir->Click();
  Form1->BotRetrocederClick(nullptr);
  Form1->BotRetrocederClick(nullptr);

  // A branch heading of the double-degree list.
  Form1->BotMenuDobles->Click();
  // The double-degree list opens on a branch heading.
  ASSERT_EQ(Form1->ListComunidad->Items.Get(0).substr(0, 2), "- ");
  Clic(Form1->ListComunidad, 0);
  EXPECT_FALSE(Form1->listSel2->Visible());
  // Comparing the request count before and after shows that printing on a heading raises no print
  // dialog.
  const auto pedidas = (*dialogs_)->PrintRequests.size();
  Form1->BotImprimir->Click();
  EXPECT_EQ((*dialogs_)->PrintRequests.size(), pedidas);
  EXPECT_FALSE(Form1->ModoImprimirLista);
}

TEST_F(DondeEstudiar, TheDoubleDegreeListShowsAndPrintsTheDoubleDegreesOfADegree) {
  Form1->BotMenuDobles->Click();
  EXPECT_TRUE(Form1->ModoDobles);
  EXPECT_TRUE(Form1->ModoGrados);
  int fila = -1;
  for (int i = 0; i < Form1->ListComunidad->Items.Count() && fila < 0; ++i)
    if (Form1->FilaGradoDobles[static_cast<std::size_t>(i)] > 0) fila = i;
  ASSERT_GE(fila, 0);
  Mira("donde_04_lista_dobles");
  Clic(Form1->ListComunidad, fila);
  ASSERT_TRUE(Form1->listSel2->Visible());
  const int g = Form1->FilaGradoDobles[static_cast<std::size_t>(fila)];
  const auto lineas = grados::LineasDoblesDeGrado(g);
  ASSERT_FALSE(lineas.empty());
  // listSel2 may show more lines than LineasDoblesDeGrado returns, so only a lower bound is
  // checked.
  EXPECT_EQ(Form1->listSel2->LineCount() >= static_cast<int>(lineas.size()), true);
  EXPECT_FALSE(Form1->listSel2->BulletAt(0));  // the university heading
  EXPECT_TRUE(Form1->listSel2->BulletAt(1));
  Mira("donde_05_dobles_de_un_grado");

  const std::string texto = ImprimePdf(Form1->BotImprimir, "donde_listado_dobles");
  EXPECT_EQ(ImpBuffer[0].str().substr(0, UI[242].str().size()), UI[242].str());
  EXPECT_NE(texto.find(platform::Trim(lineas[0].texto)), std::string::npos);
  // The global print mode is off again once printing ends.
  EXPECT_FALSE(ModoImprimir);

  Form1->BotRetrocederClick(nullptr);
  EXPECT_TRUE(Form1->PanelMenu->Visible());
  EXPECT_FALSE(Form1->listSel2->Visible());
  EXPECT_FALSE(Form1->ModoDobles);
}

TEST_F(DondeEstudiar, TheMastersPageIsReadFormattedPrintedAndLinked) {
  Form1->BotMasterClick(nullptr);
  EXPECT_TRUE(Form1->ModoMasters);
  ASSERT_GT(Form1->RichSalidas->LineCount(), 5);
  // The page box sits 5 pixels below the LabelMaster2 link.
  EXPECT_EQ(Form1->RichSalidas->Top(), Form1->LabelMaster2->Top() + Form1->LabelMaster2->Height() + 5);
  bool vineta = false;
  // At least one line of the page must show as a bullet.
  for (int i = 0; i < Form1->RichSalidas->LineCount(); ++i) vineta = vineta || Form1->RichSalidas->BulletAt(i);
  EXPECT_TRUE(vineta);
  Mira("donde_06_masters");

  std::string titulo;
  ImprimePdf(Form1->BotImprimir, "donde_masters", &titulo);
  EXPECT_EQ(titulo, "Master");

  // The link label and the two info buttons each open one address, recorded in that order.
  Form1->LabelMaster2->OnMouseUp(Form1->LabelMaster2, platform::TMouseButton::mbLeft, 0, 1, 1);
  Form1->botinfo2->Click();
  Form1->botinfo3->Click();
  EXPECT_EQ(shell_->Opened, (std::vector<std::string>{grados::UrlRegistroTitulos(), grados::UrlWebUniversidades(),
                                                      grados::UrlWebBecas()}));
  Form1->BotRetrocederClick(nullptr);
  EXPECT_FALSE(Form1->ModoMasters);
  EXPECT_FALSE(Form1->RichSalidas->Visible());
  EXPECT_TRUE(Form1->PanelMenu->Visible());
}

// The masters page moves the page box under its link; a degree's page opened
// afterwards over the requirements list stands where the layout puts it,
// as large as that list, which no longer shows under it.
TEST_F(DondeEstudiar, ADegreePageAfterTheMastersPageTakesItsOwnPlace) {
  Form1->Show();
  Form1->BotMasterClick(nullptr);
  // The masters page must first move RichSalidas off ListSel's place; otherwise the equality
  // checked later would prove nothing.
  ASSERT_NE(Form1->RichSalidas->BoundsRect(), Form1->ListSel->BoundsRect());
  Form1->BotRetrocederClick(nullptr);
  Form1->BotMenuGrados->Click();
  Form1->Listramas->SetItemIndex(0);
  Form1->ListramasClick(Form1->Listramas);
  ClicFila(Form1->listgrados, 1);
  ASSERT_GT(Form1->GradoSel, 0);
  Form1->BotReq->Click();
  ASSERT_TRUE(Form1->ListSel->Visible());
  Form1->BotSal->Click();
  EXPECT_TRUE(Form1->RichSalidas->Visible());
  // The page takes exactly the requirements list's bounds and hides that list.
  EXPECT_EQ(Form1->RichSalidas->BoundsRect(), Form1->ListSel->BoundsRect());
  EXPECT_FALSE(Form1->ListSel->Visible());
  Mira("donde_06b_pagina_tras_masters");
  Form1->ButtonRetroNClick(nullptr);
}

TEST_F(DondeEstudiar, OtherStudiesShowTheirTextsAndOpenTheirWebPages) {
  Form1->BotMenuDepor->Click();
  // The list has one row per other study.
  ASSERT_EQ(Form1->ListComunidad->Items.Count(), OtrosCount);
  Clic(Form1->ListComunidad, 2);
  // Row 2 opens the centre finder instead of showing a text.
  EXPECT_EQ(shell_->Opened, (std::vector<std::string>{grados::UrlBuscadorCentros()}));
  // No study on show yet: nothing to print.
  EXPECT_FALSE(Form1->BotImprimir->Visible());
  int texto = -1;
  // The scan starts at row 3, past the rows that open pages, and takes the first text row that is
  // not a "-" heading. List row i names OtrosNames[i + 1].
  for (int i = 3; i < OtrosCount && texto < 0; ++i)
    if (grados::AccionFilaOtros(i, OtrosNames[i + 1].str()) == grados::AccionOtros::Texto &&
        OtrosNames[i + 1].str()[0] != '-')
      texto = i;
  ASSERT_GE(texto, 0);
  Clic(Form1->ListComunidad, texto);
  // GradoSel holds the study's 1-based number.
  EXPECT_EQ(Form1->GradoSel, texto + 1);
  EXPECT_EQ(Form1->ListSel->Items.Count(), static_cast<int>(grados::TextoOtroEstudio(texto + 1).size()));
  EXPECT_TRUE(Form1->BotImprimir->Visible());
  Mira("donde_07_otros_estudios");
  // The centre finder, the portal's pages and the headings open over the
  // study on show, which keeps its text and its print button.
  const std::string rotulo = Form1->PanelSelTit->Caption();
  const auto lineas = Items(Form1->ListSel);
  // These clicks hit the centre finder again and every row starting with three blanks, "  1" or "
  // 2". With the earlier click on row 2, the sample data must yield four opened addresses.
  Clic(Form1->ListComunidad, 2);
  for (int i = 0; i < OtrosCount; ++i)
    if (OtrosNames[i + 1].str().rfind("   ", 0) == 0 || OtrosNames[i + 1].str().rfind("  1", 0) == 0 ||
        OtrosNames[i + 1].str().rfind("  2", 0) == 0)
      Clic(Form1->ListComunidad, i);
  EXPECT_EQ(shell_->Opened.size(), 4u);
  EXPECT_TRUE(Form1->BotImprimir->Visible());
  EXPECT_EQ(Form1->PanelSelTit->Caption(), rotulo);
  EXPECT_EQ(Items(Form1->ListSel), lineas);
  // Printing takes that study, not the row last clicked.
  (*dialogs_)->PrintAnswers.push_back(false);
  Form1->BotImprimir->Click();
  EXPECT_EQ(TituloImp(ImpBuffer), UI[290] + ": " + OtrosNames[texto + 1].str());
  for (const std::string& url : shell_->Opened) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
  Form1->BotRetrocederClick(nullptr);
  EXPECT_TRUE(Form1->PanelMenu->Visible());
  EXPECT_FALSE(Form1->ListComunidad->Visible());
  EXPECT_FALSE(Form1->ModoOtrosEstudios);
}

// A title longer than a print line prints whole in the page header; the
// buffer's line 0 keeps its first 65 characters.
TEST_F(DondeEstudiar, AnOtherStudyWithALongNamePrintsItsWholeTitle) {
  Form1->BotMenuDepor->Click();
  int fila = -1;
  for (int i = 3; i < OtrosCount && fila < 0; ++i)
    if (OtrosNames[i + 1].str().find("Judo y Defensa Personal") != std::string::npos) fila = i;
  ASSERT_GE(fila, 0);
  // The title joins UI[290] and the name and must run past 65 characters for this test to mean
  // anything.
  const std::string titulo = UI[290] + ": " + OtrosNames[fila + 1].str();
  ASSERT_GT(platform::Trim(titulo).size(), 65u);
  Clic(Form1->ListComunidad, fila);
  const std::string texto = ImprimePdf(Form1->BotImprimir, "donde_listado_otro_estudio_largo");
  EXPECT_EQ(TituloImp(ImpBuffer), titulo);
  EXPECT_EQ(ImpBuffer[0].str(), titulo.substr(0, 65));
  // The header comes first on the page, and the study's name ends there.
  const std::size_t p = texto.find("Judo y Defensa");
  ASSERT_NE(p, std::string::npos);
  // The name must come out unbroken in the PDF text; the first 400 characters are printed on
  // failure.
  EXPECT_EQ(texto.substr(p, 23), "Judo y Defensa Personal") << texto.substr(0, 400);
  Form1->BotRetrocederClick(nullptr);
}

TEST_F(DondeEstudiar, TheTitleSearchRunsOnEnterAndFillsTheDegreeGrid) {
  Form1->BotMenuGrados->Click();
  Form1->EditBusTit->SetText("MEDICINA");
  // OnKeyDown takes the key by reference, hence the variable. 65 is an ordinary letter key and
  // runs nothing; 13, Enter, runs the search.
  int tecla = 65;
  Form1->EditBusTit->OnKeyDown(Form1->EditBusTit, tecla, 0);
  EXPECT_FALSE(Form1->listgrados->Visible());
  tecla = 13;
  Form1->EditBusTit->OnKeyDown(Form1->EditBusTit, tecla, 0);
  ASSERT_TRUE(Form1->listgrados->Visible());
  const auto filas = grados::BuscaTitulo("medicina");
  // The grid holds one row per search row in the same order, so cell row 1 is search row 1. The
  // upper-case query finds what "medicina" finds.
  EXPECT_EQ(Form1->listgrados->RowCount(), static_cast<int>(filas.size()));
  EXPECT_EQ(Form1->listgrados->Cells(0, 1), filas[1].texto);
  Mira("donde_08_busqueda");
  Form1->ButtonRetroNClick(nullptr);
}

TEST_F(DondeEstudiar, PlasticArtsSchoolsByRegionAndBySpecialityPrintToPdf) {
  Form1->BotArtesPlasClick(nullptr);
  ASSERT_TRUE(Form1->ModoArtesPlasticas);
  EXPECT_GT(Form1->ListSel->Items.Count(), 3);
  Mira("donde_09_artes_intro");
  Form1->BotArtesEsp->Click();
  // Exactly 17 rows; the first is clicked below.
  ASSERT_EQ(Form1->ListComunidad->Items.Count(), 17);
  Clic(Form1->ListComunidad, 0);
  EXPECT_EQ(Form1->ListSel->Items.Get(0).substr(0, 2), "- ");
  Mira("donde_10_artes_especialidad");
  Form1->BotArtesLug->Click();
  EXPECT_TRUE(Form1->PanelEstrellas->Visible());
  // mapaClick(1) picks region 1 directly, without going through the mouse.
  Form1->mapaClick(1);
  EXPECT_EQ(Form1->PanelSelTit->Caption(), grados::NombreRegion(1));
  EXPECT_EQ(Form1->ListSel->Items.Get(0).substr(0, 3), "-  ");
  Mira("donde_11_artes_region");

  const std::string texto = ImprimePdf(Form1->BotImprimirN, "donde_listado_artes_plasticas");
  // Every region with schools, under its heading, on paper and on screen.
  const auto items = Items(Form1->ListSel);
  // Regions 1 and 13 must appear in the PDF text, compared as UTF-8 after converting from cp1252,
  // and in the list under a "- " heading.
  for (int r : {1, 13}) {
    SCOPED_TRACE(r);
    EXPECT_NE(texto.find(platform::cp1252::ToUtf8(grados::NombreRegion(r))), std::string::npos);
    EXPECT_NE(std::find(items.begin(), items.end(), "- " + grados::NombreRegion(r)), items.end());
  }
  Form1->BotRetrocederClick(nullptr);
  EXPECT_FALSE(Form1->ModoArtes);
  EXPECT_FALSE(Form1->PanelEstrellas->Visible());
  EXPECT_TRUE(Form1->PanelMenu->Visible());
}

TEST_F(DondeEstudiar, MusicAndDramaPlacesOpenOnlyWellFormedAddresses) {
  // Pointers to members run the same steps for music, dance and drama.
  for (auto entra : {&TForm1::BotMusicaClick, &TForm1::BotDanzaClick, &TForm1::BotDramaticoClick}) {
    // Clearing per kind keeps each count to that kind's addresses.
    shell_->Opened.clear();
    (Form1->*entra)(nullptr);
    Form1->BotArtesLug->Click();
    const auto& items = Form1->ListSel->Items;
    ASSERT_GT(items.Count(), 2);
    int direcciones = 0;
    for (int i = 0; i < items.Count(); ++i) {
      Form1->ListSel->SetItemIndex(i);
      // Every row is double-clicked, and the rows beginning with "http" after trimming are
      // counted.
      Form1->ListSelDblClick(Form1->ListSel);
      if (platform::Trim(items.Get(i)).rfind("http", 0) == 0) ++direcciones;
    }
    EXPECT_GT(direcciones, 0);
    // Not every such row need open anything, but each address that does open must give a non-empty
    // DireccionWeb.
    EXPECT_LE(static_cast<int>(shell_->Opened.size()), direcciones);
    for (const std::string& url : shell_->Opened) EXPECT_FALSE(grados::DireccionWeb(url).empty()) << url;
    Form1->BotRetrocederClick(nullptr);
  }
  Form1->BotMusicaClick(nullptr);
  Form1->BotArtesLug->Click();
  Mira("donde_12_musica_lugares");
  const std::string texto = ImprimePdf(Form1->BotImprimirN, "donde_listado_musica");
  EXPECT_NE(texto.find(UI[530].str().substr(0, 10)), std::string::npos);
}

// Wherever the degrees window stands (at the screen origin when the world or
// the assistant opened it, centred otherwise), the star map leaves every
// button of the result panel free and stays on the screen.
// On 1024 x 768 no place leaves the grid free, and the map keeps the bottom
// right corner.
TEST_F(DondeEstudiar, TheStarMapCoversNoneOfTheResultPanelsButtonsNorItsGrid) {
  // Picks the first degree whose GradoUnis[d][0] exceeds 8.
  int grado = 0;
  for (int d = 1; d <= GradosCount && grado == 0; ++d)
    if (GradoUnis[d][0] > 8) grado = d;
  ASSERT_GT(grado, 0);
  // Two screen sizes times two window positions make four runs; each restores the screen service
  // at its end.
  for (const platform::TSize pantalla : {platform::TSize{1024, 768}, platform::TSize{1280, 800}})
    for (const bool centrada : {false, true}) {
      SCOPED_TRACE(std::to_string(pantalla.cx) + (centrada ? " centred" : " at the origin"));
      auto s = std::make_unique<platform::FakeScreen>();
      s->ScreenWidth = pantalla.cx;
      s->ScreenHeight = pantalla.cy;
      auto previa = platform::SetScreenService(std::move(s));
      Form1->Show();
      // Centring assumes a 1024 x 720 window. On 1280 x 800 that gives Left 128 and Top 40; on
      // 1024 x 768 it gives Left 0 and Top 24.
      Form1->SetLeft(centrada ? (pantalla.cx - 1024) / 2 : 0);
      Form1->SetTop(centrada ? (pantalla.cy - 720) / 2 : 0);
      Form1->BotMenuGrados->Click();
      Form1->GradoSel = grado;
      Form1->BotUniClick(nullptr);
      ASSERT_TRUE(Form7->Visible());
      // The map's screen rectangle is built from its client origin and its outer size.
      const platform::TPoint m = Form7->ClientToScreen({0, 0});
      const platform::TRect mapa = platform::Bounds(m.X, m.Y, Form7->Width(), Form7->Height());
      EXPECT_GE(mapa.Left, 0);
      EXPECT_GE(mapa.Top, 0);
      EXPECT_LE(mapa.Right, pantalla.cx);
      EXPECT_LE(mapa.Bottom, pantalla.cy);
      int botones = 0;
      for (int i = 0; i < Form1->PanelSel->ControlCount(); ++i) {
        const auto* b = dynamic_cast<const platform::Button*>(Form1->PanelSel->Controls(i));
        if (!b) continue;
        ++botones;
        const platform::TPoint o = b->ClientToScreen({0, 0});
        // Two rectangles overlap when each starts before the other ends on both axes. Touching
        // edges do not count: a button spanning x 100 to 180 beside a map whose Left is 180 is
        // free.
        const bool tapado = o.X < mapa.Right && mapa.Left < o.X + b->Width() && o.Y < mapa.Bottom &&
                            mapa.Top < o.Y + b->Height();
        EXPECT_FALSE(tapado) << b->Name;
      }
      // Requiring more than five buttons keeps a panel with no buttons from passing.
      EXPECT_GT(botones, 5);
      const platform::TPoint g = Form1->GridNotas->ClientToScreen({0, 0});
      const bool tapaGrid = g.X < mapa.Right && mapa.Left < g.X + Form1->GridNotas->Width() && g.Y < mapa.Bottom &&
                            mapa.Top < g.Y + Form1->GridNotas->Height();
      // At 1024 wide only the corner is checked: Left over 512 and Top over 384.
      if (pantalla.cx == 1024) {
        EXPECT_GT(mapa.Left, pantalla.cx / 2);
        EXPECT_GT(mapa.Top, pantalla.cy / 2);
      } else {
        EXPECT_FALSE(tapaGrid);
      }
      Form7->Hide();
      Form1->ButtonRetroNClick(nullptr);
      platform::SetScreenService(std::move(previa));
    }
}

TEST_F(DondeEstudiar, TheStarMapPulsesScrollsAndListsARegionsDoubleDegrees) {
  Form1->Show();
  Form1->BotMenuGrados->Click();
  Form1->GradoSel = 0;
  for (int d = 1; d <= GradosCount && Form1->GradoSel == 0; ++d)
    if (GradoUnis[d][0] > 8) Form1->GradoSel = d;
  ASSERT_GT(Form1->GradoSel, 0);
  Form1->BotUniClick(nullptr);
  ASSERT_TRUE(Form7->Visible());
  // The pulse timer runs while the star map shows.
  EXPECT_TRUE(Form7->TimerEstrellas->Enabled());
  // Inside the screen.
  EXPECT_LE(Form7->Left() + Form7->Width(), platform::ScreenWidth());
  // The second region listed: its heading can become the top row.
  int region = 0;
  for (int r = 1, vistas = 0; r <= kRegiones && region == 0; ++r)
    if (RegionMarcada[r] && grados::FilaComunidad[r] > 0 && ++vistas == 2) region = r;
  ASSERT_GT(region, 0);

  // With no region marked the timer ticks but draws nothing.
  const auto marcadas = RegionMarcada;
  // The copy taken just before lets the marks be restored after the blank ticks.
  RegionMarcada.fill(false);
  // The pixel just right of the region's position is sampled before the ticks, to compare against
  // afterwards.
  const platform::TColor antes = Form7->MapaEstrellas->Canvas().Pixel(RegionPosX[region] + 2, RegionPosY[region]);
  for (int i = 0; i < 3; ++i) Form7->TimerEstrellas->Tick();
  EXPECT_EQ(Form7->MapaEstrellas->Canvas().Pixel(RegionPosX[region] + 2, RegionPosY[region]), antes);
  RegionMarcada = marcadas;
  for (int i = 0; i < 3; ++i) Form7->TimerEstrellas->Tick();
  EXPECT_NE(Form7->MapaEstrellas->Canvas().Pixel(RegionPosX[region] + 2, RegionPosY[region]), antes);

  platform::TPoint p = PixelDe(region);
  Form7->Mapa->Mueve(p.X, p.Y);
  // Hovering names the region; clicking then scrolls GridNotas so that region's heading row is on
  // top.
  EXPECT_EQ(Form7->PanelMapa->Caption(), grados::NombreRegion(region));
  Form7->MapaEstrellas->OnClick(Form7->MapaEstrellas);
  EXPECT_EQ(Form1->GridNotas->TopRow(), grados::FilaComunidad[region]);

  // A mouse-up on the double-degree button switches the view to double degrees.
  Form1->BotDoblesCarMouseUp(nullptr, platform::TMouseButton::mbLeft, 0, 0, 0);
  ASSERT_TRUE(Form1->ModoDobles);
  // A region where the degree has double degrees, when there is one.
  for (int r = 1; r <= kRegiones; ++r)
    if (grados::FilasDoblesRegion(Form1->GradoSel, r).size() > 3) {
      region = r;
      p = PixelDe(r);
      break;
    }
  Form7->Mapa->Mueve(p.X, p.Y);
  Form7->MapaEstrellas->OnClick(Form7->MapaEstrellas);
  EXPECT_EQ(Form1->GridNotas->RowCount(), static_cast<int>(grados::FilasDoblesRegion(Form1->GradoSel, region).size()));
  // The grid holds that region's rows, with row 1 naming the chosen degree after "- ".
  EXPECT_EQ(Form1->GridNotas->Cells(0, 1), "- " + TrimRightSpaces(GradosNames[Form1->GradoSel].str()));
  // Closing the result hides the star map and stops its timer.
  Form1->BotSalClick(nullptr);
  EXPECT_FALSE(Form7->Visible());
  EXPECT_FALSE(Form7->TimerEstrellas->Enabled());
  Form1->ButtonRetroNClick(nullptr);
}

}  // namespace
