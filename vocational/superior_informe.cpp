/*
 * Builds the printed report of a Grado Superior title into the shared ImpBuffer. It writes the
 * page title, then three sections from the page builders, then a separator and a centres heading,
 * then the centres of each region given. Heading line numbers are collected as bold lines, and
 * fp::CierraInforme uses the final line count to decide whether a region choice opens instead.
 */
#include "vocational/superior_informe.h"

#include <algorithm>

#include "core/data/cadenas.h"
#include "core/data/textos.h"
#include "platform/codec.h"
#include "platform/text.h"
#include "vocational/superior_listas.h"

namespace superior {

using namespace enlace;

Informe ConstruyeInforme(int titulo, const std::vector<int>& regiones) {
  Informe r;
  ListaCount = 0;
  fp::BufferImp b(ImpBuffer, ListaCount, fp::FicheroOfertas(fp::Nivel::Superior));
  // Out-of-range titles give an empty name, so the page title is only the parenthesised UI text.
  const std::string nombre = titulo >= 1 && titulo <= kMaxLista ? TitulosFPGS[titulo].str() : std::string();
  PonTituloImp(ImpBuffer, TrimRightSpaces(nombre) + " (" + UI[47] + ")");

  auto seccion = [&](int texto, const std::vector<std::string>& lineas) {
    b.Anade("- " + UI[texto]);
    // b.count() taken right after adding the heading is that heading's own line number.
    r.negritas.push_back(b.count());
    for (const std::string& l : lineas) b.Anade(l);
    b.Anade("");
  };
  seccion(277, PaginaRequisitos(titulo));
  seccion(312, PaginaSalidas(titulo));
  seccion(717, PaginaAcceso());
  b.Anade(std::string(6, ' ') + std::string(24, '_'));
  b.Anade("");
  b.Anade("-" + platform::cp1252::UpperCase(UI[317]));
  r.negritas.push_back(b.count());
  b.Anade("");

  for (int c : regiones)
    fp::AnadeRegionInforme(fp::Nivel::Superior, c, fp::FilasCentrosTitulo(fp::Nivel::Superior, titulo, fp::LeeRegion(c)),
                           b);
  r.lineas = b.count();

  r.eleccion = fp::CierraInforme(r.lineas, regiones.size(), r.negritas);
  return r;
}

}  // namespace superior
