// The settings file edited by hand: values read as the user wrote them, and a
// save that changes only the program's own lines.
#include <cerrno>
#include <filesystem>

#include "core/data/arranque.h"
#include "core/data/fichero_ini.h"
#include "datos_test.h"
#include "platform/files.h"

using namespace enlace;

namespace {

class FicheroIniTest : public datos_test::DatosTest {};

std::string LeerBytes(const std::string& path) {
  std::string s;
  for (unsigned char c : platform::ReadBlock(path, std::filesystem::file_size(path))) s.push_back(char(c));
  return s;
}

TEST_F(FicheroIniTest, ASaveChangesOnlyTheProgramsKeys) {
  struct Case {
    const char* nombre;
    std::string antes;
    std::string centro;  // as read
    std::string idioma;  // as read
    std::string despues;
  };
  const Case cases[] = {
      {"a value with a semicolon", "[General]\ncentro=IES Uno; Dos\nidioma=1\nanimacion=true\n", "IES Uno; Dos",
       "1", "[General]\ncentro=IES Uno; Dos\nidioma=2\nanimacion=false\n"},
      {"a list", "[General]\ncentro=IES Cervantes,Madrid\nidioma=1\nanimacion=true\n", "IES Cervantes,Madrid", "1",
       "[General]\ncentro=IES Cervantes,Madrid\nidioma=2\nanimacion=false\n"},
      {"a line without a key", "[General]\nlinea suelta sin clave\nidioma=1\n", "", "1",
       "[General]\nlinea suelta sin clave\nidioma=2\nanimacion=false\ncentro=IES Tres\n"},
      {"an unterminated quote", "[General]\ncentro=\"IES Cuatro\nidioma=3\n", "\"IES Cuatro", "3",
       "[General]\ncentro=\"IES Cuatro\nidioma=2\nanimacion=false\n"},
      {"comments, sections, CR LF, blanks around =",
       "; hecho a mano\r\n[General]\r\nidioma = 1\r\nanimacion=true\r\ncentro=\"IES \\\"Cinco\\\", Madrid\"\r\n\r\n"
       "[web]\r\nministerio=\"https://example.org/a?b=1\"\r\nidioma=9\r\n",
       "IES \"Cinco\", Madrid", "1",
       "; hecho a mano\r\n[General]\r\nidioma = 2\r\nanimacion=false\r\ncentro=\"IES \\\"Cinco\\\", Madrid\"\r\n\r\n"
       "[web]\r\nministerio=\"https://example.org/a?b=1\"\r\nidioma=9\r\n"},
      {"keys before any section", "idioma=1\n[web]\nidioma=9\n", "", "1",
       "idioma=2\nanimacion=false\ncentro=IES Tres\n[web]\nidioma=9\n"},
      {"no line end at the end", "[General]\nidioma=1", "", "1",
       "[General]\nidioma=2\nanimacion=false\ncentro=IES Tres\n"},
      {"a byte-order mark", "\xEF\xBB\xBF[General]\nidioma=1\n", "", "1",
       "\xEF\xBB\xBF[General]\nidioma=2\nanimacion=false\ncentro=IES Tres\n"},
      {"only another section", "[web]\nx=1\n", "", "", "idioma=2\nanimacion=false\ncentro=IES Tres\n[web]\nx=1\n"},
      {"an empty file", "", "", "", "[General]\nidioma=2\nanimacion=false\ncentro=IES Tres\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nombre);
    const std::string path = dir_.WriteBytes("rumbora.ini", c.antes);
    FicheroIni ini;
    ASSERT_TRUE(ini.Leer(path));
    EXPECT_EQ(ini.Texto(), c.antes);
    EXPECT_EQ(ini.Valor("centro").value_or(""), c.centro);
    EXPECT_EQ(ini.Valor("idioma").value_or(""), c.idioma);

    IdiomaIndex = 2;
    AnimacionConfig = false;
    NombreCentro = "IES Tres";
    ASSERT_TRUE(SaveSettings(path));
    EXPECT_EQ(LeerBytes(path), c.despues);
  }
  EXPECT_TRUE(Mensajes().empty());
}

// What the program writes reads back the same, quotes and blanks included.
TEST_F(FicheroIniTest, WrittenValuesReadBackAsTheyWere) {
  FicheroIni ini;
  for (const std::string v : {"IES Peñalara; \"Ávila\" = sí", " con blancos ", "\"entre comillas\"", "a\\b", ""}) {
    SCOPED_TRACE(v);
    ini.Poner("centro", v);
    const std::string path = dir_.WriteBytes("ida_vuelta.ini", "");
    ASSERT_TRUE(ini.Escribir(path));
    FicheroIni leido;
    ASSERT_TRUE(leido.Leer(path));
    EXPECT_EQ(leido.Valor("centro"), v);
  }
}

TEST_F(FicheroIniTest, AFileThatCannotBeReadOrWrittenIsSaidSo) {
  FicheroIni ini;
  EXPECT_TRUE(ini.Leer(dir_.PathOf("no_esta.ini")));  // not there yet: empty
  EXPECT_EQ(ini.Texto(), "");
  const std::string carpeta = dir_.PathOf("carpeta.ini");
  std::filesystem::create_directories(carpeta);
  EXPECT_FALSE(ini.Leer(carpeta));

  ini.Poner("idioma", "2");
  EXPECT_FALSE(ini.Escribir(carpeta));
  EXPECT_TRUE(std::filesystem::is_directory(carpeta));
  EXPECT_FALSE(std::filesystem::exists(carpeta + ".new"));
}

// Links that lead back to themselves are no file to write: the save stops
// and says why instead of following them for ever.
TEST_F(FicheroIniTest, ALoopOfLinksIsNoFileToWrite) {
  namespace fs = std::filesystem;
  fs::create_symlink("b.ini", dir_.PathOf("a.ini"));
  fs::create_symlink("a.ini", dir_.PathOf("b.ini"));
  FicheroIni ini;
  ini.Poner("idioma", "2");
  EXPECT_FALSE(ini.Escribir(dir_.PathOf("a.ini")));
  EXPECT_EQ(ini.Motivo(), platform::SystemReason(ELOOP));
  EXPECT_EQ(fs::read_symlink(dir_.PathOf("a.ini")), "b.ini");
  EXPECT_EQ(fs::read_symlink(dir_.PathOf("b.ini")), "a.ini");
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir_.PathOf("a.ini.new"))));
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir_.PathOf("b.ini.new"))));
}

}  // namespace
