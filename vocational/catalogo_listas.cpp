#include "vocational/catalogo_listas.h"

#include <algorithm>

#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/text.h"
#include "vocational/fp_centros.h"

namespace catalogo {

using namespace enlace;

int NumeroFamilia(char codigo) {
  // For example 'C' gives 12 and 'Q' gives 26.
  if (codigo >= '1' && codigo <= '9') return codigo - '0';
  if (codigo >= 'A' && codigo <= 'Q') return codigo - 'A' + 10;
  return 0;
}

namespace {

// Lines 1..count of a list, never past its room.
int Hasta(int count, int room) { return std::clamp(count, 0, room); }

// Trailing blanks are trimmed off the shown text.
void Anade(Entradas& v, const std::string& texto, int linea) { v.push_back({TrimRightSpaces(texto), linea}); }

}  // namespace

Entradas ListaGrados(int familia) {
  Entradas v;
  if (familia < 1) return v;
  for (int k = 1; k <= Hasta(GradosCount, kMaxGrados); ++k)
    if (GradosData[k][9] == familia) Anade(v, GradosNames[k].str(), k);
  return v;
}

// The title data of both FP levels hold kMaxTitulosFP titles: a line past
// them has no family and is not listed.
Entradas ListaSuperior(char codigo, int familia) {
  Entradas v;
  if (familia >= 1)
    for (int t = 1; t <= Hasta(TitulosFPGSCount, kMaxTitulosFP); ++t)
      if (DatosFPGS[t][24] == familia) Anade(v, TitulosFPGS[t].str(), t);
  // Codes '1' and '5' get an explanatory entry after the titles, even when no title matched.
  if (codigo == '1') Anade(v, UI[181], 0);
  if (codigo == '5') Anade(v, UI[176], 0);
  return v;
}

Entradas ListaMedio(char codigo, int familia) {
  Entradas v;
  if (familia >= 1)
    for (int t = 1; t <= Hasta(TitulosFPGMCount, kMaxTitulosFP); ++t)
      if (DatosFPGM[t][4] == familia) Anade(v, TitulosFPGM[t].str(), t);
  if (codigo == '1') Anade(v, UI[182], 0);
  if (codigo == '5') Anade(v, UI[177], 0);
  return v;
}

Entradas ListaBasica(int familia, const std::vector<int>& cabeceras) {
  Entradas v;
  // An empty header list or an unknown family gives no titles.
  if (familia < 1 || familia > static_cast<int>(cabeceras.size())) return v;
  const int n = Hasta(TitulosFPBasCount, kMaxLista);
  const int desde = cabeceras[familia - 1] + 1;
  const int hasta = familia < static_cast<int>(cabeceras.size()) ? cabeceras[familia] - 1 : n;
  for (int t = std::max(desde, 1); t <= std::min(hasta, n); ++t) Anade(v, TitulosFPBas[t].str(), t);
  return v;
}

Entradas ListaCertificados(char codigo) {
  Entradas v;
  for (int k = 1; k <= Hasta(CertificadosCount, kMaxLista); ++k) {
    const Str60& s = CertificadosNames[k];
    // The first character is the family code. Lines with '-' in column 2 are skipped, and the text
    // is kept from column 2, with its leading blank.
    if (!s.str().empty() && s.At(1) == codigo && s.At(2) != '-') Anade(v, platform::Copy(s.str(), 2, 60), k);
  }
  return v;
}

Familia LeeFamilia(int fila, const std::vector<int>& cabecerasBasica) {
  Familia f;
  // A row out of range gives a Familia with numero 0 and five empty lists.
  if (fila < 1 || fila > Hasta(FamiliasCount, kMaxLista)) return f;
  const std::string linea = FamiliasNames[fila].str();
  f.codigo = FamiliasNames[fila].At(1);
  f.numero = NumeroFamilia(f.codigo);
  f.nombre = TrimRightSpaces(platform::Copy(linea, 2, 60));
  f.listas[Grados] = ListaGrados(f.numero);
  f.listas[Superior] = ListaSuperior(f.codigo, f.numero);
  f.listas[Medio] = ListaMedio(f.codigo, f.numero);
  f.listas[Basica] = ListaBasica(f.numero, cabecerasBasica);
  f.listas[Certificados] = ListaCertificados(f.codigo);
  return f;
}

std::vector<std::string> NombresFamilias() {
  std::vector<std::string> v;
  // Unlike LeeFamilia's nombre, these names keep their trailing blanks.
  for (int k = 1; k <= Hasta(FamiliasCount, kMaxLista); ++k) v.push_back(platform::Copy(FamiliasNames[k].str(), 2, 60));
  return v;
}

std::string FicheroLista(Lista lista) {
  static constexpr const char* kFicheros[kListas] = {"carreran", "fp", "fp2", "fpba", "certifica"};
  return DataDir + LangSuffix + kFicheros[lista];
}

int ListadoFamilia(const Familia& familia, const std::array<std::string, kListas>& rotulos) {
  PonTituloImp(ImpBuffer, TrimRightSpaces(UI[103]) + ": " + familia.nombre);
  int n = 0;
  int negritas = 0;
  for (int l = 0; l < kListas; ++l) {
    const Entradas& lista = familia.listas[l];
    if (lista.empty()) continue;
    // The file whose entries make the catalogue too long is the one named.
    fp::BufferImp b(ImpBuffer, n, FicheroLista(static_cast<Lista>(l)));
    // Anade fails when the buffer is full, and the break ends the whole catalogue, so the lists
    // after it are left out.
    if (!b.Anade("") || !b.Anade(rotulos[l])) break;
    // ImpNegritas[1..] holds the bold line numbers, taken as n stands after the heading is added,
    // and ImpNegritas[0] holds their count; they stop at kMaxNegritas.
    if (negritas < kMaxNegritas) ImpNegritas[++negritas] = n;
    bool cabe = true;
    for (const Entrada& e : lista) {
      // A certificate keeps the blank after its family letter on screen; the
      // printout lines every entry up after its dash.
      const std::size_t inicio = std::min(e.texto.find_first_not_of(' '), e.texto.size());
      if (!(cabe = b.Anade(" -" + e.texto.substr(inicio)))) break;
    }
    if (!cabe) break;
  }
  ImpNegritas[0] = negritas;
  return n;
}

}  // namespace catalogo
