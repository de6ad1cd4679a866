#pragma once
// The lists of the FP Grado Superior window: the family groups, the families
// of a group, the titles of a family, and the pages of a title.
#include <string>
#include <vector>

#include "vocational/fp_familias.h"

namespace superior {

// The family lists, over the Grado Superior tables.
using fp::FilaFamilia;
using fp::IconoGrupo;
using fp::ListaGrupos;
using fp::RotuloTitulos;
using fp::TitulosFamilia;
inline std::vector<FilaFamilia> ListaFamilias(int grupo) { return fp::ListaFamilias(fp::Nivel::Superior, grupo); }
inline TitulosFamilia ListaTitulos(int familia) { return fp::ListaTitulos(fp::Nivel::Superior, familia); }

// The pages of title t (a line of TitulosFPGS), line by line.
std::vector<std::string> PaginaRequisitos(int titulo);
std::vector<std::string> PaginaSalidas(int titulo);
std::vector<std::string> PaginaAcceso();

// The family whose statistics a title opens (5 when the title names none).
int FamiliaEstadisticaTitulo(int titulo);

}  // namespace superior
