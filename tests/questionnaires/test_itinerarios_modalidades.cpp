// The advised modalities of the pathways results on the sample data, in the
// four languages: every first and second advice line shows whole within the
// 60 characters of a result line (on screen, in print and in the file).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/arranque.h"
#include "core/data/lectores.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/text.h"
#include "questionnaires/itinerarios_puntos.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"

namespace {

class ModalidadesMuestra : public testsupport::CleanStateTest, public testing::WithParamInterface<int> {};

TEST_P(ModalidadesMuestra, EveryAdvisedModalityLineShowsWhole) {
  testsupport::FixtureFolder config;
  enlace::OpcionesArranque o;
  o.exeDir = std::string(RUMBORA_SOURCE_DIR) + "/data/";
  o.settingsPath = config.PathOf("rumbora.ini");
  o.argumentos = {"N", std::to_string(GetParam())};
  enlace::IniciarEnlace(o);
  ASSERT_FALSE(enlace::FaltanFicheros);
  ASSERT_EQ(enlace::LangSuffix, enlace::CarpetaIdioma(GetParam()));
  int lineas = 0;
  enlace::LoadLines60(enlace::DataDir + enlace::LangSuffix + "itinerar", enlace::AreaNames, lineas, 54);
  ASSERT_GE(lineas, 27);
  // Read as the pathways window keeps them: 35 characters with their blanks.
  std::vector<std::string> modalidades;
  for (int k = 1; k <= 7; ++k) {
    enlace::ModalidadesNames[k] = enlace::AreaNames[20 + k].str();
    modalidades.push_back(enlace::ModalidadesNames[k].str());
  }
  for (int b1 = 1; b1 <= itinerario::kCategoriasOrdenadas; ++b1)
    for (int b2 = 1; b2 <= itinerario::kCategoriasOrdenadas; ++b2) {
      const itinerario::Recomendacion r = itinerario::ModalidadRecomendada(b1, b2, modalidades);
      for (const std::string& texto : {r.primera, r.segunda}) {
        const std::string linea = platform::TrimRight(std::string(6, ' ') + texto);
        EXPECT_LE(linea.size(), 60u) << "categories " << b1 << ", " << b2 << ": " << linea;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(CuatroIdiomas, ModalidadesMuestra, testing::Values(0, 1, 2, 3));

}  // namespace
