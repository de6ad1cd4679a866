#pragma once
// The FP Grado Medio interests questionnaire, without its screens: the
// headings chosen, the interests listed under them, the titles that answer
// the interests chosen, and the report built step by step in ImpBuffer3.
#include <string>
#include <vector>

#include "vocational/fp_centros.h"

namespace medio {

inline constexpr int kCabeceras = 11;
// Heading 11 leads to the search by place instead of interests.
inline constexpr int kCabeceraLugar = 11;

// The icon of heading row 0..10 in the main window's icon list.
int IconoCabecera(int fila);

// The codes of the chosen heading rows (0-based, headings 1..10 only): rows
// 0..8 are codes 1..9, row 9 (heading 10) is code 0.
std::vector<int> CodigosCabeceras(const std::vector<int>& filas);
// The heading rows of the codes again, to select them on the way back.
std::vector<int> FilasCabeceras(const std::vector<int>& codigos);

// An interest of the list: its text and its item number in CuesgmItems.
struct Interes {
  std::string texto;
  int item = 0;
  friend bool operator==(const Interes&, const Interes&) = default;
};
// The interests of the chosen headings among items 1..count: first every item
// whose first digit is a chosen code, then every item whose second digit is a
// chosen code other than 0. An item under two chosen headings comes twice.
std::vector<Interes> ListaIntereses(const std::vector<int>& codigos, int count);

// The titles (lines of TitulosFPGM) that answer the chosen interest items,
// interest by interest and title by title, each once at its first match.
std::vector<int> TitulosDeIntereses(const std::vector<int>& items);

// The report: the headings section restarts it; the interests-and-titles
// section replaces whatever followed the headings; each centre list of a
// title is added at the end. Only the headings written are bold.
class InformeCuestionario {
 public:
  void Empieza(const std::vector<int>& filasCabecera);
  void Intereses(const std::vector<std::string>& intereses, const std::vector<int>& titulos);
  // The centres of title t (a line of TitulosFPGM) in the region clicked.
  void Centros(int titulo, const std::vector<fp::FilaCentro>& filas);
  // Line 0 takes the pupil's name and ImpNegritas the bold lines; returns the
  // number of lines to print.
  int Prepara(const std::string& nombre) const;
  const std::vector<int>& negritas() const { return negritas_; }

 private:
  int finCabeceras_ = 0;
  std::size_t negritasCabeceras_ = 0;
  std::vector<int> negritas_;
};

}  // namespace medio
