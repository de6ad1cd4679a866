#include "core/data/idiomas.h"

#include "core/data/tablas.h"

namespace enlace {

const Idioma* IdiomaDeIndice(int indice) {
  for (const Idioma& i : kIdiomas)
    if (i.indice == indice) return &i;
  return nullptr;
}

const Idioma* IdiomaDeCarpeta(std::string_view langSuffix) {
  if (langSuffix.empty() || langSuffix.back() != '/') return nullptr;
  langSuffix.remove_suffix(1);
  for (const Idioma& i : kIdiomas)
    if (i.carpeta == langSuffix) return &i;
  return nullptr;
}

const Idioma& IdiomaDeLaEjecucion() {
  const Idioma* i = IdiomaDeCarpeta(LangSuffix);
  return i ? *i : kIdiomas.front();
}

}  // namespace enlace
