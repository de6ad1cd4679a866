// The main menu window's image lists: read from the pictures beside the
// program, their transparent parts left out, a missing picture reported.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "core/ui/principal_imagenes.h"
#include "platform/bitmap.h"
#include "platform/files.h"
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

// A picture there but that does not read is named like a missing one and
// followed by why: the system's reason when it would not open (root opens any
// file, so a folder in its place or a link to itself), none when it opened.
TEST_F(ImagenesTest, APictureThatDoesNotReadIsNamedWithWhy) {
  namespace fs = std::filesystem;
  const struct {
    const char* que;
    std::function<void(const std::string&)> poner;
    int error;
  } casos[] = {
      {"not a picture", [](const std::string& p) { std::ofstream(p) << "no es un dibujo"; }, 0},
      {"a folder", [](const std::string& p) { fs::create_directory(p); }, EISDIR},
      {"a loop of links", [](const std::string& p) { fs::create_symlink("02.png", p); }, ELOOP},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    testsupport::FixtureFolder carpeta;
    fs::create_directories(carpeta.PathOf("form0.ImageListPuerta"));
    for (const char* n : {"00.png", "01.png"})
      fs::copy_file(kListas + "form0.ImageListPuerta/" + n, carpeta.PathOf("form0.ImageListPuerta/") + n);
    const std::string path = carpeta.PathOf("form0.ImageListPuerta/02.png");
    c.poner(path);
    avisos_.clear();
    enlace::FaltanFicheros = false;
    platform::ImageList puerta(nullptr, 56, 168);
    EXPECT_FALSE(principal::CargarLista(puerta, carpeta.path(), "form0.ImageListPuerta", 5));
    std::string esperado = "Faltan ficheros (" + path + "). Vuelva a instalar el programa\nNo se puede abrir el fichero " + path;
    if (c.error != 0) esperado += " (" + platform::SystemReason(c.error) + ")";
    EXPECT_EQ(avisos_, std::vector<std::string>{esperado});
    EXPECT_TRUE(enlace::FaltanFicheros);
  }
}

}  // namespace
