#pragma once
// A copy of the sample data folder next to a stand-in executable folder, so a
// test can start the whole program on it and take files away. Files the
// start-up reads that the sample data may not hold yet are written empty.
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

namespace programa_test {

class CarpetaPrograma {
 public:
  CarpetaPrograma() {
    namespace fs = std::filesystem;
    fs::copy(RUMBORA_SAMPLE_DATA_DIR, data(), fs::copy_options::recursive);
    for (const char* nombre :
         {"cas/textos", "cas/informa_l", "cas/materias_l", "cas/materiasp", "cas/carreran", "cas/carrenue",
          "cas/carreranb", "cas/otros", "cas/itinerar", "cas/fp", "cas/reqfp", "cas/asignafp", "cas/asignaot",
          "cas/activida", "cas/familias", "cas/profesio", "comunida", "lugar", "comuint", "lu1", "lu2", "lu3", "lu4",
          "cuestiocua", "cuestioint", "cuestioESO", "datcarnphp", "datgradosphp", "datfpsphp", "datluggsphp",
          "dobles"}) {
      const fs::path p = data() + nombre;
      if (!fs::exists(p)) std::ofstream(p.string(), std::ios::binary);
    }
  }
  // The stand-in executable's folder, ending in "/".
  std::string exe() const { return dir_.path().toStdString() + "/"; }
  std::string data() const { return exe() + "rumbora22_23/"; }
  std::string settings() const { return exe() + "rumbora.ini"; }
  void Quitar(const std::string& nombre) const { std::filesystem::remove(data() + nombre); }

 private:
  QTemporaryDir dir_;
};

}  // namespace programa_test
