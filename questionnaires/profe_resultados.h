#pragma once
// The professions questionnaire's results: the studies that lead to each
// profession, the activity scores of the final list and their ranking, the
// professions of the chosen phrase, the studies and the professions shown
// for a profession or an activity, and the report's lines.
#include <array>
#include <string>
#include <vector>

#include "core/data/tablas.h"
#include "questionnaires/formconsejo_informe.h"

namespace profesion {

// The studies of each profession [1..250]: degrees, FP Grado Superior and
// Grado Medio titles, other studies. A study that names the profession in two
// of its fields is there twice.
struct Estudios {
  std::vector<int> grado, gs, gm, otros;
};
extern std::array<Estudios, enlace::kMaxProfesiones + 1> EstudiosProfesion;
// Fills EstudiosProfesion from the catalogue tables.
void BuildEstudiosProfesion();

// A row of the final list: its short phrase and whether it is picked.
struct FilaFinal {
  int frase = 0;
  bool elegida = false;
};
// The score of each activity 1..ActividadesCount ([a - 1]).
std::vector<double> PuntosActividades(const std::vector<FilaFinal>& filas);
// The activities scoring above 0, best first; equal scores keep the order of
// the activities.
std::vector<int> OrdenarActividades(const std::vector<double>& puntos);

// The rows of ListResulAct: the heading and the two best activities.
std::vector<std::string> FilasActividades(const std::vector<int>& ranking);

// The professions whose phrase 1 or 2 is q, a name listed once.
std::vector<int> ProfesionesDeFrase(int q);
// Their rows of ListResulProf: a blank row, then the bullet and the name.
std::vector<std::string> FilasProfesiones(const std::vector<int>& profesiones);

// The studies lines of profession p, at most 30 of 70 characters: a heading
// per kind of study that has any, then one line per study. `informe` gives
// the report's form (every study after "- ").
struct LineaEstudio {
  std::string texto;
  bool cabecera = false;
};
std::vector<LineaEstudio> EstudiosDe(int p, bool informe);

// The professions of activity a for rank 1 or 2: the heading, then every
// profession with a as either code, in file order, repeats kept.
std::vector<std::string> ProfesionesActividad(int rango, int a);

// The report for printing (line 0, the pupil's name, is not among them):
// what the result lists show, the studies of each listed profession and the
// professions of the first-ranked activity.
struct Informe {
  std::string titulo;          // LabelTitulo
  std::string titProfesiones;  // LabelTit1
  std::string titEstudios;     // Labeltit2
  std::vector<std::string> filasProfesiones;  // ListResulProf, its blank row first
  std::vector<int> profesiones;               // the profession of each row from the second
  std::vector<std::string> filasActividades;  // ListResulAct
  int primeraActividad = 0;                   // 0 when none scored
};
std::vector<consejo::LineaInforme> LineasInforme(const Informe& informe);

}  // namespace profesion
