/*
 * Turns the accepted long phrases into the final list in stages: their activity codes, the short
 * phrases those codes reach through the professions, the pages the candidates fill, the picks a
 * click leaves and the phrases of the stored picks. Nothing is kept here: each stage reads its
 * input and the enlace tables, and the window stores each result.
 */
#include "questionnaires/profe_frases.h"

#include <algorithm>

#include "core/data/profesiones.h"
#include "core/data/textos.h"

namespace profesion {

namespace {

using enlace::UI;

bool EsBlanco(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Phrases past the icon table all get one icon: the questionnaire's own.
constexpr int kIconoOtrasFrases = 2;

}  // namespace

int IconoFrase(int i) {
  static constexpr int kIconos[15] = {2, 20, 9, 17, 16, 14, 1, 18, 15, 3, 0, 5, 11, 13, 12};
  return i >= 0 && i < 15 ? kIconos[i] : kIconoOtrasFrases;
}

std::string TextoCierre(int aceptadas) {
  if (aceptadas >= 4) return UI[634].str() + " " + UI[635].str() + " " + UI[636].str();
  return UI[637].str() + " " + UI[636].str();
}

std::vector<std::string> CodigosFrases(const std::vector<int>& aceptadas) {
  std::vector<std::string> codigos;
  for (int f : aceptadas) {
    if (f < 1 || f > std::min(enlace::FrasesLargasCount, enlace::kMaxFrasesLargas)) continue;
    // The padding lets every 4-character code at offsets 0, 5, 10 and 15 be read even from a short
    // field; blank and already-seen codes are dropped.
    const std::string campo = enlace::FraseLargaCodigos[f].str() + std::string(19, ' ');
    for (int k = 0; k < 4; ++k) {
      const std::string c = campo.substr(static_cast<std::size_t>(5 * k), 4);
      if (EsBlanco(c) || std::find(codigos.begin(), codigos.end(), c) != codigos.end()) continue;
      codigos.push_back(c);
    }
  }
  return codigos;
}

std::vector<Candidata> Candidatas(const std::vector<std::string>& codigos) {
  std::vector<Candidata> c;
  const int n = std::clamp(enlace::ProfesionesCount, 0, enlace::kMaxProfesiones);
  auto anade = [&c](int frase, int p) {
    if (frase == 0) return;
    for (const Candidata& x : c)
      if (x.frase == frase) return;
    c.push_back({frase, p});
  };
  // Passes 1 and 2 match the first code and add phrase 1, then phrase 2; passes 3 and 4 do the
  // same through the second code, so a phrase keeps the profession of its earliest pass.
  for (int pasada = 1; pasada <= 4; ++pasada) {
    for (int p = 1; p <= n; ++p) {
      const std::string codigo = (pasada <= 2 ? enlace::ProfesionesCodigo1 : enlace::ProfesionesCodigo2)[p].str();
      for (const std::string& k : codigos) {
        if (codigo != k) continue;
        anade(pasada % 2 == 1 ? enlace::ProfesionFrase1[p] : enlace::ProfesionFrase2[p], p);
      }
    }
  }
  return c;
}

Paginas BuildPaginasFrases(const std::vector<int>& candidatas) {
  Paginas r;
  const int c = static_cast<int>(candidatas.size());
  // One page per four candidates, rounded up: 10 candidates give 3 pages of 4 slots; candidates 1
  // to 3 fill slot 1 of pages 1 to 3, and the 10th lands in slot 4 of page 1.
  const int paginas = c / 4 + (c % 4 > 0 ? 1 : 0);
  r.huecos = 4;
  r.count = paginas;
  // Past four pages the slots grow instead: 30 candidates give 4 pages of 8 slots; 50 are capped
  // at 11 slots, so only 44 are placed.
  if (paginas > kPaginasMax) {
    r.count = kPaginasMax;
    r.huecos = std::min(paginas, kHuecosMax);
  }
  std::size_t siguiente = 0;
  for (int s = 1; s <= r.huecos; ++s)
    for (int p = 1; p <= r.count && siguiente < candidatas.size(); ++p) r.frase[p][s] = candidatas[siguiente++];
  r.colocadas = static_cast<int>(siguiente);
  return r;
}

std::vector<int> FrasesPagina(const Paginas& paginas, int p) {
  std::vector<int> f;
  if (p < 1 || p > std::min(paginas.count, kPaginasMax)) return f;
  for (int s = 1; s <= kHuecosMax && paginas.frase[p][s] != 0; ++s) f.push_back(paginas.frase[p][s]);
  return f;
}

std::vector<int> ListaFinal(const Paginas& paginas, const Selecciones& seleccion) {
  std::vector<int> l;
  for (int p = 1; p <= std::min(paginas.count, kPaginasMax); ++p)
    for (int r : seleccion[p])
      if (r >= 1 && r <= kHuecosMax && paginas.frase[p][r] != 0) l.push_back(paginas.frase[p][r]);
  return l;
}

std::vector<bool> SeleccionTrasClick(std::vector<bool> seleccion, int clicada, bool listaFinal) {
  const int n = static_cast<int>(seleccion.size());
  if (listaFinal) {
    for (int i = 0; i < n; ++i)
      if (i != clicada) seleccion[static_cast<std::size_t>(i)] = false;
    return seleccion;
  }
  int vistas = 0;
  for (int i = 0; i < n; ++i) {
    if (!seleccion[static_cast<std::size_t>(i)]) continue;
    // On a page a third selected row keeps only the clicked one, whatever its own toggled state.
    if (++vistas == 3) {
      for (int j = 0; j < n; ++j)
        if (j != clicada) seleccion[static_cast<std::size_t>(j)] = false;
      break;
    }
  }
  return seleccion;
}

int SitioTituloPaginas(int ancho) {
  int x = ancho - 80;
  while (x >= 81) x -= 4;
  return x;
}

}  // namespace profesion
