// The degree page from "grados.txt", the access-requirements page and the
// degree listing.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/catalogo_grados.h"
#include "support/fixture_folder.h"
#include "core/services/grado_paginas.h"

using namespace enlace;
using grados::TipoLinea;

namespace {

// ------------------------------------------------------- "grados.txt"

const std::vector<std::string> kGradosTxt = {
    "<<  7 Derecho",  "-----",       "Grado en Derecho", "Perfil",   "* Leer mucho", "",
    "<< 7 Falso",     "-----",       "Falso",            "<<123 Ultimo", "-----", "Grado en Ultimo",
    "Plan de Estudios", "* Una",
};

// The key is "<<" followed by the code right-aligned in three characters. The block skips the key
// line and the dashes under it.
TEST(BloqueGrado, KeyIsTheCodeRightAlignedInThreeCharacters) {
  EXPECT_EQ(grados::ClaveGrado(7), "<<  7");
  EXPECT_EQ(grados::ClaveGrado(45), "<< 45");
  EXPECT_EQ(grados::ClaveGrado(123), "<<123");
  // "<< 7" is not code 7's key, and the block stops before it.
  EXPECT_EQ(grados::BloqueGrado(kGradosTxt, 7),
            (std::vector<std::string>{"Grado en Derecho", "Perfil", "* Leer mucho", ""}));
}

// When no later key follows, the block takes every line to the end of the file.
TEST(BloqueGrado, LastBlockRunsToTheEndOfTheFile) {
  EXPECT_EQ(grados::BloqueGrado(kGradosTxt, 123),
            (std::vector<std::string>{"Grado en Ultimo", "Plan de Estudios", "* Una"}));
}

TEST(BloqueGrado, MissingCodeGivesAPageOfBlankLines) {
  const std::vector<std::string> bloque = grados::BloqueGrado(kGradosTxt, 45);
  // A code with no key yields 101 lines of two blanks each, not an empty page.
  EXPECT_EQ(bloque, std::vector<std::string>(101, "  "));
}

TEST(BloqueGrado, ClassifiesBulletsAndHeadings) {
  // Only a "*" in the first column marks a bullet. Headings are matched after trimming blanks and
  // folding only a..z, so É stays apart from é and a trailing colon breaks the match. Heading
  // forms in other languages count as well.
  const std::pair<const char*, TipoLinea> casos[] = {
      {"* Dibujo", TipoLinea::Vineta},
      {"Plan de Estudios", TipoLinea::Titulo},
      {"  PLAN DE ESTUDIOS  ", TipoLinea::Titulo},
      {"PLAN DE ESTUDIOS:", TipoLinea::Texto},
      {"Qu\xE9 estudiar\xE9", TipoLinea::Titulo},
      {"QU\xE9 ESTUDIAR\xE9", TipoLinea::Titulo},
      {"QU\xC9 ESTUDIAR\xC9", TipoLinea::Texto},  // only a..z fold
      {"Sa\xED" "das profesionais", TipoLinea::Titulo},
      {"pla d'estudis", TipoLinea::Titulo},
      {"Perfil de ingreso", TipoLinea::Texto},
      {" * no es vineta", TipoLinea::Texto},
  };
  for (auto [linea, tipo] : casos) EXPECT_EQ(grados::ClasificaLinea(linea), tipo) << linea;
}

TEST(BloqueGrado, PageKeepsItsFirstLineAsTitleAndBulletsWithoutTheirMark) {
  // The first line is flagged as the page title and keeps type Texto, while the same words further
  // down are a Titulo. Bullets lose their "* " mark.
  const auto parrafos = grados::ParrafosPagina({"Perfil", "Perfil", "* Uno", "texto"});
  EXPECT_EQ(parrafos, (std::vector<grados::ParrafoPagina>{{"Perfil", TipoLinea::Texto, true},
                                                          {"Perfil", TipoLinea::Titulo, false},
                                                          {"Uno", TipoLinea::Vineta, false},
                                                          {"texto", TipoLinea::Texto, false}}));
  EXPECT_EQ(grados::LineasPagina(parrafos), (std::vector<std::string>{"Perfil", "Perfil", "Uno", "texto"}));
}

TEST(BloqueGrado, HighlightsWholeWordsInAnyCase) {
  using Pos = std::vector<std::pair<std::size_t, std::size_t>>;
  // Matches are whole words, given as offset and length, in any case: "profesionesX" is skipped,
  // and "PROFESIONES" starts at 28, after 13 + 12 + 3 characters.
  EXPECT_EQ(grados::BuscaPalabra("Profesiones, profesionesX y PROFESIONES", "profesiones"), (Pos{{0, 11}, {28, 11}}));
  // Unlike ClasificaLinea, the search folds Windows-1252 accented capitals, so Ó matches ó.
  EXPECT_EQ(grados::BuscaPalabra("su OCUPACI\xD3N.", "ocupaci\xF3n"), (Pos{{3, 9}}));
  EXPECT_EQ(grados::BuscaPalabra("trabajaremos", "trabajar"), Pos{});
  EXPECT_EQ(grados::BuscaPalabra("\xE9trabajar", "trabajar"), Pos{});  // an accented letter is part of the word
}

TEST(BloqueGrado, ReadsTheLanguageFolderFirst) {
  testsupport::FixtureFolder dir;
  // With neither file present reading throws. The shared file is used until the language folder
  // has its own copy, which is then preferred.
  DataDir = dir.path();
  LangSuffix = "cas/";
  EXPECT_THROW(grados::LeeGradosTxt(), platform::EInOutError);
  dir.Write("grados.txt", "<<  1 comun\n");
  EXPECT_EQ(grados::LeeGradosTxt(), (std::vector<std::string>{"<<  1 comun"}));
  dir.Write("cas/grados.txt", "<<  1 propio\n");
  EXPECT_EQ(grados::RutaGradosTxt(), dir.PathOf("cas/grados.txt"));
  // DataDir and LangSuffix are globals; clearing them keeps later tests from reading this
  // fixture's folder.
  DataDir.clear();
  LangSuffix.clear();
}

// ------------------------------------------- access-requirements page

class Requisitos : public grados_test::CatalogoTest {
 protected:
  void SetUp() override {
    CatalogoTest::SetUp();
    // Every text the page may use reads as "T<n>", so each expected line shows which text it came
    // from.
    for (int t : {55, 277, 522, 674, 711, 712, 713, 714, 715, 717, 720, 721, 722, 723, 724, 725, 726, 727, 728,
                  730, 731, 732, 278, 593})
      UI[t] = "T" + std::to_string(t);
    for (int r = 1; r <= 5; ++r) RamasNames[r] = "Rama " + std::to_string(r);
    for (int m = 1; m <= 25; ++m) MateriasNames[m] = "M" + std::to_string(m);
    MateriasCount = 25;
  }
  // Lines desde..hasta (from 1) of a page; to its end when hasta is 0.
  static std::vector<std::string> Lineas(const std::vector<std::string>& pagina, int desde, int hasta = 0) {
    // Both bounds count from 1 and are inclusive: Lineas(p, 3, 6) takes elements 2..5, four lines.
    const auto fin = hasta == 0 ? pagina.end() : pagina.begin() + hasta;
    return {pagina.begin() + (desde - 1), fin};
  }
  // Slot 0 of GradoUnis and GradoCortes holds the count and slots 1..u hold the entries: {70, 80,
  // 10} gives universities 1, 2, 3 with marks 70, 80, 10.
  static void Notas(int d, std::initializer_list<int> notas) {
    int u = 0;
    std::vector<std::pair<int, int>> v;
    for (int n : notas) v.emplace_back(++u, n);
    GradoUnis[d][0] = u;
    GradoCortes[d][0] = static_cast<std::uint8_t>(u);
    for (int k = 0; k < u; ++k) {
      GradoUnis[d][k + 1] = v[k].first;
      GradoCortes[d][k + 1] = static_cast<std::uint8_t>(v[k].second);
    }
  }
  const std::string b = "\x95  ";  // the bullet and two blanks
};

TEST_F(Requisitos, HighMarksWholePage) {
  // With high marks the whole page is shown: the rating line, the branch, the degree's subjects,
  // advice and the closing notes.
  Grado(1, "Bellas Artes", 1, 1, {0, 0}, {0, 0, 0, 0}, 101, {8, 24, 0, 17});
  Notas(1, {70, 80, 10});
  EXPECT_EQ(grados::LineasRequisitos(1, false), (std::vector<std::string>{
                              "-     T277", "", "T674", "T721 7.5", "", "T723", "T724", "Rama 1", "",
                              "-  T725", "T726", b + "M8", b + "M24", b + "M17", "", "T727", b + "T728", "",
                              "T730", "T731", "T732", "", "- T717", "T711", "T712", "T713", "T714", "T715"}));
}

TEST_F(Requisitos, MediumMarksWithSomeHighOnes) {
  Grado(1, "Derecho", 3, 1, {0, 0}, {0, 0, 0, 0}, 1, {0, 0, 0, 0});
  Notas(1, {65, 52, 30, 30, 30});
  const std::vector<std::string> pagina = grados::LineasRequisitos(1, true);
  EXPECT_EQ(Lineas(pagina, 3, 6), (std::vector<std::string>{"T674", "T720", "T722", ""}));
  // The catalogue's copy ends with the weighting remark.
  EXPECT_EQ(pagina.back(), "T730");
}

TEST_F(Requisitos, BranchAdviceSkipsSubjectsTheDegreeAlreadyNames) {
  struct Caso {
    int rama;
    std::array<int, 4> materias;
    std::vector<std::string> esperado;  // from the subjects heading to the remark
  } casos[] = {
      {2, {3, 11, 0, 0}, {"T726", b + "M3", b + "M11", "", "T727", b + "M21", b + "M19", "", "T730"}},
      {3, {50, 9, 0, 0}, {"T726", "    T55", "", "T727", b + "M9", b + "M20", b + "M12", b + "M18", "", "T730"}},
      {4, {19, 21, 11, 7}, {"T726", b + "M19", b + "M21", b + "M11", b + "M7", "", "T727", b + "M9", "", "T730"}},
      {5, {0, 0, 0, 0}, {"T726", "", "T727", b + "M3", b + "M21", b + "M19", b + "M11", "", "T730"}},
      {7, {2, 0, 0, 0}, {"T726", b + "M2", "", "", "T730"}},  // a branch no one knows: no advice
  };
  for (const Caso& c : casos) {
    Grado(1, "G", c.rama, 1, {0, 0}, {0, 0, 0, 0}, 1, c.materias);
    const std::vector<std::string> pagina = grados::LineasRequisitos(1, true);
    EXPECT_EQ(Lineas(pagina, 10), c.esperado) << c.rama;
    // The unknown branch shows no name instead of reading past the branch names.
    if (c.rama == 7) {
      EXPECT_EQ(pagina.at(6), "");
    }
  }
}

TEST_F(Requisitos, NeedsADegreeAndCutsLinesToSixtyCharacters) {
  Grado(1, "G", 1, 1, {0, 0}, {0, 0, 0, 0}, 1, {8, 0, 0, 0});
  // Degree 0 and a degree that was never set both give an empty page.
  EXPECT_TRUE(grados::LineasRequisitos(0, false).empty());
  EXPECT_TRUE(grados::LineasRequisitos(2, true).empty());
  // A subject name of up to 70 characters after the bullet.
  MateriasNames[8] = std::string(56, 'x') + "\xE1" "bc";
  const std::vector<std::string> pagina = grados::LineasRequisitos(1, false);
  // The line is cut at 60 characters: the 3-character bullet plus 56 x's plus "á" leaves "bc" off.
  EXPECT_EQ(pagina.at(10), b + std::string(56, 'x') + "\xE1");
  EXPECT_EQ(pagina.at(3), "");  // no published marks: no rating line
  EXPECT_EQ(pagina.size(), 25u);
}

// ------------------------------------------------------------ listing

TEST_F(Requisitos, ListingTitleNamesTheDegreeAloneFromFiftyCharacters) {
  // Up to 49 characters the title is "T522: " followed by the name. From 50 characters on, the
  // name stands alone, padded to 60.
  const std::string n49(49, 'a'), n50(50, 'b');
  Grado(1, n49, 1, 1);
  Grado(2, n50, 1, 1);
  EXPECT_EQ(grados::TituloListado(1), "T522: " + n49);
  EXPECT_EQ(grados::TituloListado(2), Pad(n50, 60));
}

TEST_F(Requisitos, ListingJoinsUniversitiesRequirementsAndPage) {
  Grado(1, "Medicina", 5, 1, {0, 0}, {0, 0, 0, 0}, 1, {0, 0, 0, 0});
  Region(13, "Madrid");
  Uni(1, "Universidad A", 13);
  Unis(1, {{1, 95}});
  grados::ConstruyeListadoGrado(1, {"Grado en Medicina", "Perfil"});

  EXPECT_EQ(ImpBuffer[0].str(), "T522: Medicina");
  EXPECT_EQ(ImpBuffer[1].str(), "-" + std::string(17, ' ') + "T593");
  EXPECT_EQ(ImpBuffer[2].str(), "Not.");
  EXPECT_EQ(ImpBuffer[3].str(), "- " + Pad("Madrid", 53));
  // The university line carries its mark with a decimal comma, while the rating line uses a point.
  EXPECT_EQ(ImpBuffer[4].str(), "<Universidad A 9,5");
  EXPECT_EQ(ImpBuffer[5].str(), "");
  EXPECT_EQ(ImpBuffer[6].str(), "-     T277");
  // Lines 6..33: a high mark adds its rating line, branch 5 advises four subjects.
  EXPECT_EQ(ImpBuffer[9].str(), "T721 9.5");
  const int req = 33;
  EXPECT_EQ(ImpBuffer[req].str(), "T715");
  EXPECT_EQ(ImpBuffer[req + 1].str(), std::string(13, ' ') + "T278");
  EXPECT_EQ(ImpBuffer[req + 2].str(), "Grado en Medicina");
  EXPECT_EQ(ImpBuffer[req + 3].str(), "Perfil");
  // ListaCount is the index of the last line filled, here req + 3 = 36.
  EXPECT_EQ(ListaCount, req + 3);
  EXPECT_EQ(ImpNegritas[0], 4);
  EXPECT_EQ(ImpNegritas[1], 2);
  EXPECT_EQ(ImpNegritas[2], 0);
  EXPECT_EQ(ImpNegritas[3], 6);
  EXPECT_EQ(ImpNegritas[4], 0);
}

TEST_F(Requisitos, ListingNeverWritesPastThePrintBuffer) {
  Grado(1, "Medicina", 5, 1);
  // With 2000 page lines the listing stops at kMaxImp, and that last slot still holds a page line.
  grados::ConstruyeListadoGrado(1, std::vector<std::string>(2000, "linea"));
  EXPECT_EQ(ListaCount, kMaxImp);
  EXPECT_EQ(ImpBuffer[kMaxImp].str(), "linea");
}

}  // namespace
