#pragma once
// The professional certificates of the language folder: "certifica" (nine
// area lines, then family headers and certificates) and "certificah" (nine
// requirement legend lines, then one data line for each line of "certifica"
// from its tenth on, in the same order).
//
// The certificates window prepares them when it is created and the catalogue
// window, created later, reads them as prepared: CertificadosNames[k] and
// CertificadosDatos[k] describe the same family header or certificate, and
// the legend is in RequisitosLeyenda.
#include <array>
#include <string>
#include <vector>

#include "core/data/tablas.h"

namespace enlace {

inline constexpr int kAreasCertificados = 9;   // area lines of "certifica"
inline constexpr int kLeyendaCertificados = 9;  // legend lines of "certificah"
inline constexpr int kAnchoLeyenda = 28;        // the text of a legend entry

using Str30 = FixedString<30>;

// Legend entries 1..9, each cut to 30 characters: column 1 a requirement
// code letter, columns 2..29 its text.
extern std::array<Str30, kLeyendaCertificados + 1> RequisitosLeyenda;

// An area of families: the letters of its families (columns 1..8, blank
// filled) and its name (columns 9..68).
struct AreaCertificados {
  std::string letras;
  std::string nombre;
};
// Areas 1..9; entry 0 unused.
using AreasCertificados = std::array<AreaCertificados, kAreasCertificados + 1>;

// "certifica": lines 1..9 are the areas; line 9 + k becomes
// CertificadosNames[k], padded to width, and CertificadosCount the number of
// those lines. Entry 0 := the path. The lines beyond kMaxCertificados, the
// room of their data lines, are reported once and not read.
void LoadCertificaFile(const std::string& path, AreasCertificados& areas, int width);

// "certificah": lines 1..9 fill RequisitosLeyenda; line 9 + k becomes
// CertificadosDatos[k] (its first 90 characters) and count the number of
// those lines. Entry 0 := the path.
void LoadCertificahFile(const std::string& path, int& count);

// What the certificates window's creation does with both files of the
// folder (ending in "/"): reads them as above. Returns the areas.
AreasCertificados PreparaCertificados(const std::string& carpeta);

// The text of legend entry i (1..9): its characters 2..29.
std::string TextoLeyenda(int i);

// The requirement texts of a certificate's data line: for its columns 1, 2
// and 3 in turn, the text of every legend entry whose letter is that
// column's. A blank column and a letter no entry has give nothing.
std::vector<std::string> RequisitosCertificado(std::string_view datos);

}  // namespace enlace
