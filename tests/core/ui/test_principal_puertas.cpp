// The rules of the main menu window without its screen: the doors and what
// they open, the walk, the door frames and zoom, the help steps, the settings
// save and the composed texts.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/data/arranque.h"
#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/principal_puertas.h"
#include "core/ui/principal_textos.h"
#include "platform/files.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"
#include "support/settings_reader.h"

using namespace principal;

namespace {

// Shares CleanStateTest's set-up and tear-down for the door and text tests.
class PuertasTest : public testsupport::CleanStateTest {};

// Ten doors: codes 1 to 6 fill upper columns 1 to 6, and the lower doors use code = column + 5
// (column 2 is 7, column 6 is 11), so code 10, lower column 5, has no door.
TEST_F(PuertasTest, DoorTableGivesRowColumnZoomColumnAndSection) {
  struct Caso {
    const char* etiqueta;
    FilaPuerta fila;
    int columna, codigo;
    Seccion seccion;
  };
  const Caso casos[] = {
      {"LabelCarreras", FilaPuerta::Superior, 1, 1, Seccion::Grados},
      {"LabelCat", FilaPuerta::Superior, 2, 2, Seccion::Catalogo},
      {"LabelFpS", FilaPuerta::Superior, 3, 3, Seccion::Superior},
      {"LabelIti", FilaPuerta::Superior, 4, 4, Seccion::Itinerarios},
      {"LabelFPM", FilaPuerta::Superior, 5, 5, Seccion::Medio},
      {"LabelFPip", FilaPuerta::Superior, 6, 6, Seccion::Basica},
      {"LabelProfe", FilaPuerta::Inferior, 2, 7, Seccion::Profesiones},
      {"LabelCuesB", FilaPuerta::Inferior, 3, 8, Seccion::CuestionarioBach},
      {"LabelCuesE", FilaPuerta::Inferior, 4, 9, Seccion::CuestionarioESO},
      {"LabelAsistente", FilaPuerta::Inferior, 6, 11, Seccion::Asistente},
  };
  // The count check makes sure the table holds no door that these cases leave out.
  ASSERT_EQ(Puertas().size(), std::size(casos));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.etiqueta);
    const Puerta* p = PuertaDeEtiqueta(c.etiqueta);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->fila, c.fila);
    EXPECT_EQ(p->columna, c.columna);
    EXPECT_EQ(p->codigo, c.codigo);
    EXPECT_EQ(p->seccion, c.seccion);
    // Looking a door up by code returns the same table entry as looking it up by label.
    EXPECT_EQ(PuertaDeCodigo(c.codigo), p);
    // The zoom grows from the door's own column and row.
    EXPECT_EQ(ColumnaZoom(c.codigo), c.columna);
    EXPECT_EQ(FilaDeCodigo(c.codigo), c.fila);
  }
  // No door 10; the courses and settings labels open panels, not doors.
  EXPECT_EQ(PuertaDeCodigo(10), nullptr);
  EXPECT_EQ(PuertaDeEtiqueta("LabelCurEsp"), nullptr);
  EXPECT_EQ(PuertaDeEtiqueta("LabelConfig"), nullptr);
  // An unknown code makes AbrirPuerta report an opening that is not valid, with nothing to open.
  EXPECT_FALSE(AbrirPuerta(10).valida);
}

// Doors 5 and 6 are left out of this table; the tests below cover their extra effects.
TEST_F(PuertasTest, OpeningEachSectionSetsItsEntryFlags) {
  struct Caso {
    int codigo;
    bool botInformacion, botCuestio, panelFP, selFP, lomce, cuestionario;
  };
  const Caso casos[] = {
      {1, true, false, false, false, false, false}, {2, false, false, false, false, false, false},
      {3, false, false, true, false, false, false}, {4, false, false, false, false, true, false},
      {7, false, true, false, false, false, false}, {8, false, false, false, false, false, false},
      {9, false, false, false, false, false, true}, {11, false, false, false, false, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    // Flags set by the previous code are cleared first, so each case sees only what its own door
    // sets.
    enlace::ResetAll();
    const Apertura a = AbrirPuerta(c.codigo);
    ASSERT_TRUE(a.valida);
    EXPECT_EQ(a.entrada.seccion, PuertaDeCodigo(c.codigo)->seccion);
    EXPECT_EQ(a.entrada.botInformacion, c.botInformacion);
    EXPECT_EQ(a.entrada.botCuestio, c.botCuestio);
    EXPECT_EQ(a.entrada.panelFP, c.panelFP);
    EXPECT_EQ(a.entrada.selFP, c.selFP);
    EXPECT_EQ(a.entrada.lomce, c.lomce);
    EXPECT_EQ(a.entrada.cuestionario, c.cuestionario);
    // Only the assistant door, code 11, sets DesdeAsistente.
    EXPECT_EQ(enlace::DesdeAsistente, c.codigo == 11);
  }
}

// Door 6 sets selFP, switches from place mode to title mode and restarts the help steps, taking
// PasoAyuda from 7 to 0.
TEST_F(PuertasTest, BasicaStartsByTitleWithItsHelpFromTheStart) {
  enlace::ModoLugar = true;
  enlace::PasoAyuda = 7;
  const Apertura a = AbrirPuerta(6);
  EXPECT_TRUE(a.entrada.selFP);
  EXPECT_TRUE(enlace::ModoTitulo);
  EXPECT_FALSE(enlace::ModoLugar);
  EXPECT_EQ(enlace::PasoAyuda, 0);
}

// Door 5 asks for its intro only while HeliIntro is set; only when the intro is asked for is
// DesdeCuestionarioGM cleared, otherwise it keeps its value.
TEST_F(PuertasTest, MedioPlaysItsIntroOnlyWhenDueAndThenLeavesTheQuestionnaire) {
  enlace::HeliIntro = true;
  enlace::DesdeCuestionarioGM = true;
  EXPECT_TRUE(AbrirPuerta(5).entrada.heli);
  EXPECT_FALSE(enlace::DesdeCuestionarioGM);

  enlace::HeliIntro = false;
  enlace::DesdeCuestionarioGM = true;
  EXPECT_FALSE(AbrirPuerta(5).entrada.heli);
  EXPECT_TRUE(enlace::DesdeCuestionarioGM);
}

// Each tick moves the figure 8 pixels and draws the next frame: from 100, frames 0 to 7 land at
// 108 up to 164 = 100 + 8 × 8, and the eighth tick reports fin.
TEST(PrincipalAnimacion, WalkFrom100TakesEightFramesAndStopsAt164) {
  int left = kAndaLeft, fotograma = 0;
  std::vector<int> dibujados, lefts;
  for (int tick = 0; tick < 20; ++tick) {
    const PasoPiloto p = AvanzarPiloto(left, fotograma);
    dibujados.push_back(p.fotograma);
    lefts.push_back(p.left);
    left = p.left;
    fotograma = p.siguiente;
    // The 20-tick cap keeps the loop finite should fin never come.
    if (p.fin) break;
  }
  EXPECT_EQ(dibujados, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(lefts, (std::vector<int>{108, 116, 124, 132, 140, 148, 156, 164}));
  EXPECT_EQ(left, 164);
}

// The test is on the moved position: from 100 after frame 5 the figure reaches 108, still below
// 120, so the cycle restarts at frame 0; from 112 it reaches exactly 120 and goes on to frame 6.
// In the full walk frame 5 is drawn at 148, so the cycle never restarts there.
TEST(PrincipalAnimacion, WalkRepeatsItsCycleWhileLeftOf120) {
  // A figure still left of x = 120 after its sixth frame starts its steps again.
  const PasoPiloto p = AvanzarPiloto(100, 5);
  EXPECT_EQ(p.left, 108);
  EXPECT_EQ(p.siguiente, 0);
  EXPECT_FALSE(p.fin);
  EXPECT_EQ(AvanzarPiloto(112, 5).siguiente, 6);  // 120 is no longer left of 120
}

// Upper doors (codes below 7) start the rise at y = 170, lower ones at 510; each tick draws the
// counter's frame 10 pixels higher, and the fifth frame, at y − 40, reports fin with the counter
// left at 5.
TEST(PrincipalAnimacion, DoorFramesRiseTenPixelsAndHandOverAfterTheFifth) {
  for (int codigo : {1, 7}) {
    SCOPED_TRACE(codigo);
    const int y = YDePuerta(codigo);
    EXPECT_EQ(y, codigo >= 7 ? 510 : 170);
    std::vector<int> tops;
    int contador = 0, fotograma = 0;
    for (;;) {
      const PasoPuerta p = AvanzarPuerta(y, contador, fotograma);
      EXPECT_EQ(p.fotograma, fotograma);
      tops.push_back(p.top);
      ++contador;
      ++fotograma;
      if (p.fin) break;
    }
    EXPECT_EQ(tops, (std::vector<int>{y, y - 10, y - 20, y - 30, y - 40}));
    EXPECT_EQ(contador, 5);  // the zoom starts from 5
  }
  // The figure sits 4 pixels right of the door's x: 300 gives 304.
  EXPECT_EQ(XDePuerta(300), 304);
}

// Starting from the door's counter of 5, each tick adds 10 and draws that size, 15 up to 105; the
// tick after the tenth picture draws nothing and opens, eleven ticks in all.
TEST(PrincipalAnimacion, ZoomDrawsTenGrowingPicturesThenOpens) {
  std::vector<int> zs;
  int contador = 5;
  bool abierta = false;
  for (int tick = 0; tick < 20 && !abierta; ++tick) {
    const PasoZoom p = AvanzarZoom(contador);
    if (p.dibujar) zs.push_back(p.z);
    abierta = p.abrir;
    // The step's z becomes the next counter, which is how the sizes climb by 10.
    contador = p.z;
  }
  EXPECT_TRUE(abierta);
  EXPECT_EQ(zs, (std::vector<int>{15, 25, 35, 45, 55, 65, 75, 85, 95, 105}));
  // World mode opens at the first tick, with nothing drawn.
  const PasoZoom inmediato = AvanzarZoom(kZoomInmediato);
  EXPECT_TRUE(inmediato.abrir);
  EXPECT_FALSE(inmediato.dibujar);
}

// The height grows by z on top of the 305-pixel picture: 305 + 15 = 320 and 305 + 105 = 410 for
// the upper row, which starts at 0; the lower row starts at 305 and ends at 305 + 305 + 25 = 635.
// The left edge may go negative, −7 for column 1.
TEST(PrincipalAnimacion, ZoomRectangleGrowsAroundTheDoorColumn) {
  // A door picture 170 wide and 305 high.
  EXPECT_EQ(RectZoom(1, FilaPuerta::Superior, 170, 305, 15), platform::Rect(-7, 0, 177, 320));
  EXPECT_EQ(RectZoom(3, FilaPuerta::Superior, 170, 305, 105), platform::Rect(288, 0, 562, 410));
  EXPECT_EQ(RectZoom(ColumnaZoom(11), FilaPuerta::Inferior, 170, 305, 25),
            platform::Rect(838, 305, 1032, 635));
}

TEST(PrincipalAyuda, StepsWriteTheFiveLinesAndStopAtNine) {
  std::vector<std::pair<int, int>> lineas;  // line, UI text
  std::vector<int> fotogramas;
  int paso = 0;
  for (int tick = 0; tick < 20; ++tick) {
    const PasoAyudaPanel p = AvanzarAyuda(++paso);
    if (p.fin) break;
    fotogramas.push_back(p.fotograma);
    if (p.linea) lineas.emplace_back(p.linea, p.texto);
  }
  EXPECT_EQ(paso, 9);
  EXPECT_EQ(fotogramas, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(lineas, (std::vector<std::pair<int, int>>{{1, 14}, {2, 15}, {3, 16}, {4, 17}, {5, 18}}));
  // A counter left high by another window ends the panel instead of running on.
  EXPECT_TRUE(AvanzarAyuda(23).fin);
}

// Stored data errors are cleared and warnings are caught in avisos_ in place of the usual handler,
// which TearDown puts back so later tests use it again.
class AjustesTest : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    enlace::ClearErroresDatos();
    previo_ = enlace::SetAvisoHandler([this](const std::string& t) { avisos_.push_back(t); });
  }
  void TearDown() override {
    enlace::SetAvisoHandler(previo_);
    CleanStateTest::TearDown();
  }
  std::vector<std::string> avisos_;
  enlace::AvisoFn previo_;
};

// GrabarAjustes returns true only when the language or the animation choice differs from what
// enlace holds and the given save succeeds; each successful change is written into enlace and to
// the file.
TEST_F(AjustesTest, MessageOnlyWhenAValueChangedAndTheSaveWorked) {
  testsupport::FixtureFolder carpeta;
  const std::string ruta = carpeta.PathOf("rumbora.ini");
  auto guardar = [&] { return enlace::SaveSettings(ruta); };

  enlace::IdiomaIndex = 0;
  enlace::AnimacionConfig = true;
  EXPECT_FALSE(GrabarAjustes(0, true, guardar));  // nothing changed
  EXPECT_TRUE(GrabarAjustes(2, true, guardar));
  EXPECT_EQ(enlace::IdiomaIndex, 2);
  EXPECT_TRUE(GrabarAjustes(2, false, guardar));
  EXPECT_FALSE(enlace::AnimacionConfig);
  // A save that worked raises no warning; the confirmation is left to the caller.
  EXPECT_TRUE(avisos_.empty());

  // The file read back holds the last values saved: language 2, animation off.
  const auto guardado = testsupport::ReadSettings(ruta);
  EXPECT_EQ(guardado.at("idioma"), "2");
  EXPECT_EQ(guardado.at("animacion"), "false");
}

// Writing a file inside the fixture makes "ajustes" a folder, so saving to that path fails with
// EISDIR; the in-memory choices go back to 1 and off, and one warning names the path and the
// system reason.
TEST_F(AjustesTest, AFailedSaveKeepsTheChoicesInMemoryAsTheyWere) {
  testsupport::FixtureFolder carpeta;
  // A folder where the file should be: the store cannot be written.
  carpeta.Write("ajustes/x", "x");
  enlace::IdiomaIndex = 1;
  enlace::AnimacionConfig = false;
  EXPECT_FALSE(GrabarAjustes(3, true, [&] { return enlace::SaveSettings(carpeta.PathOf("ajustes")); }));
  EXPECT_EQ(enlace::IdiomaIndex, 1);
  EXPECT_FALSE(enlace::AnimacionConfig);
  ASSERT_EQ(avisos_.size(), 1u);
  EXPECT_EQ(avisos_[0], enlace::MensajeNoPuedoGrabar(carpeta.PathOf("ajustes"), platform::SystemReason(EISDIR)));
}

// The world choice needs both the DXG file and the vector file to be present in the folder; their
// contents are not read, so one byte is enough.
TEST_F(AjustesTest, WorldChoiceNeedsBothCollections) {
  testsupport::FixtureFolder carpeta;
  enlace::FicheroDXG = "segdxg1.DXG";
  enlace::FicheroVector = "vector.DXG";
  EXPECT_FALSE(MundoDisponible(carpeta.path()));
  carpeta.WriteBytes("segdxg1.DXG", "x");
  EXPECT_FALSE(MundoDisponible(carpeta.path()));
  carpeta.WriteBytes("vector.DXG", "x");
  EXPECT_TRUE(MundoDisponible(carpeta.path()));
}

// Each UI text used is set to "t" followed by its index, so every expected string shows which
// texts were joined and with what separators.
TEST_F(PuertasTest, ComposedTextsBreakLinesWithALoneCR) {
  for (int n : {8, 9, 10, 11, 12, 264, 175, 306, 551, 305, 509, 510, 82, 222})
    enlace::UI[static_cast<std::size_t>(n)] = "t" + std::to_string(n);
  EXPECT_EQ(CaptionDe("LabelCuesB"), "t8\rt9\rt10\rt11");
  EXPECT_EQ(CaptionDe("LabelCuesE"), "t8\rt9\rt10\rt12");
  // The bubble caption also carries fixed text: the program name and the school year after text
  // 175.
  EXPECT_EQ(CaptionDe("LabelBocadillo1"), "t264\rRumbora.\rt175 2022/23.");
  // The Catalan language label is fixed Latin-1 text, not a UI entry.
  EXPECT_EQ(CaptionDe("cat"), "Catal\xE0/Valenci\xE0");
  // The degrees hint ends with a line break.
  EXPECT_EQ(HintDe("LabelCarreras"), "t306\rt551\r");
  // This hint joins its last two texts with a space, not a line break.
  EXPECT_EQ(HintDe("LabelCuesE"), "t305\rt509 t510");
  EXPECT_EQ(HintDe("LabelAsistente"), "");
  // The back button reads text 82 while the world is in use and text 222 otherwise, which matches
  // the window test's check on creation.
  EXPECT_EQ(CaptionRetroceso(true), "t82");
  EXPECT_EQ(CaptionRetroceso(false), "t222");
}

}  // namespace
