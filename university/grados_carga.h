#pragma once
// The catalogue the degrees window loads when it is created: first the lists
// of the language folder, then the tables of the data folder. Every window
// created after it reads these tables.
#include <string>
#include <vector>

namespace grados {

// The language folder's lists, in their order, with the family groups and the
// activity codes derived between "familias" and "profesio". Lists that are
// missing are reported by their reader (FaltanFicheros); "materiasp",
// "carrenue" and "profesio" raise instead, which stops the load there.
void CargarListasIdioma();

// After the lists: the family marks of "fp" and the headings in entry 0 of
// the lists. Does nothing when a list was missing.
void CompletarListasIdioma();

// The data folder's tables, in their order ("carreran" before "datcarnphp",
// the centre lists before their offers, "datgradosphp" before "dobles").
// A ";" or fixed-column file that cannot be read raises and stops the load.
void CargarTablasDatos();

// The items of the grouping list and its text.
std::vector<std::string> ItemsAgrupacion();
std::string TextoAgrupacion();

// The family groups from lines 30..38 of FamiliasNames: the name in columns
// 7..66 without blanks around it, the families in columns 1-2, 3-4, 5-6 as
// PrefamiliasGSFam[g][1..3].
void DerivarPrefamilias();
// The code (columns 1..4) and name (columns 6..65) of each activity line.
void DerivarActividades();

}  // namespace grados
