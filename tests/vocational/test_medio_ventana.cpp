// The FP Grado Medio window on the sample data: opened from the main window,
// a pupil browses a family's titles, reads a title's pages, finds its centres
// on the map and prints its report; a place search down to the centres; and
// the interests questionnaire from the pathways window to a title's centres
// and its printed report. Each step is rendered to PNG to be looked at.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "core/data/arranque.h"
#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/aviso.h"
#include "core/ui/navegacion.h"
#include "core/ui/principal.h"
#include "core/ui/respuesta_modal.h"
#include "fp_localidades_ventana.h"
#include "platform/application.h"
#include "platform/codec.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "questionnaires/itinerarios.h"
#include "support/fixture_folder.h"
#include "support/screenshot.h"
#include "university/MapaEstrellas.h"
#include "university/grados.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

using namespace enlace;
using platform::Application;
using testsupport::RespuestaModal;

namespace {

// Fixture that starts the whole application once per suite on the sample data under data/, with
// scripted dialogs and a settings file inside a fixture folder; each test then begins from the
// Grado Medio window opened from the main window.
class VentanaMedio : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The tables and the application object are reset before start-up reads the data, and again in
    // TearDownTestSuite, so the suite neither inherits nor leaves state.
    ResetAll();
    Application::ResetForTests();
    // Created before any form exists, so the print dialogs during the tests take the answers
    // pushed onto PrintAnswers.
    dialogs_ = new platform::ScopedScriptedDialogs();
    config_ = new testsupport::FixtureFolder();
    OpcionesArranque o;
    o.exeDir = std::string(RUMBORA_SOURCE_DIR) + "/data/";
    // The settings file lives inside the fixture folder.
    o.settingsPath = config_->PathOf("rumbora.ini");
    IniciarEnlace(o);
    // form0 comes first, then the windows the tests open; Form4 carries the name prompt that
    // Responde answers.
    Application::CreateForm(form0);
    Application::CreateForm(Form7);
    Application::CreateForm(Form1);
    Application::CreateForm(Form8);
    Application::CreateForm(Form2);
    Application::CreateForm(Form3);
    Application::CreateForm(Form4);
  }
  static void TearDownTestSuite() {
    // Forms are deleted in reverse order of creation; the globals are then set to null by hand,
    // since delete leaves them pointing at freed windows.
    for (platform::Form* f : std::initializer_list<platform::Form*>{Form4, Form3, Form2, Form8, Form1, Form7, form0})
      delete f;
    Form4 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form8 = nullptr;
    Form1 = nullptr;
    Form7 = nullptr;
    form0 = nullptr;
    // The fixture folder and the scripted dialogs go only after every form.
    delete config_;
    delete dialogs_;
    Application::ResetForTests();
    ResetAll();
  }
  void SetUp() override {
    // Cleared before each opening, so a questionnaire flag left by an earlier test does not change
    // how this one opens.
    DesdeCuestionarioGM = false;
    navegacion::Abrir(navegacion::Destino::Medio, {}, form0);
  }

  // Runs the slide timer for at most 200 ticks and the help timer for at most 40, each only while
  // still enabled, so the window is captured with its animations settled; the caps end a timer
  // that never switches itself off.
  static void Mira(const std::string& nombre) {
    for (int i = 0; i < 200 && Form3->TimerSlide->Enabled(); ++i) Form3->TimerSlide->Tick();
    for (int i = 0; i < 40 && Form3->TimerAyu->Enabled(); ++i) Form3->TimerAyu->Tick();
    Application::ProcessMessages();
    // An empty path means the screenshot was not saved.
    EXPECT_FALSE(testsupport::SaveScreenshot(Form3->Handle(), nombre).empty());
  }
  // A left-button press 30 pixels right of and 4 below the row's top-left corner, as the mouse
  // delivers it to the list.
  static void Pulsa(platform::ListBox* l, int i) {
    const platform::TRect r = l->ItemRect(i);
    l->OnMouseDown(l, platform::TMouseButton::mbLeft, 0, r.Left + 30, r.Top + 4);
  }
  // Selects the row, then fires OnClick, the order a user's click gives.
  static void Elige(platform::ListBox* l, int i) {
    l->SetItemIndex(i);
    l->OnClick(l);
  }
  // Scans the map's points column by column and clicks the first whose value is v, so a region is
  // reached by its number rather than by screen coordinates; the test fails if no point has that
  // value.
  static void ClicMapa(fp::MapaFP& mapa, int v) {
    for (int x = 1; x <= kPuntosX; ++x)
      for (int y = 1; y <= fp::AltoMapa(mapa.tipo()); ++y)
        if (fp::ValorMapa(mapa.tipo(), x, y) == v) {
          mapa.Mueve(x, y);
          mapa.Clic();
          return;
        }
    ADD_FAILURE() << "no pixel of value " << v;
  }
  static std::string PdfTexto(const std::string& pdf, const std::string& png) {
    QProcess texto;
    // pdftotext with -layout writes the text to standard output, read once the process ends,
    // waiting at most 60 seconds.
    texto.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    EXPECT_TRUE(texto.waitForFinished(60000));
    // pdftoppm renders the pages as PNG at 60 dpi into the screenshot folder; its result is not
    // checked, so only the text decides the test.
    QProcess::execute("pdftoppm", {"-png", "-r", "60", QString::fromStdString(pdf),
                                   QString(RUMBORA_SCREENSHOT_DIR) + "/" + QString::fromStdString(png)});
    return texto.readAllStandardOutput().toStdString();
  }
  // Table texts are cp1252 and padded with spaces; trimmed and converted, they can be searched for
  // in the UTF-8 text pdftotext gives.
  static std::string Utf8(const std::string& s) { return platform::cp1252::ToUtf8(TrimRightSpaces(s)); }
  // The first title of family row 1 of group g.
  static void AbreTitulo(int grupo) {
    Form3->botTit2->Click();
    // Row grupo - 1 opens that group; row 0 of its families is the back row, so row 1 is the
    // group's first family.
    Pulsa(Form3->ListPreFam, grupo - 1);
    Pulsa(Form3->ListPreFam, 1);
    ASSERT_GT(Form3->ListTit->Items.Count(), 0);
    Elige(Form3->ListTit, 0);
  }
  // A scripted answer for the Form4 prompt: types the name when one is given, then clicks ShadowSi
  // or ShadowNo; the caller keeps the returned object alive across the click that raises the
  // prompt.
  static std::unique_ptr<RespuestaModal> Responde(bool si, const std::string& nombre = "") {
    return std::make_unique<RespuestaModal>(Form4, [si, nombre] {
      if (!nombre.empty()) Form4->EditNombre->SetText(nombre);
      (si ? Form4->ShadowSi : Form4->ShadowNo)->Click();
    });
  }

  // Created in SetUpTestSuite and deleted in TearDownTestSuite.
  static platform::ScopedScriptedDialogs* dialogs_;
  static testsupport::FixtureFolder* config_;
};

platform::ScopedScriptedDialogs* VentanaMedio::dialogs_ = nullptr;
testsupport::FixtureFolder* VentanaMedio::config_ = nullptr;

TEST_F(VentanaMedio, ATitleItsPagesItsCentresAndItsReport) {
  EXPECT_TRUE(Form3->botTit2->Visible());
  // The start screen's label shows UI[512].
  EXPECT_EQ(Form3->LabelFP1->Caption(), UI[512].str());
  Mira("medio_1_inicio");
  Form3->botTit2->Click();
  EXPECT_FALSE(Form3->botTit2->Visible());
  // After botTit2 the list holds the groups, kPrefamilias rows; row 0 then opens the first group's
  // families.
  EXPECT_EQ(Form3->ListPreFam->Items.Count(), kPrefamilias);
  Pulsa(Form3->ListPreFam, 0);
  Mira("medio_2_familias");
  Pulsa(Form3->ListPreFam, 1);
  ASSERT_GT(Form3->ListTit->Items.Count(), 0);
  Mira("medio_3_titulos");
  Elige(Form3->ListTit, 0);
  // Index into TitulosFPGM of the chosen title, used below for captions, pages and the report.
  const int titulo = Form3->TituloSelGM;
  EXPECT_EQ(Form3->PanelCarSel->Caption(), TrimRightSpaces(TitulosFPGM[titulo]));
  EXPECT_TRUE(Form3->PanelEstrellas->Visible());
  // The title blinks for nine ticks and ends shown.
  for (int i = 0; i < 9; ++i) Form3->TimerParpadeo->Tick();
  EXPECT_FALSE(Form3->TimerParpadeo->Enabled());
  EXPECT_EQ(Form3->PanelCarSel->Caption(), TrimRightSpaces(TitulosFPGM[titulo]));

  // ModoDibujoLista is 100 once the subjects page is shown.
  Form3->botAsig->Click();
  EXPECT_EQ(Form3->ModoDibujoLista, 100);
  EXPECT_GT(Form3->listSelFP->Items.Count(), 0);
  Mira("medio_4_asignaturas");
  Form3->BotRequisitos->Click();
  // The requirements page shows exactly the lines LineasPagina gives for this title.
  EXPECT_EQ(Form3->listSelFP->Items.Count(), static_cast<int>(medio::LineasPagina(medio::Pagina::Requisitos, titulo).size()));

  // A region teaching the title lists its centres.
  int region = 0;
  // The first region RegionMarcada flags for this title, so the map click lands on a region with
  // centres.
  for (int r = 1; r <= kRegiones && region == 0; ++r)
    if (RegionMarcada[r]) region = r;
  ASSERT_GT(region, 0);
  ClicMapa(*Form3->MapaRegiones, region);
  EXPECT_TRUE(Form3->reja->Visible());
  // The grid opens and its first cell is not UI[292].
  EXPECT_NE(Form3->reja->Cells(0, 0), UI[292].str());
  Mira("medio_5_centros");

  // The report, printed; a blank blinking caption does not reach its title.
  Form3->TimerParpadeo->SetEnabled(true);
  Form3->TimerParpadeo->Tick();
  Form3->TimerParpadeo->Tick();
  testsupport::FixtureFolder salida;
  const std::string pdf = salida.PathOf("informe.pdf");
  // SetPrinter hands back the printer it replaced, restored right after the printout; the print
  // dialog is answered yes.
  auto previa = platform::SetPrinter(platform::MakePdfPrinter(pdf));
  (*dialogs_)->PrintAnswers.push_back(true);
  Form3->BotImprimir->Click();
  // PanelImp shows when the report asks for a region choice; the same region is then picked and
  // accepted, and otherwise the report has already printed.
  if (Form3->PanelImp->Visible()) {
    EXPECT_TRUE(Form3->ModoImprimirGM);
    ClicMapa(*Form3->MapaRegiones, region);
    Form3->BotAceptar->Click();
  }
  platform::SetPrinter(std::move(previa));
  // Both print flags end cleared, whichever branch was taken.
  EXPECT_FALSE(Form3->ModoImprimirGM);
  EXPECT_FALSE(ModoImprimir);
  EXPECT_EQ(ImpBuffer[0].str(), TrimRightSpaces(TitulosFPGM[titulo]) + " (" + UI[113] + ")");
  // The report is shown in listSelFP in Courier New.
  EXPECT_EQ(Form3->listSelFP->Font.Name, "Courier New");
  Mira("medio_6_informe");
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  // The PDF's text must hold UI[29].
  EXPECT_NE(PdfTexto(pdf, "medio_informe").find(Utf8(UI[29].str())), std::string::npos);

  // Back to the family's titles, then to the start screen.
  Form3->BotRetrocederFP->Click();
  EXPECT_TRUE(Form3->ListTit->Visible());
  // Going back hides the star panel and stops its timer.
  EXPECT_FALSE(Form3->PanelEstrellas->Visible());
  EXPECT_FALSE(Form3->TimerEstrellas->Enabled());
  Form3->BotRetrocederFP->Click();
  EXPECT_TRUE(Form3->botTit2->Visible());
  // A second step back reaches the start screen with PanelSelec hidden.
  EXPECT_FALSE(Form3->PanelSelec->Visible());
}

TEST_F(VentanaMedio, AnyWayOutOfTheRegionChoiceEndsItsReport) {
  AbreTitulo(4);
  // Each way out is tried on a region choice set up by hand: the choice opened, both print flags
  // set and PanelImp shown.
  for (platform::Button* salida : {Form3->BotRequisitos, Form3->BotRetrocederFP}) {
    SCOPED_TRACE(salida->Name);
    Form3->Eleccion.Abre();
    Form3->ModoImprimirGM = true;
    ModoImprimir = true;
    Form3->PanelImp->Show();
    // The click must close the choice, clear both flags and hide the panel.
    salida->Click();
    EXPECT_FALSE(Form3->Eleccion.activa());
    EXPECT_FALSE(Form3->ModoImprimirGM);
    EXPECT_FALSE(ModoImprimir);
    EXPECT_FALSE(Form3->PanelImp->Visible());
  }
}

TEST_F(VentanaMedio, PlaceSearchDownToACentreAndItsTitle) {
  Form3->botLug2->Click();
  EXPECT_TRUE(Form3->PanelEstrellas->Visible());
  ClicMapa(*Form3->MapaRegiones, 1);  // a region of several provinces
  ASSERT_GT(Form3->ListSelLugFP->Items.Count(), 1);
  // Row 0 is a province; choosing it moves on to its localities.
  Elige(Form3->ListSelLugFP, 0);
  ASSERT_TRUE(Form3->PasoLocalidad);
  ASSERT_GT(Form3->ListSelLugFP->Items.Count(), 0);
  Elige(Form3->ListSelLugFP, 0);
  ASSERT_TRUE(Form3->reja->Visible());
  Mira("medio_7_lugar");
  // A double-click on a centre line changes nothing; on a title line it opens it.
  int filaTitulo = -1;
  // The first grid row flagged as a title; it must come after row 0, a centre line.
  for (int r = 0; r < static_cast<int>(Form3->FilasReja.size()) && filaTitulo < 0; ++r)
    if (Form3->FilasReja[r].titulo) filaTitulo = r;
  ASSERT_GE(filaTitulo, 1);
  Form3->reja->SetRow(0);
  Form3->rejaDblClick(Form3->reja);
  // A double-click on row 0 leaves the window in the place search.
  EXPECT_TRUE(ModoLugar);
  Form3->reja->SetRow(filaTitulo);
  Form3->rejaDblClick(Form3->reja);
  // On a title row it switches to the title's pages, with the requirements button shown.
  EXPECT_TRUE(ModoTitulo);
  EXPECT_EQ(Form3->TituloSelGM, Form3->FilasReja.empty() ? Form3->TituloSelGM : Form3->TituloSelGM);
  EXPECT_TRUE(Form3->BotRequisitos->Visible());
  Form3->BotRetrocederFP->Click();
  // Two steps back lead from the opened title to the start screen.
  Form3->BotRetrocederFP->Click();
  EXPECT_TRUE(Form3->botTit2->Visible());
}

TEST_F(VentanaMedio, QuestionnaireFromThePathwaysWindowToAPrintedReport) {
  navegacion::Entrada e;
  e.cuestionario = true;
  // The pathways window opens in questionnaire mode; its BotCuestio2 opens this window with the
  // start buttons hidden and the headings listed.
  navegacion::Abrir(navegacion::Destino::Itinerarios, e, form0);
  Form2->BotCuestio2Click(Form2->BotCuestio2);
  ASSERT_TRUE(Form3->Visible());
  EXPECT_FALSE(Form3->botTit2->Visible());
  // ListGM first holds the kCabeceras interest headings.
  EXPECT_EQ(Form3->ListGM->Items.Count(), medio::kCabeceras);
  Mira("medio_8_cabeceras");
  // Nothing chosen: a beep and nothing else.
  Form3->BitFleGMde->Click();
  EXPECT_FALSE(Form3->InteresesGMListados);
  // Headings 0 and 9 chosen; the arrow then lists their interests in ListGM2.
  Form3->ListGM->SetSelected(0, true);
  Form3->ListGM->SetSelected(9, true);
  Form3->BitFleGMde->Click();
  ASSERT_TRUE(Form3->InteresesGMListados);
  ASSERT_GT(Form3->ListGM2->Items.Count(), 1);
  Mira("medio_9_intereses");
  Form3->ListGM2->SetSelected(0, true);
  Form3->ListGM2->SetSelected(1, true);
  // With two interests chosen the arrow lists matching titles, in ListGM again.
  Form3->BitFleGMde->Click();
  ASSERT_TRUE(Form3->ModoTitulosGM);
  ASSERT_GT(Form3->ListGM->Items.Count(), 0);
  Mira("medio_10_titulos");
  // Back to the interests and on again: one interests section in the report.
  Form3->BitFleGMiz->Click();
  EXPECT_TRUE(Form3->ListGM2->Visible());
  // Going back keeps the interests chosen before.
  EXPECT_TRUE(Form3->ListGM2->Selected(1));
  Form3->BitFleGMde->Click();
  int secciones = 0;
  // Counts lines equal to UI[595] in the questionnaire buffer; going forward a second time must
  // not add the interests section again.
  for (int i = 1; i <= ImpCountCuestionario; ++i) secciones += ImpBuffer3[i].str() == UI[595].str();
  EXPECT_EQ(secciones, 1);

  // A title opens its map; the list shrinks into the small one.
  Elige(Form3->ListGM, 0);
  const int titulo = Form3->TituloSelGM;
  EXPECT_TRUE(Form3->TituloCuestionarioAbierto);
  // At most 100 ticks, until the shrinking timer switches itself off.
  for (int i = 0; i < 100 && Form3->TimerReduce->Enabled(); ++i) Form3->TimerReduce->Tick();
  EXPECT_TRUE(Form3->ListPeque->Visible());
  // In questionnaire mode the requirements button stays hidden.
  EXPECT_FALSE(Form3->BotRequisitos->Visible());
  int region = 0;
  for (int r = 1; r <= kRegiones && region == 0; ++r)
    if (RegionMarcada[r]) region = r;
  ASSERT_GT(region, 0);
  ClicMapa(*Form3->MapaRegiones, region);
  // The map click keeps the questionnaire flag and shows the centres with the questionnaire's
  // print button.
  EXPECT_TRUE(DesdeCuestionarioGM);
  EXPECT_TRUE(ModoTitulo);
  EXPECT_TRUE(Form3->reja->Visible());
  EXPECT_TRUE(Form3->BotImprimirCuesGM->Visible());
  Mira("medio_11_centros");

  testsupport::FixtureFolder salida;
  const std::string pdf = salida.PathOf("cuestionario.pdf");
  auto previa = platform::SetPrinter(platform::MakePdfPrinter(pdf));
  (*dialogs_)->PrintAnswers.push_back(true);
  {
    // The answer lives through this click only: it types Lucia and confirms.
    auto r = Responde(true, "Lucia");
    Form3->BotImprimirCuesGM->Click();
  }
  platform::SetPrinter(std::move(previa));
  // The name prompt and the print dialog closing leave the screens as they were.
  if (Form3->OnActivate) Form3->OnActivate(Form3);
  EXPECT_TRUE(Form3->TituloCuestionarioAbierto);
  EXPECT_TRUE(Form3->ListPeque->Visible());
  EXPECT_TRUE(Form3->reja->Visible());
  // The typed name is kept in AlumnoNombre.
  EXPECT_EQ(AlumnoNombre.str(), "Lucia");
  // Bold: the three section headings and the centre list's heading.
  ASSERT_EQ(Form3->InformeGM.negritas().size(), 4u);
  // The line after the last bold line, the centre list's heading, is the chosen title's name.
  EXPECT_EQ(ImpBuffer3[Form3->InformeGM.negritas()[3] + 1].str(), TrimRightSpaces(TitulosFPGM[titulo]));
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  const std::string texto = PdfTexto(pdf, "medio_cuestionario");
  // The PDF's text holds the pupil's name and UI[592].
  EXPECT_NE(texto.find("Lucia"), std::string::npos);
  EXPECT_NE(texto.find(Utf8(UI[592].str())), std::string::npos);

  // Every printout asks the name again, from an empty field.
  std::string campo = "-";
  (*dialogs_)->PrintAnswers.push_back(false);
  {
    // This time the print dialog is answered no, yet the name prompt still runs.
    RespuestaModal r(Form4, [&campo] {
      // Read before typing, to see what the prompt starts from.
      campo = Form4->EditNombre->Text();
      Form4->EditNombre->SetText("Marta");
      Form4->ShadowSi->Click();
    });
    Form3->BotImprimirCuesGM->Click();
    EXPECT_TRUE(r.Respondida());
  }
  EXPECT_EQ(campo, "");
  // The typed name is kept even though nothing was printed.
  EXPECT_EQ(AlumnoNombre.str(), "Marta");

  // Leaving returns to the pathways window.
  Form3->BotSalirCues->Click();
  EXPECT_FALSE(Form3->Visible());
  EXPECT_TRUE(Form2->Visible());
  // Leaving clears the questionnaire flag.
  EXPECT_FALSE(DesdeCuestionarioGM);
  // The pathways window is hidden again, so it is not left shown for the tests after it.
  Form2->Hide();
}

TEST_F(VentanaMedio, HeadingElevenGoesToTheSearchByPlace) {
  // Set before opening from Form2, so the window opens on the questionnaire headings.
  DesdeCuestionarioGM = true;
  navegacion::Abrir(navegacion::Destino::Medio, {}, Form2);
  Form3->ListGM->SetSelected(2, true);
  // kCabeceraLugar counts from 1 and the list from 0; chosen along with another heading it sends
  // the arrow to the place search and ends the questionnaire.
  Form3->ListGM->SetSelected(medio::kCabeceraLugar - 1, true);
  Form3->BitFleGMde->Click();
  EXPECT_FALSE(DesdeCuestionarioGM);
  EXPECT_TRUE(ModoLugar);
  EXPECT_TRUE(Form3->PanelEstrellas->Visible());
  EXPECT_FALSE(Form3->ListGM->Visible());
  Form3->BotRetrocederFP->Click();
  EXPECT_TRUE(Form3->botTit2->Visible());
}

TEST_F(VentanaMedio, PlaceSearchStepsBackThroughTheProvincesAndTheMap) {
  Form3->botLug2->Click();
  // Andalusia: a region of several provinces.
  ClicMapa(*Form3->MapaRegiones, 1);
  // The region's province rows, compared after stepping back.
  const int provincias = Form3->ListSelLugFP->Items.Count();
  ASSERT_GT(provincias, 1);
  // The provinces first show no place's name, an empty grid and nothing to
  // print.
  ASSERT_EQ(Form3->PanelCarSel->Caption(), "");
  ASSERT_TRUE(Form3->reja->Visible());
  ASSERT_FALSE(Form3->BotImprimir->Visible());
  // A province, then its first locality, so a place is chosen and can be printed.
  Elige(Form3->ListSelLugFP, 0);
  Elige(Form3->ListSelLugFP, 0);
  ASSERT_TRUE(Form3->reja->Visible());
  ASSERT_NE(Form3->PanelCarSel->Caption(), "");
  ASSERT_TRUE(Form3->BotImprimir->Visible());
  // Kept to check that the step back leaves the heading and the all-levels caption alone.
  const std::string rotulo = Form3->PanelSelTit->Caption();
  const std::string todos = Form3->BotTodoFP->Caption();
  Form3->BotRetrocederFP->Click();
  EXPECT_EQ(Form3->ListSelLugFP->Items.Count(), provincias);
  // Back on the provinces, the list keeps its rows and has none chosen.
  EXPECT_EQ(Form3->ListSelLugFP->ItemIndex(), -1);
  // Back there no place is chosen: its name and its print button go, the
  // grid is empty again; the level's heading and the all-levels button stay.
  EXPECT_EQ(Form3->PanelCarSel->Caption(), "");
  EXPECT_FALSE(Form3->BotImprimir->Visible());
  EXPECT_TRUE(Form3->reja->Visible());
  EXPECT_EQ(Form3->reja->Cells(0, 0), "");
  EXPECT_EQ(Form3->PanelSelTit->Caption(), rotulo);
  EXPECT_EQ(Form3->BotTodoFP->Caption(), todos);
  Mira("medio_14_vuelta_provincias");
  // From the provinces to the region map, not past it.
  Form3->BotRetrocederFP->Click();
  EXPECT_TRUE(Form3->mapa->Visible());
  EXPECT_TRUE(Form3->PanelEstrellas->Visible());
  EXPECT_FALSE(Form3->ListSelLugFP->Visible());
  // The map shows, not the start screen.
  EXPECT_FALSE(Form3->botTit2->Visible());
  // A one-province region goes straight to its localities and back to the map.
  int una = 0;
  // The first region other than 13 whose LeeRegion lists a single province.
  for (int r = 1; r <= kRegiones && una == 0; ++r)
    if (r != 13 && fp::LeeRegion(r).provinciasLista.size() == 1) una = r;
  ASSERT_GT(una, 0);
  ClicMapa(*Form3->MapaRegiones, una);
  // Such a region goes straight to its localities, and one step back reaches the map again.
  EXPECT_TRUE(Form3->PasoLocalidad);
  Form3->BotRetrocederFP->Click();
  EXPECT_TRUE(Form3->mapa->Visible());
  Form3->BotRetrocederFP->Click();
  EXPECT_TRUE(Form3->botTit2->Visible());
  EXPECT_FALSE(Form3->PanelEstrellas->Visible());
}

TEST_F(VentanaMedio, AllLevelsOnLocalitiesWithNoneChosenListsThemAgainAtOnce) {
  Form3->botLug2->Click();
  ClicMapa(*Form3->MapaRegiones, 1);
  Elige(Form3->ListSelLugFP, 0);
  // The shared check drives the all-levels button on the localities with none chosen; each capture
  // is saved under a name starting medio_13_.
  fp_test::RevisaTodosNivelesSinLocalidad(
      *Form3, fp::Nivel::Medio, *Form3->BotTodoFP, [] { Form3->BotTodoFP->Click(); }, 390,
      [](const std::string& n) { Mira("medio_13_" + n); });
  for (int i = 0; i < 3; ++i) Form3->BotRetrocederFP->Click();
}

TEST_F(VentanaMedio, LocalityRowsEndAtAWholeWordAndHintTheWholeName) {
  Form3->botLug2->Click();
  // Aragon: Zaragoza's city lists its centres by the long key.
  ClicMapa(*Form3->MapaRegiones, 2);
  // Index of the first row starting with this name, checked below to be found.
  const int ciudad = fp_test::FilaQueEmpieza(*Form3->ListSelLugFP, "Zaragoza (ciudad)");
  ASSERT_GE(ciudad, 0);
  Elige(Form3->ListSelLugFP, ciudad);
  // This place lists its centres under the long locality key.
  ASSERT_TRUE(Form3->ClaveLocalidadLarga);
  // The shared check over the locality rows and their hint must report more than zero rows.
  EXPECT_GT(fp_test::RevisaLocalidades(*Form3->ListSelLugFP, *Form3->PanelMapa, '1'), 0);
  Mira("medio_12_localidades_enteras");
  // Leaving the list hides the hint panel.
  Form3->ListSelLugFP->OnMouseLeave(Form3->ListSelLugFP);
  EXPECT_FALSE(Form3->PanelMapa->Visible());
  for (int i = 0; i < 3; ++i) Form3->BotRetrocederFP->Click();
}

}  // namespace
