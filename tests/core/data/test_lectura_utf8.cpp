// Data files an editor saved as UTF-8, with or without the byte-order mark:
// every reader gets the same Windows-1252 bytes it gets from the file as the
// program ships it, and a Windows-1252 file is read byte for byte as before.
#include "core/data/certificados.h"
#include "core/data/lectores.h"
#include "core/data/lectores_tablas.h"
#include "core/data/lectura.h"
#include "core/data/textos.h"
#include "datos_test.h"
#include "platform/codec.h"

using namespace enlace;
using testsupport::Lines;

namespace {

class LecturaUtf8 : public datos_test::DatosTest {};

const std::string kMarca = "\xEF\xBB\xBF";

// The three ways a counsellor's editor may leave a file written in UTF-8 text
// here: as shipped (Windows-1252), as UTF-8, as UTF-8 with the mark in front.
struct Forma {
  const char* nombre;
  std::string (*bytes)(const std::string& utf8);
};
const Forma kFormas[] = {
    {"windows-1252", [](const std::string& t) { return platform::cp1252::FromUtf8(t); }},
    {"utf-8", [](const std::string& t) { return t; }},
    {"utf-8 con marca", [](const std::string& t) { return kMarca + t; }},
};

// The head of "fpba": family headers start with a dash, titles follow them.
const std::string kFpba = Lines({"-Actividades Físicas y Deportivas", "Acceso y Conservación en Instalaciones",
                                 "-Agraria", "Actividades Agropecuarias", "-Artes Gráficas", "Artes Gráficas",
                                 "-Marítimo-Pesquera", "Actividades Marítimo-Pesqueras"});

TEST_F(LecturaUtf8, FpbaReadsTheSameFamiliesAndTitlesInEveryForm) {
  for (const Forma& f : kFormas) {
    SCOPED_TRACE(f.nombre);
    const std::string path = dir_.WriteBytes("fpba", f.bytes(kFpba));
    LoadLines60(path, TitulosFPBas, TitulosFPBasCount, AnchoTitulo);
    ASSERT_EQ(TitulosFPBasCount, 8);
    EXPECT_EQ(TitulosFPBas[1].str(), PadLine("-Actividades F\xEDsicas y Deportivas", AnchoTitulo));
    EXPECT_EQ(TitulosFPBas[5].str(), PadLine("-Artes Gr\xE1" "ficas", AnchoTitulo));
    EXPECT_EQ(TitulosFPBas[8].str(), PadLine("Actividades Mar\xEDtimo-Pesqueras", AnchoTitulo));

    // The family headers, as the FP windows find them: the first is line 1.
    std::array<Str60, 10> familias;
    std::array<int, 10> lineas{};
    int n = 0;
    LoadDashLines60(path, familias, n, lineas, AnchoTitulo);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(std::vector<int>(lineas.begin() + 1, lineas.begin() + 5), (std::vector<int>{1, 3, 5, 7}));
    EXPECT_EQ(familias[2].str(), PadLine("Agraria", AnchoTitulo));
  }
  EXPECT_TRUE(Mensajes().empty());
}

TEST_F(LecturaUtf8, CertificaKeepsItsAreaCodesAndNamesInEveryForm) {
  const std::string certifica =
      Lines({"3JMF    Agraria, mar, medio ambiente y minería", "26      Administración y comercio", "", "", "", "",
             "", "", "9       Nueve", "1-Agraria", "1 Actividades auxiliares en viveros, jardines y centros"});
  for (const Forma& f : kFormas) {
    SCOPED_TRACE(f.nombre);
    const std::string path = dir_.WriteBytes("certifica", f.bytes(certifica));
    AreasCertificados areas;
    LoadCertificaFile(path, areas, AnchoTitulo);
    EXPECT_EQ(areas[1].letras, "3JMF    ");
    EXPECT_EQ(areas[1].nombre, PadLine("Agraria, mar, medio ambiente y miner\xED" "a", 60));
    EXPECT_EQ(areas[2].nombre, PadLine("Administraci\xF3n y comercio", 60));
    ASSERT_EQ(CertificadosCount, 2);
    EXPECT_EQ(CertificadosNames[1].str(), PadLine("1-Agraria", AnchoTitulo));
  }
  EXPECT_TRUE(Mensajes().empty());
}

// Only the whole file decides: a Windows-1252 file stays as it is even where
// some of its bytes happen to form UTF-8.
TEST_F(LecturaUtf8, TheWholeFileDecidesHowItIsRead) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> leidas;
    std::vector<std::string> esperadas;
  };
  const Caso casos[] = {
      {"ascii", {"abc", "", "x;y"}, {"abc", "", "x;y"}},
      {"windows-1252", {"Mar\xEDtimo-Pesquera", "\x80 \x93" "comillas\x94"}, {"Mar\xEDtimo-Pesquera", "\x80 \x93" "comillas\x94"}},
      {"utf-8 in one line, not in the next", {"Mar\xC3\xADtimo", "Mar\xEDtimo"}, {"Mar\xC3\xADtimo", "Mar\xEDtimo"}},
      {"overlong form", {"a\xC0\xAF" "b"}, {"a\xC0\xAF" "b"}},
      {"cut short at the end of a line", {"Mar\xC3"}, {"Mar\xC3"}},
      {"utf-8", {"Mar\xC3\xADtimo", "\xE2\x82\xAC \xE2\x80\x9C" "comillas\xE2\x80\x9D"}, {"Mar\xEDtimo", "\x80 \x93" "comillas\x94"}},
      {"no windows-1252 form", {"\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1 \xF0\x9F\x98\x80"}, {"?????? ?"}},
      {"mark and ascii", {kMarca + "abc", "def"}, {"abc", "def"}},
      {"mark and a byte that is no utf-8", {kMarca + "Mar\xEDtimo", "\xC3\xB1"}, {"Mar?timo", "\xF1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<std::string> lineas = c.leidas;
    LineasEnWindows1252(lineas);
    EXPECT_EQ(lineas, c.esperadas);
  }
}

TEST_F(LecturaUtf8, AConvertedLineStillFitsItsWidth) {
  // 70 "ñ" take 140 bytes in UTF-8 and 70 in the table, which keeps 60.
  std::string enes;
  for (int i = 0; i < 70; ++i) enes += "\xC3\xB1";
  const std::string path = dir_.WriteBytes("lista", enes + "\n\xCE\xB1\xCE\xB2\n");
  LoadLines60(path, GradosNames, GradosCount, 55);
  EXPECT_EQ(GradosNames[1].str(), std::string(55, '\xF1'));
  EXPECT_EQ(GradosNames[2].str(), PadLine("??", 55));
  ReadNames90(path, CertificadosDatos, CertificadosCount);
  EXPECT_EQ(CertificadosDatos[1].str(), std::string(70, '\xF1'));
}

// The ";" tables, the texts, the fixed-column files and the page texts read
// through the same path: the mark in front of their first line is gone.
TEST_F(LecturaUtf8, EveryKindOfReaderDropsTheMark) {
  const std::string tabla = dir_.WriteBytes("datgradosphp", kMarca + "5;1;2;3;4;5;6;7;8;9;10;11;12;13\r\n");
  ASSERT_EQ(ReadAllLines(tabla), 1);
  EXPECT_EQ(LineasBuf[1], "5;1;2;3;4;5;6;7;8;9;10;11;12;13");
  LoadDatGradosFile(tabla);
  EXPECT_EQ(GradosData[1][1], 5);

  LoadTextosFile(dir_.WriteBytes("textos", kMarca + "uno\r\nMen\xC3\xBA\r\n"), Textos);
  EXPECT_EQ(Textos[1].str(), "uno");
  EXPECT_EQ(Textos[2].str(), "Men\xFA");

  int n = 0;
  LoadComarcasMFile(dir_.WriteBytes("comarcasm", kMarca + "M1 1Alcal\xC3\xA1\n"), n, 25);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(ZonasMadridCodigo[1].str(), "M1");
  EXPECT_EQ(MunicipiosMadrid[1], "Alcal\xE1");

  EXPECT_EQ(LeerLineasDatos(dir_.WriteBytes("grados.txt", kMarca + "<<001\n")), std::vector<std::string>{"<<001"});
  EXPECT_TRUE(Mensajes().empty());
}

}  // namespace
