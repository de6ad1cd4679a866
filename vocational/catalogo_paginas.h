#pragma once
// The page the catalogue shows for an entry it lists: a degree's access
// requirements (the degrees window's page up to its weighting remark), an
// FP title's requirements, notes and jobs, a certificate's requirements,
// hours and description.
#include <string>
#include <vector>

namespace catalogo {

// A line of a page; headings are written in the title colour.
struct LineaPagina {
  std::string texto;
  bool rotulo = false;
  friend bool operator==(const LineaPagina&, const LineaPagina&) = default;
};
using Pagina = std::vector<LineaPagina>;

// Degree d (a line of GradosNames): its access-requirements page as the
// degrees window shows it, up to the weighting remark.
Pagina PaginaGrado(int grado);
// FP Grado Superior title t (a line of TitulosFPGS): its requirement lines,
// the earlier law's notes for a title before LineaMarcaGS1, and its jobs.
Pagina PaginaSuperior(int titulo);
// FP Grado Medio title t: the notes of its law's section and, except in
// family code "5", its jobs.
Pagina PaginaMedio(int titulo, char codigoFamilia);
// FP Basica title t (a line of TitulosFPBas): the level's requirements and
// the title's jobs, blank job lines left out.
Pagina PaginaBasica(int titulo);
// Certificate k (a line of CertificadosNames and of CertificadosDatos): its
// requirements from the legend letters, its hours and its description.
Pagina PaginaCertificado(int certificado);

}  // namespace catalogo
