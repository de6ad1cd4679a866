#pragma once
// The scoring of the weighted interests questionnaire: each question has a
// weight class and an answer type, each answer a score, and the answers add
// up to a global mark and to one mark per category of questions.
// Questions are numbered 1..n; vectors indexed by question hold q at [q - 1].
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/tablas.h"

namespace itinerario {

inline constexpr int kPreguntasParte = 35;       // the questions of the first part
inline constexpr int kCategoriasCount = 20;      // categories marked
inline constexpr int kCategoriasOrdenadas = 13;  // categories ranked
inline constexpr int kOpcionesMax = 5;

// The best score of a weight class; 7 for a class not in the table.
double PuntosMaximos(int peso);
// The score of an option; 0 for an option or class outside the table.
double PuntosRespuesta(int opcion, int peso, int tipo);
// How many options an answer type offers: 2, 4 or 5; 1 for other types.
int OpcionesTipo(int tipo);
// The next option, after the last back to option 1.
int AvanzaRespuesta(int opcion, int tipo);

struct Opciones {
  int n = 1;
  std::string texto[kOpcionesMax + 1];     // [1..n] the option labels
  std::string estrellas[kOpcionesMax + 1];  // [1..n] the star marks
};
// The labels and stars of an answer type.
Opciones OpcionesRespuesta(int tipo);

struct Pregunta {
  int peso = 0;  // weight class (column 1)
  int tipo = 0;  // answer type (column 2)
  int respuesta = 1;
};
// A question line: weight class and type are single digits, anything else
// reads as 0; the text is columns 3..50.
Pregunta LeePregunta(std::string_view linea);
std::string TextoPregunta(std::string_view linea);

double Puntos(const Pregunta& p);

// The FP Grado Medio questionnaire as read from "cuesgm" into CuesgmItems:
// its first 11 lines are the headings (copied to CuesgmTitulos), the items
// move down over them and `count` drops by 11. Columns 1 and 2 of each item
// are its two codes; one that is not a number raises EConvertError, its
// message followed by the file `path` and the line.
inline constexpr int kCabecerasCuesgm = 11;
struct CodigosCuesgm {
  std::vector<int> codigo1;  // [i - 1]: item i
  std::vector<int> codigo2;
};
CodigosCuesgm SeparaCuesgm(int& count, const std::string& path);

// The global mark over the first `parte` questions: 10 x their scores over
// 0.01 plus their maxima. A question not in the list counts with maximum 7
// and score 0.
double NotaGlobal(const std::vector<Pregunta>& preguntas, int parte = kPreguntasParte);

// The mark of a category in the first part: its items up to question
// `enJuego`; none when it has no such item.
std::optional<double> NotaPrimeraParte(const enlace::PerfilArea& perfil, const std::vector<Pregunta>& preguntas,
                                       int enJuego);

// The marks of a category after the whole questionnaire: over all its items
// (nota1) and over its items past the first part (nota2). Items past the
// questions in the list are not counted.
struct NotasCategoria {
  double nota1 = 0;
  double nota2 = 0;
};
NotasCategoria NotasCompletas(const enlace::PerfilArea& perfil, const std::vector<Pregunta>& preguntas,
                              int parte = kPreguntasParte);

// The gate after the first part, and the advice that goes with a passed
// mark: 5.0 or more as the mark is shown, with one decimal (4.96 shows 5.0
// and passes).
bool Aprobada(double nota);

// The advice band of the first part's mark, by the mark as shown: above 6.0,
// 5.0 to 6.0, 4.4 to 4.9, below. The extended band goes to a pupil once,
// while it is still pending.
enum class Banda { Alta, Media, Ampliada, Baja };
Banda BandaNota(double nota, bool ampliadoPendiente);

// The Bachillerato modality of a category (names 1..7 of `modalidades`),
// empty for a category without one.
std::string Modalidad(int categoria, const std::vector<std::string>& modalidades);

// The two recommended modalities. The second is shown only when the first
// category is neither 1 nor 10 and neither text contains the other; its
// category is 0 otherwise.
struct Recomendacion {
  std::string primera;
  std::string segunda;  // UI text 123, a blank and the text; or empty
  int categoria1 = 0;
  int categoria2 = 0;
};
Recomendacion ModalidadRecomendada(int b1, int b2, const std::vector<std::string>& modalidades);

}  // namespace itinerario
