#pragma once
// How the place search reads on screen: the rows of a province's localities
// and the rows of a place listing in its grid column. Where a province lists
// its centres by the long key (the locality and the start of the centre's
// name) the key can end inside a word of the name.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "vocational/fp_centros.h"

namespace fp {

struct FilaLocalidadLista {
  std::string texto;   // the row: the key, back to its last whole word
  std::string entero;  // the locality and the centre's whole name, for the row's hint
  bool cortado = false;  // the row leaves part of the name out
};

// The row of a locality whose key `clave` was taken from the centre line
// `linea` (Windows-1252 bytes): a long key that ends inside a word of the
// name is shown up to the word before; a name whose first word alone does not
// fit keeps the key as it is.
FilaLocalidadLista FilaLocalidad(const std::string& clave, const std::string& linea);

// The rows of a place listing as its grid column shows them, `ancho` pixels
// for the text as `medida` measures it: a title row that does not fit goes
// on in rows broken at words, each opening with blanks (drawn without a
// bullet) and opening the same title. Centre lines, separators and blank
// rows stay as they are. `filaArriba` follows its row.
struct FilasEnColumna {
  std::vector<FilaCentro> filas;
  int filaArriba = 0;
};
FilasEnColumna AjustaFilas(const std::vector<FilaCentro>& filas, int filaArriba, int ancho,
                           const std::function<int(std::string_view)>& medida);

}  // namespace fp
