// The main menu window's image lists: read from the pictures beside the
// program, their transparent parts left out, a missing picture reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "core/ui/principal_imagenes.h"
#include "platform/bitmap.h"
#include "platform/imagelist.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"

namespace {

const std::string kListas = std::string(RUMBORA_SOURCE_DIR) + "/resources/imagelists/";

class ImagenesTest : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    previo_ = enlace::SetAvisoHandler([this](const std::string& t) { avisos_.push_back(t); });
  }
  void TearDown() override {
    enlace::SetAvisoHandler(previo_);
    CleanStateTest::TearDown();
  }
  std::vector<std::string> avisos_;
  enlace::AvisoFn previo_;
};

TEST_F(ImagenesTest, IconsAreDrawnWithoutTheirTransparentCorners) {
  platform::ImageList iconos(nullptr, 30, 30);
  ASSERT_TRUE(principal::CargarLista(iconos, kListas, "form0.ImageListIconos", principal::kIconos));
  EXPECT_EQ(iconos.Count(), 44);
  platform::Bitmap fondo;
  fondo.SetSize(30, 30);
  fondo.Canvas().Brush.Color = 0x00FF00;
  fondo.Canvas().FillRect(platform::Rect(0, 0, 30, 30));
  iconos.Draw(fondo.Canvas(), 0, 0, 0);
  EXPECT_EQ(fondo.Canvas().Pixel(0, 0), 0x00FF00);   // outside the disc
  EXPECT_NE(fondo.Canvas().Pixel(15, 15), 0x00FF00);  // the picture itself
  EXPECT_TRUE(avisos_.empty());
  EXPECT_FALSE(enlace::FaltanFicheros);
}

TEST_F(ImagenesTest, AMissingPictureIsReportedAndStopsTheList) {
  testsupport::FixtureFolder carpeta;
  std::filesystem::create_directories(carpeta.PathOf("form0.ImageListPuerta"));
  for (const char* n : {"00.png", "01.png"})
    std::filesystem::copy_file(kListas + "form0.ImageListPuerta/" + n, carpeta.PathOf("form0.ImageListPuerta/") + n);
  platform::ImageList puerta(nullptr, 56, 168);
  EXPECT_FALSE(principal::CargarLista(puerta, carpeta.path(), "form0.ImageListPuerta", 5));
  EXPECT_EQ(puerta.Count(), 2);
  ASSERT_EQ(avisos_.size(), 1u);
  EXPECT_EQ(avisos_[0], enlace::MensajeFaltanFicheros(carpeta.PathOf("form0.ImageListPuerta/02.png")));
  EXPECT_TRUE(enlace::FaltanFicheros);
}

}  // namespace
