// The data store's start-up, the settings and the command line.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "carpeta_arranque.h"
#include "core/data/arranque.h"
#include "core/data/lectores.h"
#include "datos_test.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/system.h"
#include "support/settings_reader.h"

using namespace enlace;

namespace {

// Opens the writing end of a pipe as soon as something waits on its reading
// end, so that a start that opens the pipe reads it as empty and goes on
// (and its test fails) instead of waiting for ever.
class AbreLaTuberia {
 public:
  explicit AbreLaTuberia(const std::string& path)
      : hilo_([this, path] {
          std::unique_lock lock(m_);
          while (!fin_) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);  // fails while nobody reads
            if (fd >= 0) {
              ::close(fd);
              return;
            }
            cv_.wait_for(lock, std::chrono::milliseconds(20));
          }
        }) {}
  ~AbreLaTuberia() {
    {
      std::lock_guard lock(m_);
      fin_ = true;
    }
    cv_.notify_one();
    hilo_.join();
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool fin_ = false;
  std::thread hilo_;  // last: it starts once the rest is there
};

// The file's bytes as they are, line ends and all.
std::string BytesDe(const std::string& path) {
  std::string s;
  for (unsigned char c : platform::ReadBlock(path, std::filesystem::file_size(path))) s.push_back(char(c));
  return s;
}

class Arranque : public datos_test::DatosTest {
 protected:
  void SetUp() override {
    DatosTest::SetUp();
    platform::ForceDirectXVersion(7);
    exe_ = dir_.path() + "exe/";
    settings_ = dir_.PathOf("config/rumbora.ini");
  }
  void TearDown() override {
    platform::ForceDirectXVersion(-1);
    DatosTest::TearDown();
  }

  void Escribir(const std::set<std::string>& omitir = {}) { datos_test::EscribirCarpetaArranque(exe_, omitir); }
  void Guardar(int idioma, bool animacion, const std::string& centro = "IES Prueba") {
    std::filesystem::create_directories(std::filesystem::path(settings_).parent_path());
    platform::WriteFileBytes(settings_, "[General]\nidioma=" + std::to_string(idioma) +
                                            "\nanimacion=" + (animacion ? "true" : "false") + "\ncentro=" + centro +
                                            "\n");
  }
  void Iniciar(std::vector<std::string> args = {}) {
    dialogs_->Messages.clear();
    IniciarEnlace(OpcionesArranque{exe_, settings_, std::move(args)});
  }
  std::string Leer(const std::string& path) {
    const auto lines = platform::ReadAllTextLines(path);
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
  }

  std::string exe_;
  std::string settings_;
};

TEST_F(Arranque, ACompleteFolderLoadsEverything) {
  Escribir();
  Guardar(0, true, "IES Montaña");
  Iniciar();
  EXPECT_FALSE(FaltanFicheros);
  EXPECT_TRUE(Mensajes().empty());
  EXPECT_EQ(DataDir, exe_ + "rumbora22_23/");
  EXPECT_EQ(LangSuffix, "cas/");
  EXPECT_EQ(NombreCentro, "IES Monta\xF1" "a");  // kept in Windows-1252
  EXPECT_TRUE(AnimacionActiva);
  EXPECT_EQ(DirectXVersion, 7);
  EXPECT_EQ(Textos[0].str(), DataDir + "cas/textos");
  EXPECT_EQ(UI[49].str(), "cas 49");
  EXPECT_EQ(Paleta.ColorFondo, 0xF9ECDF);
  EXPECT_EQ(Paleta.ColorDegradado, 0x99F9D8);
  EXPECT_EQ(RegionPosX[19], 136);
  EXPECT_EQ(MapHoverRegion, 1);
  EXPECT_TRUE(CentrarVentanas);
  EXPECT_EQ(FicheroRotulon, "rotulon.bmp");
  ASSERT_NE(BmpMapa, nullptr);
  EXPECT_EQ(BmpMapa->Width(), 281);
  EXPECT_EQ(BmpMarcoIzq->Height(), 720);  // "marco" read once, used for both bands
  EXPECT_EQ(BmpMarcoDer->Height(), 720);
  EXPECT_EQ(InformaLineasCount, 2);
  EXPECT_EQ(InformaLineas[1].str(), PadLine(" 1 Informacion de cas", 60));
  EXPECT_EQ(MateriasLineasCount, 1);
}

TEST_F(Arranque, PixelMapsTakeTheLowByteOfEachValue) {
  Escribir();
  Guardar(0, false);
  Iniciar();
  ASSERT_FALSE(FaltanFicheros);
  using datos_test::ValorPuntos;
  for (int x : {1, 140, 281}) {
    EXPECT_EQ(ComunidadMapa[x][1], ValorPuntos(x, 1));
    EXPECT_EQ(ComunidadMapa[x][196], ValorPuntos(x, 196));
    EXPECT_EQ(ComarcaMapa[x][1], ValorPuntos(x, 197));
    EXPECT_EQ(ComarcaMapa[x][220], ValorPuntos(x, 416));
    EXPECT_EQ(ZonaMapa[x][1], ValorPuntos(x, 417));
    EXPECT_EQ(ZonaMapa[x][220], ValorPuntos(x, 636));
  }
  EXPECT_EQ(PuntosRaw[0][0], 0x00015A00 | ValorPuntos(1, 1));
}

// The command line changes this run only: the stored settings stay as they were.
TEST_F(Arranque, CommandLineAppliesToThisRunOnly) {
  struct Case {
    std::vector<std::string> args;
    int idiomaGuardado;
    bool animacionGuardada;
    std::string carpeta;
    bool animacion;
    bool noCastellano;
    std::vector<std::string> mensajes;
  };
  const Case cases[] = {
      {{"S", "1"}, 0, false, "catVal/", true, true, {}},
      {{"A"}, 2, true, "galego/", true, true, {"Programa Rumbora actualizado"}},
      {{"N", "2"}, 0, true, "galego/", false, true, {}},
      {{"N", "0"}, 3, true, "cas/", false, false, {}},
      {{"s", "1"}, 0, false, "catVal/", false, true, {}},  // case matters for the first
      {{"X", "9"}, 1, true, "catVal/", true, true, {}},  // 9 names no folder, but is >= 1
      {{"X", "abc"}, 0, true, "cas/", true, false, {}},
      {{}, 1, false, "catVal/", false, true, {}},
  };
  Escribir();
  for (const auto& c : cases) {
    ResetAll();
    Guardar(c.idiomaGuardado, c.animacionGuardada);
    const std::string antes = Leer(settings_);
    Iniciar(c.args);
    const std::string name = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_FALSE(FaltanFicheros) << name;
    EXPECT_EQ(LangSuffix, c.carpeta) << name;
    EXPECT_EQ(AnimacionActiva, c.animacion) << name;
    EXPECT_EQ(IdiomaNoCastellano, c.noCastellano) << name;
    EXPECT_EQ(IdiomaIndex, c.idiomaGuardado) << name;
    EXPECT_EQ(AnimacionConfig, c.animacionGuardada) << name;
    // UI text 2 holds 6 characters of the line "<folder> 2" of that folder's texts.
    EXPECT_EQ(UI[2].str(), (c.carpeta.substr(0, c.carpeta.size() - 1) + " 2").substr(0, 6)) << name;
    EXPECT_EQ(Mensajes(), c.mensajes) << name;
    EXPECT_EQ(Leer(settings_), antes) << name;
  }
}

// A language index that names no folder would leave the program without its
// texts at every start: it reads as Castilian, said once, and the start goes on.
TEST_F(Arranque, AStoredLanguageOutsideTheFourIsCastilianAndSaidOnce) {
  struct Case {
    std::string linea;  // the language line of the settings file
    std::string carpeta;
    int indice;
    bool aviso;
  };
  const Case cases[] = {
      {"idioma=7", "cas/", 0, true},   {"idioma=-1", "cas/", 0, true}, {"idioma=uno", "cas/", 0, true},
      {"idioma=", "cas/", 0, true},    {"idioma=3", "euskera/", 3, false}, {"idioma= 2 ", "galego/", 2, false},
      {"", "cas/", 0, false},  // no key: the first-run language
  };
  Escribir();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.linea);
    ResetAll();
    dir_.WriteBytes("config/rumbora.ini", "[General]\n" + c.linea + "\nanimacion=false\n");
    Iniciar();
    EXPECT_FALSE(FaltanFicheros);
    EXPECT_EQ(LangSuffix, c.carpeta);
    EXPECT_EQ(IdiomaIndex, c.indice);
    EXPECT_EQ(IdiomaNoCastellano, c.indice != 0);
    EXPECT_EQ(Textos[0].str(), DataDir + c.carpeta + "textos");
    EXPECT_EQ(Mensajes().size(), c.aviso ? 1u : 0u);
  }
  ResetAll();
  dir_.WriteBytes("config/rumbora.ini", "[General]\nidioma=7\n");
  Iniciar();
  EXPECT_EQ(Mensajes(),
            std::vector<std::string>{"El idioma guardado en la configuraci\xF3n (7) no es v\xE1lido; se usa el castellano."});
}

TEST_F(Arranque, TheWorldNeedsItsPictureCollectionsAndDirectX7) {
  Guardar(0, true);
  Escribir({"vector.DXG"});
  Iniciar({"S"});
  EXPECT_FALSE(AnimacionActiva);
  EXPECT_FALSE(FaltanFicheros);
  EXPECT_TRUE(Mensajes().empty());

  ResetAll();
  Escribir();
  platform::ForceDirectXVersion(6);
  Iniciar({"S"});
  EXPECT_EQ(DirectXVersion, 6);
  EXPECT_FALSE(AnimacionActiva);
  EXPECT_TRUE(AnimacionConfig);
}

TEST_F(Arranque, AFirstRunWritesDefaultsAndGoesOn) {
  Escribir();
  ASSERT_FALSE(std::filesystem::exists(settings_));
  Iniciar();
  EXPECT_FALSE(FaltanFicheros);
  EXPECT_EQ(IdiomaIndex, 0);
  EXPECT_TRUE(AnimacionConfig);
  EXPECT_EQ(NombreCentro, kCentroInicial);
  EXPECT_FALSE(FileModeSoloLectura);  // the store it has just written can be written
  const auto escrito = testsupport::ReadSettings(settings_);
  EXPECT_EQ(escrito.at("idioma"), "0");
  EXPECT_EQ(escrito.at("animacion"), "true");
  EXPECT_EQ(escrito.at("centro"), kCentroInicial);
}

// Something that stands where the settings file should be and is no file:
// the start says it cannot read it and ends at once, and leaves it as it was.
TEST_F(Arranque, AStoreThatCannotBeReadStopsTheStartWithAClearMessage) {
  namespace fs = std::filesystem;
  // The reason: the system's for what it cannot look at, "is a folder" for a
  // folder, "invalid argument" for anything else that is no file.
  const struct {
    const char* nombre;
    std::function<void(const std::string&)> poner;
    int error;
  } cases[] = {
      {"folder", [](const std::string& p) { fs::create_directories(p); }, EISDIR},
      {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, EINVAL},
      {"link to a device", [](const std::string& p) { fs::create_symlink("/dev/null", p); }, EINVAL},
      {"socket", [](const std::string& p) {
         sockaddr_un a{};
         a.sun_family = AF_UNIX;
         ASSERT_LT(p.size(), sizeof a.sun_path);
         p.copy(a.sun_path, p.size());
         const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a), 0);
         ::close(s);
       }, EINVAL},
      {"link to a folder", [](const std::string& p) { fs::create_directory_symlink(fs::path(p).parent_path(), p); },
       EISDIR},
      {"loop of links", [](const std::string& p) { fs::create_symlink(fs::path(p).filename(), p); }, ELOOP},
  };
  Escribir();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nombre);
    ResetAll();
    fs::remove_all(fs::path(settings_).parent_path());
    fs::create_directories(fs::path(settings_).parent_path());
    c.poner(settings_);
    const fs::file_type tipo = fs::symlink_status(settings_).type();
    {
      std::optional<AbreLaTuberia> guarda;
      if (tipo == fs::file_type::fifo) guarda.emplace(settings_);
      Iniciar();
    }
    EXPECT_TRUE(FaltanFicheros);
    EXPECT_EQ(Mensajes(), std::vector<std::string>{"No se puede leer la configuraci\xF3n del programa (" + settings_ +
                                                   ")\n" + platform::SystemReason(c.error)});
    EXPECT_EQ(Textos[0].str(), "");  // nothing after the settings is loaded
    EXPECT_TRUE(FileModeSoloLectura);  // nothing opened it to write
    EXPECT_EQ(fs::symlink_status(settings_).type(), tipo);
    EXPECT_FALSE(fs::exists(settings_ + ".new"));
  }
}

TEST_F(Arranque, SavedSettingsAreSeenByTheNextStart) {
  Escribir();
  dir_.WriteBytes("config/rumbora.ini",
                  "[General]\nidioma=0\nanimacion=true\ncentro=IES Uno\n[web]\nministerio=https://example.org\n");
  Iniciar();
  IdiomaIndex = 2;
  AnimacionConfig = false;
  ASSERT_TRUE(SaveSettings(SettingsPath()));
  EXPECT_TRUE(Mensajes().empty());

  ResetAll();
  Iniciar();
  EXPECT_EQ(IdiomaIndex, 2);
  EXPECT_EQ(LangSuffix, "galego/");
  EXPECT_FALSE(AnimacionActiva);
  EXPECT_EQ(NombreCentro, "IES Uno");
  EXPECT_EQ(testsupport::ReadSettings(settings_).at("web/ministerio"), "https://example.org");
}

// The message keeps its sentence and says which file and why, so whoever
// looks after the computer can mend it.
TEST_F(Arranque, AFailedSaveSaysSoWithTheFileAndWhyAndChangesNothing) {
  platform::WriteFileBytes(dir_.PathOf("fichero"), "x");
  std::filesystem::create_directories(dir_.PathOf("Jos\xC3\xA9/rumbora.ini"));
  const struct {
    std::string path;
    int error;
    std::string nombre;  // as the message shows it
  } cases[] = {
      {dir_.PathOf("fichero/rumbora.ini"), ENOTDIR, dir_.PathOf("fichero/rumbora.ini")},  // its folder is a file
      {dir_.PathOf("Jos\xC3\xA9/rumbora.ini"), EISDIR, dir_.PathOf("Jos\xE9/rumbora.ini")},  // a folder in its place
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    dialogs_->Messages.clear();
    IdiomaIndex = 3;
    AnimacionConfig = true;
    NombreCentro = "IES Dos";
    EXPECT_FALSE(SaveSettings(c.path));
    EXPECT_EQ(Mensajes(), std::vector<std::string>{"Lo siento. No puedo grabar. " + c.nombre + " (" +
                                                   platform::SystemReason(c.error) + ")"});
    EXPECT_EQ(IdiomaIndex, 3);
    EXPECT_TRUE(AnimacionConfig);
    EXPECT_EQ(NombreCentro, "IES Dos");
  }
}

// A settings file that is a link to one kept elsewhere stays a link: the start
// reads the file it points to, and a first start and a save write that file,
// as a text editor does. Each row's links are made in order, the first one at
// the settings path; a relative target counts from its link's own folder.
TEST_F(Arranque, ASettingsFileBehindALinkIsReadAndSavedThrough) {
  namespace fs = std::filesystem;
  struct Case {
    const char* nombre;
    std::vector<std::pair<std::string, std::string>> enlaces;  // link (under the folder), its target
    std::string fichero;  // the file at the end of the links (under the folder)
    std::string texto;    // what it holds before the start; empty: not there
    std::string carpeta;  // the language folder the start takes
    bool grabable;        // whether the file's folder is there
  };
  const Case cases[] = {
      {"a link to a file",
       {{"config/rumbora.ini", dir_.PathOf("otra/rumbora.ini")}},
       "otra/rumbora.ini",
       "; mis ajustes\n[General]\nidioma=2\nanimacion=false\ncentro=IES Enlace\n[web]\nidioma=9\n",
       "galego/",
       true},
      {"relative links in a chain",
       {{"config/rumbora.ini", "../enlaces/ajustes.ini"}, {"enlaces/ajustes.ini", "../datos/real.ini"}},
       "datos/real.ini",
       "[General]\r\nidioma=3\r\nanimacion=true\r\ncentro=IES Cadena\r\n",
       "euskera/",
       true},
      {"relative links in folders of different depths",
       {{"config/rumbora.ini", "../uno/dos/enlace.ini"}, {"uno/dos/enlace.ini", "../real.ini"}},
       "uno/real.ini",
       "[General]\nidioma=2\nanimacion=true\ncentro=IES Hondo\n",
       "galego/",
       true},
      {"a link to a file not there yet", {{"config/rumbora.ini", "../otra/nueva.ini"}}, "otra/nueva.ini", "", "cas/",
       true},
      {"a link into a folder not there", {{"config/rumbora.ini", dir_.PathOf("falta/rumbora.ini")}},
       "falta/rumbora.ini", "", "cas/", false},
  };
  // Every entry of the test's folder but the program's: a link with its
  // target, a file with its bytes.
  const auto arbol = [&] {
    std::map<std::string, std::string> a;
    for (const auto& e : fs::recursive_directory_iterator(dir_.path())) {
      const std::string p = e.path().string();
      if (p.rfind(exe_, 0) == 0) continue;
      if (e.is_symlink()) a[p] = "-> " + fs::read_symlink(e.path()).string();
      else if (e.is_regular_file()) a[p] = BytesDe(p);
      else a[p] = "/";
    }
    return a;
  };
  Escribir();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nombre);
    ResetAll();
    for (const auto& e : fs::directory_iterator(dir_.path()))
      if (e.path().string() + "/" != exe_) fs::remove_all(e.path());
    for (const auto& [enlace, objetivo] : c.enlaces) {
      fs::create_directories(fs::path(dir_.PathOf(enlace)).parent_path());
      fs::create_symlink(objetivo, dir_.PathOf(enlace));
    }
    const std::string fichero = dir_.PathOf(c.fichero);
    if (c.grabable) fs::create_directories(fs::path(fichero).parent_path());
    if (!c.texto.empty()) dir_.WriteBytes(c.fichero, c.texto);
    std::map<std::string, std::string> antes = arbol();

    Iniciar();
    EXPECT_TRUE(Mensajes().empty());
    EXPECT_FALSE(FaltanFicheros);
    EXPECT_EQ(LangSuffix, c.carpeta);
    // An existing file is only read; one not there yet gets the first-run
    // values when its folder is there, and nothing is written otherwise.
    if (c.grabable && c.texto.empty()) {
      const bool escrito = fs::is_regular_file(fs::symlink_status(fichero));
      EXPECT_TRUE(escrito);
      if (escrito) antes[fichero] = BytesDe(fichero);
    }
    EXPECT_EQ(arbol(), antes);

    const std::string idioma = "idioma=" + std::to_string(IdiomaIndex);
    IdiomaIndex = 1;
    EXPECT_EQ(SaveSettings(SettingsPath()), c.grabable);
    if (c.grabable) {
      EXPECT_TRUE(Mensajes().empty());
      std::string& esperado = antes[fichero];
      const auto linea = esperado.find(idioma);
      EXPECT_NE(linea, std::string::npos);
      if (linea != std::string::npos) esperado.replace(linea, idioma.size(), "idioma=1");
    } else {
      EXPECT_EQ(Mensajes(), std::vector<std::string>{MensajeNoPuedoGrabar(settings_, platform::SystemReason(ENOENT))});
    }
    EXPECT_EQ(arbol(), antes);
  }
}

// Installed under a home folder with accents, and with a settings folder in
// another alphabet: the program finds its files, saves its settings, and a
// missing file is named as the user reads the folder.
TEST_F(Arranque, FoldersWithLettersBeyondAsciiStartAndSave) {
  exe_ = dir_.path() + "Jos\xC3\xA9 N\xC3\xBA\xC3\xB1" "ez/";
  settings_ = dir_.path() + "\xC5\x81\xC3\xB3" "d\xC5\xBA/rumbora.ini";
  Escribir();
  Iniciar();
  EXPECT_FALSE(FaltanFicheros);
  EXPECT_TRUE(Mensajes().empty());
  ASSERT_NE(BmpChica, nullptr);
  EXPECT_GT(BmpChica->Width(), 0);
  IdiomaIndex = 1;
  EXPECT_TRUE(SaveSettings(SettingsPath()));
  EXPECT_TRUE(Mensajes().empty());

  ResetAll();
  std::filesystem::remove(exe_ + "rumbora22_23/chica.bmp");
  Iniciar();
  EXPECT_TRUE(FaltanFicheros);
  EXPECT_EQ(IdiomaIndex, 1);
  EXPECT_EQ(Mensajes(), std::vector<std::string>{"Faltan ficheros (" + dir_.path() +
                                                 "Jos\xE9 N\xFA\xF1" "ez/rumbora22_23/chica.bmp). Vuelva a "
                                                 "instalar el programa"});
}

TEST_F(Arranque, MissingFilesStopTheStartAsTheySay) {
  struct Case {
    std::set<std::string> omitir;
    std::vector<std::string> mensajes;  // "@" + name stands for the Faltan ficheros message of that file
    bool informaLeido;
  };
  const Case cases[] = {
      {{"cas/textos"}, {"@cas/textos"}, false},
      {{"mapac", "mapam"}, {"@mapac", "@mapam"}, true},
      {{"suelo"}, {"@suelo"}, true},
      {{"chica.bmp", "marco"}, {"@chica.bmp", "@marco"}, true},
      {{"puntos3"}, {"@puntos3"}, false},
      {{"cas/informa_l"}, {"@cas/informa_l"}, false},
  };
  for (const auto& c : cases) {
    ResetAll();
    std::filesystem::remove_all(exe_);
    Escribir(c.omitir);
    Guardar(0, false);
    Iniciar();
    const std::string name = *c.omitir.begin();
    EXPECT_TRUE(FaltanFicheros) << name;
    std::vector<std::string> esperados;
    for (const auto& m : c.mensajes) esperados.push_back(m[0] == '@' ? Faltan(DataDir + m.substr(1)) : m);
    EXPECT_EQ(Mensajes(), esperados) << name;
    EXPECT_EQ(InformaLineasCount > 0, c.informaLeido) << name;
  }
}

// A start file that is there but does not read is named like a missing one,
// followed by why it does not read, in the run's language: the system's reason
// when it would not open, none when it opened but what it holds does not read.
// The start never ends without saying why.
TEST_F(Arranque, ADamagedStartFileIsNamedWithWhyItDoesNotRead) {
  namespace fs = std::filesystem;
  // The header of a Windows bitmap past its first two bytes, overwritten.
  auto cabecera = [](const std::string& b) { return b.substr(0, 2) + std::string(52, '\xFF') + b.substr(54); };
  const struct {
    std::string nombre;
    std::function<std::string(const std::string&)> estropear;  // bytes that do not read, from the good ones
    bool informaLeido;
  } ficheros[] = {
      {"chica.bmp", cabecera, true},
      {"mapac", [](const std::string&) { return std::string("no es un dibujo"); }, true},
      {"suelo", [](const std::string& b) { return b.substr(0, 20); }, true},
      {"marcoar", [](const std::string& b) { return b.substr(0, b.size() - 1); }, true},
      {"puntos3", [](const std::string& b) { return b.substr(0, b.size() - 1); }, false},
      {"galego/textos", [](const std::string& b) { return b.substr(0, b.rfind("galego 749")); }, false},
  };
  // Root reads any file whatever its mode: what cannot be opened is a folder
  // in the file's place, or a link that leads back to itself.
  const struct {
    const char* que;
    std::function<void(const std::string& path, const std::string& bytes)> poner;
    int error;  // the system's reason; 0 for none
  } danos[] = {
      {"does not read", {}, 0},
      {"a folder", [](const std::string& p, const std::string&) { fs::create_directory(p); }, EISDIR},
      {"a loop of links", [](const std::string& p, const std::string&) { fs::create_symlink(p, p); }, ELOOP},
  };
  for (const auto& f : ficheros) {
    for (const auto& d : danos) {
      SCOPED_TRACE(f.nombre + ", " + d.que);
      ResetAll();
      fs::remove_all(exe_);
      Escribir();
      Guardar(2, false);
      const std::string path = exe_ + "rumbora22_23/" + f.nombre;
      const std::string bytes = BytesDe(path);
      fs::remove(path);
      if (d.poner) {
        d.poner(path, bytes);
      } else {
        platform::WriteFileBytes(path, f.estropear(bytes));
      }
      Iniciar();
      EXPECT_TRUE(FaltanFicheros);
      std::string esperado = "Faltan ficheros (" + path + "). Vuelva a instalar el programa\nNon se pode abrir o ficheiro " + path;
      if (d.error != 0) esperado += " (" + platform::SystemReason(d.error) + ")";
      EXPECT_EQ(Mensajes(), std::vector<std::string>{esperado});
      EXPECT_EQ(InformaLineasCount > 0, f.informaLeido);
      if (f.nombre != "galego/textos") {
        EXPECT_NE(BmpSuelo, nullptr);  // the pictures were reached
      }
    }
  }
}

TEST_F(Arranque, ProbeFileModeTurnsBinaryFilesReadOnlyWhenTheFileCannotBeWritten) {
  platform::WriteFileBytes(dir_.PathOf("x"), "1");
  EXPECT_TRUE(ProbeFileMode(dir_.PathOf("x")));
  EXPECT_FALSE(FileModeSoloLectura);
  EXPECT_FALSE(ProbeFileMode(dir_.PathOf("no_esta")));
  EXPECT_TRUE(FileModeSoloLectura);
  ResetAll();
  EXPECT_FALSE(FileModeSoloLectura);
}

}  // namespace
