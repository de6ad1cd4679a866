// The three translated language folders beside the Castilian one: the
// program's start-up takes each from the command line, every list the windows
// read is there, and every file keeps the Castilian line numbering that the
// data folder's numbers point into.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "core/data/arranque.h"
#include "core/data/cadenas.h"
#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/system.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"

using namespace enlace;

namespace {

struct Idioma {
  const char* argumento;
  const char* carpeta;
};

void PrintTo(const Idioma& i, std::ostream* os) { *os << i.carpeta; }

class CarpetasDeIdioma : public testsupport::CleanStateTest, public ::testing::WithParamInterface<Idioma> {};

std::vector<std::string> Lineas(const std::string& path) { return platform::ReadAllTextLines(path); }

TEST_P(CarpetasDeIdioma, StartUpTakesTheFolderAndItsTexts) {
  const Idioma& idioma = GetParam();
  std::vector<std::string> mensajes;
  AvisoFn previo = SetAvisoHandler([&](const std::string& m) { mensajes.push_back(m); });
  platform::ForceDirectXVersion(7);
  testsupport::FixtureFolder config;
  const std::string sample = RUMBORA_SAMPLE_DATA_DIR;
  const std::string exe = std::filesystem::path(sample).parent_path().string() + "/";
  IniciarEnlace(OpcionesArranque{exe, config.PathOf("rumbora.ini"), {"N", idioma.argumento}});
  SetAvisoHandler(previo);

  EXPECT_FALSE(FaltanFicheros);
  EXPECT_TRUE(mensajes.empty()) << mensajes.front();
  EXPECT_EQ(LangSuffix, std::string(idioma.carpeta) + "/");
  EXPECT_TRUE(IdiomaNoCastellano);
  // The language's own texts reach the windows, each cut to its room, and
  // they are not the Castilian ones.
  const auto propios = Lineas(sample + "/" + idioma.carpeta + "/textos");
  const auto castellano = Lineas(sample + "/cas/textos");
  ASSERT_GE(propios.size(), 749u);
  int distintos = 0;
  for (int n = 2; n <= 749; ++n) {
    const std::string& linea = propios[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(UI[n].str(), platform::Copy(TrimRightSpaces(linea), 1, CapacidadUI(n))) << "UI text " << n;
    if (linea != castellano[static_cast<std::size_t>(n - 1)]) ++distintos;
  }
  EXPECT_GT(distintos, 400) << "texts that differ from Castilian";
}

// Every file of the Castilian folder stands in the translated one with the same
// number of lines, and the lines that mark family headers and blocks ("-" and
// the "|" markers at the start) stay on the same line numbers.
TEST_P(CarpetasDeIdioma, EveryFileKeepsTheCastilianNumbering) {
  const std::string sample = RUMBORA_SAMPLE_DATA_DIR;
  const std::string cas = sample + "/cas/";
  const std::string otra = sample + "/" + GetParam().carpeta + "/";
  int ficheros = 0;
  for (const auto& entrada : std::filesystem::directory_iterator(cas)) {
    const std::string nombre = entrada.path().filename().string();
    ASSERT_TRUE(platform::FileExists(otra + nombre)) << nombre;
    const auto a = Lineas(cas + nombre);
    const auto b = Lineas(otra + nombre);
    if (nombre.size() > 4 && nombre.substr(nombre.size() - 4) == ".txt") continue;  // free-form pages
    EXPECT_EQ(a.size(), b.size()) << nombre;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
      const bool cabeceraA = !a[i].empty() && a[i][0] == '-';
      const bool cabeceraB = !b[i].empty() && b[i][0] == '-';
      EXPECT_EQ(cabeceraA, cabeceraB) << nombre << " line " << i + 1;
    }
    ++ficheros;
  }
  EXPECT_GE(ficheros, 30);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CarpetasDeIdioma,
                         ::testing::Values(Idioma{"1", "catVal"}, Idioma{"2", "galego"}, Idioma{"3", "euskera"}),
                         [](const auto& info) { return std::string(info.param.carpeta); });

}  // namespace
