#pragma once
// The data store's start-up: folders, persisted settings and centre name,
// command line, language texts, colours, picture names, the animated world's
// check, shared pictures, pixel-to-region maps and information texts. It runs
// once, before the application object and before any window exists; when it
// meets a missing file it sets FaltanFicheros and the program ends before
// creating a window.
//
// Settings store keys (INI, UTF-8, see FicheroIni): "idioma" (0..3),
// "animacion" (true/false), "centro" (the centre's name), and the hosts of the
// web links: "web_propia" (the program's own site), "web_ministerio" (the
// ministry's centre search), "web_portal" (the education portal),
// "web_registro" (the register of official degrees). A first run writes the
// defaults below; a stored language outside 0..3 is read as 0 and said.
#include <string>
#include <vector>

namespace enlace {

// Values a first run writes.
inline constexpr int kIdiomaInicial = 0;
inline constexpr bool kAnimacionInicial = true;
inline constexpr const char* kCentroInicial = "Centro educativo";
inline constexpr const char* kWebPropiaInicial = "www.rumbora.es";
inline constexpr const char* kWebMinisterioInicial = "www.educacion.gob.es";
inline constexpr const char* kWebPortalInicial = "www.educaweb.com";
inline constexpr const char* kWebRegistroInicial = "www.educacion.gob.es/ruct";
// The public employment service's page on professional certificates.
inline constexpr const char* kWebEmpleoInicial = "www.sepe.es/HomeSepe/Personas/formacion/certificados-profesionalidad.html";

// The hosts of the web links in use (a host may carry a leading path).
struct HostsWeb {
  std::string propia = kWebPropiaInicial;
  std::string ministerio = kWebMinisterioInicial;
  std::string portal = kWebPortalInicial;
  std::string registro = kWebRegistroInicial;
  std::string empleo = kWebEmpleoInicial;
};
extern HostsWeb Hosts;

struct OpcionesArranque {
  // The executable's folder; empty finds it from the running program.
  std::string exeDir;
  // The settings store; empty uses the user's configuration folder.
  std::string settingsPath;
  // The command-line arguments after the program's name.
  std::vector<std::string> argumentos;
};

// The whole start-up, in its order.
void IniciarEnlace(const OpcionesArranque& opciones);

// The settings store in use (set by the start-up).
const std::string& SettingsPath();

// Rewrites the language index and the animation setting into the store at
// `path`; every other line of the file stays as it was (the centre name is
// added only when the file has none). On failure shows "Lo siento. No puedo
// grabar." followed by the file and the system's reason, and returns false;
// nothing in memory changes either way.
bool SaveSettings(const std::string& path);
std::string MensajeNoPuedoGrabar(const std::string& path, const std::string& motivo);

// Opens the file once for reading and writing; a path that is no regular file
// (a pipe, a device) is not opened and fails. When that fails, binary files
// are opened read-only for the rest of the run (FileModeSoloLectura) and the
// result is false.
bool ProbeFileMode(const std::string& path);
extern bool FileModeSoloLectura;

// DirectXVersion := the version the sprite surface stands in for (7 when the
// animated world can run, 0 when not).
void GetDirectXVersion();

// Reads "puntos3" as one block of 714,864 bytes into PuntosRaw. Raises
// platform::EInOutError when it cannot be read whole.
void LoadPuntosFile(const std::string& path);

// The folder of a language index with its slash, as LangSuffix holds it;
// empty for an index no language has.
std::string CarpetaIdioma(int indice);

// Forgets the settings path and the read-only file mode (ResetAll calls it).
void ResetArranque();

// The command line, as the start-up applies it (first argument "A", "S" or
// "N"; second "0".."3").
void AplicarLineaComandos(const std::vector<std::string>& argumentos);

}  // namespace enlace
