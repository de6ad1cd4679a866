/*
 * Holds each FP level's fixed place-search settings and builds a place listing's print title and
 * buffer from them. DatosDeLugar hands out one static record per level, and TituloImpresionLugar
 * and ImprimeLugar read it to choose the title suffix, the line counter and whether centre lines
 * are bold.
 */
#include "vocational/fp_lugar_datos.h"

#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"

namespace fp {

using enlace::UI;

// ------------------------------------------------------------ the levels

const DatosLugar& DatosDeLugar(Nivel nivel) {
  //                                 comarcas  una    todos  4A     paginas impr   negr   cues   3 col  nivel
  static const DatosLugar kSuperior{Nivel::Superior, true, false, true, false, false, 0, true, false, true, 392};
  static const DatosLugar kMedio{Nivel::Medio, true, true, false, false, true, 113, false, true, true, 390};
  static const DatosLugar kBasica{Nivel::Basica, false, true, false, true, true, 263, false, false, false, 0};
  switch (nivel) {
    case Nivel::Superior: return kSuperior;
    case Nivel::Medio: return kMedio;
    case Nivel::Basica: return kBasica;
  }
  // Reached only for a value outside the three levels, which then gets the Superior settings.
  return kSuperior;
}

// ------------------------------------------------------------ printing

std::string LugarImpresion(TipoLugar tipo, int comarca, const std::string& nombreLugar) {
  switch (tipo) {
    case TipoLugar::Comarca:
      // A comarca outside 1..kMaxComarcas gives an empty place name.
      return comarca >= 1 && comarca <= enlace::kMaxComarcas ? enlace::ComarcasNames[comarca] : std::string();
    case TipoLugar::Zona: return "Madrid";
    case TipoLugar::Provincia: break;
  }
  return nombreLugar;
}

std::string TituloImpresionLugar(Nivel nivel, const std::string& lugar) {
  std::string titulo = UI[289] + ": " + enlace::TrimRightSpaces(lugar);
  // Superior has 0 here, so its title ends at the place; Medio appends " - " and UI text 113,
  // Basica UI text 263.
  if (const int texto = DatosDeLugar(nivel).textoImpresion) titulo += " - " + UI[texto].str();
  return titulo;
}

int ImprimeLugar(Nivel nivel, const std::string& lugar, const std::vector<FilaCentro>& filas) {
  const DatosLugar& d = DatosDeLugar(nivel);
  // Bound by reference, so the listing advances the chosen global itself; only Medio counts in
  // ImpCountCuestionario.
  int& cuenta = d.cuentaCuestionario ? enlace::ImpCountCuestionario : enlace::ListaCount;
  return ImprimeListadoLugar(nivel, TituloImpresionLugar(nivel, lugar), filas, cuenta, d.negritasCentros);
}

}  // namespace fp
