#pragma once
// What the pathways window shows after the weighted interests questionnaire:
// the advice of the first part, the full result list with its rankings and
// recommended modalities, the studies of a category, and the report that is
// printed and saved.
#include <array>
#include <string>
#include <vector>

#include "core/data/tablas.h"
#include "questionnaires/itinerarios_puntos.h"

namespace itinerario {

using Str80 = platform::FixedString<80>;
// The advice texts: entry k is line 29 + k of "itinerar".
extern std::array<Str80, enlace::kMaxLista + 1> TextosItinerario;

inline constexpr int kAnchoResultado = 60;

// The 13 lines of the first part's screen for the band of its mark;
// `algunaBaja` says whether a category 14..19 was below 6.0.
std::vector<std::string> LineasPrimeraParte(Banda banda, bool algunaBaja);

// The result list of the whole questionnaire.
struct Resultados {
  std::vector<std::string> lineas;    // cut to 60 characters
  std::array<int, 5> cabeceras{};     // [1..4] the line numbers of the headings
  std::vector<int> OrdenCategorias;   // [k - 1]: the category ranked k-th by nota1
  int CategoriaModalidad1 = 0;
  int CategoriaModalidad2 = 0;
};
// `notas`[c - 1] holds the marks of category c = 1..20; `nota` is the global
// mark. Reads AreaNames, ModalidadesNames and TextosItinerario.
Resultados LineasResultados(double nota, const std::vector<NotasCategoria>& notas);

// The ranked category shown on result line `linea` (1-based), 0 on other lines.
int CategoriaDeLinea(const Resultados& r, int linea);

// The studies of category c: its FP Grado Superior titles (not for 11 and
// 12) and its degrees (not for 13).
std::vector<std::string> EstudiosCategoria(int c);

// The pupil's name line of the report: the name, "  -  ", the course and
// "º de ESO", cut to 45.
std::string NombreAlumno(const std::string& nombre, int curso);

// Fills ImpBuffer with the report: line 0 the name line, line 1 empty, then
// the result lines; the headings' lines go to ImpNegritas. Returns the
// count (result lines + 1).
int LlenaImpCuestionario(const Resultados& r);

// ImpBuffer lines 0..n as the saved report holds them: one text line each,
// ending in CR LF, Windows-1252 bytes as stored.
std::string TextoInforme(int n);

// Fills ImpBuffer with a category's studies for printing: the title, the
// heading line, the rest of the listing. Returns the count.
int LlenaImpEstudios(const std::vector<std::string>& lineas);

}  // namespace itinerario
