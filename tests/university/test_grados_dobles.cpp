// The double-degree list of the menu and the masters page.
#include <gtest/gtest.h>

#include "core/data/textos.h"
#include "support/catalogo_grados.h"
#include "university/grados_dobles.h"

using namespace enlace;
using grados::FilaListaDobles;
using grados::ParrafoMaster;

namespace {

class ListaDobles : public grados_test::CatalogoTest {};

TEST_F(ListaDobles, EachDegreeInAPairIsListedOnceUnderItsBranch) {
  // Branch names carry outer blanks, which the expected headings show trimmed after "- ".
  for (int b = 1; b <= 5; ++b) RamasNames[b] = " Rama " + std::to_string(b) + "  ";
  Grado(1, "Derecho", 4, 1);
  Grado(2, "ADE", 4, 1);
  Grado(3, "Fisica", 2, 1);
  Grado(4, "Historia", 1, 1);
  Grado(5, "Matematicas", 2, 1);
  // Entry [x][0] holds how many pairs group x has. Group 1 pairs degrees 1 with 2 and 5 with 1;
  // group 2 has a single pair whose second code is 0.
  DoblesCount = 2;
  DoblesParesCount[1][0] = 2;
  DoblesGradoA[1][1] = 1;
  DoblesGradoB[1][1] = 2;
  DoblesGradoA[1][2] = 5;
  DoblesGradoB[1][2] = 1;
  DoblesParesCount[2][0] = 1;
  DoblesGradoA[2][1] = 1;
  DoblesGradoB[2][1] = 0;  // a code that names no degree lists nothing
  // There is one heading per branch 1 to 5, empty branches included. Under each come the paired
  // degrees of that branch, each once: degree 1 is in two pairs but is listed once. Degrees 3 and
  // 4 are in no pair and are not listed. The third argument of Grado puts degree 5 under branch 2
  // and degrees 1 and 2 under branch 4.
  EXPECT_EQ(grados::FilasListaDobles(),
            (std::vector<FilaListaDobles>{{"- Rama 1", 0},
                                          {"- Rama 2", 0},
                                          {GradosNames[5].str(), 5},
                                          {"- Rama 3", 0},
                                          {"- Rama 4", 0},
                                          {GradosNames[1].str(), 1},
                                          {GradosNames[2].str(), 2},
                                          {"- Rama 5", 0}}));
}

TEST(ParrafosMaster, BulletsAreNavyAndKeepTheWeightOfTheLineBefore) {
  constexpr TColor kMarino = 0x800000, kGranate = 0x000080, kNegro = 0;
  // A "* " line loses its marker and becomes a navy bullet with the weight of the paragraph
  // before. After the heading the bullets are bold; after plain text they are not. A lone "*"
  // gives an empty bullet, and an empty line gives a plain black paragraph.
  EXPECT_EQ(grados::ParrafosMaster({"- Tipos", "* Habilitantes", "* Otros", "Texto", "* Uno", "*", ""}),
            (std::vector<ParrafoMaster>{{"- Tipos", false, true, kGranate},
                                        {"Habilitantes", true, true, kMarino},
                                        {"Otros", true, true, kMarino},
                                        {"Texto", false, false, kNegro},
                                        {"Uno", true, false, kMarino},
                                        {"", true, false, kMarino},
                                        {"", false, false, kNegro}}));
}

}  // namespace
