#pragma once
// What the cut-off marks and weighting window computes without a screen: the
// degrees with universities whose cut-off mark reaches a threshold, and the
// weighting documents of the data folder.
#include <string>
#include <vector>

namespace corte {

// One university of a qualifying degree and its mark in tenths.
struct UniCorte {
  int uni = 0;
  int marca = 0;
  bool operator==(const UniCorte&) const = default;
};

// One row of the degree grid: the degree, its name (first 50 characters),
// the count " 5  (12)" and the universities that reached the threshold.
struct FilaCorte {
  int grado = 0;
  std::string nombre;
  std::string cuenta;
  std::vector<UniCorte> unis;
};

// m qualifying universities of t with a mark, as " 5  (12)".
std::string TextoCuenta(int m, int t);

// Every degree, in file order, with at least one university whose mark is at
// or above `umbral`; 10 means no mark and counts nowhere. Rows are as many
// as the degrees that qualify, so no data set outgrows them.
std::vector<FilaCorte> FilasCorte(int umbral);

// Whether a file name ends in ".pdf", in any case.
bool EsPDF(const std::string& nombre);
// The PDF names among `nombres`, sorted as the list box sorts (without
// regard to case).
std::vector<std::string> NombresPDF(std::vector<std::string> nombres);
// The PDF documents of a folder by file name; none when it is missing.
std::vector<std::string> ListarPDF(const std::string& carpeta);

}  // namespace corte
