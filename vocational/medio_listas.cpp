/*
 * Builds the three pages of a Grado Medio title and its printed report. Requirements are the
 * InformaLineas lines tagged with the title's section code. Jobs and subjects are fixed line
 * ranges of the title's AsignaturasGM block. ConstruyeInforme writes those sections, each under a
 * heading, into the shared ImpBuffer, adds the regions' centres, and lets fp::CierraInforme decide
 * whether the report is printed or a region choice opens.
 */
#include "vocational/medio_listas.h"

#include <algorithm>

#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/codec.h"
#include "platform/text.h"
#include "vocational/fp_eleccion.h"

namespace medio {

using namespace enlace;

namespace {

bool TituloConDatos(int t) { return t >= 1 && t <= kMaxTitulosFP; }

// Lines a..b of the title's block.
std::vector<std::string> Bloque(int titulo, int a, int b) {
  std::vector<std::string> v;
  // Only titles 1..kMaxTitulosFP have a block; any other number, 0 included, gives an empty list.
  if (!TituloConDatos(titulo)) return v;
  for (int k = a; k <= b; ++k) v.push_back(AsignaturasGM[titulo][k].str());
  return v;
}

}  // namespace

std::string SeccionRequisitos(int titulo) {
  if (titulo < LineaMarcaGM1) return "13";
  if (titulo < LineaMarcaGM2) return "22";
  return "23";
}

std::vector<std::string> LineasPagina(Pagina pagina, int titulo) {
  switch (pagina) {
    case Pagina::Requisitos: {
      std::vector<std::string> v;
      const std::string codigo = SeccionRequisitos(titulo);
      for (int i = 1; i <= std::min(InformaLineasCount, kMaxInforma); ++i) {
        const std::string linea = InformaLineas[i].str();
        // A line is kept only when its first two characters equal the code. The scan stops at the
        // smaller of InformaLineasCount and kMaxInforma.
        if (linea.compare(0, 2, codigo) == 0) v.push_back(platform::Copy(linea, 3, AnchoLinea - 2));
      }
      return v;
    }
    case Pagina::Puestos: return Bloque(titulo, 1, 5);
    case Pagina::Asignaturas: {
      std::vector<std::string> v = Bloque(titulo, 6, 25);
      // The heading of the subjects stands apart from the line above it.
      if (v.size() > 1 && !IsBlank(v[1])) v.insert(v.begin() + 1, std::string());
      return v;
    }
  }
  return {};
}

std::string RotuloPagina(Pagina pagina) {
  switch (pagina) {
    case Pagina::Requisitos: return std::string();
    case Pagina::Puestos: return UI[199].str();
    case Pagina::Asignaturas: return UI[312].str();
  }
  return std::string();
}

// ------------------------------------------------------------ title report

Informe ConstruyeInforme(int titulo, const std::vector<int>& regiones) {
  Informe r;
  ImpCountCuestionario = 0;
  fp::BufferImp b(ImpBuffer, ImpCountCuestionario, fp::FicheroOfertas(fp::Nivel::Medio));
  const std::string nombre = titulo >= 1 && titulo <= kMaxLista ? TitulosFPGM[titulo].str() : std::string();
  PonTituloImp(ImpBuffer, TrimRightSpaces(nombre) + " (" + UI[113] + ")");

  auto cabecera = [&](int texto) {
    b.Anade("** " + UI[texto] + " **");
    // The heading's line number is read after it is added and kept in negritas, so that line can
    // be set in bold.
    r.negritas.push_back(b.count());
  };
  cabecera(29);
  for (const std::string& l : LineasPagina(Pagina::Requisitos, titulo)) b.Anade(l);
  b.Anade("");
  cabecera(199);
  for (const std::string& l : Bloque(titulo, 1, 5)) b.Anade(l);
  b.Anade("");
  cabecera(312);
  // The trim below never goes at or below antes, so it cannot remove the subjects heading. For
  // example, 20 subject lines ending in 14 blanks lose only 11 of them.
  const int antes = b.count();
  for (const std::string& l : Bloque(titulo, 6, 25)) b.Anade(l);
  // Blank subject lines at the end go, looking no further back than 11.
  for (int k = 0; k < 11 && ImpCountCuestionario > antes && IsBlank(ImpBuffer[ImpCountCuestionario]); ++k)
    --ImpCountCuestionario;
  b.Anade(std::string(34, '_'));
  b.Anade("");
  b.Anade("-" + platform::cp1252::UpperCase(UI[317]));
  b.Anade("");

  for (int c : regiones)
    fp::AnadeRegionInforme(fp::Nivel::Medio, c, fp::FilasCentrosTitulo(fp::Nivel::Medio, titulo, fp::LeeRegion(c)), b);
  r.lineas = b.count();
  for (int i = 1; i <= r.lineas; ++i) ImpBuffer2[i] = "";

  // CierraInforme gets the line count, the number of regions and the heading lines, and its answer
  // becomes eleccion.
  r.eleccion = fp::CierraInforme(r.lineas, regiones.size(), r.negritas);
  return r;
}

}  // namespace medio
