// The assistant's rules without a screen: the timer steps run to their ends,
// where each flight starts, and the lists it shows from the information file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/asistente_pasos.h"
#include "support/clean_state.h"

namespace {

using namespace asistente;

class AsistentePasosTest : public testsupport::CleanStateTest {};

TEST_F(AsistentePasosTest, AScrollingTextPausesRisesBlinksAndEndsAboveItsBox) {
  const int alto = 110;
  int ticks = 0, top = alto, parpadeos = 0, n = 0;
  std::vector<int> tops;
  PasoDesplazar p;
  do {
    p = DesplazarTexto(ticks, top, alto);
    ++n;
    ticks = p.ticks;
    top = p.top;
    parpadeos += p.alternarFlecha;
    tops.push_back(top);
  } while (!p.fin && n < 1000);
  // Half a second still, then 2 pixels a tick until its top is above the box.
  EXPECT_EQ(std::vector<int>(tops.begin(), tops.begin() + 7), (std::vector<int>{110, 110, 110, 110, 110, 108, 106}));
  EXPECT_EQ(n, 5 + alto / kPasoTexto + 1);
  EXPECT_EQ(parpadeos, n / 3);
  // Done: back at the bottom, counting again from nothing.
  EXPECT_EQ(p.top, alto);
  EXPECT_EQ(p.ticks, 0);
}

TEST_F(AsistentePasosTest, TheIntroductionLoopsWhileItIsOnAndStopsOtherwise) {
  struct Caso {
    const char* nombre;
    int indice, top, alto;
    PasoIntro esperado;
  };
  const Caso casos[] = {
      {"rises", 6, 110, 200, {false, 108}},
      {"still inside", 6, -197, 200, {false, -199}},
      {"wholly above: from the bottom again", 6, -198, 200, {false, 110}},
      {"a stage was chosen", 0, 50, 200, {true, 50}},
      {"a text sequence runs", 1, 50, 200, {true, 50}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const PasoIntro p = AvanzarIntro(c.indice, c.top, c.alto, 110);
    EXPECT_EQ(p.parar, c.esperado.parar);
    EXPECT_EQ(p.top, c.esperado.top);
  }
}

TEST_F(AsistentePasosTest, ThePathStartSlidesTheBoxOnceLeftOfItsPlace) {
  EXPECT_EQ(AvanzarComienzo(20, 20).left, 16);
  EXPECT_FALSE(AvanzarComienzo(20, 20).fin);
  EXPECT_FALSE(AvanzarComienzo(60, 20).fin);
  EXPECT_TRUE(AvanzarComienzo(16, 20).fin);
  EXPECT_EQ(AvanzarComienzo(16, 20).left, 16);
  // The three texts, then the end of the sequence.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(AvanzarSecuencia(i).ranura, i - 1);
  for (int i : {0, 4, 6}) EXPECT_TRUE(AvanzarSecuencia(i).fin) << i;
}

TEST_F(AsistentePasosTest, EachArrowFliesFromTheRightOfTheTextPanelFor26Moves) {
  struct Caso {
    int grupo;
    Vuelo inicio;
  };
  // Text panel 460 x 440 at Top 50; the arrow at Top 300.
  const Caso casos[] = {
      {2, {460, 50, 4, 0}},  {3, {460, 270, 4, 0}},  {4, {460, 465, 4, 2}},
      {6, {460, 310, 4, 0}}, {7, {460, 300, 4, 2}}, {8, {460, 300, 4, 2}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.grupo);
    const Vuelo v = InicioVuelo(c.grupo, 460, 50, 440, 300);
    EXPECT_EQ(v.left, c.inicio.left);
    EXPECT_EQ(v.top, c.inicio.top);
    EXPECT_EQ(v.dx, c.inicio.dx);
    EXPECT_EQ(v.dy, c.inicio.dy);
    Vuelo pos = v;
    int ticks = 0, movimientos = 0;
    PasoVuelo p;
    do {
      p = AvanzarVuelo(ticks, pos);
      ticks = p.ticks;
      pos.left = p.left;
      pos.top = p.top;
      ++movimientos;
    } while (!p.fin && movimientos < 100);
    EXPECT_EQ(movimientos, 26);
    EXPECT_EQ(pos.left, v.left + 26 * v.dx);
    EXPECT_EQ(pos.top, v.top + 26 * v.dy);
    EXPECT_EQ(p.ticks, 0);  // the next flight counts from nothing
  }
}

TEST_F(AsistentePasosTest, TheListsComeFromTheirSectionsAndTexts) {
  enlace::AnchoLinea = 60;
  const std::vector<std::string> lineas = {
      " 5Primera linea de diversificacion",
      "15No es de la cinco",
      "5 Tampoco: el codigo va a la derecha",
      "17Nota media del ciclo",
      " 5" + std::string(70, 'x'),
      " 5",
  };
  enlace::InformaLineasCount = static_cast<int>(lineas.size());
  for (std::size_t i = 0; i < lineas.size(); ++i) enlace::InformaLineas[i + 1] = lineas[i];
  for (int n : {480, 481, 482, 483, 711, 712, 713, 714, 715}) enlace::UI[static_cast<std::size_t>(n)] = "T" + std::to_string(n);

  // From the third character, AnchoLinea - 2 of them; an empty line stays.
  EXPECT_EQ(ListaDiversificacion(),
            (std::vector<std::string>{"Primera linea de diversificacion", std::string(58, 'x'), ""}));
  EXPECT_EQ(ListaFPaGrados(), (std::vector<std::string>{"T711", "T712", "T713", "T714", "T715"}));
  // The fourth row is always empty, the section's lines follow from the sixth.
  EXPECT_EQ(ListaGMaGS(), (std::vector<std::string>{"T480", "T481", "T482", "", "T483", "Nota media del ciclo"}));

  // With no lines of the code, the lists are empty or keep only their texts.
  enlace::InformaLineasCount = 0;
  EXPECT_TRUE(ListaDiversificacion().empty());
  EXPECT_EQ(ListaGMaGS().size(), 5u);
  EXPECT_EQ(ListaGMaGS()[3], "");

  // ListaTemp holds the list from entry 1.
  EXPECT_EQ(EnListaTemp({"a", "b"}), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(enlace::ListaTemp[1].str(), "a");
  EXPECT_EQ(enlace::ListaTemp[2].str(), "b");
}

// The diversification text comes broken for a wider list: its lines join
// back into the paragraphs that wrap in the panel.
TEST_F(AsistentePasosTest, LinesJoinIntoTheParagraphsThatWrapInThePanel) {
  struct Caso {
    const char* que;
    std::vector<std::string> lineas;
    std::vector<Parrafo> parrafos;
  };
  const Caso casos[] = {
      {"prose lines go on, a dash opens an item, a blank-led line goes on with it",
       {"El programa se organiza   ", "en 3 y 4 de ESO.", "-Las materias se agrupan", " social y lenguas.",
        "-Los grupos son reducidos."},
       {{"El programa se organiza en 3 y 4 de ESO.", ""},
        {"-Las materias se agrupan social y lenguas.", " "},
        {"-Los grupos son reducidos.", " "}}},
      {"an empty line stands alone and ends the paragraph before it",
       {"Uno", "", "dos", "tres"},
       {{"Uno", ""}, {"", ""}, {"dos tres", ""}}},
      {"a text that opens with blanks keeps them", {"  Nota", "final"}, {{"  Nota final", ""}}},
      {"no lines, no paragraphs", {}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_EQ(Parrafos(c.lineas), c.parrafos);
  }
}

TEST_F(AsistentePasosTest, TheBachilleratoPathOpensWithTheTextsOfTheEsoPath) {
  for (int n = 450; n <= 520; ++n) enlace::UI[static_cast<std::size_t>(n)] = "T" + std::to_string(n);
  const Textos t = TextosAsistente();
  EXPECT_EQ(t[1], "T498\rT499");
  EXPECT_EQ(t[2], "T492");
  EXPECT_EQ(t[3], "T485\rT486");
  EXPECT_EQ(t[10], t[1]);
  EXPECT_EQ(t[11], t[2]);
  EXPECT_EQ(t[12], "T484");
  // Entries past each sequence are empty: the label is blank once it ends.
  EXPECT_EQ(t[4], "");
  EXPECT_EQ(t[13], "");
  EXPECT_EQ(t[19], "T457\r\rT458\rT459\rT460\r\rT461\rT462\rT463\rT464\rT465");
}

// The certificates button joins the sign's two lines with a blank: in every
// language of the sample data they are whole words, so no hyphen is left
// hanging before the blank.
TEST_F(AsistentePasosTest, TheCertificatesButtonReadsWholeWordsInEveryLanguage) {
  for (const char* carpeta : {"cas", "catVal", "galego", "euskera"}) {
    SCOPED_TRACE(carpeta);
    enlace::LoadTextosFile(std::string(RUMBORA_SAMPLE_DATA_DIR) + "/" + carpeta + "/textos", enlace::Textos);
    ASSERT_FALSE(enlace::FaltanFicheros);
    enlace::AsignaTextos();
    const std::string& linea1 = enlace::UI[587].str();
    const std::string& linea2 = enlace::UI[588].str();
    ASSERT_FALSE(linea1.empty());
    ASSERT_FALSE(linea2.empty());
    EXPECT_EQ(CaptionDe("BDejar"), linea1 + " " + linea2);
    EXPECT_NE(linea1.back(), '-');
  }
}

}  // namespace
