// The main menu window on the sample data, driven through its handlers and
// timers offscreen: creation, the walk and bubble, a door in classic and in
// world mode, the help panel, the settings panel, the quit question and the
// specialisation-courses panel.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/data/arranque.h"
#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/reloj.h"
#include "core/ui/animacion.h"
#include "core/ui/asistente.h"
#include "core/ui/cursos_espe.h"
#include "core/ui/principal.h"
#include "core/ui/principal_puertas.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/system.h"
#include "seccion_prueba.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"
#include "support/screenshot.h"

namespace {

using platform::Label;

// Each test gets a 1024 × 720 fake screen, a shell that records the addresses it is asked to open,
// and the sample data linked into a fixture folder as the program's data folder; enlace is started
// from there with the single argument "N".
class VentanaPrincipalTest : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    // Application state is reset before any form is created, so one left over from an earlier test
    // is not reused.
    platform::Application::ResetForTests();
    auto s = std::make_unique<platform::FakeScreen>();
    s->ScreenWidth = 1024;
    s->ScreenHeight = 720;
    previousScreen = platform::SetScreenService(std::move(s));
    previousShell = platform::SetShellService(std::make_unique<platform::RecordingShell>());
    // The program's folder: the sample data beside a settings file.
    std::filesystem::create_directory_symlink(RUMBORA_SAMPLE_DATA_DIR, carpeta.path() + "rumbora22_23");
    enlace::OpcionesArranque o;
    o.exeDir = carpeta.path();
    o.settingsPath = carpeta.PathOf("rumbora.ini");
    o.argumentos = {"N"};
    enlace::IniciarEnlace(o);
    // If the sample data lacks files, nothing below means anything, so the test stops here.
    ASSERT_FALSE(enlace::FaltanFicheros);
    // Messages from the start-up are cleared, so each test counts only the dialogs it causes.
    dialogs->Messages.clear();
  }
  // The section windows go first, then the global form0 and Form5 are deleted and set to null so
  // the next Crear builds them afresh.
  void TearDown() override {
    superior.reset();
    certificados.reset();
    for (platform::Form* f : std::initializer_list<platform::Form*>{form0, Form5}) delete f;
    form0 = nullptr;
    Form5 = nullptr;
    platform::Application::ResetForTests();
    // A zero-delay exit, then running the Qt loop, lets already posted events run and the loop
    // return while the fake screen and shell are still installed.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    // Services are put back in the reverse order of SetUp.
    platform::SetShellService(std::move(previousShell));
    platform::SetScreenService(std::move(previousScreen));
    CleanStateTest::TearDown();
  }
  // CreateForm builds the global form0, running its creation handler.
  void Crear() {
    platform::Application::CreateForm(form0);
    ASSERT_NE(form0, nullptr);
  }
  // Registers test windows for the Superior and Certificados destinations and creates Form5, the
  // window the assistant door shows.
  void CrearSecciones() {
    using testsupport::SeccionPrueba;
    superior = std::make_unique<SeccionPrueba>(navegacion::Destino::Superior, SeccionPrueba::Cierre::Volver, "Form8");
    certificados =
        std::make_unique<SeccionPrueba>(navegacion::Destino::Certificados, SeccionPrueba::Cierre::Volver, "Certifica");
    platform::Application::CreateForm(Form5);
  }
  // Valid only because SetUp installed a RecordingShell.
  platform::RecordingShell& shell() { return static_cast<platform::RecordingShell&>(platform::Shell()); }
  // Drives a timer's handler n times directly, without waiting for its interval.
  static void Ticks(platform::Timer* t, int n) {
    for (int i = 0; i < n; ++i) t->Tick();
  }
  // Text n of the loaded UI table.
  static const std::string& T(int n) { return enlace::UI[static_cast<std::size_t>(n)].str(); }

  testsupport::FixtureFolder carpeta;
  std::unique_ptr<testsupport::SeccionPrueba> superior;
  std::unique_ptr<testsupport::SeccionPrueba> certificados;
  // Records each message shown and answers questions from the queued Answers.
  platform::ScopedScriptedDialogs dialogs;
  std::unique_ptr<platform::ScreenService> previousScreen;
  std::unique_ptr<platform::ShellService> previousShell;
};

TEST_F(VentanaPrincipalTest, CreationDressesTheDoorsAndStartsTheWalk) {
  Crear();
  EXPECT_EQ(form0->LabelCarreras->Caption(), T(84));
  EXPECT_EQ(form0->LabelCuesB->Caption(), T(8) + "\r" + T(9) + "\r" + T(10) + "\r" + T(11));
  EXPECT_EQ(form0->LabelCurEsp->Caption(), T(514) + " - " + T(572));
  EXPECT_EQ(form0->LabelFpS->Hint, T(318) + "\r" + T(316) + "\r" + T(317));
  EXPECT_FALSE(form0->LabelCarreras->ShowHint);
  EXPECT_FALSE(form0->LabelCat->ShowHint);
  EXPECT_TRUE(form0->LabelFpS->ShowHint);
  EXPECT_EQ(form0->LabelConfig->Color(), enlace::Paleta.ColorAviso);
  EXPECT_EQ(form0->LabelConfig->Font.Color, enlace::Paleta.ColorEtiqueta);
  EXPECT_EQ(form0->LabelCentro->Caption(), enlace::NombreCentro);
  // The centre's name is centred on the 1024-pixel screen: its left is 512 minus half its width.
  EXPECT_EQ(form0->LabelCentro->Left(), 512 - form0->LabelCentro->Width() / 2);
  EXPECT_TRUE(form0->BotRetroce->Visible());
  // Text 222 is the back caption used while the world is not in use.
  EXPECT_EQ(form0->BotRetroce->Caption(), T(222));  // the world is not in use
  EXPECT_EQ(form0->ImageList1->Count(), 8);
  EXPECT_EQ(form0->ImageListPuerta->Count(), 5);
  EXPECT_EQ(form0->ImageListIconos->Count(), 44);
  // The walking figure starts at x 100, the start the walk tests count from, with the 56 × 168
  // size of the door image list.
  EXPECT_EQ(form0->anda->BoundsRect(), platform::Bounds(100, 235, 56, 168));
  EXPECT_TRUE(form0->piloto->Enabled());
  EXPECT_TRUE(enlace::HeliIntro);
  EXPECT_TRUE(dialogs->Messages.empty());
  // The pace of the walk, the door, the zoom, the help panel and the bubble.
  const std::pair<platform::Timer*, int> ritmos[] = {{form0->piloto, 200},     {form0->TimerPuerta, 200},
                                                    {form0->TimerZoom, 100},  {form0->TimerAyuda, 200},
                                                    {form0->TimerTexto, 3000}};
  // Streaming the timer's name makes a failed check say which timer it was.
  for (const auto& [timer, ms] : ritmos) EXPECT_EQ(timer->Interval(), ms) << timer->Name;
}

TEST_F(VentanaPrincipalTest, CatalogueDoorLeavesOnlyTheDegreesHintOn) {
  Crear();
  form0->Show();
  form0->LabelCat->Click();
  EXPECT_TRUE(form0->LabelCarreras->ShowHint);
  EXPECT_FALSE(form0->LabelCat->ShowHint);
}

// A missing sign file gives one missing-files message with its full path and terminates the
// application; creation stops there, so the walk timer is never switched on.
TEST_F(VentanaPrincipalTest, AMissingSignIsReportedAndEndsTheStart) {
  enlace::FicheroRotulon = "ningun_rotulo.bmp";
  Crear();
  EXPECT_TRUE(enlace::FaltanFicheros);
  EXPECT_TRUE(platform::Application::Terminated());
  ASSERT_EQ(dialogs->Messages.size(), 1u);
  EXPECT_EQ(dialogs->Messages[0].Text, enlace::MensajeFaltanFicheros(enlace::DataDir + "ningun_rotulo.bmp"));
  // The rest of the set-up was skipped.
  EXPECT_FALSE(form0->piloto->Enabled());
}

// Eight walk ticks reach 164, as in the step test; the walk timer stops and the text timer starts
// with the first bubble text, and that timer's one tick swaps in the second text and stops it.
TEST_F(VentanaPrincipalTest, WalkEndsAt164WithTheBubbleAndItsSecondText) {
  Crear();
  form0->Show();
  Ticks(form0->piloto, 8);
  EXPECT_EQ(form0->anda->Left(), 164);
  EXPECT_FALSE(form0->piloto->Enabled());
  EXPECT_TRUE(form0->TimerTexto->Enabled());
  EXPECT_TRUE(form0->Bocadillo1->Visible());
  EXPECT_TRUE(form0->LabelBocadillo1->Visible());
  EXPECT_FALSE(form0->labelBocadillo2->Visible());
  EXPECT_TRUE(form0->LabelCarreras->ShowHint);
  testsupport::SaveScreenshot(form0->Handle(), "principal_bienvenida");
  form0->TimerTexto->Tick();
  EXPECT_TRUE(form0->labelBocadillo2->Visible());
  EXPECT_FALSE(form0->LabelBocadillo1->Visible());
  EXPECT_FALSE(form0->TimerTexto->Enabled());
  testsupport::SaveScreenshot(form0->Handle(), "principal");
}

// Clicking the FP door (code 3) stops the walk, colours the door label with the background, turns
// its hint off and puts the door x 4 pixels right of the label.
TEST_F(VentanaPrincipalTest, ClassicDoorWalksInZoomsAndOpensTheSection) {
  Crear();
  CrearSecciones();
  form0->Show();
  form0->LabelFpS->Click();
  EXPECT_EQ(enlace::PuertaSel, 3);
  EXPECT_FALSE(form0->piloto->Enabled());
  EXPECT_EQ(form0->LabelFpS->Color(), enlace::Paleta.ColorFondo);
  EXPECT_FALSE(form0->LabelFpS->ShowHint);
  EXPECT_EQ(principal::PuertaX, form0->LabelFpS->Left() + 4);
  Ticks(form0->TimerPuerta, 3);
  EXPECT_TRUE(form0->anda->Visible());
  // The third door tick draws the third frame, 20 pixels above the upper row's 170.
  EXPECT_EQ(form0->anda->Top(), 170 - 20);
  Ticks(form0->TimerPuerta, 2);
  EXPECT_FALSE(form0->anda->Visible());
  EXPECT_FALSE(form0->TimerPuerta->Enabled());
  EXPECT_TRUE(form0->TimerZoom->Enabled());
  // After five ticks the figure hides, the zoom starts from 5, and the last top, 130 = 170 − 40,
  // is kept.
  EXPECT_EQ(principal::UltimoTopAnda, 130);
  Ticks(form0->TimerZoom, 5);
  testsupport::SaveScreenshot(form0->Handle(), "principal_zoom");
  // Ten zoom ticks have drawn all ten pictures; the window is still shown until the eleventh tick
  // opens the section.
  Ticks(form0->TimerZoom, 5);
  EXPECT_TRUE(form0->Visible());
  form0->TimerZoom->Tick();
  EXPECT_FALSE(form0->TimerZoom->Enabled());
  EXPECT_FALSE(form0->Visible());
  EXPECT_TRUE(superior->Visible());
  EXPECT_TRUE(superior->Entrada().panelFP);
  // The section is opened with the menu window as its origin, and the door's hint comes back on.
  EXPECT_EQ(superior->Entrada().origen, form0);
  EXPECT_TRUE(form0->LabelFpS->ShowHint);
}

// In world mode the walk never starts and a door goes straight to the zoom, whose first tick opens
// the assistant window without changing the door label's colour.
TEST_F(VentanaPrincipalTest, WorldModeOpensAtTheNextZoomTickWithoutTheFigure) {
  enlace::ModoAnimacion = true;
  Crear();
  CrearSecciones();
  EXPECT_FALSE(form0->piloto->Enabled());
  form0->Show();
  const platform::TColor antes = form0->LabelAsistente->Color();
  form0->LabelAsistente->Click();
  EXPECT_FALSE(form0->TimerPuerta->Enabled());
  EXPECT_TRUE(form0->TimerZoom->Enabled());
  form0->TimerZoom->Tick();
  EXPECT_FALSE(form0->Visible());
  EXPECT_TRUE(Form5->Visible());
  EXPECT_TRUE(enlace::DesdeAsistente);
  EXPECT_EQ(form0->LabelAsistente->Color(), antes);
  // The figure is either hidden or still at its starting x of 100.
  EXPECT_FALSE(form0->anda->Visible() && form0->anda->Left() != 100);
}

// The sign clears the help step and opens the certificates window at once.
TEST_F(VentanaPrincipalTest, TheSignOpensTheCertificatesAndADoorWithoutItsWindowStays) {
  enlace::ModoAnimacion = true;
  Crear();
  CrearSecciones();
  form0->Show();
  enlace::PasoAyuda = 4;
  form0->LabelDejar->Click();
  EXPECT_EQ(enlace::PasoAyuda, 0);
  EXPECT_FALSE(form0->Visible());
  EXPECT_TRUE(certificados->Visible());
  certificados->Hide();
  // The catalogue has no window here: its door leaves the pupil on the menu.
  form0->Show();
  // No window is registered for the catalogue, so the zoom's opening tick leaves the menu showing.
  form0->LabelCat->Click();
  form0->TimerZoom->Tick();
  EXPECT_TRUE(form0->Visible());
}

TEST_F(VentanaPrincipalTest, HelpPanelPlaysInWorldModeAndKeepsItsLines) {
  enlace::ModoAnimacion = true;
  Crear();
  form0->Show();
  EXPECT_TRUE(form0->TimerAyuda->Enabled());
  Ticks(form0->TimerAyuda, 8);
  EXPECT_TRUE(form0->PanelAyuda->Visible());
  EXPECT_TRUE(form0->BotRetroce->Visible());
  EXPECT_EQ(form0->LabelAyu1->Caption(), T(14));
  EXPECT_EQ(form0->LabelAyu5->Caption(), T(18));
  EXPECT_EQ(enlace::PasoAyuda, 8);
  testsupport::SaveScreenshot(form0->Handle(), "principal_ayuda");
  // The ninth tick ends the steps: the timer stops and the counter returns to 0, but the panel and
  // its lines stay.
  form0->TimerAyuda->Tick();
  EXPECT_FALSE(form0->TimerAyuda->Enabled());
  EXPECT_EQ(enlace::PasoAyuda, 0);
  EXPECT_TRUE(form0->PanelAyuda->Visible());
}

// The panel shows the stored choices: language 1 checked with its name, and animation off shown by
// the "no" button and text 140.
TEST_F(VentanaPrincipalTest, SettingsShowTheStoredChoiceAndSayWhenAChangeWasSaved) {
  enlace::IdiomaIndex = 1;
  enlace::AnimacionConfig = false;
  Crear();
  form0->Show();
  form0->LabelConfig->Click();
  EXPECT_TRUE(form0->panelConfigu->Visible());
  EXPECT_TRUE(form0->BotonesIdioma[1]->Checked());
  EXPECT_EQ(form0->LabelIdiomaSel->Caption(), "Catal\xE0/Valenci\xE0");
  EXPECT_TRUE(form0->no->Checked());
  EXPECT_EQ(form0->LabelSINO->Caption(), T(140));
  // The second panel appears because the sample data holds both world files, as MundoDisponible
  // requires.
  EXPECT_TRUE(form0->PanelCofigu2->Visible());  // the sample data has the world's collections
  testsupport::SaveScreenshot(form0->Handle(), "principal_ajustes");

  // Saving unchanged choices closes the panel and shows nothing.
  form0->ButtonGrabar->Click();  // nothing changed
  EXPECT_TRUE(dialogs->Messages.empty());
  EXPECT_FALSE(form0->panelConfigu->Visible());

  form0->LabelConfig->Click();
  form0->BotonesIdioma[2]->SetChecked(true);
  // A saved change is confirmed with text 607.
  form0->ButtonGrabar->Click();
  EXPECT_EQ(enlace::IdiomaIndex, 2);
  ASSERT_EQ(dialogs->Messages.size(), 1u);
  EXPECT_EQ(dialogs->Messages[0].Text, T(607));
}

// Hovering a door label paints it with the highlight colour, the sign label with yellow; moving
// over the background mosaic gives each its normal colour again.
TEST_F(VentanaPrincipalTest, HoverLightsTheDoorLabelAndTheBackgroundPutsItBack) {
  Crear();
  form0->LabelIti->OnMouseMove(form0->LabelIti, 0, 3, 3);
  form0->LabelDejar->OnMouseMove(form0->LabelDejar, 0, 3, 3);
  EXPECT_EQ(form0->LabelIti->Font.Color, enlace::Paleta.ColorResalte);
  EXPECT_EQ(form0->LabelDejar->Font.Color, platform::clYellow);
  form0->mosaico->OnMouseMove(form0->mosaico, 0, 500, 10);
  EXPECT_EQ(form0->LabelIti->Font.Color, enlace::Paleta.ColorEtiqueta);
  EXPECT_EQ(form0->LabelDejar->Font.Color, enlace::Paleta.ColorTitulo);
}

// The world's speed is fixed so it needs no processor measurement, and form9's OnShow is cleared
// so showing it keeps it on screen.
TEST_F(VentanaPrincipalTest, BackInWorldModeReturnsToTheWorld) {
  enlace::ModoAnimacion = true;
  enlace::SetCpuMHzFijo(2400);  // the world measures no processor here
  platform::Application::CreateForm(form9);
  Crear();
  form9->OnShow = nullptr;  // the world stays on screen here
  form0->Show();
  // One help tick first, so the back button has a running help panel to stop.
  form0->TimerAyuda->Tick();
  form0->BotRetroce->Click();
  EXPECT_FALSE(form0->Visible());
  EXPECT_FALSE(form0->TimerAyuda->Enabled());
  EXPECT_FALSE(form0->PanelAyuda->Visible());
  EXPECT_EQ(enlace::PasoAyuda, 0);
  EXPECT_TRUE(enlace::AnimacionActiva);
  EXPECT_TRUE(form9->Visible());
  // The world's surface, released when it handed over, is made again and
  // its frames run.
  EXPECT_TRUE(form9->DXDraw->CanDraw());
  EXPECT_TRUE(form9->DXTimer->Enabled());
  // TearDown deletes only form0 and Form5, so the world window is freed here.
  delete form9;
  form9 = nullptr;
}

// Esc asks question 49; the queued No answer keeps the window open and the application running.
TEST_F(VentanaPrincipalTest, EscAsksTheQuitQuestionAndNoKeepsTheWindow) {
  Crear();
  form0->Show();
  dialogs->Answers.push_back(platform::mrNo);
  int key = platform::VK_ESCAPE;
  form0->FormKeyDown(form0, key, 0);
  ASSERT_EQ(dialogs->Messages.size(), 1u);
  EXPECT_EQ(dialogs->Messages[0].Text, T(49));
  EXPECT_TRUE(form0->Visible());
  EXPECT_FALSE(platform::Application::Terminated());
}

// The courses panel is not a door: it starts no animation and leaves PuertaSel at 0.
TEST_F(VentanaPrincipalTest, CoursesPanelFillsBothGridsAndOpensWebPagesOnRelease) {
  Crear();
  form0->Show();
  form0->LabelCurEsp->Click();
  EXPECT_TRUE(form0->PanelEspeG->Visible());
  EXPECT_EQ(enlace::PuertaSel, 0);  // no door, no animation
  EXPECT_FALSE(form0->TimerPuerta->Enabled());
  // Row 0 of each grid is its header, so there is one row more than courses, and grid row r shows
  // course r.
  EXPECT_EQ(form0->reja->RowCount(), principal::CursosGSCount + 1);
  EXPECT_EQ(form0->reja2->RowCount(), principal::CursosGMCount + 1);
  ASSERT_GT(principal::CursosGSCount, 0);
  EXPECT_EQ(form0->reja->Cells(0, 1), principal::CursosGS[1].nombre);
  EXPECT_EQ(form0->reja->Cells(1, 0), T(175) + "   -   " + T(47));
  EXPECT_EQ(form0->reja2->Cells(1, 0), T(175) + "   -   " + T(113));
  EXPECT_EQ(form0->RxLabelEspe->Caption(), T(572));
  // Pending events run first so the grids have laid out their scroll bars before the capture.
  QCoreApplication::processEvents();  // the grids lay out their scroll bars
  testsupport::SaveScreenshot(form0->Handle(), "principal_cursos");

  const platform::TRect celda = form0->reja->CellRect(1, 1);
  const int x = celda.Left + 30, y = celda.Top + 10;
  // Over the description column the grid shows the course's address as its hint with a hand
  // cursor; over the name column there is no hint and the cursor is the default one.
  form0->rejaMouseMove(form0->reja, 0, x, y);
  EXPECT_TRUE(form0->reja->ShowHint);
  EXPECT_EQ(form0->reja->Hint, "Internet... " + principal::CursosGS[1].direccion);
  EXPECT_EQ(form0->reja->Cursor(), platform::TCursor::crHandPoint);
  const platform::TRect nombre = form0->reja->CellRect(0, 1);
  form0->rejaMouseMove(form0->reja, 0, nombre.Left + 5, nombre.Top + 5);
  EXPECT_FALSE(form0->reja->ShowHint);
  EXPECT_EQ(form0->reja->Cursor(), platform::TCursor::crDefault);

  // Releasing over the name column opens nothing; releasing over the description cell opens that
  // course's address, once.
  form0->rejaMouseUp(form0->reja, platform::TMouseButton::mbLeft, 0, nombre.Left + 5, nombre.Top + 5);
  EXPECT_TRUE(shell().Opened.empty());
  form0->rejaMouseUp(form0->reja, platform::TMouseButton::mbLeft, 0, x, y);
  ASSERT_EQ(shell().Opened.size(), 1u);
  EXPECT_EQ(shell().Opened[0], principal::CursosGS[1].direccion);

  form0->ButtonRetroEspe->Click();
  EXPECT_FALSE(form0->PanelEspeG->Visible());
}

// Every course of the sample data, in every language, shows whole in its
// cell: the name after the family icon, the description (bold) after the
// bullet, each on the cell's one line.
TEST_F(VentanaPrincipalTest, CoursesPanelShowsEverySampleCourseWhole) {
  Crear();
  form0->Show();
  form0->LabelCurEsp->Click();
  constexpr int kTrasIcono = 40, kTrasVineta = 25;  // where the cell text starts
  // Every language's course file is loaded and ButDondeClick refills both grids from it.
  for (const char* idioma : {"cas", "catVal", "galego", "euskera"}) {
    principal::CargarCursos(std::string(RUMBORA_SAMPLE_DATA_DIR) + "/" + idioma + "/cursespe");
    form0->ButDondeClick(form0);
    for (platform::StringGrid* g : {form0->reja, form0->reja2}) {
      ASSERT_GT(g->RowCount(), 1) << idioma;
      // Names are measured with the grid's font and descriptions in bold, each against its column
      // width less the space the icon or bullet takes.
      platform::Canvas nombre, descripcion;
      nombre.Font = g->Font;
      descripcion.Font = g->Font;
      descripcion.Font.Style = platform::fsBold;
      for (int r = 1; r < g->RowCount(); ++r) {
        EXPECT_LE(nombre.TextWidth(g->Cells(0, r)), g->ColWidths(0) - kTrasIcono) << idioma << ": " << g->Cells(0, r);
        EXPECT_LE(descripcion.TextWidth(g->Cells(1, r)), g->ColWidths(1) - kTrasVineta)
            << idioma << ": " << g->Cells(1, r);
      }
    }
  }
}

// Of the two courses in this file, the one whose address is a script URL opens nothing on release,
// and only the https address is handed to the shell.
TEST_F(VentanaPrincipalTest, CoursesPanelOpensOnlyWebAddressesAndRereadsItsFile) {
  Crear();
  testsupport::FixtureFolder datos;
  datos.Write("cas/cursespe", testsupport::Lines({"5", "26Ciberseguridad", "Curso 720 h", "javascript:alert(1)",
                                                  " 10Panadería ", "Masa madre", "https://a.example/p"}));
  enlace::DataDir = datos.path();
  form0->LabelCurEsp->Click();
  ASSERT_EQ(form0->reja->RowCount(), 2);
  ASSERT_EQ(form0->reja2->RowCount(), 2);
  const platform::TRect c1 = form0->reja->CellRect(1, 1);
  form0->rejaMouseUp(form0->reja, platform::TMouseButton::mbLeft, 0, c1.Left + 30, c1.Top + 10);
  EXPECT_TRUE(shell().Opened.empty());
  const platform::TRect c2 = form0->reja2->CellRect(1, 1);
  form0->reja2MouseUp(form0->reja2, platform::TMouseButton::mbLeft, 0, c2.Left + 30, c2.Top + 10);
  ASSERT_EQ(shell().Opened.size(), 1u);
  EXPECT_EQ(shell().Opened[0], "https://a.example/p");

  // Without its file the panel still opens, says so, and keeps what it showed.
  enlace::DataDir = carpeta.PathOf("vacia/");
  form0->ButtonRetroEspe->Click();
  form0->LabelCurEsp->Click();
  EXPECT_TRUE(form0->PanelEspeG->Visible());
  ASSERT_EQ(dialogs->Messages.size(), 1u);
  EXPECT_NE(dialogs->Messages[0].Text.find("cursespe"), std::string::npos);
  EXPECT_EQ(form0->reja2->Cells(0, 1), "Panader\xED" "a");

  // The next opening reads the file again.
  enlace::DataDir = datos.path();
  // The rewritten file holds one course, which fills the second grid, so the first grid keeps only
  // its header and proves the file was read again.
  datos.Write("cas/cursespe", testsupport::Lines({"2", "01A", "a", "https://a.example"}));
  form0->ButtonRetroEspe->Click();
  form0->LabelCurEsp->Click();
  EXPECT_EQ(form0->reja->RowCount(), 1);
  EXPECT_EQ(form0->reja2->RowCount(), 2);
}

}  // namespace
