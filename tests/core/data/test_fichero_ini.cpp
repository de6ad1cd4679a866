// The settings file edited by hand: values read as the user wrote them, and a
// save that changes only the program's own lines.
#include <grp.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#include "core/data/arranque.h"
#include "core/data/fichero_ini.h"
#include "datos_test.h"
#include "platform/disco_lleno.h"
#include "platform/files.h"

using namespace enlace;

namespace {

class FicheroIniTest : public datos_test::DatosTest {};

std::string LeerBytes(const std::string& path) {
  std::string s;
  for (unsigned char c : platform::ReadBlock(path, std::filesystem::file_size(path))) s.push_back(char(c));
  return s;
}

// The names a folder holds.
std::set<std::string> Nombres(const std::string& carpeta) {
  std::set<std::string> n;
  for (const auto& e : std::filesystem::directory_iterator(carpeta)) n.insert(e.path().filename().string());
  return n;
}

// Runs `f` on a thread of its own that has none of root's powers over files,
// so that permission bits bind it as they bind any user: the tests also run
// as root. The rest of the test keeps its powers.
void SinPoderes(const std::function<void()>& f) {
  std::thread([&f] {
    __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct ninguno[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capset, &cabecera, ninguno) != 0) {
      ADD_FAILURE() << "capset: " << platform::SystemReason(errno);
      return;
    }
    f();
  }).join();
}

// A group that is not the one the user's new files get.
gid_t OtroGrupo() {
  const group* staff = ::getgrnam("staff");
  const gid_t g = staff != nullptr ? staff->gr_gid : 50;
  return g != ::getegid() ? g : g + 1;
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
  EXPECT_EQ(Nombres(dir_.path()), std::set<std::string>{"carpeta.ini"});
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
  EXPECT_EQ(Nombres(dir_.path()), (std::set<std::string>{"a.ini", "b.ini"}));
}

// Whoever could read or write the settings before a save still can, and
// nobody else: the file keeps its permission bits and its group. A group the
// user may not give is not passed to another group with its rights.
TEST_F(FicheroIniTest, ASaveKeepsWhoMayReadAndWriteTheFile) {
  const gid_t propio = ::getegid();
  const gid_t otro = OtroGrupo();
  const struct {
    const char* nombre;
    mode_t modo;
    gid_t grupo;
    bool sin_poderes;  // the user may not give `grupo`
    mode_t modo_despues;
    gid_t grupo_despues;
  } cases[] = {
      {"the user's alone", 0600, propio, false, 0600, propio},
      {"shared with a group", 0664, otro, false, 0664, otro},
      {"read by a group", 0640, otro, false, 0640, otro},
      {"a group the user may not give", 0664, otro, true, 0644, propio},
      {"a group the user may not give, closed to others", 0660, otro, true, 0600, propio},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nombre);
    const std::string path = dir_.WriteBytes("rumbora.ini", "[General]\nidioma=0\n");
    if (::chown(path.c_str(), static_cast<uid_t>(-1), c.grupo) != 0)
      GTEST_SKIP() << "giving the file group " << c.grupo << ": " << platform::SystemReason(errno);
    ASSERT_EQ(::chmod(path.c_str(), c.modo), 0);
    FicheroIni ini;
    ini.Poner("idioma", "2");
    bool escrito = false;
    if (c.sin_poderes) SinPoderes([&] { escrito = ini.Escribir(path); });
    else escrito = ini.Escribir(path);
    ASSERT_TRUE(escrito) << ini.Motivo();
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, c.modo_despues) << std::oct << (st.st_mode & 07777);
    EXPECT_EQ(st.st_gid, c.grupo_despues);
    EXPECT_EQ(LeerBytes(path), "[General]\nidioma=2\n");
  }
}

// A name left beside the settings file is somebody else's: the save neither
// writes through it nor takes it, and the settings file stays a file.
TEST_F(FicheroIniTest, ANameLeftBesideTheFileIsNeitherFollowedNorTaken) {
  namespace fs = std::filesystem;
  const struct {
    const char* nombre;
    std::function<void(const std::string&)> dejar;  // puts something at <file>.new
  } cases[] = {
      {"a link to another file", [&](const std::string& p) { fs::create_symlink(dir_.PathOf("otro.ini"), p); }},
      {"a link to a file not there", [&](const std::string& p) { fs::create_symlink(dir_.PathOf("nuevo.ini"), p); }},
      {"a file", [](const std::string& p) { platform::WriteFileBytes(p, "de otro\n"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nombre);
    for (const auto& e : fs::directory_iterator(dir_.path())) fs::remove_all(e.path());
    const std::string path = dir_.WriteBytes("rumbora22_23.ini", "[General]\nidioma=0\n");
    dir_.WriteBytes("otro.ini", "secreto\n");
    const std::string dejado = path + ".new";
    c.dejar(dejado);
    const fs::file_type tipo = fs::symlink_status(dejado).type();
    FicheroIni ini;
    ini.Poner("idioma", "2");
    ASSERT_TRUE(ini.Escribir(path)) << ini.Motivo();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_EQ(LeerBytes(path), "[General]\nidioma=2\n");
    EXPECT_EQ(LeerBytes(dir_.PathOf("otro.ini")), "secreto\n");
    EXPECT_EQ(fs::symlink_status(dejado).type(), tipo);
    if (tipo == fs::file_type::regular && fs::is_regular_file(fs::symlink_status(dejado))) {
      EXPECT_EQ(LeerBytes(dejado), "de otro\n");
    }
    std::set<std::string> nombres{"rumbora22_23.ini", "rumbora22_23.ini.new", "otro.ini"};
    EXPECT_EQ(Nombres(dir_.path()), nombres);
  }
}

// The new file is made in the folder of the file at the end of the links,
// which may be another file system or a folder the user may not add to.
TEST_F(FicheroIniTest, TheNewFileIsMadeBesideTheFileNotBesideItsLink) {
  namespace fs = std::filesystem;
  const std::string enlaces = dir_.PathOf("enlaces");
  fs::create_directories(enlaces);
  const std::string fichero = dir_.WriteBytes("datos/rumbora.ini", "[General]\nidioma=0\n");
  fs::create_symlink("../datos/rumbora.ini", enlaces + "/rumbora.ini");
  ASSERT_EQ(::chmod(enlaces.c_str(), 0555), 0);
  FicheroIni ini;
  ini.Poner("idioma", "2");
  SinPoderes([&] { EXPECT_TRUE(ini.Escribir(enlaces + "/rumbora.ini")) << ini.Motivo(); });
  ::chmod(enlaces.c_str(), 0755);
  EXPECT_EQ(fs::read_symlink(enlaces + "/rumbora.ini"), "../datos/rumbora.ini");
  EXPECT_EQ(LeerBytes(fichero), "[General]\nidioma=2\n");
  EXPECT_EQ(Nombres(dir_.PathOf("datos")), std::set<std::string>{"rumbora.ini"});
}

// A folder that takes no new file is named with the reason, and whoever
// looks after the computer knows which folder to mend; the file stays as it
// was and nothing is left beside it. Through a link it is the folder of the
// file at its end.
TEST_F(FicheroIniTest, AFolderThatTakesNoNewFileIsNamedWithTheReason) {
  namespace fs = std::filesystem;
  const std::string carpeta = dir_.PathOf("Jos\xC3\xA9");
  const std::string fichero = dir_.WriteBytes("Jos\xC3\xA9/rumbora.ini", "[General]\nidioma=0\n");
  fs::create_symlink(fichero, dir_.PathOf("enlace.ini"));
  for (const std::string& path : {fichero, dir_.PathOf("enlace.ini")}) {
    SCOPED_TRACE(path);
    dialogs_->Messages.clear();
    IdiomaIndex = 2;
    ASSERT_EQ(::chmod(carpeta.c_str(), 0555), 0);
    SinPoderes([&] { EXPECT_FALSE(SaveSettings(path)); });
    ::chmod(carpeta.c_str(), 0755);
    EXPECT_EQ(Mensajes(), std::vector<std::string>{"Lo siento. No puedo grabar. " + dir_.path() + "Jos\xE9 (" +
                                                   platform::SystemReason(EACCES) + ")"});
    EXPECT_EQ(LeerBytes(fichero), "[General]\nidioma=0\n");
    EXPECT_EQ(Nombres(carpeta), std::set<std::string>{"rumbora.ini"});
  }
}

// A disk that fills up during the save leaves the old settings and nothing
// beside them.
TEST_F(FicheroIniTest, ASaveCutShortLeavesTheFileAndNothingBesideIt) {
  const std::string path = dir_.WriteBytes("rumbora.ini", "[General]\nidioma=0\n");
  FicheroIni ini;
  ini.Poner("idioma", "2");
  ini.Poner("centro", "IES de nombre largo");
  {
    testsupport::DiscoLleno lleno(8);
    ASSERT_TRUE(lleno.activo());
    EXPECT_FALSE(ini.Escribir(path));
  }
  EXPECT_EQ(ini.Motivo(), platform::SystemReason(EFBIG));
  EXPECT_EQ(LeerBytes(path), "[General]\nidioma=0\n");
  EXPECT_EQ(Nombres(dir_.path()), std::set<std::string>{"rumbora.ini"});
}

}  // namespace
