// The ";"-separated table readers.
#include <functional>

#include "core/data/lectores_tablas.h"
#include "datos_test.h"
#include "platform/files.h"

using namespace enlace;
using testsupport::Lines;
using namespace std::string_literals;

namespace {

// Adds nothing to the shared fixture; each test writes its table files through dir_.
class Tablas : public datos_test::DatosTest {};

// Appends ";" and the value to a line being built.
void Mas(std::string& linea, int valor) {
  linea.push_back(';');
  linea.append(std::to_string(valor));
}

// Fields come back exactly as written between separators, so callers must not expect trimming.
TEST_F(Tablas, SplitLineKeepsEmptyFieldsAndTrimsNothing) {
  struct Case {
    std::string text;
    TArreglo fields;
  };
  const Case cases[] = {
      {"3;12;7", {"3", "12", "7"}},
      {";", {"", ""}},
      {"5;;7", {"5", "", "7"}},
      {"1;2;", {"1", "2", ""}},
      {"", {""}},
      {" 4 ; 5", {" 4 ", " 5"}},
  };
  // A trailing separator gives one more, empty field, and an empty text gives one empty field,
  // never an empty list.
  for (const auto& c : cases) EXPECT_EQ(SplitLine(c.text, ';'), c.fields) << c.text;
  // A leading space is accepted but a trailing one is not; an empty field throws as well.
  EXPECT_EQ(ValorCampo(" 5"), 5);
  EXPECT_EQ(ValorCampo("-3"), -3);
  EXPECT_THROW(ValorCampo(""), platform::EConvertError);
  EXPECT_THROW(ValorCampo("5 "), platform::EConvertError);
  EXPECT_THROW(ValorCampo("x"), platform::EConvertError);
}

TEST_F(Tablas, LookupHelpers) {
  const int list[] = {0, 4, 9, 4};
  // Only entries 1..n are searched: 9 sits at index 2, so n = 3 finds it and n = 1 does not, and n
  // = 0 finds nothing, not even the 0 at index 0.
  EXPECT_TRUE(IntInList(9, 3, list));
  EXPECT_FALSE(IntInList(9, 1, list));
  EXPECT_FALSE(IntInList(0, 0, list));
  GradosCount = 3;
  GradosData[1][10] = 120;
  GradosData[2][10] = 305;
  GradosData[3][10] = 305;
  // The first degree with the code wins: 305 is held by degrees 2 and 3, and 2 is returned; 0
  // means none, as with any code once GradosCount is 0.
  EXPECT_EQ(GradoPorCodigo(305), 2);
  EXPECT_EQ(GradoPorCodigo(999), 0);
  GradosCount = 0;
  EXPECT_EQ(GradoPorCodigo(120), 0);
}

// With one degree the file is three one-line blocks: universities, marks, then titles; each line
// is a count followed by that many values.
TEST_F(Tablas, DatCarnFillsUniversitiesMarksTitlesAndTheTitleSet) {
  GradosCount = 1;
  LoadDatCarnFile(dir_.Write("datcarnphp", Lines({"4;1;2;3;4", "4;65;10;72;80", "4;4;4;9;4"})));
  EXPECT_EQ(GradoUnis[1][0], 4);
  EXPECT_EQ(GradoUnis[1][4], 4);
  EXPECT_EQ(GradoCortes[1][1], 65);
  EXPECT_EQ(GradoCortes[1][2], 10);
  EXPECT_EQ(GradoTitulos[1][3], 9);
  // The set holds each title once, with its size in slot 0: titles 4, 4, 9, 4 give the set 4, 9.
  EXPECT_EQ(GradoTitulosSet[1][0], 2);
  EXPECT_EQ(GradoTitulosSet[1][1], 4);
  EXPECT_EQ(GradoTitulosSet[1][2], 9);
  EXPECT_EQ(GradoTitulosSet[1][3], 0);
  EXPECT_TRUE(Mensajes().empty());
  EXPECT_TRUE(ErroresDatos().empty());
}

// The blocks are two lines each here; title 301 given twice gives a set of one, and a set holding
// only title 0 is cut to size 0, overwriting the 5 placed before.
TEST_F(Tablas, DatCarnKeepsNumbersAbove255AndEmptyTitleSets) {
  GradosCount = 2;
  GradoTitulosSet[2][0] = 5;
  LoadDatCarnFile(dir_.Write("datcarnphp", Lines({"2;300;7", "1;9", "2;65;70", "1;10", "2;301;301", "1;0"})));
  EXPECT_EQ(GradoUnis[1][1], 300);
  EXPECT_EQ(GradoTitulos[1][1], 301);
  EXPECT_EQ(GradoTitulosSet[1][0], 1);
  EXPECT_EQ(GradoTitulosSet[1][1], 301);
  EXPECT_EQ(GradoTitulosSet[2][0], 0);  // only title 0: an empty set
}

TEST_F(Tablas, DatCarnClampsLinesThatDoNotFitAndReportsTheFileOnce) {
  GradosCount = 2;
  std::string unis = "130";
  for (int i = 1; i <= 130; ++i) Mas(unis, i);
  std::string titulos = "20";
  for (int i = 1; i <= 20; ++i) Mas(titulos, i);
  const std::string path = dir_.Write("datcarnphp", Lines({unis, "3;1", "130", "3;80;90", "20;1", titulos}));
  LoadDatCarnFile(path);
  EXPECT_EQ(GradoUnis[1][0], 125);
  EXPECT_EQ(GradoUnis[1][125], 125);
  EXPECT_EQ(GradoUnis[2][0], 1);  // three announced, one given
  EXPECT_EQ(GradoCortes[1][0], 0);
  EXPECT_EQ(GradoTitulos[2][20], 20);
  // Only as many titles count as the degree has universities: degree 2 has one, so just its first
  // title enters the set.
  EXPECT_EQ(GradoTitulosSet[2][0], 1);  // only the titles of its one university count
  ASSERT_EQ(ErroresDatos().size(), 1u);
  EXPECT_EQ(ErroresDatos()[0].path, path);
  EXPECT_EQ(ErroresDatos()[0].linea, 1);
  EXPECT_EQ(Mensajes(), std::vector<std::string>{MensajeErrorDatos(path, 1)});
}

// Lines that are not three blocks of the list's degrees: blocks that agree
// among themselves make the list the one named, at its first line past the
// degrees both hold, and are read as the file has them; blocks that do not
// agree leave the file itself named. The list has two degrees.
TEST_F(Tablas, DatCarnNamesTheDegreeListWhenItsOwnBlocksAgree) {
  const struct {
    const char* que;
    std::vector<std::string> lineas;
    bool laLista;  // else the file
    int linea;
  } casos[] = {
      {"blocks of one degree", {"2;4;5", "2;65;70", "2;9;9"}, true, 2},
      {"blocks of three degrees", {"2;4;5", "1;6", "1;7", "2;65;70", "1;50", "1;55", "2;9;9", "1;3", "1;8"}, true, 3},
      {"blocks that do not agree", {"2;4;5", "1;6", "1;65", "2;9;9"}, false, 5},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    ResetAll();
    dialogs_->Messages.clear();
    GradosCount = 2;
    const std::string lista = dir_.Write("carreran", Lines({"Uno", "Dos"}));
    std::string texto;
    for (const std::string& l : c.lineas) texto += l + "\n";
    const std::string path = dir_.Write("datcarnphp", texto);
    // The list's path goes in as well, so a fault in the blocks can be laid on the list rather
    // than on this file.
    LoadDatCarnFile(path, lista);
    EXPECT_EQ(Mensajes(), std::vector<std::string>{MensajeErrorDatos(c.laLista ? lista : path, c.linea)});
    if (c.laLista) {
      EXPECT_EQ(GradoUnis[1][2], 5);
      EXPECT_EQ(GradoCortes[1][2], 70) << "the marks of the file's own second block";
      EXPECT_EQ(GradoTitulos[1][1], 9);
    }
  }
  // A list its own reader named already is not named again.
  ResetAll();
  dialogs_->Messages.clear();
  GradosCount = 2;
  // The list's own reader has already reported it, so that report is the only message.
  InformeDatos("carreran").Error(1101, "mas lineas que la tabla");
  LoadDatCarnFile(dir_.Write("datcarnphp", Lines({"2;4;5", "2;65;70", "2;9;9"})), "carreran");
  EXPECT_EQ(Mensajes().size(), 1u);
}

TEST_F(Tablas, TitleSetsHoldFifteenTitlesWithoutAnyOddMessage) {
  GradosCount = 1;
  LoadDatCarnFile(dir_.Write("doce", Lines({"12;1;2;3;4;5;6;7;8;9;10;11;12", "12;50;50;50;50;50;50;50;50;50;50;50;50",
                                            "12;1;2;3;4;5;6;7;8;9;10;11;12"})));
  EXPECT_EQ(GradoTitulosSet[1][0], 12);
  EXPECT_TRUE(Mensajes().empty());  // more than ten titles is no fault of the pupil's
  std::string unis = "16";
  std::string titulos = "16";
  for (int i = 1; i <= 16; ++i) {
    Mas(unis, i);
    Mas(titulos, 100 + i);
  }
  std::string cortes = "16";
  for (int i = 1; i <= 16; ++i) cortes += ";50";
  LoadDatCarnFile(dir_.Write("datcarnphp", Lines({unis, cortes, titulos})));
  EXPECT_EQ(GradoTitulosSet[1][0], 15);
  EXPECT_EQ(GradoTitulosSet[1][15], 115);
  ASSERT_EQ(Mensajes().size(), 1u);  // the sixteenth title is a data error
  EXPECT_EQ(ErroresDatos()[0].linea, 3);
}

TEST_F(Tablas, ProfilesWriteOnlyValuesAboveZero) {
  PerfilesCua[1][2] = 77;
  // Each line is a count and its values: the count 3 is stored, then 5 and 8, while the 0 leaves
  // its slot; a count of -1 or 0 stores nothing.
  LoadPerfilesCua(dir_.Write("cuestiocua", Lines({"3;5;0;8", "-1;4", "0"})));
  EXPECT_EQ(PerfilesCua[1][0], 3);
  EXPECT_EQ(PerfilesCua[1][1], 5);
  EXPECT_EQ(PerfilesCua[1][2], 77);  // 0 leaves the byte as it was
  EXPECT_EQ(PerfilesCua[1][3], 8);
  EXPECT_EQ(PerfilesCua[2][0], 0);
  EXPECT_EQ(PerfilesCua[3][0], 0);
}

TEST_F(Tablas, ProfilesNeverWriteBeyondTheirRecordOrTable) {
  std::string largo = "60";
  for (int i = 1; i <= 60; ++i) Mas(largo, i);
  std::string text = largo + "\n";
  for (int k = 2; k <= 21; ++k) text += "1;" + std::to_string(k) + "\n";
  LoadPerfilesESO(dir_.Write("cuestioESO", text));
  EXPECT_EQ(PerfilesESO[1][0], 50);
  EXPECT_EQ(PerfilesESO[1][50], 50);
  EXPECT_EQ(PerfilesESO[20][1], 20);
  EXPECT_EQ(ErroresDatos().size(), 1u);
}

// The four centre counts, 2, 1, 0 and 1, split the file into four blocks: two lines, one line,
// none, then one.
class Ofertas : public Tablas {
 protected:
  void SetUp() override {
    Tablas::SetUp();
    CentrosFPCount1 = 2;
    CentrosFPCount2 = 1;
    CentrosFPCount3 = 0;
    CentrosFPCount4 = 1;
  }
};

TEST_F(Ofertas, EachCentreLineFillsItsRowAndNegativeCountsLeaveIt) {
  OfertaGS1[1] = {3, 7, 8, 9};
  LoadGSTitlesAtCentres(dir_.Write("datluggsphp", Lines({"-1", "2;4;5", "0", "1;12", "3;1;2;3"})));
  EXPECT_EQ(OfertaGS1[1][0], 3);  // untouched
  EXPECT_EQ(OfertaGS1[1][3], 9);
  EXPECT_EQ(OfertaGS1[2][0], 2);
  EXPECT_EQ(OfertaGS1[2][2], 5);
  EXPECT_EQ(OfertaGS2[1][0], 0);
  EXPECT_EQ(OfertaGS4[1][0], 1);
  EXPECT_EQ(OfertaGS4[1][1], 12);
  EXPECT_EQ(OfertaGS4[2][0], 0);  // lines after the four blocks are ignored
  EXPECT_TRUE(ErroresDatos().empty());

  // Same layout: "1;3" and "1;4" fill block 1, "1;5" block 2 and "1;6" block 4, which is why the
  // Bas check finds 5 in block 2.
  LoadGMTitlesAtCentres(dir_.Write("datluggmphp", Lines({"1;3", "1;4", "1;5", "1;6"})));
  EXPECT_EQ(OfertaGM4[1][1], 6);
  LoadBasTitlesAtCentres(dir_.Write("datlugbasphp", Lines({"1;3", "1;4", "1;5", "1;6"})));
  EXPECT_EQ(OfertaBas2[1][1], 5);
}

TEST_F(Ofertas, OversizedOrShortLinesAreClampedAndAShortFileStops) {
  std::string treinta = "30";
  for (int i = 1; i <= 30; ++i) Mas(treinta, i);
  const std::string path = dir_.Write("datluggsphp", Lines({treinta, "4;1;2"}));
  LoadGSTitlesAtCentres(path);
  // Thirty values are cut to the row's 25.
  EXPECT_EQ(OfertaGS1[1][0], 25);
  EXPECT_EQ(OfertaGS1[1][25], 25);
  // "4;1;2" announces four values but gives two, so the count stored is 2; the file then ends
  // before blocks 2 and 4, and everything shares one report.
  EXPECT_EQ(OfertaGS1[2][0], 2);
  EXPECT_EQ(OfertaGS1[2][2], 2);
  EXPECT_EQ(ErroresDatos().size(), 1u);
}

TEST_F(Tablas, BadValuesRaiseAConversionErrorWithEarlierRowsKept) {
  GradosCount = 2;
  const std::string path = dir_.Write("datgradosphp", Lines({"1;2;3;4;5;6;7;8;9;101;11;12;13;14", "2;;3;4;5;6;7;8;9;10;11;12;13;14"}));
  EXPECT_THROW(LoadDatGradosFile(path), platform::EConvertError);
  EXPECT_EQ(GradosData[1][10], 101);
  EXPECT_EQ(GradosData[1][14], 14);
  EXPECT_FALSE(FaltanFicheros);
  // A missing file here throws instead of setting FaltanFicheros.
  EXPECT_THROW(LoadDatFpsFile(dir_.PathOf("no_esta")), platform::EInOutError);
  EXPECT_FALSE(FaltanFicheros);
  EXPECT_TRUE(Mensajes().empty());
}

// The window that shows the error tells the pupil which file and line to look at.
TEST_F(Tablas, AConversionErrorNamesTheFileAndTheLine) {
  struct Case {
    const char* fichero;
    std::function<void(const std::string&)> leer;
    std::string texto;  // line 2 holds the bad value
    std::string valor;  // as the message shows it
  };
  const Case cases[] = {
      {"datcarnphp", [](const std::string& p) { LoadDatCarnFile(p); }, "1;1\n99999999999;1\n1;80\n1;95\n1;0\n1;0\n", "99999999999"},
      {"datgradosphp", LoadDatGradosFile, "1;2;3;4;5;6;7;8;9;10;11;12;13;14\n1;x;3\n", "x"},
      {"datfpsphp", LoadDatFpsFile, "1\n1;2;3; 4z\n", " 4z"},
      {"datfpmphp", LoadDatFpmFile, "1\n1;;3\n", ""},
      {"datluggsphp", [](const std::string& p) { LoadGSTitlesAtCentres(p); }, "0\n2;1;-\n", "-"},
      {"cuestiocua", LoadPerfilesCua, "1;3\n1;3.5\n", "3.5"},
      // Bytes below 0x20 show as "?": a zero byte would cut the message.
      {"datgradosphp", LoadDatGradosFile, "1;2;3;4;5;6;7;8;9;10;11;12;13;14\n1;\0" "1\t2;3\n"s, "?1?2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fichero);
    ResetAll();
    GradosCount = 2;
    CentrosFPCount1 = 2;
    const std::string path = dir_.Write(c.fichero, c.texto);
    try {
      c.leer(path);
      ADD_FAILURE() << "no conversion error";
    } catch (const platform::EConvertError& e) {
      EXPECT_EQ(std::string(e.what()),
                "'" + c.valor + "' no es un valor entero v\xE1lido en el fichero " + path + " (l\xEDnea 2)");
    }
    EXPECT_FALSE(FaltanFicheros);
  }
}

TEST_F(Tablas, FixedLinesFillTheirFieldsFromOne) {
  DatosFPGS[1][25] = 9;
  DatosFPGS[1][5] = 9;
  std::string linea = "1";
  for (int i = 2; i <= 26; ++i) Mas(linea, i);
  LoadDatFpsFile(dir_.Write("datfpsphp", Lines({linea})));
  EXPECT_EQ(DatosFPGS[1][1], 1);
  EXPECT_EQ(DatosFPGS[1][24], 24);
  // Only fields 1..24 take values; field 25 is cleared to 0 though the line has more values.
  EXPECT_EQ(DatosFPGS[1][25], 0);  // cleared, never filled

  DatosFPGM[1][7] = 9;
  LoadDatFpmFile(dir_.Write("datfpmphp", Lines({"1;2;3;4;5;6;7;8", "1;2"})));
  EXPECT_EQ(DatosFPGM[1][7], 7);
  EXPECT_EQ(DatosFPGM[2][2], 2);
  EXPECT_EQ(ErroresDatos().size(), 1u);  // line 2 has 2 of its 7 values
  EXPECT_EQ(LineasBuf[2], "1;2");
}

}  // namespace
