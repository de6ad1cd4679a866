/*
 * Loads the phrase, activity and profession files into 1-based tables, each through a
 * LecturaAcotada, so a line that finds no room left ends the reading with one report. Each line is
 * padded with blanks before its columns are cut. LoadProfesioFile checks each profession's two
 * phrase numbers against `frases`, stores 0 for any number past it, and then decides which file
 * the fault is reported against. ResetProfesiones empties these tables and both counts when the
 * data layer resets.
 */
#include "core/data/profesiones.h"

#include <algorithm>

#include "core/data/lectura.h"
#include "platform/files.h"
#include "platform/reset.h"

namespace enlace {

std::array<Str4, kMaxFrasesCortas + 1> FraseCortaCodigo1;
std::array<Str4, kMaxFrasesCortas + 1> FraseCortaCodigo2;
std::array<Str60, kMaxFrasesCortas + 1> FraseCortaTexto;
int FrasesCortasCount = 0;
std::array<Str135, kMaxFrasesLargas + 1> FraseLargaTexto;
std::array<Str19, kMaxFrasesLargas + 1> FraseLargaCodigos;
int FrasesLargasCount = 0;
std::array<Str60, kMaxActividadesTexto + 1> ActividadesTexto;
std::array<int, kMaxProfesiones + 1> ProfesionFrase1;
std::array<int, kMaxProfesiones + 1> ProfesionFrase2;

namespace {

using platform::Columns;

void ResetProfesiones() {
  for (auto* t : {&FraseCortaCodigo1, &FraseCortaCodigo2}) t->fill(Str4());
  FraseCortaTexto.fill(Str60());
  FraseLargaTexto.fill(Str135());
  FraseLargaCodigos.fill(Str19());
  ActividadesTexto.fill(Str60());
  ProfesionFrase1.fill(0);
  ProfesionFrase2.fill(0);
  FrasesCortasCount = FrasesLargasCount = 0;
}
// Initialising this constant is what registers the reset, during static initialisation.
const bool kResetRegistrado = platform::RegisterReset(platform::ResetLayer::Data, &ResetProfesiones);

// For example, a 112-character line in mode 2 becomes 134 characters long, so columns 116-134
// exist and come out blank.
std::string Relleno(const std::string& line) { return line + std::string(22, ' '); }

// The digits after leading blanks, up to the first other character.
int NumeroFrase(const std::string& campo) {
  // For an empty or all-blank field this is npos, the loop never runs and the result is 0. "  7x"
  // gives 7.
  std::size_t i = campo.find_first_not_of(' ');
  int n = 0;
  for (; i < campo.size() && campo[i] >= '0' && campo[i] <= '9'; ++i) n = n * 10 + (campo[i] - '0');
  return n;
}

}  // namespace

void LoadFrasesFile(const std::string& path, int& count, int mode) {
  platform::TextFileReader f(path);
  // Activities fill both ActividadesTexto and ActividadesCodigos, so their room is the smaller of
  // the two tables.
  const int room = mode == FrasesCortas ? kMaxFrasesCortas
                   : mode == FrasesLargas ? kMaxFrasesLargas
                                          : std::min(kMaxActividadesTexto, kMaxActividadesCodigos);
  LecturaAcotada lectura(f, room, mode == Actividades ? "mas actividades que la tabla" : "mas frases que la tabla");
  LeerCadaLinea(lectura, [mode](int n, const std::string& line) {
    const std::string s = Relleno(line);
    switch (mode) {
      case FrasesCortas:
        FraseCortaCodigo1[n] = Columns(s, 1, 4);
        FraseCortaCodigo2[n] = Columns(s, 6, 9);
        FraseCortaTexto[n] = Columns(s, 11, 70);
        break;
      case FrasesLargas:
        FraseLargaTexto[n] = Columns(s, 1, 115);
        FraseLargaCodigos[n] = Columns(s, 116, 134);
        break;
      default:
        ActividadesCodigos[n] = Columns(s, 1, 4);
        ActividadesTexto[n] = Columns(s, 6, 65);
        break;
    }
  });
  count = lectura.Entradas();
}

void LoadProfesioFile(const std::string& path, int& count, int frases, const std::string& rutaFrases) {
  platform::TextFileReader f(path);
  LecturaAcotada lectura(f, kMaxProfesiones, "mas profesiones que la tabla");
  // A negative `frases` counts as 0, and one above the table counts as kMaxFrasesCortas.
  const int maximo = std::clamp(frases, 0, kMaxFrasesCortas);
  int primeraSinFrase = 0;  // the first line naming a phrase that is not there
  // [k]: phrase k is named and not there; the last entry stands for every
  // number past the table.
  std::array<bool, kMaxFrasesCortas + 2> sinFrase{};
  LeerCadaLinea(lectura, [&](int n, const std::string& line) {
    const std::string s = Relleno(line);
    ProfesionesCodigo1[n] = Columns(s, 1, 4);
    ProfesionesCodigo2[n] = Columns(s, 6, 9);
    ProfesionesNames[n] = Columns(s, 11, 50);
    int* destinos[2] = {&ProfesionFrase1[n], &ProfesionFrase2[n]};
    for (int k = 0; k < 2; ++k) {
      const int frase = NumeroFrase(Columns(s, 51 + 3 * k, 53 + 3 * k));
      if (frase > maximo) {
        // Each line read takes the next entry, so n is also the line number reported later.
        if (primeraSinFrase == 0) primeraSinFrase = n;
        // Every number above kMaxFrasesCortas shares the last slot, which keeps the index inside
        // the array.
        sinFrase[static_cast<std::size_t>(std::min(frase, kMaxFrasesCortas + 1))] = true;
      }
      *destinos[k] = frase > maximo ? 0 : frase;
    }
  });
  count = lectura.Entradas();
  if (primeraSinFrase == 0) return;
  // A short-phrase file that lost its last lines leaves the professions
  // naming every phrase after the last one left; numbers scattered past it,
  // or past the table, are this file's own fault.
  int ultima = kMaxFrasesCortas + 1;
  while (!sinFrase[static_cast<std::size_t>(ultima)]) --ultima;
  bool perdidas = ultima <= kMaxFrasesCortas;
  for (int k = maximo + 1; k <= ultima && perdidas; ++k) perdidas = sinFrase[static_cast<std::size_t>(k)];
  if (!rutaFrases.empty() && perdidas) {
    // A fresh report for the short-phrase file, apart from this reading's own report, so that
    // file's fault is shown even if this file already has one.
    InformeDatos(rutaFrases).Error(maximo + 1, "faltan frases cortas que nombra " + path);
  } else {
    lectura.Informe().Error(primeraSinFrase, "frase corta que no existe");
  }
}

}  // namespace enlace
