// Paths with letters beyond ASCII (a home folder such as "José Núñez", a save
// folder in another alphabet): every place a path meets the toolkit finds the
// file the system named, and messages name it readably.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/guardar.h"
#include "platform/imagelist.h"
#include "platform/picture_collection.h"
#include "platform/printer.h"
#include "platform/richedit.h"
#include "platform/shell.h"
#include "platform/system.h"
#include "support/fixture_folder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Folder names as the system gives them (UTF-8 bytes): one whose letters
// Windows-1252 has, one whose letters it lacks.
const char* const kCarpetas[] = {"Jos\xC3\xA9 N\xC3\xBA\xC3\xB1" "ez", "\xC5\x81\xC3\xB3" "d\xC5\xBA"};

bool Existe(const std::string& path) { return fs::is_regular_file(fs::path(path)); }

TEST(Paths, EveryFileCrossingFindsTheFileTheSystemNamed) {
  testsupport::FixtureFolder root;
  for (const char* nombre : kCarpetas) {
    SCOPED_TRACE(nombre);
    const std::string dir = root.PathOf(nombre) + "/";
    fs::create_directories(fs::path(dir));

    Bitmap bmp;
    bmp.SetSize(4, 3);
    bmp.SaveToFile(dir + "chica.bmp");
    Bitmap leido;
    leido.LoadFromFile(dir + "chica.bmp");
    EXPECT_EQ(leido.Width(), 4);

    Form form;
    ImageList lista(&form, 4, 3);
    EXPECT_EQ(lista.AddMaskedFile(dir + "chica.bmp"), 0);

    std::ofstream(fs::path(dir + "resins"), std::ios::binary) << "Inserci\xF3n laboral\r\n";
    auto* edit = new RichEdit(&form);
    edit->LoadFromFile(dir + "resins");
    EXPECT_EQ(edit->Line(0), "Inserci\xF3n laboral");

    fs::create_symlink(fs::path(RUMBORA_SAMPLE_DATA_DIR "/vector.DXG"), fs::path(dir + "vector.DXG"));
    EXPECT_NO_THROW(PictureCollection::LoadFromFile(dir + "vector.DXG"));

    auto printer = MakePdfPrinter(dir + "listado.pdf", 72);
    printer->BeginDoc();
    printer->Canvas().TextOut(10, 10, "Listado");
    printer->EndDoc();
    EXPECT_TRUE(Existe(dir + "listado.pdf"));

    GuardarFichero(dir + "informe.TXT", "uno\r\n");
    EXPECT_TRUE(Existe(dir + "informe.TXT"));

    // A document is handed on as a file address of the same bytes.
    SetDocumentFolder(dir);
    const std::string url = ShellTarget(dir + "listado.pdf");
    SetDocumentFolder("");
    ASSERT_FALSE(url.empty());
    EXPECT_NE(url.find(nombre[0] == 'J' ? "Jos%C3%A9%20N%C3%BA%C3%B1ez" : "%C5%81%C3%B3d%C5%BA"), std::string::npos)
        << url;

    SingleInstance instancia("RumboraPrueba", dir);
    EXPECT_TRUE(instancia.TryAcquire());
    EXPECT_EQ(instancia.LockPath().rfind(dir, 0), 0u) << instancia.LockPath();
  }
}

TEST(Paths, MessagesNameTheFileInTheTextsCodePage) {
  EXPECT_EQ(PathText("/home/Jos\xC3\xA9 N\xC3\xBA\xC3\xB1" "ez/rumbora22_23/chica.bmp"),
            "/home/Jos\xE9 N\xFA\xF1" "ez/rumbora22_23/chica.bmp");
  EXPECT_EQ(PathText("/tmp/\xC5\x81\xC3\xB3" "d\xC5\xBA/x"), "/tmp/?\xF3" "d?/x");

  testsupport::FixtureFolder root;
  const std::string falta = root.PathOf("Jos\xC3\xA9/falta.bmp");
  try {
    Bitmap().LoadFromFile(falta);
    ADD_FAILURE() << "no error raised";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.path(), falta);  // the path itself stays the system's
    EXPECT_NE(std::string(e.what()).find("Jos\xE9/falta.bmp"), std::string::npos) << e.what();
  }
}

}  // namespace
