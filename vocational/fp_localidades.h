#pragma once
// How a locality of a province's list reads on screen. Where a province lists
// its centres by the long key (the locality and the start of the centre's
// name) the key can end inside a word of the name.
#include <string>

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

}  // namespace fp
