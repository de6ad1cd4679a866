// The table of languages against the sample data and the texts' sources: a
// language added to one and not the other, or a row left half filled, shows
// here rather than as a run that silently falls back to Castilian.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/data/arranque.h"
#include "core/data/idiomas.h"

namespace {

namespace fs = std::filesystem;
using enlace::Idioma;
using enlace::kIdiomas;

// Lines of a Windows-1252 text file, line ends and trailing blanks removed.
std::vector<std::string> Lineas(const fs::path& path) {
  std::vector<std::string> lineas;
  std::ifstream in(path, std::ios::binary);
  for (std::string l; std::getline(in, l);) {
    while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
    lineas.push_back(l);
  }
  return lineas;
}

TEST(TablaIdiomas, EachRowHasItsFolderItsSourcesAndItsWords) {
  const fs::path datos(RUMBORA_SAMPLE_DATA_DIR);
  const fs::path fuentes = fs::path(RUMBORA_SOURCE_DIR) / "tools" / "data" / "texts";
  std::set<std::string_view> carpetas, sufijos;
  for (std::size_t i = 0; i < kIdiomas.size(); ++i) {
    const Idioma& idioma = kIdiomas[i];
    SCOPED_TRACE(std::string(idioma.carpeta));
    EXPECT_EQ(idioma.indice, static_cast<int>(i));
    EXPECT_TRUE(carpetas.insert(idioma.carpeta).second);
    EXPECT_TRUE(sufijos.insert(idioma.sufijo).second);
    EXPECT_TRUE(fs::is_regular_file(datos / idioma.carpeta / "textos"));
    EXPECT_TRUE(fs::is_regular_file(fuentes / ("textos_" + std::string(idioma.sufijo) + ".tsv")));
    EXPECT_FALSE(idioma.catalogoQt.empty());
    EXPECT_FALSE(idioma.nombre.empty());
    EXPECT_FALSE(idioma.dobleClic.empty());
    EXPECT_FALSE(idioma.noSePuedeAbrir.empty());
    EXPECT_FALSE(idioma.sinImpresora.empty());
    EXPECT_FALSE(idioma.impresoEnFichero.empty());
    EXPECT_FALSE(idioma.noSePuedeAbrirFichero.empty());
    EXPECT_FALSE(idioma.ningunaPaginaDeUna.empty());
    EXPECT_NE(idioma.ningunaPaginaDeVarias.find("%1"), std::string_view::npos);
    // The message boxes answer with the notice dialog's words (UI texts 141
    // and 140) and accept with UI text 19.
    const std::vector<std::string> textos = Lineas(datos / idioma.carpeta / "textos");
    ASSERT_GT(textos.size(), 141u);
    EXPECT_FALSE(idioma.si.empty());
    EXPECT_EQ(idioma.si, textos[140]);
    EXPECT_EQ(idioma.no, textos[139]);
    EXPECT_EQ(idioma.aceptar, textos[18]);
    // The assistant's short Bachillerato is the start of the language's word
    // (UI text 33) in capitals, with a stop.
    std::string palabra = textos[32];
    for (char& c : palabra) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string corto(idioma.bachilleratoCorto);
    ASSERT_GT(corto.size(), 1u);
    EXPECT_EQ(corto.back(), '.');
    EXPECT_TRUE(palabra.starts_with(corto.substr(0, corto.size() - 1))) << palabra;
    // The run finds the row by the folder its texts come from.
    EXPECT_EQ(enlace::CarpetaIdioma(idioma.indice), std::string(idioma.carpeta) + "/");
    EXPECT_EQ(enlace::IdiomaDeCarpeta(enlace::CarpetaIdioma(idioma.indice)), &idioma);
    EXPECT_EQ(enlace::IdiomaDeIndice(idioma.indice), &idioma);
  }
  // Every language folder of the sample data has its row.
  for (const fs::directory_entry& e : fs::directory_iterator(datos)) {
    if (!fs::is_regular_file(e.path() / "textos")) continue;
    SCOPED_TRACE(e.path().string());
    EXPECT_TRUE(carpetas.count(e.path().filename().string()));
  }
  EXPECT_EQ(enlace::IdiomaDeIndice(static_cast<int>(kIdiomas.size())), nullptr);
  EXPECT_EQ(enlace::IdiomaDeIndice(-1), nullptr);
  EXPECT_EQ(enlace::CarpetaIdioma(-1), "");
  EXPECT_EQ(enlace::IdiomaDeCarpeta("cas"), nullptr);  // LangSuffix ends in its slash
  EXPECT_EQ(enlace::IdiomaDeCarpeta(""), nullptr);
}

}  // namespace
