// The university statistics window's charts, employment table and heading
// marks, without a screen.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/data/mensajes.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"
#include "university/est_grados_datos.h"

namespace {

using namespace estgra;

// Only exact halves go to the even neighbour, so 82.5 gives 82 and 17.5 gives 18; other values
// such as 90.6 and 46.4 round to the nearest whole number.
TEST(GraficosEstadistica, HalvesRoundToTheEvenNeighbour) {
  const std::pair<double, int> casos[] = {{86.5, 86}, {82.5, 82}, {17.5, 18}, {0.5, 0}, {90.6, 91}, {46.4, 46}, {82.0, 82}};
  for (auto [v, n] : casos) {
    SCOPED_TRACE(v);
    EXPECT_EQ(RedondeoPar(v), n);
  }
}

TEST(GraficosEstadistica, BoxTextsReadWithEitherSeparator) {
  // Either a comma or a dot separates the decimals, the trailing percent sign is ignored, and an
  // empty text reads as zero.
  const std::pair<const char*, double> casos[] = {{"46,4%", 46.4}, {"74.40%", 74.4}, {"82.0%", 82.0}, {"", 0.0}};
  for (auto [t, v] : casos) {
    SCOPED_TRACE(t);
    EXPECT_DOUBLE_EQ(ValorTexto(t), v);
  }
}

// One drawn bar as the tests compare it: the x where it ends, its icon index and the text of its
// box.
struct Barra {
  int xFin;
  int icono;
  std::string dato;
};

// Every row of a chart: headings give no bar; each bar ends where its box's
// value puts it, the branches sorted largest first.
std::vector<Barra> Barras(const std::vector<FilaGrafico>& filas, int desplaza, std::vector<int>* cabeceras) {
  std::vector<Barra> barras;
  // Rows are counted from 1, as Geometria takes them and as the expected heading lists give them.
  for (std::size_t c = 1; c <= filas.size(); ++c) {
    const FilaGrafico& f = filas[c - 1];
    if (f.Cabecera()) {
      cabeceras->push_back(static_cast<int>(c));
      continue;
    }
    // Only the bar's end is kept here; the other GeometriaBarra field is checked just once,
    // directly, in the enrolment test.
    barras.push_back({Geometria(static_cast<int>(c), f.Valor(), desplaza).xFin, f.icono, f.dato});
  }
  return barras;
}

TEST(GraficosEstadistica, EnrolmentBarsEndWhereTheirBoxesSay) {
  std::vector<int> cabeceras;
  const auto barras = Barras(FilasMatricula(), kDesplazaMatricula, &cabeceras);
  // Rows 1 and 7 are headings, so the nine rows give seven bars: five under the first heading and
  // two under the second.
  EXPECT_EQ(cabeceras, (std::vector<int>{1, 7}));
  // The ends step two pixels per whole percent of the rounded value: 19,1% rounds to 19 and ends
  // at 398, while 17,5% rounds to the even 18 and ends at 396.
  const std::vector<std::tuple<int, int, std::string>> esperado = {
      {452, 1, "46,4%"}, {398, 2, "19,1%"}, {396, 4, "17,5%"}, {382, 0, "10,8%"}, {372, 5, "6,3%"},
      {516, 6, "78,3%"}, {404, 6, "21,7%"}};  // the extra bars as long as their boxes read
  ASSERT_EQ(barras.size(), esperado.size());
  for (std::size_t i = 0; i < barras.size(); ++i) {
    SCOPED_TRACE(barras[i].dato);
    EXPECT_EQ(std::make_tuple(barras[i].xFin, barras[i].icono, barras[i].dato), esperado[i]);
  }
  EXPECT_EQ(Geometria(2, 46.4, kDesplazaMatricula), (GeometriaBarra{45, 452}));
}

TEST(GraficosEstadistica, SuccessBarsEndWhereTheirBoxesSay) {
  std::vector<int> cabeceras;
  const auto barras = Barras(FilasExito(), kDesplazaExito, &cabeceras);
  // Rows 1 and 8 are headings, leaving six bars under the first heading and two under the second.
  EXPECT_EQ(cabeceras, (std::vector<int>{1, 8}));
  // 82,50% and 82,00% both end at 504, because 82.5 rounds to the even 82.
  const std::vector<std::pair<int, std::string>> esperado = {{522, "90,60%"}, {512, "86,50%"}, {504, "82,50%"},
                                                             {504, "82,00%"}, {488, "74,40%"}, {510, "84,60%"},
                                                             {508, "83,60%"}, {520, "89,70%"}};
  ASSERT_EQ(barras.size(), esperado.size());
  for (std::size_t i = 0; i < barras.size(); ++i) {
    SCOPED_TRACE(barras[i].dato);
    EXPECT_EQ(std::make_pair(barras[i].xFin, barras[i].dato), esperado[i]);
  }
}

// The boxes of one chart read alike: one decimal separator and as many
// decimals in every value, so "82.0%" never stands beside "90,60%".
TEST(GraficosEstadistica, EveryBoxOfAChartHasTheSameDecimals) {
  for (const auto& [nombre, filas] : {std::pair{"enrolment", FilasMatricula()}, std::pair{"success", FilasExito()}}) {
    SCOPED_TRACE(nombre);
    std::set<std::string> formas;
    for (const FilaGrafico& f : filas) {
      if (f.Cabecera()) continue;
      // The first separator starts the decimals, and a value without one fails the chart.
      const std::size_t sep = f.dato.find_first_of(".,");
      ASSERT_NE(sep, std::string::npos) << f.dato;
      // The form joins the separator with the count of characters after it, less the percent sign:
      // "90,60%" gives ",2" and "46,4%" gives ",1".
      formas.insert(f.dato.substr(sep, 1) + std::to_string(f.dato.size() - sep - 2));
    }
    EXPECT_EQ(formas.size(), 1u);
  }
}

TEST(GraficosEstadistica, EqualValuesKeepTheirOrder) {
  // The third field is the icon. b, at 7%, goes first; a and c, both at 5%, stay in the order
  // given.
  std::vector<FilaGrafico> b = {{"a", "5%", 1}, {"b", "7%", 2}, {"c", "5%", 3}};
  OrdenarBarras(b);
  EXPECT_EQ(b[0].texto + b[1].texto + b[2].texto, "bac");
}

class TablaInsercion : public testsupport::CleanStateTest {
 protected:
  static std::string Linea(int i) {
    std::string l = "Grado " + std::to_string(i);
    // Padding the name to 39 characters puts the four figures at the same column on every line.
    l.resize(39, ' ');
    return "  " + l + "9,74 33.900 97,1 96,4  ";
  }
  // blancaTras adds a line of spaces after that line; the default -1 matches no line.
  std::string Fichero(int lineas, int blancaTras = -1) {
    std::string s;
    for (int i = 1; i <= lineas; ++i) {
      s += Linea(i) + "\n";
      if (i == blancaTras) s += "   \n";
    }
    return carpeta_.Write("insercion", s);
  }
  testsupport::FixtureFolder carpeta_;
  platform::ScopedScriptedDialogs dialogos_;
};

// The two heading rows go unnumbered; the first twenty degrees are 1..20 and
// the last twenty 81..100.
TEST_F(TablaInsercion, FortyTwoLinesShowTheRankingPositions) {
  const auto filas = FilasInsercion(LeerTablaInsercion(Fichero(42)));
  ASSERT_EQ(filas.size(), 42u);
  std::vector<std::string> posiciones;
  for (const auto& f : filas) posiciones.push_back(f[0]);
  std::vector<std::string> esperado = {""};
  for (int i = 1; i <= 20; ++i) esperado.push_back(std::to_string(i));
  esperado.push_back("");
  for (int i = 81; i <= 100; ++i) esperado.push_back(std::to_string(i));
  EXPECT_EQ(posiciones, esperado);
  // filas[1] comes from the second file line, "Grado 2". The leading spaces are gone, the name
  // keeps its padding to 39 characters, and the four figures are split at the spaces.
  EXPECT_EQ(filas[1], (FilaInsercion{"1", std::string("Grado 2").append(32, ' '), "9,74", "33.900", "97,1", "96,4"}));
}

TEST_F(TablaInsercion, ABlankLineEndsTheTable) {
  EXPECT_EQ(LeerTablaInsercion(Fichero(42, 10)).size(), 10u);
  EXPECT_TRUE(enlace::ErroresDatos().empty());
}

// A longer file fills the table's room and is reported once.
TEST_F(TablaInsercion, ALongerFileStopsAtTheRoomAndIsReportedOnce) {
  // Sixty lines stop at kMaxLineasInsercion and leave a single entry in ErroresDatos.
  EXPECT_EQ(LeerTablaInsercion(Fichero(60)).size(), static_cast<std::size_t>(kMaxLineasInsercion));
  EXPECT_EQ(enlace::ErroresDatos().size(), 1u);
}

TEST_F(TablaInsercion, AMissingFileRaisesTheFileError) {
  // A missing file raises EInOutError instead of giving an empty table.
  EXPECT_THROW(LeerTablaInsercion(carpeta_.PathOf("no_existe")), platform::EInOutError);
}

TEST(MarcasResins, WholeWordsWithoutRegardToCase) {
  struct Caso {
    const char* nombre;
    std::string texto;
    std::string buscado;
    std::vector<int> marcas;
  };
  // Offsets are byte positions with each accented letter one byte, so the second match starts at
  // 21. Accented capitals match their small letters, "Tablas" is no match for "tabla", and an
  // empty search gives no marks.
  const Caso casos[] = {
      {"twice", "La puntuaci\xF3n es ... La puntuaci\xF3n final", "La puntuaci\xF3n", {0, 21}},
      {"not found", "Nada que marcar", "La puntuaci\xF3n", {}},
      {"other case", "Explicaciones de la Tabla", "Explicaciones de la TABLA", {0}},
      {"accented capitals", "x SALIDAS - INSERCI\xD3N\n", "salidas - inserci\xF3n", {2}},
      {"inside a longer word", "Tablas y tabla", "tabla", {9}},
      {"empty", "abc", "", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(Marcas(c.texto, c.buscado), c.marcas);
  }
}

TEST(MarcasResins, EachColumnHasItsHint) {
  const char* esperado[] = {"20 Grados primeros y los 20 \xFAltimos",
                            "Ordenados por el \xCDndice de clasificaci\xF3n",
                            "(1) el \xEDndice de clasificaci\xF3n",
                            "(2) el salario",
                            "(3) el porcentaje que ha encontrado trabajo",
                            "(4) y si el trabajo es de nivel universitario (en %)"};
  // Columns 0 to 5 have hints; 6 and -1 fall outside that range and give an empty hint.
  for (int c = 0; c < 6; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(PistaColumna(c), esperado[c]);
  }
  EXPECT_EQ(PistaColumna(6), "");
  EXPECT_EQ(PistaColumna(-1), "");
}

}  // namespace
