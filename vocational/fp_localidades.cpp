#include "vocational/fp_localidades.h"

#include "core/data/cadenas.h"
#include "platform/lists.h"
#include "platform/text.h"

namespace fp {

namespace {

// A centre line: the locality in columns 2..17, a blank, the name in 19..44.
// A key from column 2 has the locality in its first 16 bytes.
constexpr std::size_t kSeparador = 16;

}  // namespace

FilaLocalidadLista FilaLocalidad(const std::string& clave, const std::string& linea) {
  FilaLocalidadLista f;
  f.texto = clave;
  const std::string localidad = platform::Trim(platform::Columns(linea, 2, 17));
  const std::string nombre = platform::Trim(platform::Columns(linea, 19, 44));
  f.entero = nombre.empty() ? localidad : localidad + "  " + nombre;
  // The key ends inside a word when its last byte and the line's next one
  // are both letters of that word.
  const std::size_t siguiente = 1 + clave.size();
  if (clave.size() <= kSeparador + 1 || clave.back() == ' ' || siguiente >= linea.size() ||
      linea[siguiente] == ' ')
    return f;
  const std::size_t blanco = clave.find_last_of(' ');
  // The name's first word alone is longer than the key leaves room for.
  if (blanco == std::string::npos || clave.find_first_not_of(' ', kSeparador) > blanco) return f;
  f.texto = enlace::TrimRightSpaces(clave.substr(0, blanco));
  f.cortado = true;
  return f;
}

FilasEnColumna AjustaFilas(const std::vector<FilaCentro>& filas, int filaArriba, int ancho,
                           const std::function<int(std::string_view)>& medida) {
  FilasEnColumna r;
  for (std::size_t i = 0; i < filas.size(); ++i) {
    if (static_cast<int>(i) == filaArriba) r.filaArriba = static_cast<int>(r.filas.size());
    const FilaCentro& f = filas[i];
    const bool titulo = !f.col0.empty() && f.col0[0] != '-' && f.col0[0] != ' ';
    if (!titulo || medida(f.col0) <= ancho) {
      r.filas.push_back(f);
      continue;
    }
    const std::vector<std::string> partes = platform::WrapAtWords(f.col0, ancho, medida, "   ");
    for (std::size_t k = 0; k < partes.size(); ++k)
      r.filas.push_back({partes[k], k == 0 ? f.col1 : std::string(), f.titulo});
  }
  return r;
}

}  // namespace fp
