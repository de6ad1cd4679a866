// Fixed tables of the data store and its reset.
#include <set>

#include "core/data/tablas.h"
#include "datos_test.h"
#include "platform/bitmap.h"
#include "platform/reset.h"

using namespace enlace;

namespace {

class Tablas_ : public datos_test::DatosTest {};

// Codes 0 and 27 lie outside the families and get whatever answer the previous call left in
// IconoResultado: 27 right after family 1 gives 31, and 0 right after family 26 gives 42. The 26
// distinct icons show that no two families in 1..kFamilias share one.
TEST_F(Tablas_, FamilyIconsKeepThePreviousAnswerOutsideTheFamilies) {
  EXPECT_EQ(FamiliaIcon(10), 0);
  EXPECT_EQ(FamiliaIcon(1), 31);
  EXPECT_EQ(FamiliaIcon(27), 31);
  EXPECT_EQ(FamiliaIcon(26), 42);
  EXPECT_EQ(FamiliaIcon(0), 42);
  EXPECT_EQ(IconoResultado, 42);
  std::set<int> iconos;
  for (int f = 1; f <= kFamilias; ++f) iconos.insert(FamiliaIcon(f));
  EXPECT_EQ(iconos.size(), 26u);
}

// Each code has two characters with a group digit from 1 to 4 first, and no two provinces share a
// code; the three fixed entries pin down the table's order.
TEST_F(Tablas_, ProvinceCodesAreSixtyFourDistinctGroupProvincePairs) {
  InitProvinceCodes();
  std::set<std::string> codigos;
  for (int i = 1; i <= kProvincias; ++i) {
    const std::string c = ProvinciaCodigos[i].str();
    ASSERT_EQ(c.size(), 2u) << i;
    EXPECT_TRUE(c[0] >= '1' && c[0] <= '4') << i;
    codigos.insert(c);
  }
  EXPECT_EQ(codigos.size(), 64u);
  EXPECT_EQ(ProvinciaCodigos[1].str(), "37");
  EXPECT_EQ(ProvinciaCodigos[35].str(), "4A");
  EXPECT_EQ(ProvinciaCodigos[64].str(), "32");
  InitRegionPos();
  EXPECT_EQ(RegionPosX[1], 102);
  EXPECT_EQ(RegionPosY[13], 89);
}

// Each field is changed away from its start value first, including a bitmap the test allocates
// itself. ResetAll must then restore line width 60, a zero background colour and null bitmap
// pointers.
TEST_F(Tablas_, ResetAllReturnsEverythingToTheStartState) {
  InitPaleta();
  GradosNames[3].Append("x");
  GradosCount = 3;
  PuntosRaw[280][635] = 9;
  DoblesNota[200][50] = "9,9";
  FaltanFicheros = true;
  UI[49] = "Salir";
  AnchoLinea = 1;
  CreateSharedBitmaps();
  BmpItin1 = new platform::Bitmap();
  ASSERT_NE(BmpChica, nullptr);
  ResetAll();
  EXPECT_EQ(GradosNames[3].str(), "");
  EXPECT_EQ(GradosCount, 0);
  EXPECT_EQ(PuntosRaw[280][635], 0);
  EXPECT_EQ(DoblesNota[200][50].str(), "");
  EXPECT_FALSE(FaltanFicheros);
  EXPECT_EQ(UI[49].str(), "");
  EXPECT_EQ(AnchoLinea, 60);
  EXPECT_EQ(Paleta.ColorFondo, 0);
  EXPECT_EQ(BmpChica, nullptr);
  EXPECT_EQ(BmpItin1, nullptr);
}

// The one reset every test base calls reaches the store.
TEST_F(Tablas_, TheSharedResetEmptiesTheStore) {
  // Clearing through platform::ResetRegisteredState proves the store's reset is registered with
  // the platform and is not only reachable by calling ResetAll directly.
  GradosCount = 3;
  UI[49] = "Salir";
  platform::ResetRegisteredState();
  EXPECT_EQ(GradosCount, 0);
  EXPECT_EQ(UI[49].str(), "");
}

}  // namespace
