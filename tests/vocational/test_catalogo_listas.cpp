// The catalogue of a professional family on a small catalogue: its five
// lists, the page of each kind of entry and the printed catalogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/cadenas.h"
#include "core/data/certificados.h"
#include "fp_datos.h"
#include "vocational/basica_listas.h"
#include "vocational/catalogo_listas.h"
#include "vocational/catalogo_paginas.h"

using namespace enlace;
using catalogo::Entrada;
using catalogo::Entradas;
using catalogo::LineaPagina;
using fp_test::Pad;

namespace catalogo {
// gtest prints mismatching Entrada and LineaPagina values through these overloads. A heading line
// (rotulo) prints in square brackets and a plain line prints in quotes, so a misplaced heading can
// be seen in the failure output.
inline void PrintTo(const Entrada& e, std::ostream* os) { *os << "{\"" << e.texto << "\", " << e.linea << "}"; }
inline void PrintTo(const LineaPagina& l, std::ostream* os) { *os << (l.rotulo ? "[" : "{\"") << l.texto << (l.rotulo ? "]" : "\"}"); }
}  // namespace catalogo

namespace {

// Family k's code character is kCodigos[k - 1]. Families 1 to 9 take digits and 10 onward take
// letters, so family 12 is 'C' and family 26 is 'Q'.
constexpr const char* kCodigos = "123456789ABCDEFGHIJKLMNOPQ";

class Catalogo : public fp_test::FPTest {
 protected:
  void SetUp() override {
    FPTest::SetUp();
    // Each family name starts with its code character, then "Familia" and the code: family 12 is
    // "CFamilia C". LeeFamilia is expected to drop that first character, giving "Familia C".
    for (int k = 1; k <= 26; ++k) FamiliasNames[k] = Pad(std::string(1, kCodigos[k - 1]) + "Familia " + kCodigos[k - 1], 60);
    FamiliasCount = 26;
    // The explanatory strings become "Ver n", so each expected list shows which UI entry was
    // chosen: "Ver 181"/"Ver 182" for family 1, "Ver 176"/"Ver 177" for family 5.
    for (int n : {176, 177, 181, 182}) UI[n] = "Ver " + std::to_string(n);
    // The trailing blanks matter: the printed title "Catalogo de estudios: Familia 5" shows they
    // are trimmed before ": " is added.
    UI[103] = "Catalogo de estudios   ";
  }

  // Each helper appends at count + 1, so rows are 1-based. The family number goes in the column
  // its table reads it from: 9 here, 24 for Grado Superior and 4 for Grado Medio.
  static void Grado(const std::string& nombre, int familia) {
    GradosNames[++GradosCount] = Pad(nombre, 60);
    GradosData[GradosCount][9] = familia;
  }
  static void Superior(const std::string& nombre, int familia) {
    TitulosFPGS[++TitulosFPGSCount] = Pad(nombre, 60);
    DatosFPGS[TitulosFPGSCount][24] = familia;
  }
  static void Medio(const std::string& nombre, int familia) {
    TitulosFPGM[++TitulosFPGMCount] = Pad(nombre, 60);
    DatosFPGM[TitulosFPGMCount][4] = familia;
  }
  // The FP Basica list: the 26 family headers, with the titles given for
  // some families after theirs.
  static void Basica(const std::vector<std::pair<int, std::vector<std::string>>>& titulos) {
    TitulosFPBasCount = 0;
    for (int f = 1; f <= 26; ++f) {
      TitulosFPBas[++TitulosFPBasCount] = Pad(std::string("-Familia ") + kCodigos[f - 1], 60);
      for (const auto& [familia, nombres] : titulos)
        if (familia == f)
          for (const std::string& t : nombres) TitulosFPBas[++TitulosFPBasCount] = Pad(t, 60);
    }
  }
  // In the small catalogue a line is the family's code character followed by its text. An entry's
  // expected text is everything after that character, so "1 Certificado uno" keeps its leading
  // blank.
  static void Certificado(const std::string& linea) { CertificadosNames[++CertificadosCount] = Pad(linea, 60); }

  // Family 1 and the last one have some of everything, family 5 has no
  // Grado Medio title, family C nothing at all.
  static void CatalogoPequeno() {
    // Grado Q sits between family 1's two degrees, so family 1's entries are rows 1 and 3: the
    // list is chosen by family number, not by adjacent rows.
    Grado("Grado uno", 1);
    Grado("Grado Q", 26);
    Grado("Grado dos", 1);
    // A family-0 header takes row 1, so the real Grado Superior titles are rows 2 (uno), 3 (cinco)
    // and 4 (Q).
    Superior("-Cabecera", 0);
    Superior("Superior uno", 1);
    Superior("Superior cinco", 5);
    Superior("Superior Q", 26);
    Medio("Medio uno", 1);
    Medio("Medio Q", 26);
    Basica({{1, {"Basica uno", "Basica dos"}}, {26, {"Basica Q1", "Basica Q2", "Basica Q3"}}});
    Certificado("1-Familia 1");
    Certificado("1 Certificado uno");
    Certificado("1 Certificado dos");
    Certificado("Q-Familia Q");
    Certificado("QCertificado Q");
  }

  // The copy is inclusive up to n, the index of the last line ListadoFamilia reports.
  static std::vector<std::string> Buffer(int n) {
    std::vector<std::string> v;
    for (int i = 0; i <= n; ++i) v.push_back(ImpBuffer[i].str());
    return v;
  }
};

TEST_F(Catalogo, EachFamilyListsItsStudiesInFiveLists) {
  CatalogoPequeno();
  // These are the header lines in TitulosFPBas. LeeFamilia uses them to find where a family's
  // Basica titles start and end.
  const std::vector<int> cabeceras = basica::LineasFamilias();
  // Lines of TitulosFPBas: family k's header, then its titles.
  const int basicaQ = TitulosFPBasCount - 2;
  struct Caso {
    const char* nombre;
    int fila;
    char codigo;
    int numero;
    std::array<Entradas, catalogo::kListas> listas;
  };
  for (const Caso& c : {
           Caso{"family 1 with its explanatory entries",
                1,
                '1',
                1,
                {Entradas{{"Grado uno", 1}, {"Grado dos", 3}},
                 Entradas{{"Superior uno", 2}, {"Ver 181", 0}},
                 Entradas{{"Medio uno", 1}, {"Ver 182", 0}},
                 Entradas{{"Basica uno", 2}, {"Basica dos", 3}},
                 Entradas{{" Certificado uno", 2}, {" Certificado dos", 3}}}},
           Caso{"family 5 without Grado Medio titles", 5, '5', 5,
                {Entradas{}, Entradas{{"Superior cinco", 3}, {"Ver 176", 0}}, Entradas{{"Ver 177", 0}}, Entradas{},
                 Entradas{}}},
           Caso{"a family with no studies at all", 12, 'C', 12, {}},
           Caso{"the last family reads the Basica list to its end", 26, 'Q', 26,
                {Entradas{{"Grado Q", 2}}, Entradas{{"Superior Q", 4}}, Entradas{{"Medio Q", 2}},
                 Entradas{{"Basica Q1", basicaQ}, {"Basica Q2", basicaQ + 1}, {"Basica Q3", basicaQ + 2}},
                 Entradas{{"Certificado Q", 5}}}},
       }) {
    SCOPED_TRACE(c.nombre);
    // The first argument is the family's row, 1 to 26, in FamiliasNames.
    const catalogo::Familia f = catalogo::LeeFamilia(c.fila, cabeceras);
    EXPECT_EQ(f.codigo, c.codigo);
    EXPECT_EQ(f.numero, c.numero);
    EXPECT_EQ(f.nombre, std::string("Familia ") + c.codigo);
    for (int l = 0; l < catalogo::kListas; ++l) EXPECT_EQ(f.listas[l], c.listas[l]) << "list " << l;
  }
}

TEST_F(Catalogo, PrintedCatalogueHasAHeadingPerListWithEntries) {
  CatalogoPequeno();
  const std::array<std::string, catalogo::kListas> rotulos = {"Grados", "Superior", "Medio", "Basica", "Certificados"};
  const std::vector<int> cabeceras = basica::LineasFamilias();

  const int n5 = catalogo::ListadoFamilia(catalogo::LeeFamilia(5, cabeceras), rotulos);
  EXPECT_EQ(Buffer(n5), (std::vector<std::string>{"Catalogo de estudios: Familia 5", "", "Superior", " -Superior cinco",
                                                  " -Ver 176", "", "Medio", " -Ver 177"}));
  // Slot 0 counts the bold lines and the slots after it give their buffer indices: here the
  // headings "Superior" at 2 and "Medio" at 6.
  EXPECT_EQ(ImpNegritas[0], 2);
  EXPECT_EQ(ImpNegritas[1], 2);
  EXPECT_EQ(ImpNegritas[2], 6);

  // Every entry follows its dash at once, a certificate's too, though the
  // screen list keeps the blank it starts with.
  const int n1 = catalogo::ListadoFamilia(catalogo::LeeFamilia(1, cabeceras), rotulos);
  EXPECT_EQ(Buffer(n1), (std::vector<std::string>{"Catalogo de estudios: Familia 1", "", "Grados", " -Grado uno",
                                                  " -Grado dos", "", "Superior", " -Superior uno", " -Ver 181", "",
                                                  "Medio", " -Medio uno", " -Ver 182", "", "Basica", " -Basica uno",
                                                  " -Basica dos", "", "Certificados", " -Certificado uno",
                                                  " -Certificado dos"}));
  // Family 1 has entries in every list, so all five headings are bold.
  EXPECT_EQ(ImpNegritas[0], 5);

  // Nothing to list: the title line alone, no bold line.
  const int n = catalogo::ListadoFamilia(catalogo::LeeFamilia(12, cabeceras), rotulos);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(ImpBuffer[0].str(), "Catalogo de estudios: Familia C");
  EXPECT_EQ(ImpNegritas[0], 0);
  EXPECT_TRUE(avisos.empty());
}

TEST_F(Catalogo, ACatalogueLongerThanThePrintBufferStopsAtItsRoomAndNamesTheFileOnce) {
  // No small catalogue is loaded here. Grados is empty, and Superior and Medio hold only their
  // explanatory entries, so 900 Basica titles and 700 certificates overflow the print buffer.
  Basica({{1, std::vector<std::string>(900, "Basica")}});
  for (int k = 1; k <= 700; ++k) Certificado("1 Certificado " + std::to_string(k));
  const std::array<std::string, catalogo::kListas> rotulos = {"G", "S", "M", "B", "C"};
  const catalogo::Familia f = catalogo::LeeFamilia(1, basica::LineasFamilias());
  ASSERT_EQ(f.listas[catalogo::Certificados].size(), 700u);
  // The last slot is cleared so that the check below can only pass if the listing itself wrote
  // that slot.
  ImpBuffer[kMaxImp] = "";
  // The second pass checks that repeating the listing gives the same cut and still leaves exactly
  // one warning.
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    EXPECT_EQ(catalogo::ListadoFamilia(f, rotulos), kMaxImp);
    // Three lines for each of the lists with an explanatory entry, 902 for
    // the Basica list, two for the certificates' heading: they start on 911.
    EXPECT_EQ(ImpBuffer[kMaxImp].str(), " -Certificado " + std::to_string(kMaxImp - 910));
    // Four bold headings, Superior, Medio, Basica and Certificados, because Grados has no entries.
    EXPECT_EQ(ImpNegritas[0], 4);
    ASSERT_EQ(avisos.size(), 1u);
    // The warning must name the file behind the list that overflowed, here the certificates'.
    EXPECT_NE(avisos[0].find(catalogo::FicheroLista(catalogo::Certificados)), std::string::npos) << avisos[0];
  }
}

TEST_F(Catalogo, GradoSuperiorPageShowsTheEarlierLawNotesOnlyBeforeTheMark) {
  UI[277] = "Requisitos";
  UI[271] = "Trabajos";
  UI[438] = "Segun la";
  // The page lists these requirements in reverse order: "Prueba" comes before "Bachiller".
  RequisitosFP[1] = "Bachiller";
  RequisitosFP[2] = "Prueba";
  RequisitosFPCount = 2;
  // Each InformaLineas line starts with two characters that the page leaves out: "18Nota antigua"
  // is shown as "Nota antigua".
  InformaLineas[1] = "18Nota antigua";
  InformaLineas[2] = "17Otra";
  InformaLineasCount = 2;
  for (int t : {1, 2}) {
    DatosFPGS[t][5] = 2;
    DatosFPGS[t][9] = 1;
    for (int k = 1; k <= 5; ++k) AsignaturasGS[t][k] = "Puesto " + std::to_string(k);
  }
  // With the mark at 2, title 1 comes before it and gets the framed "Segun la" note block, while
  // title 2, at the mark, gets only a blank line.
  LineaMarcaGS1 = 2;
  // Both titles end with the same jobs block: the heading and the five AsignaturasGS lines.
  const std::vector<LineaPagina> comun = {{"Trabajos", true}, {"Puesto 1"}, {"Puesto 2"}, {"Puesto 3"}, {"Puesto 4"},
                                          {"Puesto 5"}};
  struct Caso {
    const char* nombre;
    int titulo;
    std::vector<LineaPagina> cabeza;
  };
  for (const Caso& c : {
           Caso{"before the mark", 1,
                {{"Requisitos", true}, {"Prueba"}, {"Bachiller"}, {""}, {"      **  Segun la LOMCE **"},
                 {"Nota antigua"}, {""}}},
           Caso{"at the mark", 2, {{"Requisitos", true}, {"Prueba"}, {"Bachiller"}, {""}, {""}}},
       }) {
    SCOPED_TRACE(c.nombre);
    std::vector<LineaPagina> esperada = c.cabeza;
    esperada.insert(esperada.end(), comun.begin(), comun.end());
    EXPECT_EQ(catalogo::PaginaSuperior(c.titulo), esperada);
  }
}

TEST_F(Catalogo, GradoMedioPageTakesItsLawsNotesAndNoJobsInFamilyFive) {
  UI[277] = "Requisitos";
  UI[271] = "Trabajos";
  InformaLineas[1] = "13Ley uno";
  InformaLineas[2] = "22Ley dos";
  InformaLineas[3] = "23Ley tres " + std::string(60, 'x');
  InformaLineasCount = 3;
  // Marks 3 and 5 split titles three ways. Title 2 takes the first note line, title 4 the second,
  // and title 5 the third. Each note drops its two-character prefix.
  LineaMarcaGM1 = 3;
  LineaMarcaGM2 = 5;
  // Only title 4 has jobs. The other titles get the "Trabajos" heading followed by five empty
  // lines.
  for (int k = 1; k <= 5; ++k) AsignaturasGM[4][k] = "P" + std::to_string(k);
  const std::vector<LineaPagina> trabajos = {{"Trabajos", true}, {"P1"}, {"P2"}, {"P3"}, {"P4"}, {"P5"}};
  struct Caso {
    const char* nombre;
    int titulo;
    char familia;
    std::string nota;
    bool conTrabajos;
  };
  for (const Caso& c : {
           Caso{"before the first mark", 2, '3', "Ley uno", false},
           Caso{"between the marks", 4, '3', "Ley dos", true},
           Caso{"from the second mark on, 58 characters", 5, '3', ("Ley tres " + std::string(60, 'x')).substr(0, 58), false},
           Caso{"family code 5 lists no jobs", 4, '5', "Ley dos", false},
       }) {
    SCOPED_TRACE(c.nombre);
    std::vector<LineaPagina> esperada = {{"Requisitos", true}, {c.nota}, {""}};
    if (c.familia != '5') {
      if (c.conTrabajos) {
        esperada.insert(esperada.end(), trabajos.begin(), trabajos.end());
      } else {
        esperada.push_back({"Trabajos", true});
        esperada.insert(esperada.end(), 5, LineaPagina{});
      }
    }
    EXPECT_EQ(catalogo::PaginaMedio(c.titulo, c.familia), esperada);
  }
}

TEST_F(Catalogo, BasicaPageLeavesOutBlankAndIndentedJobLines) {
  UI[29] = "Requisitos";
  UI[271] = "Trabajos";
  // The note's two-character prefix " 8" is dropped as usual.
  InformaLineas[1] = " 8Tener 15 anos";
  InformaLineas[2] = "18Otra";
  InformaLineasCount = 2;
  AsignaturasBas[3][1] = "Ayudante";
  // The empty line, the all-blank line and the indented line are all left out of the jobs, leaving
  // only "Ayudante" and "Peon".
  AsignaturasBas[3][2] = "";
  AsignaturasBas[3][3] = "       ";
  AsignaturasBas[3][4] = "     sangrado";
  AsignaturasBas[3][5] = "Peon";
  EXPECT_EQ(catalogo::PaginaBasica(3), (std::vector<LineaPagina>{{"Requisitos", true},
                                                                  {"Tener 15 anos"},
                                                                  {""},
                                                                  {"Trabajos", true},
                                                                  {"Ayudante"},
                                                                  {"Peon"}}));
}

TEST_F(Catalogo, CertificatePageGivesARequirementLinePerLegendLetterThenHoursAndDescription) {
  UI[29] = "Requisitos";
  UI[582] = "Horas";
  UI[271] = "Trabajos";
  // Each legend starts with its letter. The requirement line is the rest of the legend, padded to
  // 28 characters.
  RequisitosLeyenda[1] = Pad("AESO", 30);
  RequisitosLeyenda[2] = Pad("BBachiller", 30);
  RequisitosLeyenda[3] = Pad("CNivel 2", 30);
  // Characters 1 to 3 are requirement letters, matched against the legends' first characters: 'A'
  // and 'C' here give "ESO" and "Nivel 2". Characters 4 to 6 are the hours, "450", and the
  // description follows after one blank.
  CertificadosDatos[2] = "A C450 Atiende a los clientes";
  // Three blanks give no requirement lines, but the Requisitos heading is still expected.
  CertificadosDatos[3] = "   090 Sin requisitos";
  struct Caso {
    const char* nombre;
    int certificado;
    std::vector<std::string> requisitos;
    std::string horas;
    std::string descripcion;
  };
  for (const Caso& c : {
           Caso{"letters in columns 1 and 3", 2, {Pad("ESO", 28), Pad("Nivel 2", 28)}, "450", "Atiende a los clientes"},
           Caso{"no letters", 3, {}, "090", "Sin requisitos"},
       }) {
    SCOPED_TRACE(c.nombre);
    std::vector<LineaPagina> esperada = {{"Requisitos", true}};
    for (const std::string& r : c.requisitos) esperada.push_back({r});
    esperada.insert(esperada.end(), {{""}, {"Horas", true}, {c.horas}, {"Trabajos", true}, {c.descripcion}});
    EXPECT_EQ(catalogo::PaginaCertificado(c.certificado), esperada);
  }
}

}  // namespace
