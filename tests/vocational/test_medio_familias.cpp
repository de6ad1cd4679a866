// The FP Grado Medio window's families on the sample data: a family pressed
// again, or after another, lists its own titles once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/navegacion.h"
#include "questionnaires/itinerarios.h"
#include "support/ventana_fixture.h"
#include "university/MapaEstrellas.h"
#include "university/grados.h"
#include "vocational/medio.h"

namespace {

class MedioFamilias : public testsupport::VentanaFixture {
 protected:
  static void SetUpTestSuite() {
    ArrancaMuestra();
    // The degrees window's start-up loads the FP groups, the pathways
    // window's the Grado Medio families and titles.
    Crea(Form7);
    Crea(Form1);
    Crea(Form2);
    Crea(Form3);
  }
  static void TearDownTestSuite() { TerminaMuestra(); }

  // A press on row i of the groups-and-families list, as the mouse gives it.
  static void Pulsa(int i) {
    platform::ListBox *l = Form3->ListPreFam;
    const platform::TRect r = l->ItemRect(i);
    l->OnMouseDown(l, platform::TMouseButton::mbLeft, 0, r.Left + 30, r.Top + 4);
  }
  static std::vector<std::string> Titulos() {
    std::vector<std::string> v;
    for (int i = 0; i < Form3->ListTit->Items.Count(); ++i) v.push_back(Form3->ListTit->Items[i]);
    return v;
  }
};

}  // namespace

TEST_F(MedioFamilias, AFamilyPressedAgainListsItsTitlesOnce) {
  ASSERT_TRUE(navegacion::Abrir(navegacion::Destino::Medio));
  Form3->botTit2->Click();
  Pulsa(0);  // the first group: back, then its families
  ASSERT_FALSE(Form3->ListaPrefamilias);
  ASSERT_GE(Form3->ListPreFam->Items.Count(), 3);

  Pulsa(1);
  const std::vector<std::string> primera = Titulos();
  ASSERT_FALSE(primera.empty());
  Pulsa(2);
  const std::vector<std::string> segunda = Titulos();
  ASSERT_FALSE(segunda.empty());
  EXPECT_NE(segunda, primera);

  Pulsa(1);
  EXPECT_EQ(Titulos(), primera);
  Pulsa(1);
  EXPECT_EQ(Titulos(), primera);
  Retrata(Form3, "medio_familia_dos_veces");
}
