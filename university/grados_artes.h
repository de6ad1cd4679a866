#pragma once
// The higher artistic studies of the degrees window: plastic arts and design,
// music, dance and drama. Each study is a list file of the language folder in
// three sections: the introduction, the specialities after the "f1" line and
// the places after the "f2" line (plastic arts lists its schools right after
// its 17 specialities instead). These functions cut a loaded file into the
// lines each view shows or prints.
#include <string>
#include <string_view>
#include <vector>

namespace grados {

enum class Arte { Plasticas, Musica, Danza, Dramatico };

// The study's list file and the UI text of its title.
const char* FicheroArte(Arte arte);
int TituloArte(Arte arte);

// A loaded study: line i of the file is lineas[i - 1].
using LineasArte = std::vector<std::string>;

// The 1-based line of the first "f1" (or "f2") marker, 0 when there is none.
int MarcaArte(const LineasArte& l, const char* marca);

std::vector<std::string> IntroduccionArte(const LineasArte& l);

// The specialities view: the 17 plastic-arts specialities (numbered 0..16),
// or for the other studies the lines between the two markers.
inline constexpr int kEspecialidadesPlasticas = 17;
std::vector<std::string> EspecialidadesArte(Arte arte, const LineasArte& l);

// The places view of music, dance and drama.
std::vector<std::string> LugaresArte(Arte arte, const LineasArte& l);

// A plastic-arts school: a school line and the line under it.
struct EscuelaArte {
  int region = 0;
  std::string nombre;
  std::string telefono;
  std::vector<int> especialidades;  // speciality numbers 0..16
  std::string debajo;               // the address line under it
};
// Every school, in file order.
std::vector<EscuelaArte> EscuelasPlasticas(const LineasArte& l);

// The schools of a region (empty when it has none).
std::vector<std::string> EscuelasDeRegion(const LineasArte& l, int region);
// The schools of a speciality, under the heading of each region.
std::vector<std::string> EscuelasDeEspecialidad(const LineasArte& l, int especialidad);
// A region's name as the arts views head it.
std::string NombreRegion(int region);

// The whole study as it prints: line 0 the title, line 1 empty, then its
// lines; the lines starting with "-" print bold.
struct ListadoArte {
  std::vector<std::string> lineas;  // lines 0..n
  std::vector<int> negritas;
};
ListadoArte ListadoDeArte(Arte arte, const LineasArte& l);

// The address on a list line when it is a well-formed http or https URL
// (the line trimmed); empty otherwise. A double click on it opens it.
std::string DireccionWeb(std::string_view linea);

}  // namespace grados
