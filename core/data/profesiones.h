#pragma once
// The files of the professions questionnaire: the short phrases the pupil
// keeps, the long phrases the pupil answers, the activity names, and the
// professions with the two short phrases each one leads to.
//
// Each line gets 22 blanks appended before its columns are cut, so a short
// line gives blank fields; line n is entry n. A file that cannot be opened
// raises platform::EInOutError (the window that reads them reports it). Lines
// beyond a table's room are not stored: the first one is reported as a data
// fault (ErroresDatos) and the count stops at the room.
#include <array>
#include <string>

#include "core/data/tablas.h"

namespace enlace {

inline constexpr int kMaxFrasesCortas = 120;
inline constexpr int kMaxFrasesLargas = 20;
inline constexpr int kMaxActividadesTexto = 30;

using Str19 = FixedString<19>;
using Str135 = FixedString<135>;

// "fracortas": the activity codes of each short phrase (four blanks = no
// second code) and its text.
extern std::array<Str4, kMaxFrasesCortas + 1> FraseCortaCodigo1;
extern std::array<Str4, kMaxFrasesCortas + 1> FraseCortaCodigo2;
extern std::array<Str60, kMaxFrasesCortas + 1> FraseCortaTexto;
extern int FrasesCortasCount;
// "fralargas": the text of each long phrase (115 characters used) and its
// four activity codes at characters 1, 6, 11 and 16.
extern std::array<Str135, kMaxFrasesLargas + 1> FraseLargaTexto;
extern std::array<Str19, kMaxFrasesLargas + 1> FraseLargaCodigos;
extern int FrasesLargasCount;
// "activida": the name of each activity, without its code (the codes go to
// ActividadesCodigos).
extern std::array<Str60, kMaxActividadesTexto + 1> ActividadesTexto;
// "profesio": the two short-phrase numbers of each profession (0 = none).
extern std::array<int, kMaxProfesiones + 1> ProfesionFrase1;
extern std::array<int, kMaxProfesiones + 1> ProfesionFrase2;

// What LoadFrasesFile reads.
enum ModoFrases { FrasesCortas = 1, FrasesLargas = 2, Actividades = 3 };

// Mode 1 "fracortas": columns 1-4 code 1, 6-9 code 2, 11-70 the text.
// Mode 2 "fralargas": columns 1-115 the text, 116-134 the four codes.
// Mode 3 "activida": columns 1-4 the code, 6-65 the name.
// `count` becomes the number of lines stored.
void LoadFrasesFile(const std::string& path, int& count, int mode);

// "profesio" with its two extra columns: 1-4 and 6-9 the activity codes,
// 11-50 the name, 51-53 and 54-56 the short-phrase numbers (digits after
// leading blanks, up to the first other character; blank gives 0). A phrase
// number above `frases`, the lines read from the short-phrase file
// `rutaFrases`, names no phrase: it is stored as 0 and reported once. When
// those numbers are every phrase from `frases` + 1 up to the highest of them,
// that file has lost its last lines and it is the file reported (at its first
// missing line); otherwise (or with no `rutaFrases`) this file is, at the first
// line naming a missing phrase.
void LoadProfesioFile(const std::string& path, int& count, int frases = kMaxFrasesCortas,
                      const std::string& rutaFrases = {});

}  // namespace enlace
