// The FP Basica window on the sample data: a pupil picks a group, a family
// and a title, reads its pages, steps back and leaves. Each step is rendered
// to PNG to be looked at.
#include <gtest/gtest.h>

#include "core/data/arranque.h"
#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/navegacion.h"
#include "platform/application.h"
#include <QFile>
#include <QProcess>

#include "../platform/drive.h"
#include "fp_localidades_ventana.h"

#include "platform/codec.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "support/fixture_folder.h"
#include "support/screenshot.h"
#include "university/MapaEstrellas.h"
#include "university/grados.h"
#include "vocational/basica_listas.h"
#include "vocational/inipro.h"

using namespace enlace;
using platform::Application;

namespace {

class VentanaBasica : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ResetAll();
    Application::ResetForTests();
    dialogs_ = new platform::ScopedScriptedDialogs();
    config_ = new testsupport::FixtureFolder();
    OpcionesArranque o;
    o.exeDir = std::string(RUMBORA_SOURCE_DIR) + "/data/";
    o.settingsPath = config_->PathOf("rumbora.ini");
    IniciarEnlace(o);
    // The degrees window reads the family names the groups come from.
    Application::CreateForm(Form7);
    Application::CreateForm(Form1);
    // As the FP Grado Superior window does before this one is created: the
    // shared group "2" table files Madrid's "H" centres under "8".
    fp::DerivaCodigosGrupo2();
    Application::CreateForm(FIniPro);
  }
  static void TearDownTestSuite() {
    delete FIniPro;
    delete Form1;
    delete Form7;
    FIniPro = nullptr;
    Form1 = nullptr;
    Form7 = nullptr;
    delete config_;
    delete dialogs_;
    Application::ResetForTests();
    ResetAll();
  }
  void SetUp() override {
    // Every test starts on the group list.
    DesdeAsistente = false;
    if (FIniPro->Visible()) {
      // The close box leaves from any view.
      FIniPro->Close();
      FIniPro->Hide();  // no entry screen here to go back to
    }
    navegacion::Entrada e;
    e.selFP = true;
    navegacion::Abrir(navegacion::Destino::Basica, e);
  }

  static void Mira(const std::string& nombre) {
    for (int i = 0; i < 200 && FIniPro->TimerSlide->Enabled(); ++i) FIniPro->TimerSlide->Tick();
    Application::ProcessMessages();
    EXPECT_FALSE(testsupport::SaveScreenshot(FIniPro->Handle(), nombre).empty());
  }
  // The pupil's mouse over row `fila` (1-based) of a list: moves and clicks
  // arrive as the list's widget gets them.
  static QWidget* Vista(platform::ListBox* l) {
    return l->Handle()->findChild<QWidget*>("qt_scrollarea_viewport");
  }
  static QPoint Fila(platform::ListBox* l, int fila) { return QPoint(20, (fila - 1) * l->ItemHeight() + 4); }
  static void Mueve(platform::ListBox* l, int fila) { drive::Move(Vista(l), Fila(l, fila)); }
  static void Pulsa(platform::ListBox* l, int fila) { drive::Click(Vista(l), Fila(l, fila)); }
  static void Grupo(int g) { Pulsa(FIniPro->ListSelFp, g); }
  static void Familia(int k) { Pulsa(FIniPro->ListPreFam, k); }
  static void Titulo(int fila) { Pulsa(FIniPro->ListTitFP, fila); }
  // A click on the region map at some pixel of region v.
  static void ClicMapa(int v) {
    for (int x = 1; x <= kPuntosX; ++x)
      for (int y = 1; y <= fp::AltoMapa(fp::TipoMapa::Regiones); ++y)
        if (fp::ValorMapa(fp::TipoMapa::Regiones, x, y) == v) {
          FIniPro->MapaRegiones->Mueve(x, y);
          FIniPro->MapaRegiones->Clic();
          return;
        }
    ADD_FAILURE() << "no pixel of region " << v;
  }
  // Title line t chosen as a pupil reaches it: its group, family and row.
  static void EligeTitulo(int t) {
    const std::vector<int>& cab = FIniPro->FamiliasBasLinea;
    int f = 0;
    while (f < static_cast<int>(cab.size()) && cab[f] < t) ++f;  // t's header is family f
    for (int g = 1; g <= basica::kGrupos; ++g) {
      const auto items = basica::FamiliasDeItems(FIniPro->GruposFPB[g], cab);
      for (int k = 1; k <= 3; ++k)
        if (items[k] == f) {
          Grupo(g);
          Familia(k);
          Titulo(t - cab[f - 1]);
          ASSERT_EQ(FIniPro->TituloSelBas, t);
          return;
        }
    }
    FAIL() << "no group lists the family of title " << t;
  }
  // The place search entered from its button, on region r.
  static void PorLugar(int r) {
    FIniPro->BotLug->Click();
    ClicMapa(r);
  }
  static void EligeLugar(int item) {
    FIniPro->ListSelLugFP->SetItemIndex(item - 1);
    FIniPro->ListSelLugFP->OnClick(FIniPro->ListSelLugFP);
  }
  static std::vector<std::string> Items(const platform::ListBox* l) {
    std::vector<std::string> v;
    for (int i = 0; i < l->Items.Count(); ++i) v.push_back(l->Items[i]);
    return v;
  }

  static platform::ScopedScriptedDialogs* dialogs_;
  static testsupport::FixtureFolder* config_;
};

platform::ScopedScriptedDialogs* VentanaBasica::dialogs_ = nullptr;
testsupport::FixtureFolder* VentanaBasica::config_ = nullptr;

TEST_F(VentanaBasica, CreationLoadsTheGroupsAndItsOwnCentreTable) {
  EXPECT_EQ(FIniPro->ListSelFp->Items.Count(), 9);
  EXPECT_FALSE(FIniPro->LabelFPIp1->Caption().empty());
  EXPECT_GT(TitulosFPBasCount, 0);
  ASSERT_GT(FIniPro->CentrosFP2BasCount, 0);
  // Madrid's centres (from the first "8" line to the first "D" one) lose
  // their area column in this window's copy.
  const auto& t = *FIniPro->CentrosFP2Bas;
  bool enMadrid = false;
  for (int i = 1; i <= FIniPro->CentrosFP2BasCount; ++i) {
    const char c = t[i].At(1);
    if (c == 'D') break;
    enMadrid = enMadrid || c == '8';
    if (enMadrid) {
      EXPECT_EQ(t[i].At(45), ' ') << i;
    }
  }
  EXPECT_TRUE(FIniPro->ListSelFp->Visible());
  EXPECT_TRUE(FIniPro->BotLug->Visible());
  EXPECT_TRUE(FIniPro->BotRetrocederFP->Visible());
  Mira("basica_grupos");
}

TEST_F(VentanaBasica, PupilPicksAGroupFamilyAndTitleAndReadsItsPages) {
  // Hovering moves the highlight until a group is clicked.
  Mueve(FIniPro->ListSelFp, 2);
  EXPECT_TRUE(FIniPro->ListSelFp->Selected(1));
  Grupo(1);
  ASSERT_EQ(FIniPro->ListPreFam->Items.Count(), 3);
  Mueve(FIniPro->ListSelFp, 4);
  EXPECT_FALSE(FIniPro->ListSelFp->Selected(3));
  EXPECT_TRUE(FIniPro->ListSelFp->Selected(0));
  EXPECT_EQ(FIniPro->PanelSelTit->Caption(), UI[578].str());

  // Each family pressed lists its own titles (the press lands before the
  // list's selection moves).
  Familia(2);
  ASSERT_GT(FIniPro->ListTitFP->Items.Count(), 0);
  const std::string deLaSegunda = FIniPro->ListTitFP->Items[0];
  Familia(1);
  ASSERT_GT(FIniPro->ListTitFP->Items.Count(), 0);
  EXPECT_NE(FIniPro->ListTitFP->Items[0], deLaSegunda);
  const int cabecera = FIniPro->FamiliasBasLinea[FIniPro->FamiliasGrupoBas[1] - 1];
  EXPECT_EQ(FIniPro->ListTitFP->Items[0], TitulosFPBas[cabecera + 1].str());
  EXPECT_EQ(FIniPro->Labeltitulo->Caption(), std::string(26, ' ') + UI[307] + "...");
  Mueve(FIniPro->ListTitFP, 1);
  ASSERT_FALSE(FIniPro->ListFPExpli->Items.Count() == 0);
  EXPECT_EQ(FIniPro->ListFPExpli->Items[0], "    " + UI[271]);
  Mira("basica_familia");

  const std::string titulo = TrimRightSpaces(FIniPro->ListTitFP->Items[0]);
  Titulo(1);
  EXPECT_EQ(TrimRightSpaces(TitulosFPBas[FIniPro->TituloSelBas]), titulo);
  EXPECT_FALSE(FIniPro->ListSelFp->Visible());
  EXPECT_EQ(FIniPro->PanelCarSel->Caption(), titulo);
  for (auto* b : {FIniPro->BotRequisitos, FIniPro->BotAsig, FIniPro->BotTra, FIniPro->BotImprimir})
    EXPECT_TRUE(b->Visible());
  int marcadas = 0;
  for (int r = 1; r <= kRegiones; ++r) marcadas += RegionMarcada[r];
  EXPECT_GT(marcadas, 0);

  FIniPro->BotAsig->Click();
  EXPECT_EQ(FIniPro->PanelSelTit->Caption(), UI[312].str());
  // The study texts, then the title's subjects up to its last one.
  ASSERT_GT(FIniPro->Listsel->Items.Count(), 7);
  EXPECT_FALSE(IsBlank(FIniPro->Listsel->Items[FIniPro->Listsel->Items.Count() - 1]));
  Mira("basica_estudios");

  // A region's centres, then one step back: the family and its titles as
  // they were, without the title's map, buttons or headings.
  int region = 0;
  for (int r = 1; r <= kRegiones && region == 0; ++r)
    if (RegionMarcada[r]) region = r;
  ClicMapa(region);
  ASSERT_TRUE(FIniPro->reja->Visible());
  FIniPro->BotRetrocederFPClick(nullptr);
  for (auto* c : std::initializer_list<platform::Control*>{FIniPro->ListSelFp, FIniPro->PanelSelTit0, FIniPro->BotLug,
                                                            FIniPro->ListPreFam, FIniPro->ListTitFP,
                                                            FIniPro->Labeltitulo, FIniPro->BotRetrocederFP})
    EXPECT_TRUE(c->Visible()) << c->Name;
  for (auto* c : std::initializer_list<platform::Control*>{FIniPro->mapa, FIniPro->BotRequisitos, FIniPro->BotAsig,
                                                            FIniPro->BotTra, FIniPro->BotImprimir, FIniPro->reja,
                                                            FIniPro->Listsel, FIniPro->PanelCarSel})
    EXPECT_FALSE(c->Visible()) << c->Name;
  EXPECT_EQ(FIniPro->PanelSelTit->Caption(), UI[578].str());
  EXPECT_FALSE(FIniPro->TimerEstrellas->Enabled());
  // The group stays chosen while its families show.
  Mueve(FIniPro->ListSelFp, 4);
  EXPECT_FALSE(FIniPro->ListSelFp->Selected(3));
  Mira("basica_vuelta");
  // The next step leaves the window.
  FIniPro->BotRetrocederFPClick(nullptr);
  EXPECT_FALSE(FIniPro->ListSelFp->Visible());
  EXPECT_FALSE(FIniPro->panelsel->Visible());
}

TEST_F(VentanaBasica, ARegionClickListsItsCentresTeachingTheTitle) {
  Grupo(1);
  Familia(1);
  Titulo(1);
  int con = 0, sin = 0;
  for (int r = 1; r <= kRegiones; ++r) (RegionMarcada[r] ? con : sin) = r;
  ASSERT_GT(con, 0);
  ClicMapa(con);
  EXPECT_TRUE(FIniPro->RegionElegidaBas);
  EXPECT_EQ(FIniPro->PanelSelTit->Caption(), UI[323].str());
  EXPECT_TRUE(FIniPro->reja->Visible());
  EXPECT_FALSE(FIniPro->Listsel->Visible());
  EXPECT_NE(FIniPro->reja->Cells(0, 0), UI[292].str());
  EXPECT_FALSE(FIniPro->reja->Cells(0, 0).empty());
  Mira("basica_region");
  if (sin > 0) {
    ClicMapa(sin);
    EXPECT_EQ(FIniPro->reja->RowCount(), 1);
    EXPECT_EQ(FIniPro->reja->Cells(0, 0), UI[292].str());
    ASSERT_EQ(FIniPro->Listsel->Items.Count(), 1);
  }
  // A page hides the grid again.
  FIniPro->BotRequisitos->Click();
  EXPECT_FALSE(FIniPro->reja->Visible());
  EXPECT_TRUE(FIniPro->Listsel->Visible());
}

TEST_F(VentanaBasica, TitleReportAsksForARegionThenPrintsTheLastOne) {
  Grupo(1);
  Familia(1);
  Titulo(1);
  testsupport::FixtureFolder salida;
  const std::string pdf = salida.PathOf("basica.pdf");
  auto previa = platform::SetPrinter(platform::MakePdfPrinter(pdf));
  const std::size_t mensajes = (*dialogs_)->Messages.size();
  FIniPro->BotImprimir->Click();
  ASSERT_EQ((*dialogs_)->Messages.size(), mensajes + 1);
  EXPECT_EQ((*dialogs_)->Messages.back().Text, UI[585].str());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));

  int con = 0, otra = 0;
  for (int r = 1; r <= kRegiones; ++r) (RegionMarcada[r] ? con : otra) = r;
  ASSERT_GT(con, 0);
  ASSERT_GT(otra, 0);
  ClicMapa(con);
  ClicMapa(otra);
  // Cancelled first: nothing printed, the report stays on screen.
  (*dialogs_)->PrintAnswers.push_back(false);
  // Caught mid-blink: the report still takes the title's stored text.
  FIniPro->PanelCarSel->SetCaption("");
  FIniPro->BotImprimir->Click();
  EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
  EXPECT_EQ(ImpBuffer[0].str(), TrimRightSpaces(TitulosFPBas[FIniPro->TituloSelBas]) + " (" + UI[263] + ")");
  const std::string otraNombre = platform::cp1252::UpperCase(platform::Copy(ComunidadesNames[otra].str(), 3, 30));
  const std::string conNombre = platform::cp1252::UpperCase(platform::Copy(ComunidadesNames[con].str(), 3, 30));
  int regiones = 0;
  for (int i = 1; i <= ListaCount; ++i) {
    const std::string l = ImpBuffer[i].str();
    if (l.rfind("***", 0) == 0) {
      ++regiones;
      EXPECT_EQ(l, "***  " + otraNombre + "  ***");
    }
  }
  EXPECT_EQ(regiones, 1);
  EXPECT_EQ(ImpBuffer[ListaCount].str().substr(0, UI[292].str().size()), UI[292].str());
  // The bold lines: the three headings, UI text 323 and the region's line.
  ASSERT_EQ(ImpNegritas[0], 5);
  EXPECT_EQ(ImpBuffer[ImpNegritas[1]].str(), "** " + UI[29] + " **");
  EXPECT_EQ(ImpBuffer[ImpNegritas[2]].str(), "** " + UI[312] + " **");
  EXPECT_EQ(ImpBuffer[ImpNegritas[3]].str(), "** " + UI[199] + " **");
  EXPECT_EQ(ImpBuffer[ImpNegritas[4]].str(), UI[323].str());
  EXPECT_EQ(ImpBuffer[ImpNegritas[5]].str().rfind("***", 0), 0u);
  EXPECT_EQ(FIniPro->Listsel->Font.Name, "Courier New");
  EXPECT_EQ(FIniPro->Listsel->Items.Count(), ListaCount);
  EXPECT_FALSE(FIniPro->ModoImprimirBas);
  Mira("basica_informe");
  (*dialogs_)->PrintAnswers.push_back(true);
  FIniPro->BotImprimir->Click();
  platform::SetPrinter(std::move(previa));
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  QProcess::execute("pdftoppm", {"-png", "-r", "60", QString::fromStdString(pdf),
                                 QString(RUMBORA_SCREENSHOT_DIR) + "/basica_informe_pdf"});
}

TEST_F(VentanaBasica, ByPlaceFromRegionToProvinceToLocalityAndBack) {
  // The last group has no families: it opens the place search, here while
  // the title just chosen still blinks.
  Grupo(1);
  Familia(1);
  Titulo(1);
  FIniPro->BotRetrocederFPClick(nullptr);
  Grupo(9);
  EXPECT_TRUE(ModoLugar);
  EXPECT_TRUE(FIniPro->mapa->Visible());
  EXPECT_FALSE(FIniPro->ListSelFp->Visible());
  int varias = 0, una = 0;
  for (int r = 1; r <= kRegiones; ++r) (fp::LeeRegion(r).provinciasLista.size() >= 2 ? varias : una) = r;
  ASSERT_GT(varias, 0);
  ASSERT_GT(una, 0);

  // A one-province region goes straight to its localities.
  ClicMapa(una);
  EXPECT_TRUE(FIniPro->PasoLocalidad);
  EXPECT_FALSE(FIniPro->mapa->Visible());
  FIniPro->BotRetrocederFPClick(nullptr);
  EXPECT_TRUE(FIniPro->mapa->Visible());

  ClicMapa(varias);
  const auto provincias = Items(FIniPro->ListSelLugFP);
  ASSERT_GE(provincias.size(), 2u);
  FIniPro->ListSelLugFP->SetItemIndex(0);
  FIniPro->ListSelLugFP->OnClick(FIniPro->ListSelLugFP);
  ASSERT_TRUE(FIniPro->PasoLocalidad);
  ASSERT_GT(FIniPro->ListSelLugFP->Items.Count(), 0);
  // With the localities shown, printing takes the whole province; the
  // dialog offers a file where there is no printer.
  ListaCount = 0;
  (*dialogs_)->PrintAnswers.push_back(false);
  FIniPro->BotImprimir->Click();
  EXPECT_TRUE((*dialogs_)->PrintRequests.back().AllowPrintToFile);
  ASSERT_GT(ListaCount, 0);
  const std::string primerCentro = ImpBuffer[1].str();
  EXPECT_EQ(primerCentro.rfind("-", 0), 0u);
  FIniPro->ListSelLugFP->SetItemIndex(0);
  FIniPro->ListSelLugFP->OnClick(FIniPro->ListSelLugFP);
  EXPECT_TRUE(FIniPro->reja->Visible());
  EXPECT_EQ(FIniPro->reja->Cells(0, 0).rfind("-", 0), 0u);
  EXPECT_TRUE(FIniPro->BotImprimir->Visible());
  for (int i = 0; i < 20 && FIniPro->TimerParpadeo->Enabled(); ++i) FIniPro->TimerParpadeo->Tick();
  EXPECT_EQ(FIniPro->PanelCarSel->Caption(), TrimRightSpaces(provincias[0]));
  // The place name and the caption of the search stay over the centres.
  EXPECT_EQ(FIniPro->PanelSelTit->Caption(), UI[190].str());
  Mira("basica_lugar");
  (*dialogs_)->PrintAnswers.push_back(true);
  testsupport::FixtureFolder salida;
  const std::string pdf = salida.PathOf("lugar.pdf");
  auto previa = platform::SetPrinter(platform::MakePdfPrinter(pdf));
  FIniPro->BotImprimir->Click();
  platform::SetPrinter(std::move(previa));
  EXPECT_EQ(ImpBuffer[0].str(), (UI[289] + ": " + TrimRightSpaces(provincias[0]) + " - " + UI[263]).substr(0, 65));
  EXPECT_GT(ListaCount, 0);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  QProcess::execute("pdftoppm", {"-png", "-r", "60", QString::fromStdString(pdf),
                                 QString(RUMBORA_SCREENSHOT_DIR) + "/basica_lugar_pdf"});

  // Back: the provinces, then the map, then out of the window.
  FIniPro->BotRetrocederFPClick(nullptr);
  EXPECT_FALSE(FIniPro->PasoLocalidad);
  EXPECT_EQ(FIniPro->ListSelLugFP->Items.Count(), static_cast<int>(provincias.size()));
  FIniPro->BotRetrocederFPClick(nullptr);
  EXPECT_TRUE(FIniPro->mapa->Visible());
  FIniPro->BotRetrocederFPClick(nullptr);
  EXPECT_FALSE(FIniPro->mapa->Visible());
  ModoLugar = false;
}

TEST_F(VentanaBasica, ProvinceEntriesListTheCentresOfTheirOwnTable) {
  const auto& propia = *FIniPro->CentrosFP2Bas;
  // Madrid's second province ("2H") has its centres only in this window's
  // copy of the group "2" table: the shared one files them under "8".
  std::vector<std::string> claves;
  int tituloH = 0;
  for (int i = 1; i <= FIniPro->CentrosFP2BasCount; ++i)
    if (propia[i].At(1) == 'H' && OfertaBas2[i][0] > 0) {
      const std::string clave = platform::Columns(propia[i].str(), 2, 18);
      if (claves.empty() || claves.back() != clave) claves.push_back(clave);
      if (tituloH == 0) tituloH = OfertaBas2[i][1];
    }
  ASSERT_FALSE(claves.empty());
  for (int i = 1; i <= CentrosFPCount2; ++i) ASSERT_NE(CentrosFP2[i].At(1), 'H') << i;
  const int madrid = 13;
  ASSERT_EQ(ProvinciaCodigos[fp::LeeRegion(madrid).provinciaPrimera + 1].str(), "2H");

  // By place: the short locality key, then the centres from the chosen one.
  PorLugar(madrid);
  EligeLugar(2);
  EXPECT_EQ(Items(FIniPro->ListSelLugFP), claves);
  EligeLugar(1);
  EXPECT_EQ(FIniPro->reja->Cells(0, FIniPro->reja->TopRow()).substr(0, 18), "-" + claves[0]);
  FIniPro->BotRetrocederFPClick(nullptr);
  FIniPro->BotRetrocederFPClick(nullptr);

  // Entry 35 ("4A") lists the centres of entry 34 under its own name.
  const int cataluna = 9;
  ASSERT_EQ(fp::LeeRegion(cataluna).provinciaPrimera, 34);
  ClicMapa(cataluna);
  const std::string segunda = TrimRightSpaces(FIniPro->ListSelLugFP->Items[1]);
  EligeLugar(1);
  const auto deLa34 = Items(FIniPro->ListSelLugFP);
  ASSERT_FALSE(deLa34.empty());
  FIniPro->BotRetrocederFPClick(nullptr);
  EligeLugar(2);
  EXPECT_EQ(Items(FIniPro->ListSelLugFP), deLa34);
  EXPECT_EQ(FIniPro->PanelCarSel->Caption(), segunda);
  for (int i = 0; i < 3; ++i) FIniPro->BotRetrocederFPClick(nullptr);
  ModoLugar = false;

  // By title: Madrid's region lists "2H" under its own heading.
  navegacion::Entrada e;
  e.selFP = true;
  navegacion::Abrir(navegacion::Destino::Basica, e);
  EligeTitulo(tituloH);
  ClicMapa(madrid);
  bool cabecera = false;
  for (int r = 0; r < FIniPro->reja->RowCount(); ++r)
    cabecera = cabecera || FIniPro->reja->Cells(0, r).rfind("- Madrid (ciudad, sur)", 0) == 0;
  EXPECT_TRUE(cabecera);
}

TEST_F(VentanaBasica, TheRegionsTeachingTheTitlePulseUntilTheStepBack) {
  Grupo(1);
  Familia(1);
  Titulo(1);
  EXPECT_TRUE(FIniPro->TimerEstrellas->Enabled());
  auto& c = FIniPro->mapa->Canvas();
  std::array<std::uint32_t, kRegiones + 1> limpio{};
  for (int r = 1; r <= kRegiones; ++r) limpio[r] = c.Pixel(RegionPosX[r], RegionPosY[r]) & 0xFFFFFF;
  for (int i = 0; i < 3; ++i) FIniPro->TimerEstrellas->Tick();
  int marcadas = 0;
  for (int r = 1; r <= kRegiones; ++r) {
    SCOPED_TRACE(r);
    marcadas += RegionMarcada[r];
    EXPECT_EQ((c.Pixel(RegionPosX[r], RegionPosY[r]) & 0xFFFFFF) != limpio[r], RegionMarcada[r]);
  }
  EXPECT_GT(marcadas, 0);
  FIniPro->BotRetrocederFPClick(nullptr);
  EXPECT_FALSE(FIniPro->TimerEstrellas->Enabled());
  for (int r = 1; r <= kRegiones; ++r) EXPECT_EQ(c.Pixel(RegionPosX[r], RegionPosY[r]) & 0xFFFFFF, limpio[r]) << r;
}

TEST_F(VentanaBasica, AGroupOrFamilyPressBelowTheItemsDoesNothing) {
  DetalleFijo = false;
  FIniPro->ListSelFp->SetItemIndex(-1);
  FIniPro->ListSelFp->OnMouseUp(FIniPro->ListSelFp, platform::TMouseButton::mbLeft, 0, 20, 400);
  EXPECT_FALSE(FIniPro->panelsel->Visible());
  EXPECT_FALSE(DetalleFijo);
  Grupo(1);
  ASSERT_EQ(FIniPro->ListPreFam->Items.Count(), 3);
  Pulsa(FIniPro->ListPreFam, 4);
  EXPECT_FALSE(FIniPro->ListTitFP->Visible());
}

TEST_F(VentanaBasica, FromTheAssistantEveryWayOutShowsOnlyTheAssistant) {
  platform::Form asistente, menu;
  navegacion::Alta a(navegacion::Destino::Asistente, &asistente);
  navegacion::Alta m(navegacion::Destino::Menu, &menu);
  enum class Donde { Grupos, Titulo, MapaLugar, Centros };
  struct Caso {
    const char* nombre;
    Donde donde;
    bool cierre;  // the close box, else the step back
  };
  int varias = 0;
  for (int r = 1; r <= kRegiones && varias == 0; ++r)
    if (fp::LeeRegion(r).provinciasLista.size() >= 2) varias = r;
  ASSERT_GT(varias, 0);
  for (const Caso& c :
       {Caso{"step back from the groups", Donde::Grupos, false}, Caso{"close from the groups", Donde::Grupos, true},
        Caso{"close from a title", Donde::Titulo, true}, Caso{"step back from the place map", Donde::MapaLugar, false},
        Caso{"close from a place listing", Donde::Centros, true}}) {
    SCOPED_TRACE(c.nombre);
    navegacion::Entrada e;
    e.selFP = true;
    navegacion::Abrir(navegacion::Destino::Basica, e, &asistente);
    DesdeAsistente = true;
    if (c.donde == Donde::Titulo) {
      Grupo(1);
      Familia(1);
      Titulo(1);
    }
    if (c.donde == Donde::MapaLugar || c.donde == Donde::Centros) FIniPro->BotLug->Click();
    if (c.donde == Donde::Centros) {
      ClicMapa(varias);
      EligeLugar(1);
      EligeLugar(1);
      ASSERT_TRUE(FIniPro->reja->Visible());
    }
    if (c.cierre)
      FIniPro->Close();
    else
      FIniPro->BotRetrocederFPClick(nullptr);
    EXPECT_FALSE(FIniPro->Visible());
    EXPECT_TRUE(asistente.Visible());
    EXPECT_FALSE(menu.Visible());
    asistente.Hide();
    // The next opening shows the groups under their heading, nothing else.
    navegacion::Abrir(navegacion::Destino::Basica, e, &asistente);
    for (auto* v : std::initializer_list<platform::Control*>{FIniPro->PanelSelTit0, FIniPro->ListSelFp,
                                                              FIniPro->BotLug, FIniPro->BotRetrocederFP})
      EXPECT_TRUE(v->Visible()) << v->Name;
    for (auto* v : std::initializer_list<platform::Control*>{FIniPro->panelsel, FIniPro->mapa, FIniPro->ListSelLugFP,
                                                              FIniPro->PanelCarSel, FIniPro->PanelSelTit,
                                                              FIniPro->BotImprimir, FIniPro->BotTra})
      EXPECT_FALSE(v->Visible()) << v->Name;
    FIniPro->Hide();
  }
  DesdeAsistente = false;
}

TEST_F(VentanaBasica, LocalityRowsEndAtAWholeWordAndTitlesFitTheirColumn) {
  // Aragon: Zaragoza's city lists its centres by the long key.
  PorLugar(2);
  const int ciudad = fp_test::FilaQueEmpieza(*FIniPro->ListSelLugFP, "Zaragoza (ciudad)");
  ASSERT_GE(ciudad, 0);
  EligeLugar(ciudad + 1);
  ASSERT_TRUE(FIniPro->ClaveLocalidadLarga);
  EXPECT_GT(fp_test::RevisaLocalidades(*FIniPro->ListSelLugFP, *FIniPro->PanelMapa, '1'), 0);
  Mira("basica_localidades_enteras");
  FIniPro->ListSelLugFP->OnMouseLeave(FIniPro->ListSelLugFP);
  FIniPro->BotRetrocederFPClick(nullptr);
  FIniPro->BotRetrocederFPClick(nullptr);

  // Every province: a title wider than the grid's first column goes on in
  // the rows below it.
  platform::Canvas medida;
  medida.Font = FIniPro->reja->Font;
  const int ancho = FIniPro->reja->ColWidths(0) - 22;
  int siguen = 0;
  for (int region = 1; region <= kRegiones; ++region) {
    ClicMapa(region);
    const int provincias = FIniPro->PasoLocalidad ? 1 : FIniPro->ListSelLugFP->Items.Count();
    for (int p = 1; p <= provincias; ++p) {
      if (!FIniPro->PasoLocalidad) EligeLugar(p);
      if (FIniPro->ListSelLugFP->Items.Count() > 0) EligeLugar(1);
      for (std::size_t r = 0; r < FIniPro->FilasReja.size(); ++r) {
        const std::string& t = FIniPro->FilasReja[r].col0;
        if (t.empty() || t[0] == '-' || IsBlank(t)) continue;
        EXPECT_LE(medida.TextWidth(TrimRightSpaces(t)), ancho) << t;
        if (t.rfind("   ", 0) == 0 && siguen++ == 0) {
          FIniPro->reja->SetTopRow(static_cast<int>(r) - 1);
          Mira("basica_titulos_en_columna");
        }
      }
      FIniPro->BotRetrocederFPClick(nullptr);
    }
    if (!FIniPro->mapa->Visible()) FIniPro->BotRetrocederFPClick(nullptr);
  }
  EXPECT_GT(siguen, 0);
  ModoLugar = false;
}

}  // namespace
