// The list, block and fixed-column readers.
#include <functional>

#include "core/data/lectores.h"
#include "core/data/lectores_tablas.h"
#include "datos_test.h"
#include "platform/files.h"

using namespace enlace;
using testsupport::Lines;

namespace {

// Adds nothing to the shared fixture; the tests write their input files through dir_ and check
// reports through Mensajes and ErroresDatos.
class Lectores : public datos_test::DatosTest {};

// Seventy characters: longer than a 60-wide entry and shorter than a 75- or 90-wide one, so it
// shows which readers cut a line and which keep all of it.
const std::string k70(70, 'x');

TEST_F(Lectores, LoadLines60PadsAndCutsEachLineToTheWidth) {
  struct Case {
    std::string line;
    int width;
    std::string expected;
  };
  // Each line is padded or cut to the smaller of the width asked and the entry's 60: with width 55
  // "ABC" gains 52 spaces to reach 55, and with width 90 it gains 57 to reach 60.
  const Case cases[] = {
      {"ABCDEFGHIJ", 60, "ABCDEFGHIJ" + std::string(50, ' ')},
      {"", 60, std::string(59, ' ')},
      {k70, 60, std::string(60, 'x')},
      {k70, 90, std::string(60, 'x')},               // the entry keeps its 60
      {"ABC", 55, "ABC" + std::string(52, ' ')},
      {"ABC", 90, "ABC" + std::string(57, ' ')},     // cut to the entry's 60
  };
  // Each case writes a fresh one-line file; the count starts at -1 so that the check on 1 shows
  // the reader set it.
  for (const auto& c : cases) {
    const std::string path = dir_.Write("lista", c.line + "\n");
    int count = -1;
    LoadLines60(path, GradosNames, count, c.width);
    EXPECT_EQ(count, 1) << c.line;
    EXPECT_EQ(GradosNames[1].str(), c.expected) << "width " << c.width << ": " << c.line;
    // Entry 0 holds the file's path, cut to 60 characters, not a line of the file.
    EXPECT_EQ(GradosNames[0].str(), path.substr(0, 60));
  }
  EXPECT_TRUE(Mensajes().empty());
}

// The same three-line file goes through five readers, so any difference in the stored entries
// comes from the reader alone.
TEST_F(Lectores, ListReadersKeepTheirOwnShapeOfEntries) {
  const std::string path = dir_.Write("lista", Lines({"corta", k70, "-fam"}));
  int count = 0;
  ReadNames60(path, ActividadesNames, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(ActividadesNames[1].str(), "corta");  // not padded
  EXPECT_EQ(ActividadesNames[2].str(), std::string(60, 'x'));

  // Index 0 plus room for the three lines and one spare.
  std::array<Str90, 5> largos;
  ReadNames90(path, largos, count);
  EXPECT_EQ(largos[2].str(), k70);

  // Set beforehand so the next check can show that LoadLines100 never writes entry 0.
  InformaLineas[0] = "sin tocar";
  LoadLines100(path, InformaLineas, InformaLineasCount, 60);
  EXPECT_EQ(InformaLineasCount, 3);
  EXPECT_EQ(InformaLineas[0].str(), "sin tocar");  // no entry 0
  EXPECT_EQ(InformaLineas[1].str(), "corta" + std::string(55, ' '));

  LoadLines120(path, TitulosNames, TitulosCount);
  EXPECT_EQ(TitulosNames[0].str(), "");
  EXPECT_EQ(TitulosNames[2].str(), std::string(60, 'x'));  // padded to AnchoLinea

  LoadLines75(path, CuesgmItems, count, 75);
  EXPECT_EQ(CuesgmItems[2].str(), k70 + std::string(5, ' '));
}

TEST_F(Lectores, AnEmptyFileGivesCountZeroAndThePath) {
  const std::string path = dir_.Write("vacio", "");
  // A stale count of 7 must become 0, not be left as it was.
  GradosCount = 7;
  LoadLines60(path, GradosNames, GradosCount, 60);
  EXPECT_EQ(GradosCount, 0);
  EXPECT_EQ(GradosNames[0].str(), path.substr(0, 60));
  EXPECT_EQ(GradosNames[1].str(), "");
}

TEST_F(Lectores, LinesBeyondTheTableAreNotStoredAndReportedOnce) {
  const std::string path = dir_.Write("lista", Lines({"a", "b", "c", "d"}));
  std::array<Str60, 3> tabla;  // entries 0..2
  int count = 0;
  LoadLines60(path, tabla, count, 60);
  EXPECT_EQ(count, 2);
  ASSERT_EQ(ErroresDatos().size(), 1u);
  EXPECT_EQ(ErroresDatos()[0].path, path);
  EXPECT_EQ(ErroresDatos()[0].linea, 3);
  EXPECT_EQ(Mensajes(), std::vector<std::string>{MensajeErrorDatos(path, 3)});
  // A full table is a data error, not a missing file, so this flag stays false.
  EXPECT_FALSE(FaltanFicheros);
}

// Readers that report a missing file themselves, and leave their table alone.
TEST_F(Lectores, MissingListFilesAreReportedAndSetFaltanFicheros) {
  // The path of a file that is never written, so every reader below finds it missing.
  const std::string path = dir_.PathOf("no_esta");
  const std::vector<std::pair<const char*, std::function<void()>>> readers = {
      {"LoadLines60", [&] { LoadLines60(path, GradosNames, GradosCount, 60); }},
      {"LoadLines75", [&] { LoadLines75(path, CuesgmItems, GradosCount, 75); }},
      {"LoadLines100", [&] { LoadLines100(path, InformaLineas, GradosCount, 60); }},
      {"ReadNames60", [&] { ReadNames60(path, GradosNames, GradosCount); }},
      {"ReadNames90", [&] { ReadNames90(path, CertificadosDatos, GradosCount); }},
      {"LoadDashLines60", [&] { LoadDashLines60(path, GradosNames, GradosCount, FamiliasFPGSLinea, 60); }},
      {"LoadBlocks25", [&] { LoadBlocks25(path, AsignaturasGS, 3); }},
      {"LoadBlocks50", [&] { LoadBlocks50(path, GradosCount); }},
      {"LoadDoblesFile", [&] { LoadDoblesFile(path, GradosCount); }},
  };
  for (const auto& [name, read] : readers) {
    // Each reader starts afresh, which also lets the same missing path be named again.
    ResetAll();
    dialogs_->Messages.clear();
    // Sentinels: a reader that finds no file must leave both the count and entry 0 as they were.
    GradosNames[0] = "antes";
    GradosCount = 5;
    read();
    EXPECT_TRUE(FaltanFicheros) << name;
    EXPECT_EQ(Mensajes(), std::vector<std::string>{Faltan(path)}) << name;
    EXPECT_EQ(GradosCount, 5) << name;
    EXPECT_EQ(GradosNames[0].str(), "antes") << name;
  }
}

// A list read twice is named once per start; every read still counts it missing.
TEST_F(Lectores, AMissingFileIsNamedOncePerStart) {
  const std::string path = dir_.PathOf("fp");
  LoadLines60(path, TitulosFPGS, TitulosFPGSCount, 60);
  // Cleared by hand to show that a second read of the same missing file still sets the flag,
  // though it adds no message.
  FaltanFicheros = false;
  LoadDashLines60(path, FamiliasFPGS, FamiliasFPGSCount, FamiliasFPGSLinea, 60);
  EXPECT_TRUE(FaltanFicheros);
  LoadLines60(dir_.PathOf("otros"), OtrosNames, OtrosCount, 55);
  // Each different missing file gets its own message; the repeated path adds none.
  EXPECT_EQ(Mensajes(), (std::vector<std::string>{Faltan(path), Faltan(dir_.PathOf("otros"))}));

  ResetAll();  // the next start
  dialogs_->Messages.clear();
  LoadLines60(path, TitulosFPGS, TitulosFPGSCount, 60);
  EXPECT_EQ(Mensajes(), std::vector<std::string>{Faltan(path)});
}

// Readers whose missing file is an input/output error for the window being created.
TEST_F(Lectores, MissingFixedColumnFilesRaiseAnInputOutputError) {
  const std::string path = dir_.PathOf("no_esta");
  int count = 0;
  const std::vector<std::pair<const char*, std::function<void()>>> readers = {
      {"LoadLines120", [&] { LoadLines120(path, TitulosNames, count); }},
      {"LoadLugarFile", [&] { LoadLugarFile(path, count); }},
      {"LoadComuintFile", [&] { LoadComuintFile(path, count); }},
      {"LoadComarcasFile", [&] { LoadComarcasFile(path, count, 20); }},
      {"LoadComarcasMFile", [&] { LoadComarcasMFile(path, count, 25); }},
      {"LoadMateriasFile", [&] { LoadMateriasFile(path, MateriasNames, count); }},
      {"LoadProfesionesFile", [&] { LoadProfesionesFile(path, count); }},
  };
  for (const auto& [name, read] : readers) {
    // These readers throw instead of setting FaltanFicheros or adding a message.
    EXPECT_THROW(read(), platform::EInOutError) << name;
    EXPECT_FALSE(FaltanFicheros) << name;
  }
  EXPECT_TRUE(Mensajes().empty());
}

TEST_F(Lectores, DashLinesGiveTheFamilyHeadersWithTheirLineNumbers) {
  const std::string path = dir_.Write("fp", Lines({"-Agraria", " titulo 1", " titulo 2", " titulo 3", " titulo 4",
                                                   " titulo 5", "-Comercio", " titulo 6"}));
  FamiliasFPGS[0] = "cabecera";
  // Only lines starting with "-" become entries; the titles under them are skipped, and entry 0 is
  // a sentinel that must survive.
  LoadDashLines60(path, FamiliasFPGS, FamiliasFPGSCount, FamiliasFPGSLinea, 60);
  EXPECT_EQ(FamiliasFPGSCount, 2);
  EXPECT_EQ(FamiliasFPGS[1].str(), "Agraria" + std::string(53, ' '));
  EXPECT_EQ(FamiliasFPGS[2].str(), "Comercio" + std::string(52, ' '));
  EXPECT_EQ(FamiliasFPGSLinea[1], 1);
  EXPECT_EQ(FamiliasFPGSLinea[2], 7);
  EXPECT_EQ(FamiliasFPGS[0].str(), "cabecera");
}

// Builds the lines L1..Ln, so a stored item shows which file line it came from.
std::string BloqueTexto(int lineas) {
  std::string s;
  for (int i = 1; i <= lineas; ++i) {
    s.push_back('L');
    s.append(std::to_string(i));
    s.push_back('\n');
  }
  return s;
}

TEST_F(Lectores, BlocksOf26LinesDropTheirHeadingLine) {
  // Every item starts as a sentinel, so items a short block never reaches can be checked.
  for (auto& b : AsignaturasGS) b.fill(Str60("antes"));
  LoadBlocks25(dir_.Write("asignafp", BloqueTexto(30)), AsignaturasGS, 2);
  EXPECT_EQ(AsignaturasGS[1][1].str(), PadLine("L2", 60));
  EXPECT_EQ(AsignaturasGS[1][25].str(), PadLine("L26", 60));
  EXPECT_EQ(AsignaturasGS[2][1].str(), PadLine("L28", 60));
  EXPECT_EQ(AsignaturasGS[2][3].str(), PadLine("L30", 60));
  EXPECT_EQ(AsignaturasGS[2][4].str(), "antes");  // items 4..25 keep their content

  // 52 lines are exactly two blocks, so block 3 keeps its sentinels.
  LoadBlocks25(dir_.Write("asignafp52", BloqueTexto(52)), AsignaturasGS, 2);
  EXPECT_EQ(AsignaturasGS[2][25].str(), PadLine("L52", 60));
  EXPECT_EQ(AsignaturasGS[3][1].str(), "antes");

  // Blocks here are 51 lines: block 1 takes heading L1 and items L2..L51, block 2 heading L52 and
  // item L53.
  LoadBlocks50(dir_.Write("asignaot", BloqueTexto(53)), OtrosCount);
  EXPECT_EQ(AsignaturasOtros[1][50].str(), PadLine("L51", 60));
  EXPECT_EQ(AsignaturasOtros[2][1].str(), PadLine("L53", 60));
  EXPECT_TRUE(ErroresDatos().empty());
}

TEST_F(Lectores, BlocksBeyondTheTableAreNotStored) {
  std::array<BloqueAsignaturas, 3> bloques;  // room for 2
  const std::string path = dir_.Write("asignafp", BloqueTexto(26 * 3));
  LoadBlocks25(path, bloques, 2);
  EXPECT_EQ(bloques[2][25].str(), PadLine("L52", 60));
  ASSERT_EQ(ErroresDatos().size(), 1u);
  EXPECT_EQ(ErroresDatos()[0].linea, 53);
}

TEST_F(Lectores, LugarTakesRegionNameAndAddressFromTheirColumns) {
  const std::string nombre = "Universidad de Prueba              ";  // columns 3..37
  const std::string path = dir_.Write(
      "lugar", Lines({"13" + nombre + "uprueba.es      ", " 7" + nombre, "xx" + nombre + "web.es"}));
  LoadLugarFile(path, UnisCount);
  EXPECT_EQ(UnisCount, 3);
  EXPECT_EQ(UnisNames[0].str(), path.substr(0, 60));
  EXPECT_EQ(UnisRegion[1], 13);
  EXPECT_EQ(UnisRegion[2], 7);
  EXPECT_EQ(UnisRegion[3], 0);
  EXPECT_EQ(UnisNames[1].str(), nombre);
  EXPECT_EQ(UnisWeb[1].str(), "uprueba.es");
  EXPECT_EQ(UnisWeb[2].str(), "");
}

TEST_F(Lectores, ComuintKeepsTwentyRegionsAtMost) {
  std::string text;
  for (int i = 1; i <= 21; ++i) {
    // The region name fills columns 1..14, then the address and two trailing spaces the reader
    // drops.
    text += PadLine("Region " + std::to_string(i), 14) + "www.edu" + std::to_string(i) + ".es  \n";
  }
  const std::string path = dir_.Write("comuint", text);
  int count = 0;
  LoadComuintFile(path, count);
  // Twenty regions fit; the 21st line is not stored and is reported.
  EXPECT_EQ(count, 20);
  EXPECT_EQ(ComunidadesWeb[1], "www.edu1.es");
  ASSERT_EQ(ErroresDatos().size(), 1u);
  EXPECT_EQ(ErroresDatos()[0].linea, 21);
}

// Three degrees whose field 10 holds the codes 101, 202 and 101, so code 101 matches both degree 1
// and degree 3.
class Dobles : public Lectores {
 protected:
  void SetUp() override {
    Lectores::SetUp();
    GradosCount = 3;
    GradosData[1][10] = 101;
    GradosData[2][10] = 202;
    GradosData[3][10] = 101;
  }
};

TEST_F(Dobles, HeadingsArePlainNumbersAndPairsAreTheOtherLines) {
  // A heading holds a two-column number, then the university name; any other line is a pair, with
  // two degree codes in columns 5..7 and 8..10 and a mark in columns 11..14.
  const std::string path = dir_.Write("dobles", Lines({
                                                    " 5Universidad Cinco",
                                                    "    101202 8,5",
                                                    "5   202999",
                                                    "05Otra Universidad",
                                                    "    999101    ",
                                                    "00ignorada",
                                                }));
  // The headings " 5" and "05" give two universities; "00ignorada" counts as neither a university
  // nor a pair.
  LoadDoblesFile(path, DoblesCount);
  EXPECT_EQ(DoblesCount, 2);
  EXPECT_EQ(DoblesUniRegion[1], 5);
  EXPECT_EQ(DoblesUniNames[1].str(), "Universidad Cinco");
  // "5 " is not a number: the line is a pair of university 1.
  EXPECT_EQ(DoblesParesCount[1][0], 2);
  EXPECT_EQ(DoblesGradoA[1][1], 1);  // the first degree with code 101
  EXPECT_EQ(DoblesGradoB[1][1], 2);
  EXPECT_EQ(DoblesNota[1][1].str(), " 8,5");
  EXPECT_EQ(DoblesGradoA[1][2], 2);
  EXPECT_EQ(DoblesGradoB[1][2], 0);  // no degree has code 999
  EXPECT_EQ(DoblesNota[1][2].str(), "    ");
  EXPECT_EQ(DoblesUniRegion[2], 5);
  EXPECT_EQ(DoblesParesCount[2][0], 1);
  EXPECT_EQ(DoblesNota[2][1].str(), "    ");
  EXPECT_TRUE(Mensajes().empty());
}

TEST_F(Dobles, BadCodesAreToldAndLeaveTheirEntry) {
  // Sentinel in the first pair's A slot: the unreadable code "ab " leaves it, while the readable B
  // code on the same line is still stored.
  DoblesGradoA[1][1] = 77;
  const std::string path = dir_.Write("dobles", Lines({" 1Uni", "    ab 202"}));
  LoadDoblesFile(path, DoblesCount);
  EXPECT_EQ(DoblesGradoA[1][1], 77);
  EXPECT_EQ(DoblesGradoB[1][1], 2);
  EXPECT_EQ(Mensajes(), std::vector<std::string>{"ERROR en fichero de dobles"});
}

// The first pair comes before any heading, then 52 pairs follow one university that holds only 50.
TEST_F(Dobles, PairsOutsideAUniversityOrBeyondFiftyAreSkipped) {
  std::string text = "    101202\n 3Uni\n";
  for (int i = 0; i < 52; ++i) text += "    101202\n";
  const std::string path = dir_.Write("dobles", text);
  LoadDoblesFile(path, DoblesCount);
  EXPECT_EQ(DoblesCount, 1);
  EXPECT_EQ(DoblesParesCount[1][0], 50);
  EXPECT_EQ(DoblesGradoA[0][1], 0);  // nothing written for "university 0"
  ASSERT_EQ(ErroresDatos().size(), 1u);  // the file is reported once
  EXPECT_EQ(ErroresDatos()[0].linea, 1);
  EXPECT_EQ(Mensajes().size(), 1u);
}

// Joins a two-character code, a two-column number and a name into one comarca line.
std::string LineaComarca(const std::string& codigo, const std::string& numero, const std::string& nombre) {
  return codigo + numero + nombre;
}

TEST_F(Lectores, ComarcasAreIndexedByTheirNumberThenTheBarcelonaList) {
  std::string text;
  for (int k = 1; k <= 41; ++k) {
    const int c = 42 - k;  // the file lists them backwards
    char num[3];
    std::snprintf(num, sizeof num, "%2d", c);
    std::string codigo = "C";
    codigo.push_back(char('A' + k % 26));
    text.append(LineaComarca(codigo, num, "Comarca " + std::to_string(c)));
    text.push_back('\n');
  }
  // The 42nd line follows the 41 numbered ones, so it becomes a Barcelona place at entry 42; its
  // name is cut to columns 3..32, dropping "resto".
  text += "B1Badalona" + std::string(22, ' ') + "resto\n";
  const std::string path = dir_.Write("comarcas", text);
  LoadComarcasFile(path, ComarcasCount, 20);
  EXPECT_EQ(ComarcasCount, 42);
  EXPECT_EQ(ComarcasNames[41], "Comarca 41");
  EXPECT_EQ(ComarcasNames[1], "Comarca 1");
  EXPECT_EQ(ComarcasCodigo[1].str(), "CP");  // line 41
  EXPECT_EQ(ComarcasNames[42], "Badalona" + std::string(22, ' '));  // columns 3..32
  EXPECT_EQ(ComarcasCodigo[42].str(), "B1");
  EXPECT_TRUE(Mensajes().empty());
}

TEST_F(Lectores, ABadComarcaNumberStopsReading) {
  std::string text;
  for (int k = 1; k <= 41; ++k) {
    char num[3];
    std::snprintf(num, sizeof num, "%2d", k);
    text += "CC" + std::string(k == 12 ? "xy" : num) + "Comarca " + std::to_string(k) + "\n";
  }
  text += "B1Badalona\n";
  ComarcasCount = 9;
  const std::string path = dir_.Write("comarcas", text);
  LoadComarcasFile(path, ComarcasCount, 20);
  // Reading stops at the first number that is not one; the message names the file and the line,
  // and the entries before it stay stored.
  EXPECT_EQ(Mensajes(), std::vector<std::string>{"mal 12 en el fichero " + path + " (l\xEDnea 12)"});
  EXPECT_EQ(ComarcasCount, 9);  // not set
  EXPECT_EQ(ComarcasNames[11], "Comarca 11");
  EXPECT_EQ(ComarcasNames[12], "");
  EXPECT_EQ(ComarcasNames[42], "");
}

TEST_F(Lectores, AComarcaNumberOutsideTheTableIsSkipped) {
  const std::string path = dir_.Write("comarcas", Lines({"CC 1Uno", "CC99Fuera", "CC 0Cero", "CC 3Tres"}));
  LoadComarcasFile(path, ComarcasCount, 20);
  EXPECT_EQ(ComarcasCount, 4);
  EXPECT_EQ(ComarcasNames[1], "Uno");
  EXPECT_EQ(ComarcasNames[3], "Tres");
  EXPECT_EQ(ComarcasNames[0], "");
  ASSERT_EQ(ErroresDatos().size(), 1u);
  EXPECT_EQ(ErroresDatos()[0].linea, 2);
}

TEST_F(Lectores, MadridPlacesGroupIntoAtMostThreeLinesPerZone) {
  const std::string path = dir_.Write("comarcasm", Lines({"M1 1Madrid centro", "M2 2Alcala", "M3 1Madrid norte",
                                                           "M4 2Torrejon", "M5 2Coslada", "M6 2Sobra",
                                                           "M740Fuera"}));
  LoadComarcasMFile(path, ZonasMadridCount, 25);
  EXPECT_EQ(ZonasMadridCount, 7);
  EXPECT_EQ(MunicipiosMadrid[1], "Madrid centro");
  EXPECT_EQ(ZonasMadridCodigo[2].str(), "M2");
  EXPECT_EQ(ZonasMadrid[1][1], 1);
  EXPECT_EQ(ZonasMadrid[1][2], 3);
  EXPECT_EQ(ZonasMadrid[1][3], 0);
  EXPECT_EQ(ZonasMadrid[2][1], 2);
  EXPECT_EQ(ZonasMadrid[2][2], 4);
  EXPECT_EQ(ZonasMadrid[2][3], 5);  // line 6 has no room
  ASSERT_EQ(ErroresDatos().size(), 1u);  // zone 40 and the fourth line: one report
}

TEST_F(Lectores, ABadMadridZoneStopsReadingWithTheLinesStoredSoFar) {
  ZonasMadridCount = 9;
  const std::string path = dir_.Write("comarcasm", Lines({"M1 1Uno", "M2 2Dos", "M3 ?Tres"}));
  LoadComarcasMFile(path, ZonasMadridCount, 25);
  EXPECT_EQ(Mensajes(), std::vector<std::string>{"mal 2 en el fichero " + path + " (l\xEDnea 3)"});
  EXPECT_EQ(MunicipiosMadrid[2], "Dos");
  EXPECT_EQ(ZonasMadridCount, 9);
}

TEST_F(Lectores, ProfessionsArePaddedBeforeTheirColumnsAreCut) {
  const std::string path = dir_.Write("profesio", Lines({"AB01 CD02 Enfermero/a         ",  // 30 characters
                                                          "EF03"}));
  LoadProfesionesFile(path, ProfesionesCount);
  EXPECT_EQ(ProfesionesCount, 2);
  EXPECT_EQ(ProfesionesCodigo1[1].str(), "AB01");
  EXPECT_EQ(ProfesionesCodigo2[1].str(), "CD02");
  EXPECT_EQ(ProfesionesNames[1].str(), "Enfermero/a" + std::string(29, ' '));
  // The line "EF03" has no name or second code, yet gives blank fields rather than an error.
  EXPECT_EQ(ProfesionesNames[2].str(), std::string(16, ' '));
  EXPECT_EQ(ProfesionesCodigo2[2].str(), "    ");

  // The accented letter in the file is checked as the single byte the second assertion spells.
  LoadMateriasFile(dir_.Write("materiasp", Lines({"Matemáticas II"})), MateriasNames, MateriasCount);
  EXPECT_EQ(MateriasCount, 1);
  EXPECT_EQ(MateriasNames[1].str(), "Matem\xE1ticas II");
}

}  // namespace
