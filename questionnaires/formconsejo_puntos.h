#pragma once
// The scoring of the qualities and interests questionnaires: the ticked items
// are matched against each area's profile, each area gets a score, and the
// areas are ranked into the result rows the window and the report show.
// Areas are numbered 1..n; vectors indexed by area hold area k at [k - 1].
#include <string>
#include <vector>

#include "core/data/tablas.h"

namespace consejo {

enum class Lista { Cualidades, Intereses };

// The areas the questionnaires score: AreaCount, kept within the profiles.
int AreasCuestionario();

// The item numbers a scoring counts, in order. `marcadas[j]` says whether
// item j is ticked (index 0 unused). In the qualities, items 1..3 and 4..6
// are two ladders: a higher item ticked brings in the lower items of its
// ladder that are not ticked, once per higher item.
std::vector<int> ItemsPuntuados(Lista lista, const std::vector<bool>& marcadas);

// The score of one area's profile for the counted items. Every matching pair
// of (counted item, profile item) counts; in the qualities some items weigh
// more and raise the divisor by their bonus. A profile without items scores 0.
double PuntuaArea(Lista lista, const enlace::PerfilArea& perfil, const std::vector<int>& items);

// The scores of areas 1..n, in area order.
std::vector<double> PuntuaAreas(Lista lista, const std::vector<bool>& marcadas,
                                 const std::array<enlace::PerfilArea, enlace::kMaxPerfiles + 1>& perfiles, int n);

// The mean of the two questionnaires, area by area.
std::vector<double> Media(const std::vector<double>& cualidades, const std::vector<double>& intereses);

// A score in the rows: one decimal, "." as separator, right-aligned in 4
// characters, only the first 4 kept.
std::string TextoPuntos(double puntos);
// A score in tenths as it is shown with one decimal (4.96 gives 50): what is
// compared with a limit must be what the pupil reads.
int DecimasPuntos(double puntos);

// The name of area k in the rows: 54 characters, cut or padded with blanks.
std::string NombreArea(int area);
// A result row of one questionnaire: the name and a blank (55 characters),
// then the score text (characters 56..59).
std::string FilaResultado(int area, double puntos);
// A row of the mean view: the name (54 characters), then the score text
// (characters 55..58).
std::string FilaMedia(int area, double puntos);

// Rows ranked by score, highest first; equal scores keep area order.
struct Ranking {
  std::vector<std::string> filas;
  std::vector<int> FilaArea;  // the area shown on each row
};
// Ranks the rows of areas 1..n (row k - 1 belongs to area k) by their scores;
// the scores themselves are not reordered.
Ranking SortResultados(const std::vector<std::string>& filas, const std::vector<double>& puntos);

// The rows of one questionnaire ranked, or of the mean view.
Ranking RankingCuestionario(const std::vector<double>& puntos);
Ranking RankingMedia(const std::vector<double>& puntos);

// The icon of questionnaire area or category 1..13 in the main window's icon
// list; 0 outside.
int AreaIcon(int area);

}  // namespace consejo
