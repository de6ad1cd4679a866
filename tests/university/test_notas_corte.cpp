// Degrees above a cut-off mark and the weighting documents of the data folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixture_folder.h"
#include "support/catalogo_grados.h"
#include "university/notas_corte.h"

namespace {

using corte::FilasCorte;
using corte::UniCorte;

class NotasCorte : public grados_test::CatalogoTest {
 protected:
  void SetUp() override {
    CatalogoTest::SetUp();
    Grado(1, "Medicina", 4, 1);
    Unis(1, {{3, 95}, {4, 70}, {5, 10}});
    Grado(2, "Filosofia", 2, 2);
    Unis(2, {{3, 10}, {4, 10}});  // no university publishes a mark
    Grado(3, "Historia", 2, 2);
    Unis(3, {{4, 60}, {5, 59}});
  }
};

// Each threshold lists the degrees that reach it, in file order, with how
// many universities reached it of those that publish a mark.
TEST_F(NotasCorte, QualifyingDegreesAndTheirCounts) {
  struct Caso {
    int umbral;
    std::vector<int> grados;
    std::vector<std::string> cuentas;
  };
  const Caso casos[] = {
      {60, {1, 3}, {" 2  ( 2)", " 1  ( 2)"}},  // a mark equal to the threshold qualifies
      {80, {1}, {" 1  ( 2)"}},
      {100, {}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.umbral);
    std::vector<int> grados;
    std::vector<std::string> cuentas;
    for (const auto& f : FilasCorte(c.umbral)) {
      grados.push_back(f.grado);
      cuentas.push_back(f.cuenta);
    }
    EXPECT_EQ(grados, c.grados);
    EXPECT_EQ(cuentas, c.cuentas);
  }
  const auto filas = FilasCorte(60);
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas[0].unis, (std::vector<UniCorte>{{3, 95}, {4, 70}}));
  EXPECT_EQ(filas[1].unis, (std::vector<UniCorte>{{4, 60}}));
  EXPECT_EQ(filas[0].nombre.size(), 50u);
}

// Every university of a degree can qualify: the rows keep them all, however
// many the data hold.
TEST_F(NotasCorte, ADegreeTaughtEverywhereKeepsEveryUniversity) {
  auto& unis = enlace::GradoUnis[1];
  auto& cortes = enlace::GradoCortes[1];
  unis[0] = cortes[0] = enlace::kMaxUnisGrado;
  for (int k = 1; k <= enlace::kMaxUnisGrado; ++k) {
    unis[k] = k;
    cortes[k] = 120;
  }
  EXPECT_EQ(FilasCorte(100)[0].unis.size(), static_cast<std::size_t>(enlace::kMaxUnisGrado));
  EXPECT_EQ(FilasCorte(100)[0].cuenta, "125  (125)");
}

TEST(DocumentosPonderacion, OnlyPdfFilesAreListedSortedWithoutRegardToCase) {
  EXPECT_EQ(corte::NombresPDF({"c.pdf.txt", "B.PDF", "sin_extension", "a.pdf", ".", "..", "x.pdfa", "C.Pdf"}),
            (std::vector<std::string>{"a.pdf", "B.PDF", "C.Pdf"}));
  // Words joined by "_" sort as words: "Universidad_..." before "Universidade_...".
  EXPECT_EQ(corte::NombresPDF({"Universidade_de_Vigo.pdf", "Universidad_de_Leon.pdf"}),
            (std::vector<std::string>{"Universidad_de_Leon.pdf", "Universidade_de_Vigo.pdf"}));
}

TEST(DocumentosPonderacion, TheFolderIsReadAndAMissingOneListsNothing) {
  testsupport::FixtureFolder carpeta;
  carpeta.Write("pdf/Uni_b.pdf", "x");
  carpeta.Write("pdf/uni_a.PDF", "x");
  carpeta.Write("pdf/notas.txt", "x");
  carpeta.Write("pdf/dentro.pdf/otro.pdf", "x");  // a folder is no document
  EXPECT_EQ(corte::ListarPDF(carpeta.PathOf("pdf")), (std::vector<std::string>{"uni_a.PDF", "Uni_b.pdf"}));
  EXPECT_TRUE(corte::ListarPDF(carpeta.PathOf("no_existe")).empty());
}

}  // namespace
