// The frame painter: the floor and side bands tiled with the data folder's
// pictures, the top band as it is, the side bands as wide as their picture.
#include <gtest/gtest.h>

#include "core/compartido/marco.h"
#include "core/data/tablas.h"
#include "platform/bitmap.h"
#include "platform/forms.h"
#include "platform/graphics.h"
#include "support/clean_state.h"

using namespace platform;

namespace {

void Llena(Bitmap* b, int w, int h, TColor color) {
  b->SetSize(w, h);
  b->Canvas().Brush.Color = color;
  b->Canvas().FillRect({0, 0, w, h});
}

TColor Pixel(Image* i, int x, int y) { return i->Canvas().Pixel(x, y) & 0xFFFFFF; }

class Marco : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    enlace::CreateSharedBitmaps();
    // An 8 x 8 floor, yellow with a green corner, so the tiles show.
    Llena(enlace::BmpSuelo, 8, 8, clYellow);
    enlace::BmpSuelo->Canvas().SetPixel(0, 0, clLime);
    Llena(enlace::BmpMarcoArriba, 1024, 50, clNavy);
    Llena(enlace::BmpMarcoIzq, 20, 8, clRed);
    Llena(enlace::BmpMarcoDer, 24, 8, clBlue);
    // As the layouts make them.
    fondo = Nueva(0, 0, 1024, 720);
    arriba = Nueva(0, 0, 1024, 50);
    izquierda = Nueva(0, 0, 16, 720);
    derecha = Nueva(1008, 0, 16, 720);
  }
  void TearDown() override {
    enlace::FreeSharedBitmaps();
    CleanStateTest::TearDown();
  }

  Image* Nueva(int x, int y, int w, int h) {
    auto* i = new Image(&ventana);
    i->SetBounds(x, y, w, h);
    return i;
  }

  Form ventana;
  Image* fondo = nullptr;
  Image* arriba = nullptr;
  Image* izquierda = nullptr;
  Image* derecha = nullptr;
};

TEST_F(Marco, BandsTakeTheirPicturesWidthAndEveryPartIsCovered) {
  marco::PintaMarco({fondo, arriba, izquierda, derecha});
  EXPECT_EQ(izquierda->Width(), 20);
  EXPECT_EQ(derecha->Width(), 24);
  EXPECT_EQ(derecha->Left(), 1024 - 24);
  EXPECT_EQ(Pixel(fondo, 64, 640), clLime);
  EXPECT_EQ(Pixel(fondo, 65, 640), clYellow);
  EXPECT_EQ(Pixel(fondo, 1016, 712), clLime);
  EXPECT_EQ(Pixel(arriba, 1000, 40), clNavy);
  EXPECT_EQ(Pixel(izquierda, 19, 715), clRed);
  EXPECT_EQ(Pixel(derecha, 23, 715), clBlue);
}

TEST_F(Marco, AFloorAloneOrAMissingPictureLeavesTheRestAsItIs) {
  marco::PintaMarco({fondo});
  EXPECT_EQ(Pixel(fondo, 8, 16), clLime);
  EXPECT_EQ(izquierda->Width(), 16);

  // Without side pictures the bands keep the layout's place; without a top
  // picture the top band stays empty.
  enlace::BmpMarcoIzq->SetSize(0, 0);
  enlace::BmpMarcoArriba->SetSize(0, 0);
  marco::PintaMarco({fondo, arriba, izquierda, derecha});
  EXPECT_EQ(izquierda->Width(), 16);
  EXPECT_EQ(derecha->Width(), 16);
  EXPECT_EQ(derecha->Left(), 1008);
  EXPECT_TRUE(arriba->Picture().Empty());
}

}  // namespace
