#pragma once
// A small catalogue of degrees for the tests of the degree lists and pages,
// written straight into the data store's tables. Every test starts from a
// clean store.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "support/clean_state.h"

namespace grados_test {

class CatalogoTest : public testsupport::CleanStateTest {
 protected:

  // Degree d: name, branch, group, areas, professions, code, subjects.
  static void Grado(int d, const std::string& nombre, int rama, int grupo, std::array<int, 2> areas = {0, 0},
                    std::array<int, 4> profesiones = {0, 0, 0, 0}, int codigo = 0,
                    std::array<int, 4> materias = {0, 0, 0, 0}) {
    using namespace enlace;
    GradosNames[d] = enlace::Str60((nombre + std::string(60, ' ')).substr(0, 60));
    GradosCount = std::max(GradosCount, d);
    auto& g = GradosData[d];
    g[1] = rama;
    g[2] = grupo;
    g[3] = areas[0];
    g[4] = areas[1];
    for (int i = 0; i < 4; ++i) g[5 + i] = profesiones[i];
    g[10] = codigo;
    for (int i = 0; i < 4; ++i) g[11 + i] = materias[i];
    RamaGrado[d] = rama;
  }
  static void Grupo(int g, const std::string& nombre) {
    enlace::GruposNames[g] = nombre;
    enlace::GruposCount = std::max(enlace::GruposCount, g);
  }
  // The universities of degree d with their marks.
  static void Unis(int d, std::initializer_list<std::pair<int, int>> unisYNotas) {
    int k = 0;
    for (auto [u, nota] : unisYNotas) {
      ++k;
      enlace::GradoUnis[d][k] = u;
      enlace::GradoCortes[d][k] = static_cast<std::uint8_t>(nota);
    }
    enlace::GradoUnis[d][0] = k;
    enlace::GradoCortes[d][0] = static_cast<std::uint8_t>(k);
  }
  static void Uni(int u, const std::string& nombre, int region) {
    enlace::UnisNames[u] = nombre;
    enlace::UnisRegion[u] = region;
    enlace::UnisCount = std::max(enlace::UnisCount, u);
  }
  // Region r's entry: two columns of province index, then the name, padded to 55.
  static void Region(int r, const std::string& nombre) {
    enlace::ComunidadesNames[r] = enlace::Str60(("01" + nombre + std::string(55, ' ')).substr(0, 55));
  }
  static std::string Pad(const std::string& s, std::size_t n) { return (s + std::string(n, ' ')).substr(0, n); }
};

}  // namespace grados_test
