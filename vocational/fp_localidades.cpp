#include "vocational/fp_localidades.h"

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
  // A key that holds no more than the locality, ends at a blank or ends the
  // line is shown whole.
  const std::size_t inicio = kSeparador + 1;
  if (clave.size() <= inicio || clave.back() == ' ' || 1 + clave.size() >= linea.size()) return f;
  // Otherwise the row ends where the name's first row ends in the room the
  // key leaves it: at its last whole word, or, when its first word alone is
  // longer, where the key cuts that word.
  const std::size_t sitio = clave.size() - inicio;
  const std::string primera =
      platform::WrapAtWords(std::string_view(linea).substr(1 + inicio),
                            [sitio](std::string_view fila) { return fila.size() <= sitio; })
          .front();
  if (primera == std::string_view(clave).substr(inicio)) return f;
  f.texto = clave.substr(0, inicio) + primera;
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
