// The clickable maps: hit test through the pixel maps, hint, cursor, clicks
// and the pulsing dots.
#include <gtest/gtest.h>

#include "core/compartido/fp_mapa.h"
#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/graphics.h"
#include "platform/text.h"
#include "support/clean_state.h"

using namespace enlace;
using fp::TipoMapa;

namespace {

// Each test starts from the clean state plus a few hand-set pixels and names: region 5, comarca 7
// and zone 3 at (10,20), a last pixel on each map, and zones 3 and 4 built from municipalities 1
// to 3.
class Mapa : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    ComunidadMapa[10][20] = 5;
    ComunidadMapa[281][196] = 19;
    ComunidadMapa[11][20] = 200;  // a border colour: no region
    ComarcaMapa[10][20] = 7;
    ComarcaMapa[281][220] = 41;
    ZonaMapa[10][20] = 3;
    ZonaMapa[12][20] = 4;
    AnchoHintMapa = 115;
    // Region 5, its provinces from entry 17 on.
    ComunidadesNames[5] = "17Canarias y un nombre tan largo que pasa de los cuarenta y cinco caracteres";
    ComunidadesCount = 5;
    ComarcasNames[7] = "Baix Llobregat      ";
    MunicipiosMadrid[1] = "Getafe";
    MunicipiosMadrid[2] = "Pinto";
    MunicipiosMadrid[3] = "Parla";
    // Zone 3 lists municipalities 1 and 2; its zero entries add no name, so its hint reads "Getafe
    // - Pinto".
    ZonasMadrid[3] = {0, 1, 2, 0};
    ZonasMadrid[4] = {0, 1, 2, 3};
  }
};

TEST_F(Mapa, HitTestReadsThePixelMapsAndIgnoresEverythingElse) {
  struct Caso {
    const char* nombre;
    TipoMapa tipo;
    int x, y, valor;
  };
  // The region map is 281 by 196 pixels and the other two are 281 by 220; columns start at 1,
  // since x = 0 already reads as 0.
  for (const Caso& k : {
           Caso{"region", TipoMapa::Regiones, 10, 20, 5},
           Caso{"last pixel of the region map", TipoMapa::Regiones, 281, 196, 19},
           Caso{"sea", TipoMapa::Regiones, 30, 30, 0},
           Caso{"value above the regions", TipoMapa::Regiones, 11, 20, 0},
           Caso{"comarca", TipoMapa::Comarcas, 10, 20, 7},
           Caso{"last pixel of the comarca map", TipoMapa::Comarcas, 281, 220, 41},
           Caso{"zone", TipoMapa::Zonas, 10, 20, 3},
           Caso{"left of the picture", TipoMapa::Regiones, 0, 20, 0},
           Caso{"right of the picture", TipoMapa::Zonas, 282, 20, 0},
           Caso{"below the region map", TipoMapa::Regiones, 10, 197, 0},
           Caso{"below the zone map", TipoMapa::Zonas, 10, 221, 0},
           Caso{"above the picture", TipoMapa::Comarcas, 10, -4, 0},
       }) {
    SCOPED_TRACE(k.nombre);
    // Any point off a map, or a pixel with no valid value, gives 0, which is the value that means
    // no region.
    EXPECT_EQ(fp::ValorMapa(k.tipo, k.x, k.y), k.valor);
  }
}

TEST_F(Mapa, HintNamesWhatIsUnderTheMouse) {
  const std::string nombre = "Canarias y un nombre tan largo que pasa de los cuarenta y cinco caracteres";
  // The hint drops the "17" province prefix, keeps at most 58 characters, trims trailing spaces
  // and takes its width from AnchoHintMapa (115).
  EXPECT_EQ(fp::TextoHint(TipoMapa::Regiones, 5), (fp::HintMapa{platform::TrimRight(nombre.substr(0, 58)), 115, true}));
  // A third argument sets a shorter cut: 45 characters here.
  EXPECT_EQ(fp::TextoHint(TipoMapa::Regiones, 5, 45).texto, "Canarias y un nombre tan largo que pasa de lo");
  EXPECT_EQ(fp::TextoHint(TipoMapa::Comarcas, 7), (fp::HintMapa{"Baix Llobregat", 115, true}));
  // A zone joins its municipality names with " - " in a wider hint of 250.
  EXPECT_EQ(fp::TextoHint(TipoMapa::Zonas, 3), (fp::HintMapa{"Getafe - Pinto", 250, true}));
  EXPECT_EQ(fp::TextoHint(TipoMapa::Zonas, 4).texto, "Getafe - Pinto - Parla");
  // Value 0 gives an empty, hidden hint.
  EXPECT_EQ(fp::TextoHint(TipoMapa::Regiones, 0), (fp::HintMapa{"", 115, false}));
}

TEST_F(Mapa, DotsGrowThroughThreeRadiiWithTheirFills) {
  fp::Pulso p;
  std::vector<std::pair<int, TColor>> pasos;
  for (int i = 0; i < 4; ++i) {
    // Four ticks run the radii 1, 2, 3 and back to 1, so the cycle has three steps.
    const fp::PasoPulso s = p.Avanza();
    EXPECT_EQ(s.radioX, s.radioY);
    pasos.emplace_back(s.radioX, s.relleno);
  }
  // The fill chosen by one tick draws the next: radius 2 yellow, 3 navy, 1 maroon.
  EXPECT_EQ(pasos, (std::vector<std::pair<int, TColor>>{{1, 0x00FFFF}, {2, 0x800000}, {3, 0x000080}, {1, 0x00FFFF}}));
}

// The panel sits at (30,40) and the picture at (5,6) inside it, so mouse point (10,20) lies at
// (45,66) in the window, and the hint's place is checked against that point.
TEST_F(Mapa, ThePieceFollowsTheMouseAndClicksOnlyOnAValue) {
  platform::Form ventana;
  auto* panel = new platform::Panel(&ventana);
  panel->SetBounds(30, 40, 300, 250);
  auto* imagen = new platform::Image(panel);
  imagen->SetBounds(5, 6, 281, 196);
  auto* hint = new platform::Panel(&ventana);
  hint->SetBounds(0, 0, 100, 20);
  hint->Hide();
  // The last argument is null because this test draws no dots.
  fp::MapaFP mapa(TipoMapa::Regiones, imagen, hint, nullptr);
  std::vector<int> clics;
  mapa.OnClic = [&clics](int r) { clics.push_back(r); };

  imagen->OnMouseMove(imagen, 0, 10, 20);
  // Hovering also writes the shared MapHoverRegion, not only the map's own hover().
  EXPECT_EQ(MapHoverRegion, 5);
  EXPECT_TRUE(hint->Visible());
  EXPECT_EQ(hint->Width(), 115);
  EXPECT_EQ(hint->Caption(), fp::TextoHint(TipoMapa::Regiones, 5).texto);
  EXPECT_EQ(imagen->Cursor(), platform::TCursor::crHandPoint);
  // The hint sits next to the mouse, wherever the picture is in the window.
  EXPECT_GT(hint->Left(), 30 + 5 + 10);
  EXPECT_LT(hint->Left(), 30 + 5 + 10 + 40);
  EXPECT_GT(hint->Top(), 40 + 6 + 20);
  // A click passes the hovered value to OnClic and hides the hint.
  imagen->OnClick(imagen);
  EXPECT_EQ(clics, std::vector<int>{5});
  EXPECT_FALSE(hint->Visible());
  imagen->OnMouseMove(imagen, 0, 10, 20);
  // Leaving the picture hides the hint as well.
  imagen->OnMouseLeave(imagen);
  EXPECT_FALSE(hint->Visible());

  // Over the sea the hover falls to 0, the cursor goes back to the default and a click reaches no
  // handler.
  imagen->OnMouseMove(imagen, 0, 30, 30);  // the sea
  EXPECT_EQ(mapa.hover(), 0);
  EXPECT_FALSE(hint->Visible());
  EXPECT_EQ(imagen->Cursor(), platform::TCursor::crDefault);
  imagen->OnClick(imagen);
  EXPECT_EQ(clics.size(), 1u);
  // Outside the picture the last value stays.
  imagen->OnMouseMove(imagen, 0, 10, 20);
  imagen->OnMouseMove(imagen, 0, 290, 20);
  EXPECT_EQ(mapa.hover(), 5);
}

TEST_F(Mapa, DotsAreDrawnOnTheMarkedRegionsAndTheCleanPictureComesBack) {
  // Fills RegionPosX and RegionPosY, the points where the dots are drawn.
  InitRegionPos();
  platform::Form ventana;
  auto* imagen = new platform::Image(&ventana);
  imagen->SetBounds(0, 0, 281, 196);
  platform::Bitmap limpio;
  limpio.SetSize(281, 196);
  limpio.Canvas().Brush.Color = platform::clWhite;
  limpio.Canvas().FillRect({0, 0, 281, 196});
  const platform::Bitmap* pLimpio = &limpio;
  // The map gets the address of the clean picture's pointer, not the picture.
  fp::MapaFP mapa(TipoMapa::Regiones, imagen, nullptr, &pLimpio);
  // Limpia paints the all-white clean picture onto the image, so any pixel that is not white
  // afterwards comes from a dot.
  mapa.Limpia();
  std::array<bool, kRegiones + 1> marcadas{};
  marcadas[4] = true;
  for (int i = 0; i < 3; ++i) mapa.Pulsa(marcadas);
  auto& c = imagen->Canvas();
  // The mask keeps the colour's low three bytes, so only the colour is compared.
  EXPECT_NE(c.Pixel(RegionPosX[4], RegionPosY[4]) & 0xFFFFFF, 0xFFFFFF);
  EXPECT_EQ(c.Pixel(RegionPosX[5], RegionPosY[5]) & 0xFFFFFF, 0xFFFFFF);
  // A second Limpia wipes the dots and brings back the clean picture.
  mapa.Limpia();
  EXPECT_EQ(imagen->Canvas().Pixel(RegionPosX[4], RegionPosY[4]) & 0xFFFFFF, 0xFFFFFF);
}

}  // namespace
