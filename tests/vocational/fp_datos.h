#pragma once
// A small FP catalogue for the vocational windows' tests, written straight
// into the data store's tables: regions with their provinces, centres with
// their localities and the titles they teach. Every test starts clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "vocational/fp_centros.h"

namespace fp {
inline void PrintTo(const FilaCentro& f, std::ostream* os) {
  *os << "{\"" << f.col0 << "\", \"" << f.col1 << "\", " << f.titulo << "}";
}
inline void PrintTo(const Localidad& l, std::ostream* os) { *os << "{\"" << l.clave << "\", " << l.primerCentro << "}"; }
}  // namespace fp

namespace fp_test {

// Text padded with blanks (or cut) to n characters.
inline std::string Pad(const std::string& s, std::size_t n) { return (s + std::string(n, ' ')).substr(0, n); }

class FPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    enlace::ResetAll();
    fp::ResetFP();
    enlace::ClearErroresDatos();
    enlace::InitProvinceCodes();
    previo_ = enlace::SetAvisoHandler([this](const std::string& m) { avisos.push_back(m); });
  }
  void TearDown() override {
    enlace::SetAvisoHandler(previo_);
    enlace::ResetAll();
    fp::ResetFP();
    enlace::ClearErroresDatos();
  }

  // Region line r of ComunidadesNames: its first province entry and name.
  static void Region(int r, int provinciaPrimera, const std::string& nombre) {
    enlace::ComunidadesNames[r] = Pad((provinciaPrimera < 10 ? "0" : "") + std::to_string(provinciaPrimera) + nombre, 60);
    enlace::ComunidadesCount = std::max(enlace::ComunidadesCount, r);
  }
  // The next province line (from line 20 on) of region r.
  static void Provincia(int r, const std::string& nombre) {
    const int linea = std::max(enlace::ComunidadesCount, enlace::kRegiones) + 1;
    enlace::ComunidadesNames[linea] = Pad((r < 10 ? "0" : "") + std::to_string(r) + nombre, 60);
    enlace::ComunidadesCount = linea;
  }

  // The centre line: province character, locality (17), name (26), area
  // character, second column (9).
  static std::string LineaCentro(char provincia, const std::string& localidad, const std::string& nombre,
                                 char area = ' ', const std::string& telefono = "900000000") {
    return Pad(std::string(1, provincia) + Pad(localidad, 17) + Pad(nombre, 26) + area + Pad(telefono, 9), 60);
  }

  static enlace::Lista60& Tabla(char grupo) { return const_cast<enlace::Lista60&>(*fp::Centros(grupo)); }
  static int& Cuenta(char grupo) {
    switch (grupo) {
      case '1': return enlace::CentrosFPCount1;
      case '2': return enlace::CentrosFPCount2;
      case '3': return enlace::CentrosFPCount3;
      default: return enlace::CentrosFPCount4;
    }
  }

  // Adds a centre to group g and returns its number.
  static int Centro(char grupo, char provincia, const std::string& localidad, const std::string& nombre,
                    std::initializer_list<int> gs = {}, std::initializer_list<int> gm = {},
                    std::initializer_list<int> bas = {}, char area = ' ') {
    const int i = ++Cuenta(grupo);
    Tabla(grupo)[i] = LineaCentro(provincia, localidad, nombre, area);
    Oferta(fp::Nivel::Superior, grupo, i, gs);
    Oferta(fp::Nivel::Medio, grupo, i, gm);
    Oferta(fp::Nivel::Basica, grupo, i, bas);
    return i;
  }
  static void Oferta(fp::Nivel nivel, char grupo, int i, std::initializer_list<int> titulos) {
    auto& o = const_cast<enlace::TablaOferta&>(*fp::Ofertas(nivel, grupo))[i];
    o.fill(0);
    int k = 0;
    for (int t : titulos) o[++k] = t;
    o[0] = k;
  }

  // Titles 1..n of a level named "<prefix> k".
  static void Titulos(fp::Nivel nivel, int n, const std::string& prefijo) {
    auto& lista = const_cast<enlace::Lista60&>(fp::Titulos(nivel));
    for (int k = 1; k <= n; ++k) lista[k] = Pad(prefijo + " " + std::to_string(k), 60);
    switch (nivel) {
      case fp::Nivel::Superior: enlace::TitulosFPGSCount = n; break;
      case fp::Nivel::Medio: enlace::TitulosFPGMCount = n; break;
      case fp::Nivel::Basica: enlace::TitulosFPBasCount = n; break;
    }
  }

  std::vector<std::string> avisos;

 private:
  enlace::AvisoFn previo_;
};

}  // namespace fp_test
