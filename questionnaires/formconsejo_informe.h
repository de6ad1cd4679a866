#pragma once
// What the questionnaire window lists about areas, and its report: the
// studies of an area, the report's two listings as lines with their bold
// ones, how they go into the print buffer, the text the saved file holds and
// the file name proposed for it.
#include <string>
#include <vector>

#include "core/data/tablas.h"

namespace consejo {

// The studies of area a for the studies panel: its name, the degrees of the
// area and its FP Grado Superior titles (a title once per area field that
// names a), each line cut to 60 characters.
std::vector<std::string> EstudiosArea(int a);

struct LineaInforme {
  std::string texto;
  bool negrita = false;
};

// The title of the printed report: UI text 284 and the pupil's name.
std::string TituloInforme(const std::string& alumno);

// The first listing: the heading, the ranked rows of both questionnaires and
// of the mean view (each block one row per area), and the closing line.
std::vector<LineaInforme> PrimeraParte(const std::vector<std::string>& filasCua,
                                       const std::vector<std::string>& filasInt,
                                       const std::vector<std::string>& filasMedia);

// The second listing: its heading, then the studies of each area given (the
// best three of the mean view), the area names in bold.
std::vector<LineaInforme> SegundaParte(const std::vector<int>& areas);

// Puts the lines into ImpBuffer from line `desde` on (lines past the buffer
// are left out), lists their bold lines in ImpNegritas and sets ListaCount to
// the last line written.
void CargaBuffer(const std::vector<LineaInforme>& lineas, int desde);

// Lines 1..n of a print buffer as the saved report holds them: each line a
// text line ending in CR LF, Windows-1252 bytes as stored.
std::string TextoGuardado(const enlace::ListaImp& buffer, int n);

// The pupil's name as the proposed file name: without "/", "\" and control
// characters, and without blanks at either end.
std::string NombreFichero(const std::string& alumno);

}  // namespace consejo
