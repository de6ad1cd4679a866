#pragma once
// What the place search of each FP level does its own way, and the printed
// listing of a place, without a screen.
#include <string>
#include <vector>

#include "vocational/fp_centros.h"

namespace fp {

// ------------------------------------------------------------ the levels

// What the place search of a level does its own way.
struct DatosLugar {
  Nivel nivel;
  bool comarcasYZonas;          // Catalonia opens the comarca map, Madrid the zone map
  bool provinciaUnicaSeguida;   // a region of one province goes on to its localities at once
  bool todosConProvincias;      // the all-levels button comes with the province list, else with a province
  bool provincia4AComoLa45;     // province entry 35 ("4A") lists the centres of entry 34 ("45")
  bool paginaSinCentros;        // a title listing without centres also leaves UI text 292 in the page list
  int textoImpresion;           // UI text after the place in a printed listing's title (0 none)
  bool negritasCentros;         // the centre lines of a printed listing are bold
  bool cuentaCuestionario;      // a printed listing counts its lines in ImpCountCuestionario, else ListaCount
  bool tresColumnas;            // printed in three columns, else in one at 10 points
  int textoNivel;               // UI text naming the level over its own listings (0: the caption stays)
};
const DatosLugar& DatosDeLugar(Nivel nivel);

// ------------------------------------------------------------ printing

// The place a listing is printed for: the comarca, "Madrid", or the place
// name chosen.
std::string LugarImpresion(TipoLugar tipo, int comarca, const std::string& nombreLugar);
// The print title of a place listing.
std::string TituloImpresionLugar(Nivel nivel, const std::string& lugar);
// The place's listing into ImpBuffer as it prints (line 0 its title, then the
// lines of ImprimeListadoLugar), with the centre lines bold where the level
// makes them so; leaves the level's counter at n and returns n.
int ImprimeLugar(Nivel nivel, const std::string& lugar, const std::vector<FilaCentro>& filas);

}  // namespace fp
