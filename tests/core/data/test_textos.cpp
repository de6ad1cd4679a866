// The language file and the UI texts copied from it.
#include <map>

#include "core/data/textos.h"
#include "datos_test.h"

using namespace enlace;

namespace {

class Textos_ : public datos_test::DatosTest {
 protected:
  // A "textos" whose line n is `lineas[n]` when given, else "T<n>".
  std::string Escribir(const std::map<int, std::string>& lineas, int total = 749) {
    std::string text;
    for (int n = 1; n <= total; ++n) {
      auto it = lineas.find(n);
      if (it != lineas.end()) {
        text.append(it->second);
      } else {
        text.push_back('T');
        text.append(std::to_string(n));
      }
      // Every line, the last one included, ends in a newline, so the file holds exactly `total`
      // lines; a `total` of 0 writes an empty file.
      text.push_back('\n');
    }
    // The file goes under "cas/", where LoadTextosFile is pointed by the returned path.
    return dir_.Write("cas/textos", text);
  }
};

TEST_F(Textos_, EachUITextKeepsItsOwnCapacity) {
  const std::string letras75 = std::string(75, 'z');
  const std::string path = Escribir({{2, std::string(40, 'a')},
                                     {3, "abcde          "},
                                     {163, letras75 + "sobra"},
                                     {188, "xyz"},
                                     {670, "12345"},
                                     {172, "nunca"},
                                     {189, letras75},
                                     {429, letras75},
                                     {749, std::string(50, 'u')}});
  LoadTextosFile(path, Textos);
  AsignaTextos();
  // Entry 0 holds the first 75 characters of the file's path, not a line of the file.
  EXPECT_EQ(Textos[0].str(), path.substr(0, 75));
  // Trailing blanks are dropped when a line is loaded, before any UI copy is made.
  EXPECT_EQ(Textos[3].str(), "abcde");
  EXPECT_EQ(Textos[163].str(), letras75);
  struct Case {
    int n;
    std::string expected;
  };
  // Each UI text is cut to its own capacity: 6 for text 2, 2 for 188 and 670, 45 for 749, and none
  // for 172, which stays empty whatever the file says.
  const Case cases[] = {
      {2, "aaaaaa"},       {3, "abcde"},  {163, letras75}, {189, letras75}, {429, letras75},
      {188, "xy"},         {670, "12"},   {172, ""},       {49, "T49"},     {749, std::string(45, 'u')},
      {515, "T515"},
  };
  for (const auto& c : cases) EXPECT_EQ(UI[c.n].str(), c.expected) << "UI text " << c.n;
  // Text 172, text 1 and text 750, past the 749 lines, have no capacity.
  EXPECT_EQ(CapacidadUI(172), 0);
  EXPECT_EQ(CapacidadUI(1), 0);
  EXPECT_EQ(CapacidadUI(750), 0);
  EXPECT_EQ(CapacidadUI(163), 75);
  int copiados = 0;
  for (int n = kPrimerTextoUI; n <= kUltimoTextoUI; ++n) copiados += CapacidadUI(n) > 0;
  // Of the texts from kPrimerTextoUI to kUltimoTextoUI, 729 are copied into UI.
  EXPECT_EQ(copiados, 729);
  EXPECT_TRUE(Mensajes().empty());
}

// Short of a line, the file would leave buttons and door signs blank: it is
// reported as a missing one is, said not to read, and the start-up ends.
TEST_F(Textos_, AFileShortOfLinesIsReportedAsMissing) {
  struct Caso {
    const char* nombre;
    int lineas;
    bool falta;
  };
  const Caso casos[] = {{"empty", 0, true}, {"one line", 1, true}, {"cut in half", 375, true},
                        {"one line short", 748, true}, {"whole", 749, false}, {"longer", 800, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Resetting and clearing messages on each pass matters because FaltanFicheros stays true from
    // a failed case and would hide a whole file that is read correctly.
    ResetAll();
    dialogs_->Messages.clear();
    const std::string path = Escribir({}, c.lineas);
    LoadTextosFile(path, Textos);
    EXPECT_EQ(FaltanFicheros, c.falta);
    const std::string noLee = "\nNo se puede abrir el fichero " + path;
    // A short file gives the missing-file message joined to the "No se puede abrir" line; files of
    // 749 lines or more give no message.
    EXPECT_EQ(Mensajes(), c.falta ? std::vector<std::string>{Faltan(path) + noLee} : std::vector<std::string>{});
  }
}

// A file that does not exist is reported with the missing-file message alone, without the
// open-failure line, and the table keeps what it held before.
TEST_F(Textos_, AMissingFileIsReportedAndLeavesTheTableAlone) {
  Textos[0] = "antes";
  const std::string path = dir_.PathOf("cas/textos");
  LoadTextosFile(path, Textos);
  EXPECT_TRUE(FaltanFicheros);
  EXPECT_EQ(Mensajes(), std::vector<std::string>{Faltan(path)});
  EXPECT_EQ(Textos[0].str(), "antes");
}

TEST_F(Textos_, ComposedTextsAreCutToTheirCapacityToo) {
  // Assigning cuts to capacity in the same way loading does: ten letters become six in text 2.
  UI[2] = "abcdefghij";
  EXPECT_EQ(UI[2].str(), "abcdef");
  UI[49] = "Salir";
  EXPECT_EQ(UI[49] + "?", "Salir?");
  ResetAll();
  // The reset empties the text but keeps its capacity of 25.
  EXPECT_EQ(UI[49].str(), "");
  EXPECT_EQ(UI[49].capacidad(), 25);
}

}  // namespace
