/*
 * Builds the page shown for a catalogue entry as a list of lines, each marked as a heading or
 * plain text. The lines come from the requirement and job tables of each level, from the
 * InformaLineas sections picked by a two-character code, and from a certificate's data line. FP
 * Grado Superior and Grado Medio pages are empty for titles past kMaxTitulosFP. The FP Basica page
 * still shows its requirements then.
 */
#include "vocational/catalogo_paginas.h"

#include <algorithm>

#include "core/data/cadenas.h"
#include "core/data/certificados.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/grado_paginas.h"
#include "platform/text.h"

namespace catalogo {

using namespace enlace;

namespace {

void Rotulo(Pagina& p, const std::string& texto) { p.push_back({texto, true}); }
void Linea(Pagina& p, const std::string& texto) { p.push_back({texto, false}); }

// The information lines of a section (code in columns 1-2), from column 3.
void Seccion(Pagina& p, const char* codigo, int ancho) {
  // Every line of InformaLineas is scanned, so the lines of a section may be spread through the
  // table. A code such as " 8" must match its leading blank as well.
  for (int i = 1; i <= std::clamp(InformaLineasCount, 0, kMaxInforma); ++i) {
    const std::string linea = InformaLineas[i].str();
    if (linea.compare(0, 2, codigo) == 0) Linea(p, platform::Copy(linea, 3, ancho));
  }
}

// Only the titles the block and data tables have room for have a page.
bool ConDatos(int t) { return t >= 1 && t <= kMaxTitulosFP; }

}  // namespace

Pagina PaginaGrado(int grado) {
  Pagina p;
  for (const std::string& l : grados::LineasRequisitos(grado, true)) Linea(p, l);
  return p;
}

Pagina PaginaSuperior(int titulo) {
  Pagina p;
  if (!ConDatos(titulo)) return p;
  Rotulo(p, UI[277]);
  // Fields 5..17 of a title's data row hold line numbers into RequisitosFP. Numbers of 0 or past
  // the table's count are skipped.
  const int requisitos = std::clamp(RequisitosFPCount, 0, kMaxLista);
  for (int campo = 5; campo <= 17; ++campo) {
    const int r = DatosFPGS[titulo][campo];
    if (r >= 1 && r <= requisitos) Linea(p, RequisitosFP[r].str());
  }
  Linea(p, "");
  // Only titles before LineaMarcaGS1 get the LOMCE note and section 18.
  if (titulo < LineaMarcaGS1) {
    Linea(p, "      **  " + UI[438] + " LOMCE **");
    Seccion(p, "18", AnchoLinea);
  }
  Linea(p, "");
  Rotulo(p, UI[271]);
  for (int k = 1; k <= 5; ++k) Linea(p, AsignaturasGS[titulo][k].str());
  return p;
}

Pagina PaginaMedio(int titulo, char codigoFamilia) {
  Pagina p;
  if (!ConDatos(titulo)) return p;
  Rotulo(p, UI[277]);
  // The section depends on where the title lies: before LineaMarcaGM1 it is "13", before
  // LineaMarcaGM2 it is "22", and otherwise "23".
  const char* seccion = titulo < LineaMarcaGM1 ? "13" : titulo < LineaMarcaGM2 ? "22" : "23";
  Seccion(p, seccion, 58);
  Linea(p, "");
  if (codigoFamilia != '5') {
    Rotulo(p, UI[271]);
    for (int k = 1; k <= 5; ++k) Linea(p, AsignaturasGM[titulo][k].str());
  }
  return p;
}

Pagina PaginaBasica(int titulo) {
  Pagina p;
  Rotulo(p, UI[29]);
  Seccion(p, " 8", AnchoLinea);
  Linea(p, "");
  Rotulo(p, UI[271]);
  // A title without data still gets the requirements and the jobs heading, but no job lines.
  if (!ConDatos(titulo)) return p;
  for (int k = 1; k <= 5; ++k) {
    const std::string puesto = AsignaturasBas[titulo][k].str();
    // A job line indented by five blanks, or of blanks only, is no job.
    if (puesto.compare(0, 5, "     ") != 0 && !IsBlank(puesto)) Linea(p, puesto);
  }
  return p;
}

Pagina PaginaCertificado(int certificado) {
  Pagina p;
  // A certificate out of range gets an empty data line. Its headings are still shown, and the
  // column lines come out from that empty string.
  const std::string datos =
      certificado >= 1 && certificado <= kMaxCertificados ? CertificadosDatos[certificado].str() : std::string();
  Rotulo(p, UI[29]);
  for (const std::string& r : RequisitosCertificado(datos)) Linea(p, r);
  // Each requirement ends its line; the last one leaves an empty line.
  Linea(p, "");
  Rotulo(p, UI[582]);
  Linea(p, platform::Columns(datos, 4, 6));
  Rotulo(p, UI[271]);
  Linea(p, platform::Columns(datos, 8, 97));
  return p;
}

}  // namespace catalogo
