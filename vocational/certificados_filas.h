#pragma once
// What the certificates window shows, built from the certificate tables as
// the window's creation left them (core/data/certificados.h): the families
// of an area, the certificates of a family, a certificate's detail, the
// printout of a family, the help girl's steps and the slide of the headings.
#include <array>
#include <string>
#include <vector>

#include "core/compartido/ayuda.h"
#include "core/data/certificados.h"

namespace certificados {

// A row of the family or certificate list: its text and its line of
// CertificadosNames.
struct Fila {
  std::string texto;
  int linea = 0;
};

// The families of an area, in file order: each header line whose letter is
// one of the area's (blanks are no letter), its text from column 2 without
// trailing blanks (so it begins with "-"). A letter with no header adds
// nothing.
std::vector<Fila> Familias(const std::string& letras);

// The certificates of the family whose header is line `cabecera`: every line
// with the family's letter that is not a header, its text from column 2
// without trailing blanks.
std::vector<Fila> CertificadosFamilia(int cabecera);

// The detail of the certificate on line k.
struct Detalle {
  std::string titulo;                  // its text from column 2
  std::vector<std::string> requisitos;  // one text per legend entry matched
  std::string horas;                   // columns 4..6 of its data line
  std::string descripcion;             // columns 8..97
};
Detalle DetalleCertificado(int linea);

// The printout of the family with header `cabecera` and its certificates:
// ImpBuffer's title and lines 1..ListaCount, ImpNegritas. A listing longer
// than the buffer stops at its room and names "certifica" once.
void ListadoFamilia(int cabecera, const std::vector<Fila>& certificados);

// The requirement of one letter in the printout: the text of the last
// legend entry with that letter, cut to 25 characters; empty for none.
std::string RequisitoImpreso(char letra);

// The help girl of the window: seven lines (UI texts 562..568) and eight
// frames at 300 ms, a pause, and the end at the fifteenth tick.
inline constexpr ayuda::Ritmo kRitmoAyuda{7, 8, 15};
inline constexpr ayuda::Tema kTemaAyuda{562, 563, 564, 565, 566, 567, 568, 0};

// ------------------------------------------------- the sliding headings
// At each showing of the window the three headings slide into their bars
// from the right, 4 pixels a tick while their bar is on screen, and all end
// at the same place of their bars, where they then stay.
inline constexpr int kIzquierdaTitular = 30;  // where every heading ends
inline constexpr int kPasoTitular = 4;
inline constexpr int kTitulares = 3;

// Where a heading starts in a bar `ancho` wide: the last whole step inside
// the bar's right edge, so its first letters show at once and it ends
// exactly at kIzquierdaTitular.
int InicioTitular(int ancho);

// The left of each heading label and whether its bar is on screen.
struct Titulares {
  std::array<bool, kTitulares> visible{};
  std::array<int, kTitulares> left{};
};
// One tick of the slide: each heading on screen moves a step towards its
// end, never past it; the slide stops once all three stand there.
struct PasoTitulares {
  std::array<int, kTitulares> left{};
  bool parar = false;
};
PasoTitulares MueveTitulares(const Titulares& t);

// The address the web button opens: the setting as written when it says its
// scheme, else over https.
std::string DireccionEmpleo(const std::string& ajuste);

}  // namespace certificados
