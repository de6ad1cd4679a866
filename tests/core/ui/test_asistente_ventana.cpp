// The assistant on the sample data, driven through its handlers and timers
// offscreen, with stand-in sections under every destination it opens: the
// start screen, both paths' texts, arrows and flights, the lists it shows
// itself, the buttons that open sections, and the way back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

#include "core/data/arranque.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/asistente.h"
#include "core/ui/asistente_pasos.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/system.h"
#include "seccion_prueba.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"
#include "support/screenshot.h"

namespace {

using navegacion::Destino;
using platform::Control;
using testsupport::SeccionPrueba;

// Fixture that builds the assistant Form5 on a fake 1024 x 720 screen with a recording shell, the
// sample data and a test section for each destination it can open. Tests drive it only through
// clicks, FormActivate and manual timer ticks, so nothing depends on real time passing.
class AsistenteTest : public testsupport::CleanStateTest {
 protected:
  // The order matters: the fake screen and shell are in place before IniciarEnlace and CreateForm,
  // so the form takes the 1024 x 720 client area the creation test expects.
  void SetUp() override {
    CleanStateTest::SetUp();
    platform::Application::ResetForTests();
    auto s = std::make_unique<platform::FakeScreen>();
    s->ScreenWidth = 1024;
    s->ScreenHeight = 720;
    previousScreen = platform::SetScreenService(std::move(s));
    previousShell = platform::SetShellService(std::make_unique<platform::RecordingShell>());
    // The sample data is linked under the fixture folder, which IniciarEnlace then gets as exeDir;
    // the FaltanFicheros assertion stops the test if anything it needs was not found there.
    std::filesystem::create_directory_symlink(RUMBORA_SAMPLE_DATA_DIR, carpeta.path() + "rumbora22_23");
    enlace::OpcionesArranque o;
    o.exeDir = carpeta.path();
    o.settingsPath = carpeta.PathOf("rumbora.ini");
    // Idioma() is virtual and SetUp runs after construction, so the parameterised subclass's
    // language reaches start-up here.
    o.argumentos = {"N", Idioma()};
    enlace::IniciarEnlace(o);
    ASSERT_FALSE(enlace::FaltanFicheros);
    // Stand-ins for the entry screens and every section the assistant opens.
    const std::pair<Destino, const char*> destinos[] = {
        {Destino::Menu, "form0"},         {Destino::Mundo, "form9"},        {Destino::Basica, "FIniPro"},
        {Destino::Certificados, "Certifica"}, {Destino::Medio, "Form3"},   {Destino::Itinerarios, "Form2"},
        {Destino::Catalogo, "FormCat"},   {Destino::Profesiones, "profe"}, {Destino::Superior, "Form8"},
        {Destino::Grados, "Form1"},       {Destino::Cuestionarios, "FormCon"}};
    // Each section is built with Cierre::Volver, so closing it brings the assistant back; the
    // button test relies on this.
    for (const auto& [d, nombre] : destinos)
      secciones[d] = std::make_unique<SeccionPrueba>(d, SeccionPrueba::Cierre::Volver, nombre);
    // The form is created last, once the sections it may open are registered.
    platform::Application::CreateForm(Form5);
    ASSERT_NE(Form5, nullptr);
  }
  // Teardown runs in reverse: the form goes first, then the sections, and then the application is
  // reset.
  void TearDown() override {
    delete Form5;
    Form5 = nullptr;
    secciones.clear();
    platform::Application::ResetForTests();
    // This runs the Qt event loop until a zero-delay timer exits it, so events already queued are
    // handled while the test's screen and shell services are still installed.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    platform::SetShellService(std::move(previousShell));
    platform::SetScreenService(std::move(previousScreen));
    CleanStateTest::TearDown();
  }
  // The language of the run, as the second start-up argument gives it.
  virtual const char* Idioma() const { return "0"; }
  // The assistant as door 11 leaves it: shown, active, working from here.
  void Abrir() {
    // DesdeAsistente is set before Show and FormActivate, which is the state door 11 leaves. The
    // section tests expect it to stay true on the way out and back, and the back-button test
    // expects it to be cleared.
    enlace::DesdeAsistente = true;
    Form5->Show();
    Form5->FormActivate(Form5);
  }
  // Ticks `t` until it disables itself and returns the number of ticks. A finished flight returns
  // 26, for example. `limite` stops a timer that never ends, so a failure gives a wrong count
  // instead of a hang.
  static int Hasta(platform::Timer* t, int limite = 2000) {
    int n = 0;
    while (t->Enabled() && n < limite) {
      t->Tick();
      ++n;
    }
    return n;
  }
  static const std::string& T(int n) { return enlace::UI[static_cast<std::size_t>(n)].str(); }
  // The cast holds only because SetUp installed a RecordingShell.
  platform::RecordingShell& shell() { return static_cast<platform::RecordingShell&>(platform::Shell()); }
  // at() throws for a destination erased from `secciones`, so call it only for destinations still
  // registered.
  SeccionPrueba& S(Destino d) { return *secciones.at(d); }

  testsupport::FixtureFolder carpeta;
  std::map<Destino, std::unique_ptr<SeccionPrueba>> secciones;
  platform::ScopedScriptedDialogs dialogs;
  std::unique_ptr<platform::ScreenService> previousScreen;
  std::unique_ptr<platform::ShellService> previousShell;
};

// Checks captions, hints and layout right after creation, before Abrir.
TEST_F(AsistenteTest, CreationNamesEveryPartAndLetsHintsShowAtOnce) {
  EXPECT_EQ(platform::Application::HintPause, 0);
  // The window title is text 338, two blanks, then the centre's name.
  EXPECT_EQ(Form5->Caption(), T(338) + "  " + enlace::NombreCentro);
  EXPECT_EQ(Form5->ClientRect(), platform::Rect(0, 0, 1024, 720));
  // Every component the rules name is on the window.
  std::vector<std::string_view> nombres = asistente::ComponentesConTexto();
  for (const asistente::Grupo& g : asistente::Grupos()) {
    nombres.push_back(g.flecha);
    for (std::string_view b : g.botones) nombres.push_back(b);
  }
  for (asistente::Camino c : {asistente::Camino::ESO, asistente::Camino::Bachillerato}) {
    const asistente::Secuencia& s = asistente::SecuenciaDe(c);
    nombres.push_back(s.texto);
    for (auto n : s.flechas) nombres.push_back(n);
    for (auto n : s.etiquetas) nombres.push_back(n);
  }
  // The names collected from the rules are the ones checked here, so a rule that names a missing
  // component fails with that name.
  for (std::string_view n : nombres) EXPECT_NE(Form5->Componente(n), nullptr) << n;
  EXPECT_EQ(Form5->BDejar->Caption(), T(587) + " " + T(588));
  EXPECT_EQ(Form5->BotFP->Caption(), "de FP_GS a " + T(46));
  EXPECT_EQ(Form5->BotFP->Hint, T(320));
  EXPECT_EQ(Form5->Image2->Hint, Form5->BDejar->Caption() + "\r" + T(263) + "\r" + T(555));
  EXPECT_EQ(Form5->Image8->Hint, T(52));
  EXPECT_EQ(Form5->BtGM->Hint, T(494) + "\r" + T(495) + "\r" + T(496) + "\r" + T(497));
  // The panels stand centred; the paths 30 pixels above the middle.
  EXPECT_EQ(Form5->PanelEso->Left(), (1024 - Form5->PanelEso->Width()) / 2);
  EXPECT_EQ(Form5->PanelBachi->Top(), (720 - Form5->PanelBachi->Height()) / 2 - 30);
  EXPECT_EQ(Form5->PInicio->Top(), (720 - Form5->PInicio->Height()) / 2);
  EXPECT_EQ(Form5->LabelT7->Width(), Form5->Panel5->Width());
}

TEST_F(AsistenteTest, ChoosingEsoStopsTheIntroductionForTheRestOfTheRun) {
  Abrir();
  EXPECT_TRUE(Form5->PInicio->Visible());
  // GrupoOpciones is 9 on the start screen, before any arrow has picked a group.
  EXPECT_EQ(Form5->GrupoOpciones, 9);
  ASSERT_TRUE(Form5->TimerMueTexBotBACHI->Enabled());
  const int top = Form5->Textoinicio->Top();
  // The introduction rises 2 pixels a tick, so three ticks lift it by 6.
  for (int i = 0; i < 3; ++i) Form5->TimerMueTexBotBACHI->Tick();
  EXPECT_EQ(Form5->Textoinicio->Top(), top - 6);
  EXPECT_EQ(Form5->Textoinicio->Caption(), Form5->TextosAsistente[19]);

  Form5->BotEso->Click();
  EXPECT_FALSE(Form5->PInicio->Visible());
  EXPECT_TRUE(Form5->PanelEso->Visible());
  EXPECT_FALSE(Form5->PanelBachi->Visible());
  // Choosing ESO stops the introduction timer and starts TimerComienzo, which slides the path's
  // box in.
  EXPECT_FALSE(Form5->TimerMueTexBotBACHI->Enabled());
  EXPECT_TRUE(Form5->TimerComienzo->Enabled());

  // Back from a section: the path stays, the introduction does not return.
  Form5->Hide();
  Form5->Show();
  Form5->FormActivate(Form5);
  EXPECT_FALSE(Form5->PInicio->Visible());
  EXPECT_TRUE(Form5->PanelEso->Visible());
  EXPECT_FALSE(Form5->TimerMueTexBotBACHI->Enabled());
}

// Runs each path in turn on one window: the choice starts TimerComienzo, the sequence timer
// scrolls three texts, and when it ends the box hides and all three labels and arrows show.
TEST_F(AsistenteTest, BothPathsScrollTheirThreeTextsIntoTheirSlotsFromTheBottomUp) {
  struct Caso {
    const char* nombre;
    platform::Control* eleccion;
    platform::Timer* secuencia;
    platform::Panel* caja;
    std::array<platform::Label*, 3> etiquetas;
    std::array<platform::Image*, 3> flechas;
    std::array<std::string, 3> textos;
  };
  Abrir();
  // Both paths share the first text; the Bachillerato path differs only in its third text.
  const std::string uno = T(498) + "\r" + T(499);
  const Caso casos[] = {
      {"ESO", Form5->Panel2, Form5->TimerMueTexFleESO, Form5->Panel1,
       {Form5->LabelT1, Form5->LabelT2, Form5->LabelT3}, {Form5->Image4, Form5->Image3, Form5->Image2},
       {uno, T(492), T(485) + "\r" + T(486)}},
      {"Bachillerato", Form5->Lb1, Form5->TimerMueTexFleBACHI, Form5->Panel5,
       {Form5->LabelT5, Form5->LabelT6, Form5->LabelT7}, {Form5->Image8, Form5->Image7, Form5->Image6},
       {uno, T(492), T(484)}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    c.eleccion->Click();
    // The start slide moves the box only a few pixels before it stops, so it ends within three
    // ticks.
    EXPECT_LE(Hasta(Form5->TimerComienzo), 3);
    ASSERT_TRUE(c.secuencia->Enabled());
    // IndiceTexto counts the texts from 1 while the sequence runs and returns to 0 when it ends.
    EXPECT_EQ(Form5->IndiceTexto, 1);
    for (auto* l : c.etiquetas) EXPECT_FALSE(l->Visible());
    Hasta(c.secuencia);
    EXPECT_EQ(Form5->IndiceTexto, 0);
    EXPECT_FALSE(c.caja->Visible());
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(c.etiquetas[i]->Visible()) << i;
      EXPECT_EQ(c.etiquetas[i]->Caption(), c.textos[i]) << i;
      EXPECT_TRUE(c.flechas[i]->Visible()) << i;
    }
  }
  // Choosing Bachillerato after ESO leaves only the Bachillerato panel on screen.
  EXPECT_FALSE(Form5->PanelEso->Visible());
  testsupport::SaveScreenshot(Form5->Handle(), "asistente_bachillerato_textos");
}

TEST_F(AsistenteTest, ThePathChosenLastIsTheOneThatStarts) {
  Abrir();
  Form5->BotEso->Click();
  Form5->BotBachi->Click();
  Hasta(Form5->TimerComienzo);
  EXPECT_TRUE(Form5->PanelBachi->Visible());
  EXPECT_TRUE(Form5->Pb->Visible());
  EXPECT_TRUE(Form5->TimerMueTexFleBACHI->Enabled());
  EXPECT_FALSE(Form5->TimerMueTexFleESO->Enabled());
  // Once TimerComienzo has run out, neither start flag is left set, even though both paths were
  // chosen.
  EXPECT_FALSE(Form5->ComienzoESO || Form5->ComienzoBachi);
}

TEST_F(AsistenteTest, AnArrowStopsTheTextsAndFliesTheHelicopterToItsButtons) {
  Abrir();
  Form5->L41->Click();
  Hasta(Form5->TimerComienzo);
  // Into the second text: the first label shows, the other two not yet.
  while (Form5->IndiceTexto == 1) Form5->TimerMueTexFleESO->Tick();
  for (int i = 0; i < 10; ++i) Form5->TimerMueTexFleESO->Tick();
  const int top = Form5->texto4->Top();
  // The sounds are cleared so only the arrow's motor sound is compared.
  shell().Sounds.clear();

  // Image2 is the group 2 arrow. Its flight starts at the text panel's right edge and moves 4
  // pixels a tick for 26 ticks, so the helicopter ends 104 pixels to the right.
  Form5->Image2->Click();
  EXPECT_FALSE(Form5->TimerMueTexFleESO->Enabled());
  EXPECT_EQ(Form5->GrupoOpciones, 2);
  EXPECT_TRUE(Form5->LabelT1->Visible());
  EXPECT_TRUE(Form5->LabelT2->Visible());
  EXPECT_FALSE(Form5->LabelT3->Visible());
  EXPECT_EQ(Form5->texto4->Top(), top);
  for (auto* f : {Form5->Image2, Form5->Image3, Form5->Image4}) EXPECT_TRUE(f->Visible()) << f->Name;
  EXPECT_EQ(shell().Sounds, (std::vector<std::string>{enlace::DataDir + "motor.wav"}));
  ASSERT_TRUE(Form5->TimerVuela->Enabled());
  EXPECT_EQ(Form5->he->Left(), Form5->p4->Width());
  EXPECT_EQ(Form5->he->Top(), Form5->p4->Top());
  // A group's buttons stay hidden until its flight ends, and the other groups' buttons stay hidden
  // afterwards.
  for (std::string_view b : {"BGarantia", "BDejar", "BotDiversi"}) EXPECT_FALSE(Form5->Componente(b)->Visible());
  EXPECT_EQ(Hasta(Form5->TimerVuela), 26);
  EXPECT_EQ(Form5->he->Left(), Form5->p4->Width() + 104);
  EXPECT_TRUE(Form5->he->Visible());
  for (std::string_view b : {"BGarantia", "BDejar", "BotDiversi"}) EXPECT_TRUE(Form5->Componente(b)->Visible()) << b;
  for (std::string_view b : {"BtGM", "Biti", "CatTit", "BcBachi", "BotProfe"})
    EXPECT_FALSE(Form5->Componente(b)->Visible()) << b;
}

TEST_F(AsistenteTest, TwoArrowsLeaveTheButtonsOfBothGroups) {
  Abrir();
  struct Caso {
    const char* nombre;
    platform::Control* eleccion;
    platform::Image* primera;
    platform::Image* segunda;
    platform::Timer* vuelo;
  };
  const Caso casos[] = {{"ESO", Form5->BotEso, Form5->Image4, Form5->Image3, Form5->TimerVuela},
                        {"Bachillerato", Form5->BotBachi, Form5->Image6, Form5->Image8, Form5->TimerVuela2}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    c.eleccion->Click();
    c.primera->Click();
    // A second arrow in mid-flight makes a whole flight of its own.
    for (int i = 0; i < 10; ++i) c.vuelo->Tick();
    c.segunda->Click();
    EXPECT_EQ(Hasta(c.vuelo), 26);
    // The first arrow is flown again so that both groups' buttons are checked after whole flights.
    c.primera->Click();
    Hasta(c.vuelo);
    for (platform::Image* f : {c.primera, c.segunda})
      for (std::string_view b : asistente::GrupoDeFlecha(f->Name)->botones)
        EXPECT_TRUE(Form5->Componente(b)->Visible()) << b;
  }
  testsupport::SaveScreenshot(Form5->Handle(), "asistente_bachillerato_botones");
}

// The lists show inside the assistant: diversification on the ESO path, and the two FP lists on
// the Bachillerato path. Activation closes all of them.
TEST_F(AsistenteTest, TheListsOpenInsideTheAssistantAndCloseOrGoOnActivation) {
  Abrir();
  Form5->BotEso->Click();
  Form5->BotDiversi->Click();
  EXPECT_TRUE(Form5->PanelDiversifi->Visible());
  EXPECT_EQ(Form5->PanelDiversifi->BoundsRect(), platform::Bounds(410, 0, 280, 200));
  // ListaTemp holds the section's lines; the list shows them wrapped.
  const std::vector<std::string> lineas = asistente::ListaDiversificacion();
  ASSERT_FALSE(lineas.empty());  // the sample data has a section 5
  // ListaTemp is filled from index 1, in the same order as ListaDiversificacion.
  for (std::size_t i = 0; i < lineas.size(); ++i) EXPECT_EQ(enlace::ListaTemp[i + 1].str(), lineas[i]);
  // There are strictly more rows than lines, because at least one line of the sample text wraps in
  // the list.
  EXPECT_GT(Form5->ListBox1->Items.Count(), static_cast<int>(lineas.size()));
  EXPECT_EQ(Form5->BotCerrar->BoundsRect(), platform::Bounds(208, 174, 70, 24));
  Form5->BotCerrar->Click();
  EXPECT_FALSE(Form5->PanelDiversifi->Visible());

  // No section 5: the panel opens with an empty list.
  enlace::InformaLineasCount = 0;
  Form5->BotDiversi->Click();
  EXPECT_TRUE(Form5->PanelDiversifi->Visible());
  EXPECT_EQ(Form5->ListBox1->Items.Count(), 0);

  Form5->BotBachi->Click();
  Form5->BotFP->Click();
  EXPECT_TRUE(Form5->PanelFP2->Visible());
  EXPECT_EQ(Form5->PanelFP2->Left(), 360);
  EXPECT_EQ(Form5->ListFP2->Items.Items(), (std::vector<std::string>{T(711), T(712), T(713), T(714), T(715)}));
  // BotFP2 switches the panel to the GM-to-GS list. Row 3 is always empty and row 4 is text 483.
  Form5->BotFP2->Click();
  EXPECT_EQ(Form5->PanelFP2->Left(), 400);
  EXPECT_EQ(Form5->PanelFP2->Height(), 190);
  ASSERT_EQ(Form5->ListFP2->Items.Count(), 5);
  EXPECT_EQ(Form5->ListFP2->Items[3], "");
  EXPECT_EQ(Form5->ListFP2->Items[4], T(483));
  // Reactivating the form closes any open list panel.
  Form5->FormActivate(Form5);
  EXPECT_FALSE(Form5->PanelFP2->Visible());
  EXPECT_FALSE(Form5->PanelDiversifi->Visible());
}

TEST_F(AsistenteTest, EachButtonOpensItsSectionWhichComesBackHere) {
  struct Caso {
    const char* boton;
    Destino destino;
    navegacion::Entrada entrada;
  };
  // Builds an Entrada with default values and sets only the flags the lambda sets.
  const auto e = [](auto poner) {
    navegacion::Entrada x;
    poner(x);
    return x;
  };
  const Caso casos[] = {
      {"BGarantia", Destino::Basica, e([](auto& x) { x.selFP = true; })},
      {"BDejar", Destino::Certificados, {}},
      {"BtGM", Destino::Medio, e([](auto& x) { x.heli = true; })},
      {"Biti", Destino::Itinerarios, {}},
      {"BitiB", Destino::Itinerarios, {}},
      {"CatTit", Destino::Catalogo, {}},
      {"CatTitB", Destino::Catalogo, {}},
      {"BcBachi", Destino::Itinerarios, e([](auto& x) { x.conCuestionario = true; })},
      {"BotProfe", Destino::Profesiones, e([](auto& x) { x.botCuestio = true; })},
      {"BotProfeB", Destino::Profesiones, e([](auto& x) { x.botCuestio = true; })},
      {"BFpTitGsAsis", Destino::Superior, e([](auto& x) { x.soloPanelFP = true; })},
      {"BiCar", Destino::Grados, e([](auto& x) { x.botInformacion = true; })},
      {"BConsejoAsis", Destino::Cuestionarios, {}},
  };
  // A button added to BotonesQueAbren without a case here fails this count.
  ASSERT_EQ(std::size(casos), asistente::BotonesQueAbren().size());
  Abrir();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.boton);
    // The flags are reset every round to the opposite of what a section entry sets. The later
    // checks then show that only the Basica and Medio buttons change them.
    enlace::ModoTitulo = false;
    enlace::ModoLugar = true;
    enlace::HeliIntro = false;
    enlace::DesdeCuestionarioGM = true;
    // The flight timer is switched on so the check shows that opening a section stops it.
    Form5->TimerVuela->SetEnabled(true);
    Form5->Componente(c.boton)->Click();
    SeccionPrueba& s = S(c.destino);
    EXPECT_TRUE(s.Visible());
    EXPECT_FALSE(Form5->Visible());
    EXPECT_FALSE(Form5->TimerVuela->Enabled());
    EXPECT_EQ(s.Entrada().origen, Form5);
    const navegacion::Entrada& r = s.Entrada();
    EXPECT_EQ(r.selFP, c.entrada.selFP);
    EXPECT_EQ(r.heli, c.entrada.heli);
    EXPECT_EQ(r.conCuestionario, c.entrada.conCuestionario);
    EXPECT_EQ(r.botCuestio, c.entrada.botCuestio);
    EXPECT_EQ(r.soloPanelFP, c.entrada.soloPanelFP);
    EXPECT_EQ(r.botInformacion, c.entrada.botInformacion);
    // No button sets any of these flags.
    EXPECT_FALSE(r.lomce || r.cuestionario || r.panelFP);
    EXPECT_EQ(enlace::ModoTitulo && !enlace::ModoLugar, c.destino == Destino::Basica);
    EXPECT_EQ(enlace::HeliIntro && !enlace::DesdeCuestionarioGM, c.destino == Destino::Medio);
    EXPECT_TRUE(enlace::DesdeAsistente);
    // With Cierre::Volver, closing the section shows the assistant again, and DesdeAsistente stays
    // set.
    s.Close();
    EXPECT_FALSE(s.Visible());
    EXPECT_TRUE(Form5->Visible());
    EXPECT_TRUE(enlace::DesdeAsistente);
  }
  // A section that is not there: the assistant stays on screen.
  secciones.erase(Destino::Catalogo);
  Form5->CatTit->Click();
  EXPECT_TRUE(Form5->Visible());
}

TEST_F(AsistenteTest, TheBackButtonAndTheCloseBoxLeaveForTheEntryScreen) {
  struct Caso {
    const char* nombre;
    bool mundo;
    bool cerrar;
    Destino destino;
  };
  const Caso casos[] = {{"back, main menu", false, false, Destino::Menu},
                        {"close box, main menu", false, true, Destino::Menu},
                        {"back, world", true, false, Destino::Mundo},
                        {"close box, world", true, true, Destino::Mundo}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // AnimacionActiva picks the entry screen: the world when set, the main menu otherwise.
    enlace::AnimacionActiva = c.mundo;
    Abrir();
    Form5->BotEso->Click();
    if (c.cerrar)
      Form5->Close();
    else
      Form5->BotRetroAsis->Click();
    EXPECT_FALSE(Form5->Visible());
    EXPECT_TRUE(S(c.destino).Visible());
    EXPECT_FALSE(enlace::DesdeAsistente);
    EXPECT_FALSE(Form5->TimerComienzo->Enabled());
    // The entry screen is hidden so the next case starts with only the assistant showing.
    S(c.destino).Hide();
  }
  // With no entry screen to go to, the assistant stays.
  secciones.erase(Destino::Menu);
  secciones.erase(Destino::Mundo);
  Abrir();
  Form5->Close();
  EXPECT_TRUE(Form5->Visible());
  EXPECT_TRUE(dialogs->Messages.empty());
}

// In every language the diversification panel holds its text whole: each
// row fits beside the scroll bar, no row lies under the close button, the
// words come in the file's order, and the bar shows when the rows are more
// than the list holds.
class AsistenteIdiomas : public AsistenteTest, public ::testing::WithParamInterface<const char*> {
  // The language comes from the test parameter, one of the start-up arguments "0" to "3".
  const char* Idioma() const override { return GetParam(); }
};

TEST_P(AsistenteIdiomas, TheDiversificationTextWrapsInsideItsPanel) {
  Abrir();
  Form5->BotEso->Click();
  Form5->BotDiversi->Click();
  platform::ListBox* lista = Form5->ListBox1;
  ASSERT_GT(lista->Items.Count(), 0);
  // The list's bottom edge may not pass the close button's top.
  EXPECT_LE(lista->Top() + lista->Height(), Form5->BotCerrar->Top());
  EXPECT_EQ(lista->Left() + lista->Width(), Form5->PanelDiversifi->Width());
  platform::Canvas medida;
  medida.Font = lista->Font;
  std::string filas, lineas;
  for (int i = 0; i < lista->Items.Count(); ++i) {
    // lista->TextWidth() is the room for text, so no row may be wider than it.
    EXPECT_LE(medida.TextWidth(lista->Items[i]), lista->TextWidth()) << lista->Items[i];
    filas += " " + lista->Items[i];
  }
  for (const std::string& l : asistente::ListaDiversificacion()) lineas += " " + l;
  // The texts are split on whitespace, so where lines break does not matter; only the words and
  // their order are compared.
  const auto palabras = [](const std::string& t) {
    std::vector<std::string> v;
    std::istringstream in(t);
    for (std::string w; in >> w;) v.push_back(w);
    return v;
  };
  EXPECT_EQ(palabras(filas), palabras(lineas));
  // The scroll bar shows exactly when there are more rows than visible places, and the list starts
  // at its first row.
  EXPECT_EQ(lista->ShowsScrollBar(), lista->Items.Count() > lista->VisibleCount());
  EXPECT_EQ(lista->TopIndex(), 0);
  testsupport::SaveScreenshot(Form5->Handle(), std::string("asistente_diversificacion_") + GetParam());
}

// The start screen's two stage choices read in the run's language (the
// Basque one names ESO as its intro text does) and stay whole inside their
// bevels.
TEST_P(AsistenteIdiomas, TheStageChoicesSpeakTheRunsLanguage) {
  // Keys are the language arguments. Basque alone names the first stage DBH.
  const std::map<std::string, std::pair<std::string, std::string>> rotulos = {
      {"0", {"ESO", "BACHILL."}}, {"1", {"ESO", "BATXILL."}}, {"2", {"ESO", "BACHAR."}}, {"3", {"DBH", "BATXIL."}}};
  Abrir();
  EXPECT_EQ(Form5->Panel2->Caption(), rotulos.at(GetParam()).first);
  EXPECT_EQ(Form5->Panel3->Caption(), rotulos.at(GetParam()).second);
  for (platform::Panel* p : {Form5->Panel2, Form5->Panel3}) {
    platform::Canvas medida;
    medida.Font = p->Font;
    // The caption must fit in the panel's width less four bevel widths. A 100-pixel panel with a
    // bevel of 2, for example, leaves 92.
    EXPECT_LE(medida.TextWidth(p->Caption()), p->Width() - 4 * p->BevelWidth()) << p->Caption();
  }
  testsupport::SaveScreenshot(Form5->Handle(), std::string("asistente_inicio_") + GetParam());
}

// The four values match the language arguments that SetUp passes through Idioma().
INSTANTIATE_TEST_SUITE_P(CuatroIdiomas, AsistenteIdiomas, ::testing::Values("0", "1", "2", "3"));

}  // namespace
