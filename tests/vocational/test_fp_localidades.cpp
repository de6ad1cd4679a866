// The rows of a province's locality list: a long key that ends inside a word
// of the centre's name is shown up to the word before, and the whole name
// goes to the row's hint.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "vocational/fp_localidades.h"

namespace {

// A centre line as the data folder writes it.
std::string Linea(const std::string& localidad, const std::string& nombre) {
  auto ancho = [](std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
  };
  return "J" + ancho(localidad, 16) + " " + ancho(nombre, 26) + " 976434576";
}

TEST(FilaLocalidad, ALongKeyEndsAtAWholeWordOfTheName) {
  struct Caso {
    const char* nombre;
    std::string linea;
    int ultima;  // the key's last column
    std::string texto;
    bool cortado;
  };
  const Caso casos[] = {
      {"cut inside the name's last word", Linea("Zaragoza", "CIFP Ana Mar\xED" "a Matute"), 36,
       "Zaragoza         CIFP Ana Mar\xED" "a", true},
      {"cut inside a word, blanks before it dropped", Linea("Zaragoza", "Escuela de Entrenadores"), 36,
       "Zaragoza         Escuela de", true},
      {"key ending where a word ends", Linea("Zaragoza", "IES Los Olivos Sur Este"), 36,
       "Zaragoza         IES Los Olivos Sur", false},
      {"a whole name inside the key", Linea("Zaragoza", "IES Goya"), 36, "Zaragoza         IES Goya          ",
       false},
      {"a first word longer than the room", Linea("Zaragoza", "Escuelaprofesionalsanjuan"), 36,
       "Zaragoza         Escuelaprofesional", false},
      {"a short key: the locality only", Linea("Talavera de la R", "IES Juan de Mena"), 18, "Talavera de la R ",
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const fp::FilaLocalidadLista f = fp::FilaLocalidad(platform::Columns(c.linea, 2, c.ultima), c.linea);
    EXPECT_EQ(f.texto, c.texto);
    EXPECT_EQ(f.cortado, c.cortado);
  }
  EXPECT_EQ(fp::FilaLocalidad(platform::Columns(casos[0].linea, 2, 36), casos[0].linea).entero,
            "Zaragoza  CIFP Ana Mar\xED" "a Matute");
  // With no centre line to read, the key stands for the line: shown whole.
  const std::string clave = platform::Columns(casos[1].linea, 2, 36);
  EXPECT_EQ(fp::FilaLocalidad(clave, clave).texto, clave);
}

TEST(AjustaFilas, ATitleWiderThanTheColumnGoesOnBelowAtAWord) {
  using fp::FilaCentro;
  // One pixel a byte, a column of 20.
  const auto medida = [](std::string_view s) { return static_cast<int>(s.size()); };
  const std::vector<FilaCentro> filas = {
      {"-Zaragoza  CIFP Ana Mar\xED" "a Matute", "976434576", 0},  // a centre line is never broken
      {"Desarrollo de Aplicaciones Web", "", 7},
      {"Dietetica", "", 8},
      {" -----", "", 0},
      {"", "", 0},
      {"-Huesca  IES Goya", "974000000", 0},
  };
  const fp::FilasEnColumna r = fp::AjustaFilas(filas, 5, 20, medida);
  const std::vector<FilaCentro> esperadas = {
      filas[0],
      {"Desarrollo de", "", 7},
      {"   Aplicaciones Web", "", 7},
      filas[2],
      filas[3],
      filas[4],
      filas[5],
  };
  EXPECT_EQ(r.filas, esperadas);
  // The locality's first centre keeps its place at the top of the grid.
  EXPECT_EQ(r.filaArriba, 6);
  EXPECT_EQ(fp::AjustaFilas(filas, 0, 20, medida).filaArriba, 0);
}

}  // namespace
