#include "core/data/arranque.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/data/fichero_ini.h"
#include "core/data/idiomas.h"
#include "core/data/lectores.h"
#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/bitmap.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/system.h"

namespace enlace {

bool FileModeSoloLectura = false;
HostsWeb Hosts;

namespace {

std::string& RutaSettings() {
  static std::string path;
  return path;
}

constexpr const char* kClaveIdioma = "idioma";
constexpr const char* kClaveAnimacion = "animacion";
constexpr const char* kClaveCentro = "centro";
constexpr const char* kClaveWebPropia = "web_propia";
constexpr const char* kClaveWebMinisterio = "web_ministerio";
constexpr const char* kClaveWebPortal = "web_portal";
constexpr const char* kClaveWebRegistro = "web_registro";
constexpr const char* kClaveWebEmpleo = "web_empleo";

std::string CarpetaEjecutable() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "./";
  std::string dir = exe.parent_path().string();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

// The stored language: a missing key is the first-run language; a value that
// names no language folder (edited by hand, or by another version) would
// leave the program unable to find its texts, so it is read as Castilian and
// the user is told.
int IdiomaGuardado(const std::optional<std::string>& valor) {
  if (!valor) return kIdiomaInicial;
  int indice = -1;
  if (CampoEntero(*valor, indice) && !CarpetaIdioma(indice).empty()) return indice;
  MostrarAviso("El idioma guardado en la configuraci\xF3n (" + platform::cp1252::FromUtf8(*valor) +
               ") no es v\xE1lido; se usa el castellano.");
  return 0;
}

bool AnimacionGuardada(const std::optional<std::string>& valor) {
  std::string v = valor ? std::string(platform::Trim(*valor)) : std::string();
  for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (v == "true" || v == "1") return true;
  if (v == "false" || v == "0") return false;
  return kAnimacionInicial;
}

// Reads language, animation and centre name. A store that does not exist yet
// is written with the first-run values; one that exists but cannot be read
// says so, with the system's reason on a line of its own, and sets
// FaltanFicheros.
void LeerSettings(const std::string& path) {
  FicheroIni ini;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) {
    ini.Poner(kClaveIdioma, std::to_string(kIdiomaInicial));
    ini.Poner(kClaveAnimacion, kAnimacionInicial ? "true" : "false");
    ini.Poner(kClaveCentro, kCentroInicial);
    ini.Poner(kClaveWebPropia, kWebPropiaInicial);
    ini.Poner(kClaveWebMinisterio, kWebMinisterioInicial);
    ini.Poner(kClaveWebPortal, kWebPortalInicial);
    ini.Poner(kClaveWebRegistro, kWebRegistroInicial);
    ini.Poner(kClaveWebEmpleo, kWebEmpleoInicial);
    // A first run goes on with these values even when they cannot be written.
    ini.Escribir(path);
  } else if (!ini.Leer(path)) {
    MostrarAviso("No se puede leer la configuraci\xF3n del programa (" + platform::PathText(path) + ")\n" +
                 ini.Motivo());
    FaltanFicheros = true;
    return;
  }
  IdiomaIndex = IdiomaGuardado(ini.Valor(kClaveIdioma));
  IdiomaNoCastellano = IdiomaIndex != 0;
  LangSuffix = CarpetaIdioma(IdiomaIndex);
  AnimacionConfig = AnimacionGuardada(ini.Valor(kClaveAnimacion));
  AnimacionActiva = AnimacionConfig;
  NombreCentro = platform::cp1252::FromUtf8(ini.Valor(kClaveCentro).value_or(kCentroInicial));
  Hosts.propia = ini.Valor(kClaveWebPropia).value_or(kWebPropiaInicial);
  Hosts.ministerio = ini.Valor(kClaveWebMinisterio).value_or(kWebMinisterioInicial);
  Hosts.portal = ini.Valor(kClaveWebPortal).value_or(kWebPortalInicial);
  Hosts.registro = ini.Valor(kClaveWebRegistro).value_or(kWebRegistroInicial);
  Hosts.empleo = ini.Valor(kClaveWebEmpleo).value_or(kWebEmpleoInicial);
}

// Loads one shared picture. A file that is missing or is no picture is named
// like any missing file, with the reader's reason when it is there (the start
// then ends), and leaves the bitmap empty.
bool CargarBitmap(platform::Bitmap* bmp, const std::string& nombre) {
  const std::string path = DataDir + nombre;
  try {
    bmp->LoadFromFile(path);
    return true;
  } catch (const platform::EInOutError& e) {
    FaltaFichero(path, e.what());
    return false;
  }
}

void CargarBitmaps() {
  CreateSharedBitmaps();
  CargarBitmap(BmpChica, "chica.bmp");
  CargarBitmap(BmpParte, FicheroParte);
  CargarBitmap(BmpHeli, "heli.bmp");
  CargarBitmap(BmpMapa, "mapa");
  CargarBitmap(BmpMapaC, "mapac");
  CargarBitmap(BmpMapaM, "mapam");
  CargarBitmap(BmpSuelo, FicheroSuelo);
  // Both side bands are the same picture: read it once.
  if (CargarBitmap(BmpMarcoDer, FicheroMarcoDer)) {
    if (FicheroMarcoIzq == FicheroMarcoDer) {
      BmpMarcoIzq->Assign(*BmpMarcoDer);
    } else {
      CargarBitmap(BmpMarcoIzq, FicheroMarcoIzq);
    }
  }
  CargarBitmap(BmpMarcoArriba, FicheroMarcoArriba);
}

// The pixel-to-region maps from "puntos3"; a file that is missing, short or
// unreadable is named like a missing one.
bool CargarMapas() {
  const std::string path = DataDir + "puntos3";
  try {
    LoadPuntosFile(path);
  } catch (const platform::EInOutError& e) {
    FaltaFichero(path, e.what());
    return false;
  }
  for (int x = 1; x <= kPuntosX; ++x) {
    const auto& r = PuntosRaw[x - 1];
    for (int y = 1; y <= kMapaRegionAlto; ++y) ComunidadMapa[x][y] = static_cast<std::uint8_t>(r[y - 1]);
    for (int y = 1; y <= kMapaZonaAlto; ++y) {
      ComarcaMapa[x][y] = static_cast<std::uint8_t>(r[kMapaRegionAlto + y - 1]);
      ZonaMapa[x][y] = static_cast<std::uint8_t>(r[kMapaRegionAlto + kMapaZonaAlto + y - 1]);
    }
  }
  return true;
}

}  // namespace

std::string CarpetaIdioma(int indice) {
  const Idioma* idioma = IdiomaDeIndice(indice);
  return idioma ? std::string(idioma->carpeta) + "/" : std::string();
}

const std::string& SettingsPath() { return RutaSettings(); }

void ResetArranque() {
  FileModeSoloLectura = false;
  RutaSettings().clear();
  Hosts = HostsWeb{};
}

bool ProbeFileMode(const std::string& path) {
  // Only a file is opened for writing: a pipe or a device at the path is
  // nothing the program writes to.
  std::error_code ec;
  std::FILE* f = std::filesystem::is_regular_file(path, ec) ? std::fopen(path.c_str(), "r+b") : nullptr;
  if (f == nullptr) {
    FileModeSoloLectura = true;
    return false;
  }
  std::fclose(f);
  return true;
}

void GetDirectXVersion() { DirectXVersion = platform::DirectXVersion(); }

void LoadPuntosFile(const std::string& path) {
  const std::vector<unsigned char> bytes = platform::ReadBlock(path, kPuntosBytes);
  std::size_t i = 0;
  for (auto& registro : PuntosRaw) {
    for (auto& v : registro) {
      const std::uint32_t u = std::uint32_t(bytes[i]) | (std::uint32_t(bytes[i + 1]) << 8) |
                              (std::uint32_t(bytes[i + 2]) << 16) | (std::uint32_t(bytes[i + 3]) << 24);
      v = static_cast<std::int32_t>(u);
      i += 4;
    }
  }
}

void AplicarLineaComandos(const std::vector<std::string>& argumentos) {
  if (argumentos.empty()) return;
  const std::string& primero = argumentos[0];
  if (primero == "A") MostrarAviso("Programa Rumbora actualizado");
  if (primero == "S") AnimacionActiva = true;
  if (primero == "N") AnimacionActiva = false;
  if (argumentos.size() < 2) return;
  const std::string& segundo = argumentos[1];
  for (const Idioma& idioma : kIdiomas)
    if (segundo == std::to_string(idioma.indice)) LangSuffix = CarpetaIdioma(idioma.indice);
  // A second argument that is not a number leaves the language as it was.
  int valor = 0;
  if (CampoEntero(segundo, valor)) IdiomaNoCastellano = valor >= 1;
}

std::string MensajeNoPuedoGrabar(const std::string& path, const std::string& motivo) {
  return "Lo siento. No puedo grabar. " + platform::PathText(path) + " (" + motivo + ")";
}

bool SaveSettings(const std::string& path) {
  // Only the program's own lines change; the rest of the file is the user's.
  FicheroIni ini;
  bool ok = ini.Leer(path);
  if (ok) {
    ini.Poner(kClaveIdioma, std::to_string(IdiomaIndex));
    ini.Poner(kClaveAnimacion, AnimacionConfig ? "true" : "false");
    if (!ini.Valor(kClaveCentro)) ini.Poner(kClaveCentro, platform::cp1252::ToUtf8(NombreCentro));
    ok = ini.Escribir(path);
  }
  if (!ok) MostrarAviso(MensajeNoPuedoGrabar(ini.Donde().empty() ? path : ini.Donde(), ini.Motivo()));
  return ok;
}

void IniciarEnlace(const OpcionesArranque& opciones) {
  // 1-2. Tables start empty; fixed widths and first flags.
  AnchoLinea = 60;
  AnchoCorto = 55;
  AnchoTitulo = 60;
  AnchoLargo = 90;
  PasoAyuda = 0;
  FotoAyuda = 0;
  FaltanFicheros = false;

  // 3. Folders.
  ExeDir = opciones.exeDir.empty() ? CarpetaEjecutable() : opciones.exeDir;
  if (!ExeDir.empty() && ExeDir.back() != '/') ExeDir += '/';
  DataDir = ExeDir + "rumbora22_23/";
  // The documents the program opens are those of its data folder.
  platform::SetDocumentFolder(DataDir);

  // 4. Settings and centre name.
  RutaSettings() = opciones.settingsPath.empty() ? platform::DefaultSettingsPath() : opciones.settingsPath;
  // Probed once the store is there: a first run writes it while reading.
  LeerSettings(RutaSettings());
  ProbeFileMode(RutaSettings());

  // 5. Command line.
  AplicarLineaComandos(opciones.argumentos);
  // The language is known from here: a file that does not read is named in it.
  const Idioma& idioma = IdiomaDeLaEjecucion();
  platform::SetFileTexts({std::string(idioma.noSePuedeEscribir), std::string(idioma.noSePuedeAbrirFichero)});

  // 6-7. Language texts.
  if (FaltanFicheros) return;
  LoadTextosFile(DataDir + LangSuffix + "textos", Textos);
  if (FaltanFicheros) return;
  AsignaTextos();

  // 8. Flags.
  CentrarVentanas = true;
  AbrirTituloFP = false;
  CentrosListados = false;
  ModoAnimacion = false;

  // 9. Picture names.
  FicheroDXG = "segdxg1.DXG";
  FicheroVector = "vector.DXG";
  FicheroPortada = "portada";
  FicheroParte = "parte";
  FicheroSuelo = "suelo";
  FicheroMarcoDer = "marco";
  FicheroMarcoIzq = "marco";
  FicheroMarcoArriba = "marcoar";
  FicheroRotulon = "rotulon.bmp";

  // 10. Colours.
  InitPaleta();

  // 11. Can the animated world run?
  if (!platform::FileExists(DataDir + FicheroDXG) || !platform::FileExists(DataDir + FicheroVector)) {
    AnimacionActiva = false;
  }
  DirectXVersion = -1;
  GetDirectXVersion();
  if (DirectXVersion < 7) AnimacionActiva = false;

  // 12. Map hints and selections.
  AnchoHintMapa = 115;
  ParpadeoPaso = 0;
  MapHoverRegion = 1;
  AbrirGradoFlag = false;
  AbrirIndice = 0;
  TituloDesdeCuestionario = false;

  // 13. Shared pictures.
  CargarBitmaps();

  // 14. Region dots.
  InitRegionPos();

  // 15. Pixel-to-region maps, then the information texts.
  if (!CargarMapas()) return;
  LoadLines100(DataDir + LangSuffix + "informa_l", InformaLineas, InformaLineasCount, AnchoLinea);
  LoadLines100(DataDir + LangSuffix + "materias_l", MateriasLineas, MateriasLineasCount, AnchoLinea);
}

}  // namespace enlace
