#include "core/data/fichero_ini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "platform/files.h"

namespace enlace {

namespace {

namespace fs = std::filesystem;

// The byte-order mark some editors put before UTF-8 text (written as bytes:
// it is no text of the program's).
constexpr char kBomBytes[] = {char(0xEF), char(0xBB), char(0xBF)};
constexpr std::string_view kBom(kBomBytes, sizeof kBomBytes);

std::string_view Recortar(std::string_view s) {
  const auto primero = s.find_first_not_of(" \t");
  if (primero == std::string_view::npos) return {};
  const auto ultimo = s.find_last_not_of(" \t");
  return s.substr(primero, ultimo - primero + 1);
}

bool MismoNombre(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto minuscula = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (minuscula(a[i]) != minuscula(b[i])) return false;
  }
  return true;
}

// What a line is, looked at without a byte-order mark.
struct Forma {
  enum Tipo { Vacia, Seccion, Comentario, Clave, Otra } tipo = Otra;
  std::string_view nombre;  // the section or the key
  std::size_t igual = 0;    // where the "=" of a key line stands
};

Forma Analizar(std::string_view texto) {
  const std::string_view t = Recortar(texto);
  if (t.empty()) return {Forma::Vacia, {}, 0};
  if (t.front() == '[') {
    const auto cierre = t.find(']');
    if (cierre != std::string_view::npos) return {Forma::Seccion, Recortar(t.substr(1, cierre - 1)), 0};
  }
  if (t.front() == ';' || t.front() == '#') return {Forma::Comentario, {}, 0};
  const auto igual = texto.find('=');
  if (igual != std::string_view::npos && !Recortar(texto.substr(0, igual)).empty()) {
    return {Forma::Clave, Recortar(texto.substr(0, igual)), igual};
  }
  return {Forma::Otra, {}, 0};
}

std::string_view SinBom(const std::string& texto, std::size_t i) {
  std::string_view t = texto;
  if (i == 0 && t.substr(0, kBom.size()) == kBom) t.remove_prefix(kBom.size());
  return t;
}

std::string LeerValor(std::string_view crudo) {
  const std::string_view v = Recortar(crudo);
  if (v.size() < 2 || v.front() != '"' || v.back() != '"') return std::string(v);
  std::string s;
  const std::string_view dentro = v.substr(1, v.size() - 2);
  for (std::size_t i = 0; i < dentro.size(); ++i) {
    if (dentro[i] == '\\' && i + 1 < dentro.size() && (dentro[i + 1] == '"' || dentro[i + 1] == '\\')) ++i;
    s.push_back(dentro[i]);
  }
  return s;
}

// The value as it is written, so that reading it gives it back.
std::string EscribirValor(const std::string& valor) {
  const bool comillas = Recortar(valor) != valor ||
                        (valor.size() >= 2 && valor.front() == '"' && valor.back() == '"');
  if (!comillas) return valor;
  std::string s = "\"";
  for (char c : valor) {
    if (c == '"' || c == '\\') s.push_back('\\');
    s.push_back(c);
  }
  return s + "\"";
}

// Links followed at most on the way to the file, as many as the system follows.
constexpr int kEnlacesMaximos = 40;

// The file a save writes: the path itself or, when it is a link, the file at
// the end of its links, which may not exist yet. Each link is read on its own,
// its target taken from the link's own folder when relative. `enlace` says
// whether a link was followed.
bool Resolver(fs::path& destino, bool& enlace, std::error_code& ec) {
  enlace = false;
  for (int i = 0; i <= kEnlacesMaximos; ++i) {
    const fs::file_status estado = fs::symlink_status(destino, ec);
    if (estado.type() == fs::file_type::not_found) ec.clear();
    if (ec) return false;
    if (!fs::is_symlink(estado)) return true;
    const fs::path objetivo = fs::read_symlink(destino, ec);
    if (ec) return false;
    destino = objetivo.is_absolute() ? objetivo : destino.parent_path() / objetivo;
    enlace = true;
  }
  ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return false;
}

// Creates, empty, a file of a name nobody holds beside `fichero`, for this save
// alone: a file or a link someone left there is never opened, followed or
// reused. Returns its descriptor and sets `nuevo` to its path; -1 with errno.
int CrearNuevo(const std::string& fichero, mode_t modo, std::string& nuevo) {
  static constexpr char kLetras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device azar;
  std::uniform_int_distribution<std::size_t> letra(0, sizeof kLetras - 2);
  for (int intento = 0; intento < 100; ++intento) {
    nuevo = fichero + ".new-";
    for (int i = 0; i < 6; ++i) nuevo += kLetras[letra(azar)];
    const int fd = ::open(nuevo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Gives the new file the old one's permission bits and group. A group the
// user may not give stays the user's own, with no more rights than everyone
// else had, so that the save opens the file to nobody new.
bool Permisos(int fd, const struct stat& antes) {
  mode_t modo = antes.st_mode & 0777;
  if (::fchown(fd, static_cast<uid_t>(-1), antes.st_gid) != 0) modo &= ~(070 & ~((modo & 07) << 3));
  return ::fchmod(fd, modo) == 0;
}

bool EscribirTodo(int fd, const std::string& datos) {
  for (std::size_t hecho = 0; hecho < datos.size();) {
    const ssize_t n = ::write(fd, datos.data() + hecho, datos.size() - hecho);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    hecho += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool FicheroIni::Falla(int error) const {
  motivo_ = platform::SystemReason(error != 0 ? error : EIO);
  return false;
}

bool FicheroIni::Leer(const std::string& path) {
  lineas_.clear();
  motivo_.clear();
  std::error_code ec;
  // Looked at before anything opens it: opening or reading a pipe or a device
  // may wait for ever. A link to a file reads as the file.
  const fs::file_status estado = fs::status(path, ec);
  if (estado.type() == fs::file_type::not_found) return true;
  if (ec) return Falla(ec.value());
  if (fs::is_directory(estado)) return Falla(EISDIR);
  if (!fs::is_regular_file(estado)) return Falla(EINVAL);
  errno = 0;
  std::ifstream f(path, std::ios::binary);
  if (!f) return Falla(errno);
  const std::string datos((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) return Falla(errno);
  std::size_t inicio = 0;
  while (inicio < datos.size()) {
    const auto lf = datos.find('\n', inicio);
    if (lf == std::string::npos) {
      lineas_.push_back({datos.substr(inicio), ""});
      break;
    }
    const bool cr = lf > inicio && datos[lf - 1] == '\r';
    lineas_.push_back({datos.substr(inicio, lf - inicio - (cr ? 1 : 0)), cr ? "\r\n" : "\n"});
    inicio = lf + 1;
  }
  return true;
}

std::vector<bool> FicheroIni::General() const {
  std::vector<bool> general(lineas_.size(), false);
  bool dentro = true;  // lines before any section are general
  for (std::size_t i = 0; i < lineas_.size(); ++i) {
    const Forma forma = Analizar(SinBom(lineas_[i].texto, i));
    if (forma.tipo == Forma::Seccion) {
      dentro = MismoNombre(forma.nombre, "General");
      continue;
    }
    general[i] = dentro;
  }
  return general;
}

std::optional<std::string> FicheroIni::Valor(const std::string& clave) const {
  const std::vector<bool> general = General();
  std::optional<std::string> valor;
  for (std::size_t i = 0; i < lineas_.size(); ++i) {
    if (!general[i]) continue;
    const std::string_view texto = SinBom(lineas_[i].texto, i);
    const Forma forma = Analizar(texto);
    if (forma.tipo == Forma::Clave && forma.nombre == clave) valor = LeerValor(texto.substr(forma.igual + 1));
  }
  return valor;
}

void FicheroIni::Poner(const std::string& clave, const std::string& valor) {
  const std::vector<bool> general = General();
  const std::string escrito = EscribirValor(valor);
  bool puesta = false;
  // Where a new key goes: after the last line with text of the general part
  // or after its "[General]" heading.
  std::optional<std::size_t> ultima;
  for (std::size_t i = 0; i < lineas_.size(); ++i) {
    std::string& texto = lineas_[i].texto;
    const std::size_t bom = texto.size() - SinBom(texto, i).size();
    const Forma forma = Analizar(SinBom(texto, i));
    if (forma.tipo == Forma::Seccion && MismoNombre(forma.nombre, "General")) ultima = i;
    if (!general[i] || forma.tipo == Forma::Vacia) continue;
    ultima = i;
    if (forma.tipo != Forma::Clave || forma.nombre != clave) continue;
    // Keep the key as written and the blanks after "=".
    std::size_t desde = bom + forma.igual + 1;
    while (desde < texto.size() && (texto[desde] == ' ' || texto[desde] == '\t')) ++desde;
    texto = texto.substr(0, desde) + escrito;
    puesta = true;
  }
  if (puesta) return;
  const std::string fin = (!lineas_.empty() && !lineas_[0].fin.empty()) ? lineas_[0].fin : "\n";
  if (lineas_.empty()) {
    lineas_.push_back({"[General]", fin});
    ultima = 0;
  }
  const std::size_t donde = ultima ? *ultima + 1 : 0;
  Linea nueva{clave + "=" + escrito, fin};
  if (donde > 0 && lineas_[donde - 1].fin.empty()) lineas_[donde - 1].fin = fin;
  if (donde == 0 && lineas_[0].texto.size() != SinBom(lineas_[0].texto, 0).size()) {
    // The byte-order mark stays at the start of the file.
    lineas_[0].texto.erase(0, kBom.size());
    nueva.texto.insert(0, kBom);
  }
  lineas_.insert(lineas_.begin() + static_cast<std::ptrdiff_t>(donde), nueva);
}

std::string FicheroIni::Texto() const {
  std::string s;
  for (const Linea& l : lineas_) s += l.texto + l.fin;
  return s;
}

bool FicheroIni::Escribir(const std::string& path) const {
  motivo_.clear();
  donde_.clear();
  std::error_code ec;
  // A settings file that is a link to one elsewhere stays a link: the file it
  // points to is written, in its own folder, which must be there.
  fs::path destino(path);
  bool enlace = false;
  if (!Resolver(destino, enlace, ec)) return Falla(ec.value());
  if (!enlace && destino.has_parent_path()) {
    fs::create_directories(destino.parent_path(), ec);
    if (ec) return Falla(ec.value());
  }
  const std::string fichero = destino.string();
  // A file the user may not write stays as it is.
  struct stat antes {};
  const bool habia = ::stat(fichero.c_str(), &antes) == 0;
  if (!habia && errno != ENOENT) return Falla(errno);
  if (habia) {
    errno = 0;
    std::FILE* f = std::fopen(fichero.c_str(), "r+b");
    if (f == nullptr) return Falla(errno);
    std::fclose(f);
  }
  // The new file is made whole beside the old one, then put in its place, so
  // that the settings are either the old ones or the new ones. It is made
  // closed to others until it has the old file's permissions; a first file
  // gets the user's usual ones.
  std::string nuevo;
  int fd = CrearNuevo(fichero, habia ? 0600 : 0666, nuevo);
  if (fd < 0) {
    const int error = errno;
    // A folder that is there but takes no new file is the one to mend.
    const fs::path carpeta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
    if (fs::is_directory(carpeta, ec)) donde_ = carpeta.string();
    return Falla(error);
  }
  const auto falla = [&](int error) {
    if (fd >= 0) ::close(fd);
    ::unlink(nuevo.c_str());
    return Falla(error);
  };
  if (habia && !Permisos(fd, antes)) return falla(errno);
  if (!EscribirTodo(fd, Texto()) || ::fsync(fd) != 0) return falla(errno);
  const int cerrado = ::close(fd);
  fd = -1;
  if (cerrado != 0 || ::rename(nuevo.c_str(), fichero.c_str()) != 0) return falla(errno);
  return true;
}

}  // namespace enlace
