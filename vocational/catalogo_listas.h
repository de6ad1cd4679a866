#pragma once
// The catalogue of one professional family: its five lists (degrees, FP Grado
// Superior, Grado Medio and Basica titles, professional certificates), the
// page of an entry of each kind and the printed catalogue of the family.
#include <array>
#include <string>
#include <vector>

namespace catalogo {

// The five lists, in the order the window shows and prints them.
enum Lista { Grados = 0, Superior, Medio, Basica, Certificados };
inline constexpr int kListas = 5;

// The family number of a code character: '1'..'9' give 1..9, 'A'..'Q' give
// 10..26; anything else 0.
int NumeroFamilia(char codigo);

// An entry of a list: its text and the line of its table (of GradosNames,
// TitulosFPGS, TitulosFPGM, TitulosFPBas or CertificadosNames); 0 for an
// explanatory entry, which opens nothing.
struct Entrada {
  std::string texto;
  int linea = 0;
  friend bool operator==(const Entrada&, const Entrada&) = default;
};
using Entradas = std::vector<Entrada>;

// Each list on its own (codigo: the family's code character, familia: its
// number).
Entradas ListaGrados(int familia);
Entradas ListaSuperior(char codigo, int familia);
Entradas ListaMedio(char codigo, int familia);
// The lines after the family's header up to the next header or the end of
// the list; cabeceras: the header lines of TitulosFPBas in file order.
Entradas ListaBasica(int familia, const std::vector<int>& cabeceras);
Entradas ListaCertificados(char codigo);

// The family of line `fila` (1..26) of FamiliasNames with its five lists.
struct Familia {
  char codigo = ' ';
  int numero = 0;
  std::string nombre;  // columns 2..61 of its line, trailing blanks removed
  std::array<Entradas, kListas> listas;
};
Familia LeeFamilia(int fila, const std::vector<int>& cabecerasBasica);

// The family list of the window: columns 2..61 of FamiliasNames[1..count].
std::vector<std::string> NombresFamilias();

// The printed catalogue of a family, into ImpBuffer and ImpNegritas: line 0
// UI text 103, ": " and the family's name; then for each list with entries
// an empty line, its heading (bold) and its entries as " -" + text. Returns
// n, the last line written. A catalogue longer than the buffer stops at its
// room, and the file of the list that did not fit is reported once.
int ListadoFamilia(const Familia& familia, const std::array<std::string, kListas>& rotulos);

// The data file each list is read from.
std::string FicheroLista(Lista lista);

}  // namespace catalogo
