// Data files an editor saved as UTF-8, with or without the byte-order mark,
// with the mark put before text it never converted, or with a word pasted from
// an old file: every reader gets the same Windows-1252 bytes it gets from the
// file as the program ships it, and a Windows-1252 file is read byte for byte
// as before.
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

// UTF-8 text with its first character beyond ASCII written as the
// Windows-1252 byte it was in an old file.
std::string ConByteSuelto(const std::string& utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) continue;
    const std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    return utf8.substr(0, i) + platform::cp1252::FromUtf8(utf8.substr(i, n)) + utf8.substr(i + n);
  }
  return utf8;
}

// The ways a counsellor's editor may leave a file written in UTF-8 text here:
// as shipped (Windows-1252), as UTF-8, as UTF-8 with the mark in front, with
// the mark put before the shipped bytes, as UTF-8 with one byte of an old
// file in it. The texts given hold three characters beyond ASCII at least.
struct Forma {
  const char* nombre;
  std::string (*bytes)(const std::string& utf8);
};
const Forma kFormas[] = {
    {"windows-1252", [](const std::string& t) { return platform::cp1252::FromUtf8(t); }},
    {"utf-8", [](const std::string& t) { return t; }},
    {"utf-8 con marca", [](const std::string& t) { return kMarca + t; }},
    {"marca y windows-1252", [](const std::string& t) { return kMarca + platform::cp1252::FromUtf8(t); }},
    {"utf-8 con un byte suelto", ConByteSuelto},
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
             "", "", "9       Nueve", "1-Agraria", "1 Actividades auxiliares en viveros, jardines y jardinería"});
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

// Only the whole file decides, the mark aside: it is read as UTF-8 when its
// multi-byte sequences outnumber its bytes that start none, each of those
// taken as Windows-1252; otherwise it stays as it is, even where some of its
// bytes happen to form UTF-8.
TEST_F(LecturaUtf8, TheWholeFileDecidesHowItIsRead) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> leidas;
    std::vector<std::string> esperadas;
  };
  const Caso casos[] = {
      {"ascii", {"abc", "", "x;y"}, {"abc", "", "x;y"}},
      {"windows-1252", {"Mar\xEDtimo-Pesquera", "\x80 \x93" "comillas\x94"}, {"Mar\xEDtimo-Pesquera", "\x80 \x93" "comillas\x94"}},
      {"utf-8 in one line, not in the next",
       {"Informaci\xC3\xB3n de Almer\xC3\xAD" "a", "Mar\xEDtimo"},
       {"Informaci\xF3n de Almer\xED" "a", "Mar\xEDtimo"}},
      {"as many bytes that are no utf-8 as sequences", {"Mar\xC3\xADtimo", "Mar\xEDtimo"}, {"Mar\xC3\xADtimo", "Mar\xEDtimo"}},
      {"a sequence cut short among utf-8",
       {"\xC3\xA1\xC3\xA9\xC3\xAD", "\xE2\x82" "x"},
       {"\xE1\xE9\xED", "\xE2\x82" "x"}},
      {"overlong form", {"a\xC0\xAF" "b"}, {"a\xC0\xAF" "b"}},
      {"cut short at the end of a line", {"Mar\xC3"}, {"Mar\xC3"}},
      {"utf-8", {"Mar\xC3\xADtimo", "\xE2\x82\xAC \xE2\x80\x9C" "comillas\xE2\x80\x9D"}, {"Mar\xEDtimo", "\x80 \x93" "comillas\x94"}},
      {"no windows-1252 form", {"\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1 \xF0\x9F\x98\x80"}, {"?????? ?"}},
      {"mark and ascii", {kMarca + "abc", "def"}, {"abc", "def"}},
      {"mark and a byte that is no utf-8", {kMarca + "Mar\xEDtimo", "\xC3\xB1"}, {"Mar\xEDtimo", "\xC3\xB1"}},
      {"mark and windows-1252", {kMarca + "Almer\xED" "a", "Informaci\xF3n"}, {"Almer\xED" "a", "Informaci\xF3n"}},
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

// One reader of each kind: the ";" tables' lines, the texts, the
// fixed-column files and the page texts, in every form.
TEST_F(LecturaUtf8, EveryKindOfReaderReadsEveryFormAlike) {
  for (const Forma& f : kFormas) {
    SCOPED_TRACE(f.nombre);
    const std::string tabla =
        dir_.WriteBytes("datgradosphp", f.bytes("5;1;2;3;Almería;Cádiz;Jaén\r\n6;0;0;0;León;;\r\n"));
    ASSERT_EQ(ReadAllLines(tabla), 2);
    EXPECT_EQ(LineasBuf[1], "5;1;2;3;Almer\xED" "a;C\xE1" "diz;Ja\xE9n");
    EXPECT_EQ(LineasBuf[2], "6;0;0;0;Le\xF3n;;");

    std::string textos = "Información\r\nMenú\r\n";
    for (int n = 3; n <= 748; ++n) textos += "T" + std::to_string(n) + "\r\n";
    textos += "Volver atrás\r\n";
    LoadTextosFile(dir_.WriteBytes("textos", f.bytes(textos)), Textos);
    EXPECT_EQ(Textos[1].str(), "Informaci\xF3n");
    EXPECT_EQ(Textos[2].str(), "Men\xFA");
    EXPECT_EQ(Textos[749].str(), "Volver atr\xE1s");

    int n = 0;
    LoadComarcasMFile(dir_.WriteBytes("comarcasm", f.bytes("M1 1Alcalá\nM2 2Móstoles\nM3 3Leganés\n")), n, 25);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(ZonasMadridCodigo[1].str(), "M1");
    EXPECT_EQ(MunicipiosMadrid[1], "Alcal\xE1");
    EXPECT_EQ(MunicipiosMadrid[3], "Legan\xE9s");

    EXPECT_EQ(LeerLineasDatos(dir_.WriteBytes("grados.txt", f.bytes("<<001\nÁlgebra y cálculo\nDiseño\n"))),
              (std::vector<std::string>{"<<001", "\xC1lgebra y c\xE1lculo", "Dise\xF1o"}));
  }
  EXPECT_TRUE(Mensajes().empty());
}

}  // namespace
