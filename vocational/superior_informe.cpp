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
  const std::string nombre = titulo >= 1 && titulo <= kMaxLista ? TitulosFPGS[titulo].str() : std::string();
  ImpBuffer[0] = TrimRightSpaces(nombre) + " (" + UI[47] + ")";

  auto seccion = [&](int texto, const std::vector<std::string>& lineas) {
    b.Anade("- " + UI[texto]);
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

// ------------------------------------------------------------ place listing

std::string TituloImpresionLugar(const std::string& lugar) {
  return (UI[289] + ": " + TrimRightSpaces(lugar)).substr(0, 65);
}

std::string LugarImpresion(fp::TipoLugar tipo, int comarca, const std::string& nombreLugar) {
  switch (tipo) {
    case fp::TipoLugar::Comarca:
      return comarca >= 1 && comarca <= kMaxComarcas ? ComarcasNames[comarca] : std::string();
    case fp::TipoLugar::Zona: return "Madrid";
    case fp::TipoLugar::Provincia: break;
  }
  return nombreLugar;
}

int ImprimeLugar(const std::string& lugar, const std::vector<fp::FilaCentro>& filas) {
  return fp::ImprimeListadoLugar(fp::Nivel::Superior, TituloImpresionLugar(lugar), filas, ListaCount, true);
}

// ------------------------------------------------------------ back button

Atras DecideAtras(const EstadoAtras& e) {
  if (e.pasoLocalidad) return Atras::Provincias;
  if (!e.modoLugar) return e.mapaVisible ? Atras::MenuTitulo : Atras::Inicio;
  return e.mapaVisible ? Atras::InicioLugar : Atras::MapaLugar;
}

}  // namespace superior
