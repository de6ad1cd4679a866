// The splash: its cover, the centre's name and course, its progress bar, and
// that it never becomes the application's main window.
#include <gtest/gtest.h>

#include "core/data/tablas.h"
#include "core/ui/bienvenidaU.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"

namespace {

// Each test starts with the palette and shared bitmaps made, and the cover looked up as "portada"
// in a fresh fixture folder, so a test decides whether a cover exists by writing it or not.
class BienvenidaTest : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    enlace::InitPaleta();
    enlace::CreateSharedBitmaps();
    enlace::NombreCentro = "IES Los Almendros";
    enlace::FicheroPortada = "portada";
    enlace::DataDir = carpeta.path();
    // Reset before any form is created, so MainForm starts empty and NeverTheMainWindow sees only
    // the forms it makes itself.
    platform::Application::ResetForTests();
  }
  void TearDown() override {
    // The splash is destroyed before the application reset, so no test leaves a Bienvenida behind
    // for the next.
    bienvenida::Destruir();
    platform::Application::ResetForTests();
    CleanStateTest::TearDown();
  }
  testsupport::FixtureFolder carpeta;
  // An error while the splash is made is recorded, never a real dialog.
  platform::ScopedScriptedDialogs dialogs;
};

TEST_F(BienvenidaTest, ShowsCoverCentreAndCourse) {
  platform::Bitmap portada;
  // A blank 644 by 480 bitmap is written where the splash looks for its cover; its width comes
  // back through Image2 below.
  portada.SetSize(644, 480);
  portada.SaveToFile(carpeta.PathOf("portada"));
  bienvenida::Crear();
  ASSERT_NE(Bienvenida, nullptr);
  EXPECT_EQ(Bienvenida->Caption(), "Rumbora");
  EXPECT_EQ(Bienvenida->ClientRect(), platform::Rect(0, 0, 644, 586));
  EXPECT_EQ(Bienvenida->Color(), enlace::Paleta.ColorFondo);
  EXPECT_EQ(Bienvenida->label1->Caption(), "2022/23");
  EXPECT_EQ(Bienvenida->label2->Caption(), "IES Los Almendros");
  EXPECT_EQ(Bienvenida->label2->Font.Name, "Arial");
  EXPECT_EQ(Bienvenida->label2->Font.Color, enlace::Paleta.ColorRotulo);
  EXPECT_EQ(Bienvenida->Image2->Picture().Width(), 644);
  EXPECT_EQ(Bienvenida->ProgressBar1->Position(), 5);
  EXPECT_EQ(Bienvenida->ProgressBar1->Max(), 100);
}

// With no cover written, Crear still builds the splash, and neither the missing-files flag nor a
// dialog message is raised.
TEST_F(BienvenidaTest, NoCoverLeavesThePictureEmptyAndSaysNothing) {
  bienvenida::Crear();
  ASSERT_NE(Bienvenida, nullptr);
  EXPECT_TRUE(Bienvenida->Image2->Picture().Empty());
  EXPECT_FALSE(enlace::FaltanFicheros);
  EXPECT_TRUE(dialogs->Messages.empty());
}

// Made first, the splash must not take the main-window slot: the first form created after it
// becomes MainForm.
TEST_F(BienvenidaTest, NeverTheMainWindow) {
  bienvenida::Crear();
  EXPECT_EQ(platform::Application::MainForm(), nullptr);
  platform::Form* primera = nullptr;
  platform::Application::CreateForm(primera);
  EXPECT_EQ(platform::Application::MainForm(), primera);
  // The test deletes the form it created; TearDown destroys only the splash.
  delete primera;
}

}  // namespace
