/*
 * Scores ticked items against area profiles and ranks the areas. ItemsPuntuados turns a list's
 * ticks into the items counted, adding implied ones for qualities. PuntuaAreas scores every
 * profile with those items, and Media averages the two score vectors. The ranking functions format
 * one row per area and sort the rows by score. They also return FilaArea, the area on each row,
 * for the window.
 */
#include "questionnaires/formconsejo_puntos.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace consejo {

namespace {

// A row's name part is padded or cut to this width, so the score text starts at column 54 or 55.
constexpr int kAnchoNombre = 54;

bool Marcada(const std::vector<bool>& marcadas, int j) {
  // Indices outside the vector count as not ticked.
  return j >= 0 && j < static_cast<int>(marcadas.size()) && marcadas[j];
}

// Qualities that weigh double and triple: they add to the score and to the
// divisor alike, so a fully ticked profile still scores about 10.
int Bonus(int item) {
  switch (item) {
    case 2: case 5: case 8: case 9: case 10: case 11: case 12: case 36: case 80: return 2;
    case 3: case 6: case 7: return 3;
    default: return 0;
  }
}

}  // namespace

// The area count is clamped to 0..kMaxPerfiles, so the score vectors never outgrow the profile
// table.
int AreasCuestionario() { return std::clamp(enlace::AreaCount, 0, enlace::kMaxPerfiles); }

std::vector<int> ItemsPuntuados(Lista lista, const std::vector<bool>& marcadas) {
  std::vector<int> items;
  // Index 0 is never read; items are numbered from 1.
  for (int j = 1; j < static_cast<int>(marcadas.size()); ++j) {
    if (!marcadas[j]) continue;
    items.push_back(j);
    if (lista != Lista::Cualidades) continue;
    // The two ladders, in the order the implied items are counted.
    if (j == 6 && !Marcada(marcadas, 5)) items.push_back(5);
    if (j == 6 && !Marcada(marcadas, 4)) items.push_back(4);
    if (j == 5 && !Marcada(marcadas, 4)) items.push_back(4);
    if (j == 3 && !Marcada(marcadas, 2)) items.push_back(2);
    if (j == 3 && !Marcada(marcadas, 1)) items.push_back(1);
    if (j == 2 && !Marcada(marcadas, 1)) items.push_back(1);
  }
  return items;
}

double PuntuaArea(Lista lista, const enlace::PerfilArea& perfil, const std::vector<int>& items) {
  // perfil[0] holds the profile's item count, capped at kMaxItemsPerfil. An empty profile scores
  // 0.
  const int n = std::min<int>(perfil[0], enlace::kMaxItemsPerfil);
  if (n == 0) return 0.0;
  // A profile item listed twice counts twice. Example: profile {3, 7, 20, 40} with item 3 counted
  // gives s = 4.01 and bonus 3, so 4.01 * 10 / 7 = 5.73. Counting 3 and 7 gives 10.01 * 10 / 10 =
  // 10.01.
  double s = 0.01;
  int bonus = 0;
  for (int item : items) {
    for (int i = 1; i <= n; ++i) {
      if (perfil[i] != item) continue;
      s += 1;
      if (lista == Lista::Cualidades) {
        s += Bonus(item);
        bonus += Bonus(item);
      }
    }
  }
  return s * 10 / (n + bonus);
}

std::vector<double> PuntuaAreas(Lista lista, const std::vector<bool>& marcadas,
                                 const std::array<enlace::PerfilArea, enlace::kMaxPerfiles + 1>& perfiles, int n) {
  const std::vector<int> items = ItemsPuntuados(lista, marcadas);
  std::vector<double> puntos;
  // Score k-1 belongs to area k. At most kMaxPerfiles areas are scored.
  for (int k = 1; k <= std::min(n, enlace::kMaxPerfiles); ++k) puntos.push_back(PuntuaArea(lista, perfiles[k], items));
  return puntos;
}

std::vector<double> Media(const std::vector<double>& cualidades, const std::vector<double>& intereses) {
  // The result is as long as the longer input, and a missing score counts as 0.
  std::vector<double> media(std::max(cualidades.size(), intereses.size()), 0.0);
  for (std::size_t k = 0; k < media.size(); ++k) {
    const double c = k < cualidades.size() ? cualidades[k] : 0.0;
    const double i = k < intereses.size() ? intereses[k] : 0.0;
    media[k] = (c + i) / 2.0;
  }
  return media;
}

std::string TextoPuntos(double puntos) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%4.1f", puntos);
  // Example: 5.73 gives " 5.7" and 10.01 gives "10.0". The text is kept to 4 characters.
  return std::string(texto).substr(0, 4);
}

int DecimasPuntos(double puntos) {
  // The digits of the same rounding the text uses, whatever the separator.
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.1f", puntos);
  int decimas = 0;
  // Every digit is read, so "5.7" gives 57 and "-1.5" gives -15.
  for (const char* c = texto; *c; ++c)
    if (*c >= '0' && *c <= '9') decimas = decimas * 10 + (*c - '0');
  return texto[0] == '-' ? -decimas : decimas;
}

std::string NombreArea(int area) {
  std::string nombre = area >= 1 && area <= enlace::kMaxLista ? enlace::AreaNames[area].str() : std::string();
  nombre.resize(kAnchoNombre, ' ');
  return nombre;
}

// The name, a blank and 4 score characters make 59 characters, with the score at 55. The mean row
// in FilaMedia leaves out the blank, so its score starts at 54.
std::string FilaResultado(int area, double puntos) { return NombreArea(area) + " " + TextoPuntos(puntos); }

std::string FilaMedia(int area, double puntos) { return NombreArea(area) + TextoPuntos(puntos); }

Ranking SortResultados(const std::vector<std::string>& filas, const std::vector<double>& puntos) {
  const std::size_t n = std::min(filas.size(), puntos.size());
  std::vector<int> orden(n);
  std::iota(orden.begin(), orden.end(), 0);
  // Sorted by score from highest to lowest. The stable sort keeps area order among equal scores.
  // Example: {2.0, 5.0, 2.0} gives the order 2, 1, 3 in FilaArea.
  std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return puntos[a] > puntos[b]; });
  Ranking r;
  for (int k : orden) {
    r.filas.push_back(filas[k]);
    r.FilaArea.push_back(k + 1);
  }
  return r;
}

Ranking RankingCuestionario(const std::vector<double>& puntos) {
  std::vector<std::string> filas;
  for (std::size_t k = 0; k < puntos.size(); ++k) filas.push_back(FilaResultado(static_cast<int>(k) + 1, puntos[k]));
  return SortResultados(filas, puntos);
}

Ranking RankingMedia(const std::vector<double>& puntos) {
  std::vector<std::string> filas;
  for (std::size_t k = 0; k < puntos.size(); ++k) filas.push_back(FilaMedia(static_cast<int>(k) + 1, puntos[k]));
  return SortResultados(filas, puntos);
}

int AreaIcon(int area) {
  static constexpr int kIconos[14] = {0, 1, 9, 16, 13, 25, 29, 17, 23, 24, 14, 27, 26, 28};
  // Areas outside 1..13 get icon 0.
  return area >= 1 && area <= 13 ? kIconos[area] : 0;
}

}  // namespace consejo
