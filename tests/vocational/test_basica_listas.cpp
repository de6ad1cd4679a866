// The lists of the FP Basica window on a small catalogue: groups, families,
// titles, the jobs preview and the three pages.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/data/cadenas.h"
#include "fp_datos.h"
#include "vocational/basica_listas.h"
#include "vocational/fp_lugar_datos.h"

using namespace enlace;
using fp_test::Pad;

namespace {

// Every test gets the clean catalogue of FPTest; these helpers only fill in the FP Basica title
// file and one title's block of jobs and subjects.
class ListasBasica : public fp_test::FPTest {
 protected:
  // Lines go in from entry 1 on, each padded to 60 characters, and the count becomes the number of
  // lines given, so each call replaces the file the next read sees.
  static void Fichero(std::initializer_list<const char*> lineas) {
    int i = 0;
    for (const char* s : lineas) TitulosFPBas[++i] = Pad(s, 60);
    TitulosFPBasCount = i;
  }
  // Block of title t: jobs "J1".."J5", subjects "S6".."S25".
  static void Bloque(int t) {
    for (int k = 1; k <= 25; ++k) AsignaturasBas[t][k] = (k <= 5 ? "J" : "S") + std::to_string(k);
  }
};

TEST_F(ListasBasica, FamiliesListTheirTitlesUpToTheNextHeaderOrTheEnd) {
  struct Caso {
    const char* nombre;
    std::initializer_list<const char*> fichero;
    int familia;
    int cabecera;
    std::vector<std::string> titulos;
  };
  const std::initializer_list<const char*> f = {"-Alfa", "A uno", "A dos", "-Beta", "-Gamma", "G uno", "G dos", "G tres"};
  for (const Caso& c : {
           Caso{"first family", f, 1, 1, {"A uno", "A dos"}},
           Caso{"family without titles", f, 2, 4, {}},
           Caso{"last family lists all its titles", f, 3, 5, {"G uno", "G dos", "G tres"}},
           Caso{"last header with nothing after it", {"-Alfa", "A uno", "-Beta"}, 2, 3, {}},
           Caso{"not a family", f, 4, 0, {}},
           Caso{"family 0", f, 0, 0, {}},
       }) {
    SCOPED_TRACE(c.nombre);
    Fichero(c.fichero);
    const basica::TitulosFamilia t = basica::Titulos(c.familia, basica::LineasFamilias());
    EXPECT_EQ(t.cabecera, c.cabecera);
    std::vector<std::string> v;
    // Fichero pads every line to 60 characters, so titles are trimmed before comparing.
    for (const std::string& s : t.titulos) v.push_back(TrimRightSpaces(s));
    EXPECT_EQ(v, c.titulos);
  }
}

TEST_F(ListasBasica, GroupsReadTheirFamiliesAndListOnlyThoseTheFileHas) {
  Fichero({"-Alfa", "A uno", "-Beta", "B uno", "-Gamma", "G uno"});
  for (int l = 40; l <= 48; ++l) FamiliasNames[l] = Pad("000000Vacio", 60);
  // Two characters per family number ("03", "00", " 1") and then the name, trimmed: families 3, 0
  // and 1.
  FamiliasNames[40] = Pad("0300 1  Primero  ", 60);
  // Families 7 and 9 do not exist in a file with three headers.
  FamiliasNames[41] = Pad("070900Fuera", 60);
  const auto g = basica::LeeGrupos();
  EXPECT_EQ(g[1], (basica::Grupo{"Primero", {3, 0, 1}}));
  EXPECT_EQ(g[9].familias[0], 0);
  const auto cab = basica::LineasFamilias();
  // The header lines of the file: Alfa at 1, Beta at 3, Gamma at 5.
  EXPECT_EQ(cab, (std::vector<int>{1, 3, 5}));
  // Item k is the k-th family the group lists, whatever gaps its entries have.
  std::vector<std::string> items;
  for (const std::string& s : basica::FamiliasDeGrupo(g[1], cab)) items.push_back(TrimRightSpaces(s));
  // The 0 between 3 and 1 is skipped, so Gamma and Alfa become items 1 and 2.
  EXPECT_EQ(items, (std::vector<std::string>{"Gamma", "Alfa"}));
  // Entry k holds the family of item k, with entry 0 unused: item 1 is family 3, item 2 is family
  // 1.
  EXPECT_EQ(basica::FamiliasDeItems(g[1], cab), (std::array<int, 4>{0, 3, 1, 0}));
  // Family numbers past the file's headers give no item.
  EXPECT_TRUE(basica::FamiliasDeGrupo(g[2], cab).empty());
  EXPECT_EQ(basica::FamiliasDeItems(g[2], cab), (std::array<int, 4>{}));

  // A blank line (a missing or short file) is a group without families; a
  // field that is not a number names the file and its line.
  FamiliasNames[43] = "";
  EXPECT_EQ(basica::LeeGrupos()[4].familias, (std::array<int, 3>{}));
  // Entry 0 holds the file's path, which the conversion error quotes along with the line number.
  FamiliasNames[0] = "/datos/cas/familias";
  FamiliasNames[44] = Pad("x10000Roto", 60);
  try {
    basica::LeeGrupos();
    ADD_FAILURE() << "a family number that is not a number was taken";
  } catch (const platform::EConvertError& e) {
    EXPECT_NE(std::string(e.what()).find("/datos/cas/familias (l\xEDnea 44)"), std::string::npos) << e.what();
  }
}

TEST_F(ListasBasica, PreviewShowsTheJobsOfATitleOnly) {
  Fichero({"-Alfa", "A uno", "-Beta"});
  Bloque(2);
  UI[271] = "Trabajos";
  // Block 2's jobs under UI text 271, indented by four blanks; the subjects are left out.
  EXPECT_EQ(basica::Vista(2), (std::vector<std::string>{"    Trabajos", "J1", "J2", "J3", "J4", "J5"}));
  for (int t : {1, 3, 0, 4, kMaxLista + 1}) {
    SCOPED_TRACE(t);
    EXPECT_TRUE(basica::Vista(t).empty());
  }
}

// The bold count starts at 3 to show that a place print resets it.
TEST_F(ListasBasica, PlacePrintKeepsATitleWhole) {
  UI[289] = "Oferta educativa";
  UI[263] = "FP Basica";
  ImpNegritas[0] = 3;
  const int n =
      fp::ImprimeLugar(fp::Nivel::Basica, "Zaragoza (ciudad)",
                       {{"-" + Pad("Zaragoza         IES Arcipreste de Hita", 44), "976649164", 0},
                        {Pad("Arreglo y Reparacion de Articulos Textiles y de Piel", 60), "", 0},
                        {std::string(60, ' '), "", 0}});
  EXPECT_EQ(n, 3);
  EXPECT_EQ(ListaCount, 3);
  // The heading joins UI text 289, the place and UI text 263.
  EXPECT_EQ(ImpBuffer[0].str(), "Oferta educativa: Zaragoza (ciudad) - FP Basica");
  EXPECT_EQ(ImpBuffer[2].str(), "Arreglo y Reparacion de Articulos Textiles y de Piel");
  EXPECT_EQ(ImpNegritas[0], 0);
}

// The first two characters of each InformaLineas line pick its page: " 9" study, "10" work, " 8"
// requirements; " 7" shows on none of these three.
TEST_F(ListasBasica, PagesAndReportSections) {
  Fichero({"-Alfa", "A uno"});
  Bloque(2);
  UI[29] = "Requisitos";
  UI[199] = "Salidas";
  UI[312] = "Estudios";
  InformaLineas[1] = " 9Se estudia";
  InformaLineas[2] = "10Trabajo uno";
  InformaLineas[3] = " 7otra cosa";
  InformaLineas[4] = "10Trabajo dos";
  InformaLineasCount = 4;
  std::vector<std::string> s;
  for (int k = 6; k <= 25; ++k) s.push_back("S" + std::to_string(k));
  std::vector<std::string> estudios{"Se estudia", ""};
  estudios.insert(estudios.end(), s.begin(), s.end());
  // The work page is a blank line, UI text 199 indented by two, the five jobs, a blank line, then
  // the "10" lines.
  const std::vector<std::string> trabajo{"", "  Salidas", "J1", "J2", "J3", "J4", "J5", "", "Trabajo uno", "Trabajo dos"};

  // No " 8" lines: an empty requirements page.
  EXPECT_TRUE(basica::LineasPagina(basica::Pagina::Requisitos, 2).empty());
  EXPECT_EQ(basica::LineasPagina(basica::Pagina::Estudios, 2), estudios);
  EXPECT_EQ(basica::LineasPagina(basica::Pagina::Trabajo, 2), trabajo);

  InformaLineas[5] = " 8Tener 15 a" "\xF1" "os";
  InformaLineasCount = 5;
  EXPECT_EQ(basica::LineasPagina(basica::Pagina::Requisitos, 2), (std::vector<std::string>{"Tener 15 a\xF1os"}));
  // A report section puts the page's UI text between "** " and " **" before the page's lines.
  EXPECT_EQ(basica::SeccionInforme(basica::Pagina::Requisitos, 2),
            (std::vector<std::string>{"** Requisitos **", "Tener 15 a\xF1os"}));
  std::vector<std::string> e2{"** Estudios **"};
  e2.insert(e2.end(), estudios.begin(), estudios.end());
  EXPECT_EQ(basica::SeccionInforme(basica::Pagina::Estudios, 2), e2);
  // In the report the work page loses its leading blank line and its indented heading.
  EXPECT_EQ(basica::SeccionInforme(basica::Pagina::Trabajo, 2),
            (std::vector<std::string>{"** Salidas **", "J1", "J2", "J3", "J4", "J5", "", "Trabajo uno", "Trabajo dos"}));

  // Two jobs and one subject: the unused lines at the end of each part of the
  // block leave no gap; a blank line inside a part stays.
  for (int k = 1; k <= 25; ++k) AsignaturasBas[2][k] = "";
  AsignaturasBas[2][1] = "J1";
  AsignaturasBas[2][3] = "J3";
  AsignaturasBas[2][6] = "S6";
  // Subjects 7 to 25 are empty and are dropped from the end.
  EXPECT_EQ(basica::LineasPagina(basica::Pagina::Estudios, 2), (std::vector<std::string>{"Se estudia", "", "S6"}));
  // The empty job 2 sits between J1 and J3 and stays; jobs 4 and 5 are trailing and go.
  EXPECT_EQ(basica::LineasPagina(basica::Pagina::Trabajo, 2),
            (std::vector<std::string>{"", "  Salidas", "J1", "", "J3", "", "Trabajo uno", "Trabajo dos"}));
  EXPECT_EQ(basica::SeccionInforme(basica::Pagina::Trabajo, 2),
            (std::vector<std::string>{"** Salidas **", "J1", "", "J3", "", "Trabajo uno", "Trabajo dos"}));
}

}  // namespace
