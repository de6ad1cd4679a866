// The education-system diagram's steps, info buttons and calendar, read from
// a tiny "informa_l" and "materias_l".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/tablas.h"
#include "support/clean_state.h"
#include "university/formlomce_pasos.h"

namespace {

using namespace lomce;

class Lomce : public testsupport::CleanStateTest {
 protected:
  // The hint lines 1..50 come first, as in the file: line 44 is the "next"
  // text and line 45 the subjects heading; the sections follow.
  static void Informa(const std::vector<std::string>& secciones) {
    std::vector<std::string> lineas(50, "99 pista");
    lineas[43] = "99 Pulsa la flecha  ";
    lineas[44] = "99 Materias";
    lineas.insert(lineas.end(), secciones.begin(), secciones.end());
    for (std::size_t i = 0; i < lineas.size(); ++i) enlace::InformaLineas[i + 1] = lineas[i];
    enlace::InformaLineasCount = static_cast<int>(lineas.size());
  }
  static void Materias(const std::vector<std::string>& lineas) {
    for (std::size_t i = 0; i < lineas.size(); ++i) enlace::MateriasLineas[i + 1] = lineas[i];
    enlace::MateriasLineasCount = static_cast<int>(lineas.size());
  }
};

TEST(LomceFlechas, EachArrowStopsAtItsEnd) {
  EXPECT_EQ(EstadoFlechas(0), (Flechas{false, true}));
  EXPECT_EQ(EstadoFlechas(4), (Flechas{true, true}));
  EXPECT_EQ(EstadoFlechas(kUltimoPaso), (Flechas{true, false}));
  EXPECT_EQ(Mueve(0, -1), 0);
  EXPECT_EQ(Mueve(kUltimoPaso, 1), kUltimoPaso);
  EXPECT_EQ(Mueve(3, 1), 4);
}

// Steps 1..8 bring in their parts in this order; only the ESO evaluation's
// label is left as it was after blinking.
TEST(LomceFlechas, PartsAppearStepByStepAndStayShown) {
  std::vector<std::string> orden;
  for (int paso = 0; paso <= kUltimoPaso; ++paso) {
    const Parpadeo& p = ParpadeoPaso(paso);
    for (const auto& q : p.quedan) EXPECT_NE(std::find(p.partes.begin(), p.partes.end(), q), p.partes.end()) << q;
    for (const auto& parte : p.partes)
      if (std::find(orden.begin(), orden.end(), parte) == orden.end()) orden.push_back(parte);
  }
  EXPECT_TRUE(ParpadeoPaso(0).partes.empty());
  EXPECT_TRUE(ParpadeoPaso(kUltimoPaso).partes.empty());
  EXPECT_EQ(orden.front(), "BitESO1");
  EXPECT_EQ(orden.back(), "BitEva2");
  EXPECT_EQ(orden.size(), 32u);
  const auto& eva = ParpadeoPaso(5).quedan;
  EXPECT_EQ(std::find(eva.begin(), eva.end(), "LabelEva1"), eva.end());
}

TEST_F(Lomce, StepTextsEndWithTheNextLineButTheLast) {
  Informa({"50Paso cero", "59Ultimo paso"});
  EXPECT_EQ(TextoPaso(50, 0), (std::vector<std::string>{"Paso cero", "", "       Pulsa la flecha"}));
  EXPECT_EQ(TextoPaso(59, kUltimoPaso), (std::vector<std::string>{"Ultimo paso", ""}));
  // Closing an explanation shows the last step's text from an earlier step.
  EXPECT_EQ(TextoPaso(59, 3), (std::vector<std::string>{"Ultimo paso", "", "       Pulsa la flecha"}));
}

// Paired buttons explain the same section; subjects come under their heading
// with an empty line between the two sections.
TEST_F(Lomce, PairedButtonsShareTheirSections) {
  Informa({" 8FP Basica", " 9Otra", "18Grado Medio"});
  Materias({"14Biologia", "10Comunes", "13Economia"});
  const std::vector<std::string> ciencias = {" Materias", "Biologia", "", "Comunes"};
  struct Caso {
    int a, b;
  };
  for (auto [a, b] : {Caso{7, 8}, Caso{17, 18}, Caso{22, 23}, Caso{22, 26}}) {
    SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b));
    EXPECT_EQ(Explicacion(a), Explicacion(b));
    EXPECT_FALSE(Explicacion(a).empty());
  }
  EXPECT_EQ(Explicacion(22), ciencias);
  EXPECT_NE(Explicacion(24), ciencias);
  EXPECT_EQ(Explicacion(7), std::vector<std::string>{"FP Basica"});
  EXPECT_TRUE(Explicacion(0).empty());
  EXPECT_TRUE(Explicacion(41).empty());
}

TEST_F(Lomce, CalendarFillsItsCellsAndAMissingCodeLeavesItsCellEmpty) {
  Informa({"702015", "71Primero", "722016", "73Segundo", "74Tercero", "76Cuarto", "772017", "782018", "79Quinto",
           "80Sexto", "79Quinto bis"});
  const Calendario c = CalendarioImplantacion();
  EXPECT_EQ(c[0][0], "2015");
  EXPECT_EQ(c[0][1], "Primero");
  EXPECT_EQ(c[5][0], "");  // code 75 is missing
  EXPECT_EQ(c[5][1], "Cuarto");
  EXPECT_EQ(c[8][1], "Quinto bis");  // a later line with the same code wins
  EXPECT_EQ(c[10][1], "Sexto");
  EXPECT_EQ(c[6][1], "2017");
}

// Measured here at ten pixels a character (the year column at twelve, as a
// bold font is wider), so each case reads as a count of characters.
TEST_F(Lomce, ACalendarRowGrowsToHoldItsTallerCellWrappedAtWords) {
  const auto medida = [](int col) -> AnchoTexto {
    return [col](std::string_view s) { return (col == 0 ? 12 : 10) * static_cast<int>(s.size()); };
  };
  Calendario c;
  c[0] = {"2021", "Cambia notas"};                           // both fit: the least height
  c[2] = {"2022", "Nuevo curriculo en ESO y Bachillerato"};  // four rows
  c[3] = {"", "Diecisiete letras"};                          // two rows
  c[5] = {"23 24", "Fin"};                                   // the year's cell is the taller
  // The other rows are empty: the least height.
  const std::array<int, 11> altos = AltosCalendario(c, {60, 130}, 16, 24, medida);
  EXPECT_EQ(altos, (std::array<int, 11>{24, 24, 4 * 16 + 4, 2 * 16 + 4, 24, 2 * 16 + 4, 24, 24, 24, 24, 24}));
  EXPECT_EQ(FilasCelda(c[2][1], 130, medida(1)),
            (std::vector<std::string>{"Nuevo", "curriculo en", "ESO y", "Bachillerato"}));
  // A row keeps 2 pixels off the next column: 130 pixels of text do not
  // fit a column 130 wide.
  EXPECT_EQ(FilasCelda("Cambian notas", 130, medida(1)), (std::vector<std::string>{"Cambian", "notas"}));
}

}  // namespace
