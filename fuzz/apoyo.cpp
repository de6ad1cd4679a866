/*
 * Provides the fuzz targets' support. A private temporary folder is made once with mkdtemp and
 * deleted at normal exit, and inputs are written into it. A scripted dialog service records the
 * program's messages, Qt runs offscreen, and the sample data is mirrored as links. OlvidarMensajes
 * acts only after SinDialogos has installed the recorder.
 */
#include "apoyo.h"

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <system_error>

#include "core/data/mensajes.h"
#include "platform/dialogs.h"

namespace fuzzapoyo {

namespace fs = std::filesystem;

namespace {

platform::ScriptedDialogs* dialogos = nullptr;

void BorrarCarpeta() {
  std::error_code ec;
  fs::remove_all(Carpeta(), ec);
}

}  // namespace

const std::string& Carpeta() {
  // Never destroyed: the removal at exit still needs the name.
  static const std::string* carpeta = [] {
    std::string plantilla = (fs::temp_directory_path() / "rumbora-fuzz-XXXXXX").string();
    if (::mkdtemp(plantilla.data()) == nullptr) std::abort();
    std::atexit(BorrarCarpeta);
    return new std::string(plantilla + "/");
  }();
  return *carpeta;
}

std::string Escribir(std::string_view nombre, std::string_view bytes) {
  const fs::path path = fs::path(Carpeta()) / nombre;
  fs::create_directories(path.parent_path());
  // Never through a link into the sample folder.
  if (fs::is_symlink(path)) std::abort();
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  f.close();
  // The stream is checked after close, so a failed write or flush aborts rather than leaving a
  // short file.
  if (!f) std::abort();
  return path.string();
}

void SinDialogos() {
  // A second call keeps the first recorder; the raw pointer stays usable because the dialog
  // service now owns the object.
  if (dialogos != nullptr) return;
  auto d = std::make_unique<platform::ScriptedDialogs>();
  dialogos = d.get();
  platform::SetDialogService(std::move(d));
  enlace::SetAvisoHandler([](const std::string&) {});
}

void OlvidarMensajes() {
  if (dialogos == nullptr) return;
  dialogos->Messages.clear();
  dialogos->PrintRequests.clear();
  dialogos->SaveRequests.clear();
}

void AplicacionGrafica(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Lives as long as the process: libFuzzer never returns from its loop.
  static QGuiApplication* app = new QGuiApplication(*argc, *argv);
  (void)app;
}

std::string EnlazarMuestra(const std::string& destino, std::initializer_list<std::string_view> propias) {
  const fs::path muestra = RUMBORA_SAMPLE_DATA_DIR;
  for (const auto& e : fs::recursive_directory_iterator(muestra)) {
    const fs::path rel = fs::relative(e.path(), muestra);
    const fs::path dst = fs::path(destino) / rel;
    if (e.is_directory()) {
      fs::create_directories(dst);
      continue;
    }
    bool copia = false;
    // A file is copied only when its forward-slash relative path equals an entry exactly;
    // "cas/textos" matches that file, but "cas" alone matches nothing inside it.
    for (std::string_view x : propias) copia = copia || rel.generic_string() == x;
    fs::create_directories(dst.parent_path());
    std::error_code ec;
    // Any file or link already there is removed first, because copy_file and create_symlink fail
    // on an existing target; a removal error is ignored.
    fs::remove(dst, ec);
    if (copia) {
      fs::copy_file(e.path(), dst);
    } else {
      fs::create_symlink(e.path(), dst);
    }
  }
  std::string d = destino;
  // For example, "/tmp/x" becomes "/tmp/x/", and an empty destino becomes "/".
  if (d.empty() || d.back() != '/') d += '/';
  return d;
}

}  // namespace fuzzapoyo
