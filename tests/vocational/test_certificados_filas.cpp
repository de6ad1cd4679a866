// The certificates window's lists, detail and printout over a small pair of
// certificate files, and the pace of its help girl and sliding headings.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "core/data/certificados.h"
#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/codec.h"
#include "platform/dialogs.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"
#include "vocational/certificados_filas.h"

using namespace enlace;
using certificados::Fila;
using testsupport::Lines;

namespace {

// Each test starts from its base's clean state, writes both fixture files into its own folder and
// reads the areas from them; the UI texts set here give the printout its title and labels.
class CertificadosFilas : public testsupport::CleanStateTest {
 protected:
  // Area 1 lists families 1 and 2, a letter (X) with no header and family 1
  // again; family 2 has no certificates; family 3 has three.
  void SetUp() override {
    CleanStateTest::SetUp();
    // The first nine lines of each file are headers; after them, line n of the data file holds the
    // letters, hours and text for line n of the names file, where a digit and dash open a family
    // and a digit and space give a certificate.
    Escribe(Lines({"3 Z     Seguridad y medio ambiente", "2X1 1   Dos", "", "", "", "", "", "", "",
                   "1-Actividades físicas", "1 Socorrismo en instalaciones", "2-Administración   ",
                   "3-Seguridad", "3 Vigilancia", "3 Extinción de incendios", "3 Gestión de emergencias",
                   "1 Guía de montaña"}),
           Lines({"ASin requisitos", "BGraduado en ESO", "CNivel 2 o prueba de competencias clave", "DNivel 1 de la misma área", "E", "F", "G",
                  "H", "BGraduado (repetida)", "", "A  120 Vigila y rescata", "", "", "B D 90 Vigila recintos",
                  "CZ 500 Extingue", "   060 Coordina", "A  300 Guía"}));
    UI[580] = "Certificados de profesionalidad";
    UI[581] = "Requisitos de acceso:";
    UI[582] = "Horas";
    UI[583] = "Familia";
  }
  // PreparaCertificados reads both files back from the folder, so the areas are current only after
  // both writes.
  void Escribe(const std::string& names, const std::string& datos) {
    dir_.Write("certifica", names);
    dir_.Write("certificah", datos);
    areas_ = PreparaCertificados(dir_.path());
  }
  // Joins each row's text and line number so that one comparison checks both, e.g. "-Seguridad@4".
  static std::vector<std::string> Textos(const std::vector<Fila>& filas) {
    std::vector<std::string> v;
    for (const Fila& f : filas) v.push_back(f.texto + "@" + std::to_string(f.linea));
    return v;
  }
  // ListaCount is the index of the last printed line, so the loop includes it.
  static std::vector<std::string> Buffer() {
    std::vector<std::string> v;
    for (int i = 0; i <= ListaCount; ++i) v.push_back(ImpBuffer[static_cast<std::size_t>(i)].str());
    return v;
  }

  platform::ScopedScriptedDialogs dialogs_;
  testsupport::FixtureFolder dir_;
  AreasCertificados areas_;
};

// The lists return Windows-1252 text, so accented expectations are converted first.
std::string W(const char* utf8) { return platform::cp1252::FromUtf8(utf8); }

TEST_F(CertificadosFilas, AnAreaListsTheFamiliesItsLettersNameInFileOrderOnce) {
  struct Caso {
    const char* nombre;
    std::string letras;
    std::vector<std::string> esperado;
  };
  // Letters "2X1 1" give families 1 and 2 in header order, with 1 listed once and X skipped; the
  // digit is dropped and trailing spaces are trimmed.
  const Caso casos[] = {
      {"file order; a letter twice, one with no header", areas_[2].letras,
       {W("-Actividades físicas@1"), W("-Administración@3")}},
      {"a blank between letters", areas_[1].letras, {"-Seguridad@4"}},
      {"no letters", areas_[3].letras, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(Textos(certificados::Familias(c.letras)), c.esperado);
  }
}

TEST_F(CertificadosFilas, AFamilyListsItsCertificatesWhereverTheyStand) {
  EXPECT_EQ(Textos(certificados::CertificadosFamilia(1)),
            (std::vector<std::string>{" Socorrismo en instalaciones@2", W(" Guía de montaña@8")}));
  EXPECT_TRUE(certificados::CertificadosFamilia(3).empty());
  EXPECT_EQ(certificados::CertificadosFamilia(4).size(), 3u);
  EXPECT_TRUE(certificados::CertificadosFamilia(0).empty());
  EXPECT_TRUE(certificados::CertificadosFamilia(99).empty());
}

TEST_F(CertificadosFilas, DetailShowsTheRequirementsOfColumnsOneAndThreeTheHoursAndTheText) {
  // "B D 90 Vigila recintos" gives letters at characters one and three, hours at four to six and
  // the text after them; B brings both of its legend entries, then D.
  const certificados::Detalle d = certificados::DetalleCertificado(5);
  EXPECT_EQ(d.titulo.substr(0, 12), " Vigilancia ");
  EXPECT_EQ(d.requisitos, (std::vector<std::string>{"Graduado en ESO", "Graduado (repetida)", W("Nivel 1 de la misma área")}));
  EXPECT_EQ(d.horas, " 90");
  EXPECT_EQ(d.descripcion, "Vigila recintos");
  // A letter no legend entry has gives nothing.
  EXPECT_EQ(certificados::DetalleCertificado(6).requisitos,
            std::vector<std::string>{"Nivel 2 o prueba de competen"});  // cut to 28
  EXPECT_TRUE(certificados::DetalleCertificado(7).requisitos.empty());
}

TEST_F(CertificadosFilas, AFamilyOfThreePrintsThreeBlocksAfterTheTitleLines) {
  // Unlike the detail, the printout gives each letter only its last legend entry and cuts text to
  // 25 characters.
  certificados::ListadoFamilia(4, certificados::CertificadosFamilia(4));
  const std::vector<std::string> esperado = {
      "Certificados de profesionalidad",
      "Familia:",
      "-Seguridad",
      "",
      " Vigilancia",
      "Vigila recintos",
      "Requisitos de acceso:",
      "       Graduado (repetida)",  // the last legend entry of a letter
      W("       Nivel 1 de la misma área"),
      "Horas:  90",
      "",
      W(" Extinción de incendios"),
      "Extingue",
      "Requisitos de acceso:",
      "       Nivel 2 o prueba de compe",  // cut to 25
      "Horas: 500",
      "",
      W(" Gestión de emergencias"),
      "Coordina",
      "Requisitos de acceso:",
      "Horas: 060",
      "",
  };
  EXPECT_EQ(Buffer(), esperado);
  // ImpNegritas[0] counts the bold lines, and the entries after it are their buffer indices: the
  // family name at 2 and the titles at 4, 11 and 17.
  EXPECT_EQ(std::vector<int>(ImpNegritas.begin(), ImpNegritas.begin() + 5), (std::vector<int>{4, 2, 4, 11, 17}));
}

TEST_F(CertificadosFilas, ALargeFamilyPrintsEveryCertificateUpToTheRoomOfTheBuffer) {
  struct Caso {
    int certificados;
    bool cabe;
  };
  // Twenty blocks end at 3 + 8 × 20 = 163; 240 would need 1923 lines, so the printout stops at
  // kMaxImp and records one data error.
  for (const Caso c : {Caso{20, true}, Caso{240, false}}) {
    SCOPED_TRACE(c.certificados);
    ClearErroresDatos();
    std::string names = Lines({"1", "", "", "", "", "", "", "", "", "1-Familia"});
    std::string datos = Lines({"ASin requisitos", "", "", "", "", "", "", "", "", ""});
    for (int i = 1; i <= c.certificados; ++i) {
      names += "1 Certificado " + std::to_string(i) + "\n";
      datos += "AAA100 Texto\n";
    }
    Escribe(names, datos);
    const std::vector<Fila> filas = certificados::CertificadosFamilia(1);
    ASSERT_EQ(static_cast<int>(filas.size()), c.certificados);
    certificados::ListadoFamilia(1, filas);
    // Each certificate takes eight lines (three requirement lines).
    EXPECT_EQ(ListaCount, c.cabe ? 3 + 8 * c.certificados : kMaxImp);
    EXPECT_EQ(ErroresDatos().size(), c.cabe ? 0u : 1u);
    ASSERT_LE(ImpNegritas[0], kMaxNegritas);
    // Each bold index must point at a printed line, even when the buffer filled.
    for (int b = 1; b <= ImpNegritas[0]; ++b) EXPECT_LE(ImpNegritas[static_cast<std::size_t>(b)], ListaCount);
    if (c.cabe) {
      EXPECT_EQ(ImpNegritas[0], c.certificados + 1);
      // Entry 21 is the twentieth title, because entry 1 is the family name.
      EXPECT_EQ(ImpBuffer[static_cast<std::size_t>(ImpNegritas[21])].str(), " Certificado 20");
    }
  }
}

TEST_F(CertificadosFilas, HelpGirlShowsSevenLinesOnEightFramesAndEndsAtTheFifteenthTick) {
  int paso = 0;
  for (int n = 1; n <= 15; ++n) {
    SCOPED_TRACE(n);
    const ayuda::Paso p = ayuda::Avanza(paso, certificados::kRitmoAyuda);
    EXPECT_EQ(p.linea, n <= 7 ? n : 0);
    EXPECT_EQ(p.fotograma, n <= 8 ? n - 1 : -1);
    EXPECT_EQ(p.fin, n == 15);
  }
  EXPECT_EQ(paso, 0);
}

TEST_F(CertificadosFilas, HeadingsSlideFourPixelsATickToOnePlaceAndTheSlideStopsWhenAllAreIn) {
  struct Caso {
    const char* nombre;
    certificados::Titulares antes;
    std::array<int, 3> despues;
    bool parar;
  };
  const Caso casos[] = {
      {"only the headings on screen move", {{true, false, false}, {378, 378, 546}}, {374, 378, 546}, false},
      {"a step never passes the end", {{true, true, false}, {32, 33, 546}}, {30, 30, 546}, false},
      {"a heading still out keeps the slide going", {{true, true, false}, {30, 30, 546}}, {30, 30, 546}, false},
      {"the last one in stops it", {{false, true, true}, {30, 30, 34}}, {30, 30, 30}, true},
      {"all in: nothing moves", {{true, false, false}, {30, 30, 30}}, {30, 30, 30}, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Only the headings flagged visible move, by 4 and clamped at the end (32 becomes 30); parar
    // is true only when all three are at the end, hidden ones included.
    const certificados::PasoTitulares p = certificados::MueveTitulares(c.antes);
    EXPECT_EQ(p.left, c.despues);
    EXPECT_EQ(p.parar, c.parar);
  }
  // A heading starts inside its bar, a whole number of steps from its end.
  for (const auto& [ancho, inicio] : {std::pair{380, 378}, {548, 546}, {382, 378}, {31, 30}}) {
    SCOPED_TRACE(ancho);
    EXPECT_EQ(certificados::InicioTitular(ancho), inicio);
  }
}

TEST_F(CertificadosFilas, TheEmploymentPageIsOpenedOverHttpsUnlessTheSettingSaysItsScheme) {
  EXPECT_EQ(certificados::DireccionEmpleo("www.sepe.es/certificados"), "https://www.sepe.es/certificados");
  EXPECT_EQ(certificados::DireccionEmpleo(" http://empleo.example/c "), "http://empleo.example/c");
  EXPECT_EQ(certificados::DireccionEmpleo("https://empleo.example"), "https://empleo.example");
}

}  // namespace
