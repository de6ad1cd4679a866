/*
 * Computes the rows of the cut-off grid from the degree tables and lists the PDF documents of a
 * folder for the weighting page. ListarPDF reads the folder's entries, NombresPDF filters and
 * sorts them, and EsPDF decides by the extension alone.
 */
#include "university/notas_corte.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/data/tablas.h"

namespace corte {

using namespace enlace;

std::string TextoCuenta(int m, int t) {
  char b[32];
  // Fields are two wide: TextoCuenta(5, 12) gives " 5  (12)", and larger numbers widen their
  // field.
  std::snprintf(b, sizeof b, "%2d  (%2d)", m, t);
  return b;
}

std::vector<FilaCorte> FilasCorte(int umbral) {
  std::vector<FilaCorte> filas;
  const int grados = std::clamp(GradosCount, 0, kMaxGrados);
  for (int d = 1; d <= grados; ++d) {
    const auto& cortes = GradoCortes[d];
    // cortes[0] holds the number of universities listed for the degree, capped at the table size.
    const int n = std::min<int>(cortes[0], kMaxUnisGrado);
    FilaCorte f;
    int t = 0;
    for (int k = 1; k <= n; ++k) {
      const int marca = cortes[k];
      // A mark of 10 is skipped before counting, so t counts only universities with a mark. For
      // example, marks 65, 10 and 82 with threshold 80 give t = 2 and one qualifying university.
      if (marca == 10) continue;
      ++t;
      if (marca >= umbral) f.unis.push_back({GradoUnis[d][k], marca});
    }
    if (f.unis.empty()) continue;
    f.grado = d;
    f.nombre = GradosNames[d].str().substr(0, 50);
    f.cuenta = TextoCuenta(static_cast<int>(f.unis.size()), t);
    filas.push_back(std::move(f));
  }
  return filas;
}

namespace {

std::string Mayusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Minusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

bool EsPDF(const std::string& nombre) {
  const auto punto = nombre.rfind('.');
  // Only the last dot counts: "Informe.Pdf" is a PDF, "a.pdf.txt" is not, and a name with no dot
  // never is.
  return punto != std::string::npos && Mayusculas(nombre.substr(punto)) == ".PDF";
}

std::vector<std::string> NombresPDF(std::vector<std::string> nombres) {
  std::erase_if(nombres, [](const std::string& n) { return n == "." || n == ".." || !EsPDF(n); });
  // Compared in small letters, so a "_" between words comes before any
  // letter, as a blank would.
  std::stable_sort(nombres.begin(), nombres.end(),
                   [](const std::string& a, const std::string& b) { return Minusculas(a) < Minusculas(b); });
  return nombres;
}

std::vector<std::string> ListarPDF(const std::string& carpeta) {
  namespace fs = std::filesystem;
  std::vector<std::string> nombres;
  std::error_code ec;
  // Any error while opening or stepping through the folder ends the listing with what was gathered
  // so far, so a missing folder gives an empty list.
  for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (!it->is_directory(ec)) nombres.push_back(it->path().filename().string());
  }
  return NombresPDF(std::move(nombres));
}

}  // namespace corte
