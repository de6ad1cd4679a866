/*
 * Turns the questionnaire's choices into data and builds its report. Heading rows become the codes
 * 0..9 and back again. The codes pick interest items of CuesgmItems by their first two digit
 * columns. The chosen items pick title lines of TitulosFPGM through fields 5 to 7 of DatosFPGM.
 * InformeCuestionario writes the report into ImpBuffer3 through fp::BufferImp in a fixed order:
 * Empieza first, then Intereses, which cuts the buffer back to the end of the headings each time
 * it runs, then Centros for each title opened, and Prepara last.
 */
#include "vocational/medio_cuestionario.h"

#include <algorithm>

#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/text.h"

namespace medio {

using namespace enlace;

namespace {

// The digit in column k (1 or 2) of an item; -1 when it is none.
int Digito(const std::string& item, std::size_t k) {
  // An item too short for the column gives -1, which matches no code, since the codes run from 0
  // to 9.
  if (item.size() < k) return -1;
  const char c = item[k - 1];
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

bool Contiene(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

fp::BufferImp Buffer3() { return fp::BufferImp(ImpBuffer3, ImpCountCuestionario, DataDir + LangSuffix + "cuesgm"); }

}  // namespace

int IconoCabecera(int fila) {
  // Rows 6 and 7 take icons 16 and 21; every other row uses the icon of its own index.
  if (fila == 6) return 16;
  if (fila == 7) return 21;
  return fila;
}

std::vector<int> CodigosCabeceras(const std::vector<int>& filas) {
  std::vector<int> v;
  for (int f : filas)
    if (f >= 0 && f <= 9) v.push_back(f == 9 ? 0 : f + 1);
  return v;
}

std::vector<int> FilasCabeceras(const std::vector<int>& codigos) {
  std::vector<int> v;
  for (int c : codigos)
    if (c >= 0 && c <= 9) v.push_back(c == 0 ? 9 : c - 1);
  return v;
}

std::vector<Interes> ListaIntereses(const std::vector<int>& codigos, int count) {
  std::vector<Interes> v;
  const int n = std::clamp(count, 0, kMaxLista);
  for (int i = 1; i <= n; ++i)
    if (Contiene(codigos, Digito(CuesgmItems[i].str(), 1))) v.push_back({platform::Copy(CuesgmItems[i].str(), 3, 70), i});
  for (int i = 1; i <= n; ++i) {
    // A second digit of 0 is excluded, so code 0 matches only on the first digit. An item whose
    // digits are 1 and 2 comes in both passes when codes 1 and 2 are chosen.
    const int d = Digito(CuesgmItems[i].str(), 2);
    if (d > 0 && Contiene(codigos, d)) v.push_back({platform::Copy(CuesgmItems[i].str(), 3, 70), i});
  }
  return v;
}

std::vector<int> TitulosDeIntereses(const std::vector<int>& items) {
  std::vector<int> v;
  const int n = std::clamp(TitulosFPGMCount, 0, kMaxTitulosFP);
  for (int item : items)
    for (int t = 1; t <= n; ++t)
      for (int campo = 5; campo <= 7; ++campo)
        if (item > 0 && DatosFPGM[t][campo] == item && !Contiene(v, t)) v.push_back(t);
  return v;
}

// ------------------------------------------------------------ report

void InformeCuestionario::Empieza(const std::vector<int>& filasCabecera) {
  ImpCountCuestionario = 0;
  negritas_.clear();
  fp::BufferImp b = Buffer3();
  // A line is bold only if Anade accepts it; its number is the buffer's count just after it is
  // added.
  if (b.Anade(UI[594].str())) negritas_.push_back(b.count());
  b.Anade("");
  for (int f : filasCabecera)
    if (f >= 0 && f < kCabeceraLugar - 1) b.Anade(CuesgmTitulos[f + 1].str());
  finCabeceras_ = b.count();
  negritasCabeceras_ = negritas_.size();
}

void InformeCuestionario::Intereses(const std::vector<std::string>& intereses, const std::vector<int>& titulos) {
  // Going back to the interests and on again writes this section anew.
  ImpCountCuestionario = std::min(finCabeceras_, ImpCountCuestionario);
  // The bold lines of an earlier interests section are dropped with its lines.
  negritas_.resize(std::min(negritas_.size(), negritasCabeceras_));
  fp::BufferImp b = Buffer3();
  b.Anade("");
  if (b.Anade(UI[595].str())) negritas_.push_back(b.count());
  b.Anade("");
  for (const std::string& s : intereses) b.Anade(s);
  b.Anade("");
  if (b.Anade(UI[190].str())) negritas_.push_back(b.count());
  for (int t : titulos) b.Anade(t >= 1 && t <= kMaxLista ? TitulosFPGM[t].str() : std::string());
}

void InformeCuestionario::Centros(int titulo, const std::vector<fp::FilaCentro>& filas) {
  const std::string nombre = titulo >= 1 && titulo <= kMaxLista ? TrimRightSpaces(TitulosFPGM[titulo]) : std::string();
  if (const int linea = fp::AnadeCentrosCuestionarioGM(nombre, filas)) negritas_.push_back(linea);
}

int InformeCuestionario::Prepara(const std::string& nombre) const {
  PonTituloImp(ImpBuffer3, nombre);
  // At most kMaxNegritas bold lines are passed on; ImpNegritas[0] holds their count and slots 1..n
  // hold their line numbers.
  const int n = std::min(static_cast<int>(negritas_.size()), kMaxNegritas);
  ImpNegritas[0] = n;
  for (int k = 1; k <= n; ++k) ImpNegritas[k] = negritas_[k - 1];
  return ImpCountCuestionario;
}

}  // namespace medio
