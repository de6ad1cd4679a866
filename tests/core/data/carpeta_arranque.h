#pragma once
// Writes a small data folder that the data store's start-up can load whole:
// the language texts of the four language folders, the information texts,
// the shared pictures, the pixel-to-region file and the world's picture
// collections. Used by the start-up tests and the start-up benchmark.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "core/data/tablas.h"
#include "platform/bitmap.h"
#include "platform/files.h"

namespace datos_test {

// The low byte of the pixel-to-region value written for record x (1..281),
// integer i (1..636); the upper bytes are never 0, so a reader that used
// them would be caught.
inline std::uint8_t ValorPuntos(int x, int i) { return static_cast<std::uint8_t>((x * 7 + i) % 251); }

// Writes the folder `exeDir` + "rumbora22_23/"; files named in `omitir` (as
// "cas/textos", "puntos3", "mapac"...) are left out.
inline void EscribirCarpetaArranque(const std::string& exeDir, const std::set<std::string>& omitir = {}) {
  const std::string data = exeDir + "rumbora22_23/";
  auto escribir = [&](const std::string& nombre, const std::string& bytes) {
    if (omitir.count(nombre)) return;
    const std::string path = data + nombre;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    platform::WriteFileBytes(path, bytes);
  };
  for (const char* idioma : {"cas", "catVal", "galego", "euskera"}) {
    std::string textos;
    for (int n = 1; n <= 749; ++n) textos += std::string(idioma) + " " + std::to_string(n) + "   \r\n";
    escribir(std::string(idioma) + "/textos", textos);
    escribir(std::string(idioma) + "/informa_l", " 1 Informacion de " + std::string(idioma) + "\r\n 2 Mas\r\n");
    escribir(std::string(idioma) + "/materias_l", " 1 Materias\r\n");
  }
  std::string puntos(enlace::kPuntosBytes, '\0');
  std::size_t p = 0;
  for (int x = 1; x <= enlace::kPuntosX; ++x) {
    for (int i = 1; i <= enlace::kPuntosPorX; ++i) {
      puntos[p++] = static_cast<char>(ValorPuntos(x, i));
      puntos[p++] = 0x5A;
      puntos[p++] = 0x01;
      puntos[p++] = 0x00;
    }
  }
  escribir("puntos3", puntos);
  escribir("segdxg1.DXG", "DXG");
  escribir("vector.DXG", "DXG");
  struct Dibujo {
    const char* nombre;
    int ancho;
    int alto;
  };
  for (const Dibujo& d : {Dibujo{"chica.bmp", 40, 30}, Dibujo{"parte", 20, 20}, Dibujo{"heli.bmp", 30, 20},
                          Dibujo{"mapa", 281, 196}, Dibujo{"mapac", 281, 220}, Dibujo{"mapam", 281, 220},
                          Dibujo{"suelo", 16, 16}, Dibujo{"marco", 24, 720}, Dibujo{"marcoar", 1024, 24}}) {
    if (omitir.count(d.nombre)) continue;
    platform::Bitmap bmp;
    bmp.SetSize(d.ancho, d.alto);
    std::filesystem::create_directories(data);
    bmp.SaveToFile(data + d.nombre);
  }
}

}  // namespace datos_test
