#pragma once
// Readers of the plain-text data files: lists (one line per entry), the family
// header lines of the title lists, the subject blocks of the titles, and the
// fixed-column files of universities, regions, double degrees, comarcas and
// Madrid zones.
//
// Lines end at CR LF or LF; bytes are kept as they are (Windows-1252), but a
// file saved as UTF-8 is converted first (LectorDatos, lectura.h). To pad a
// line to width w, RepeatChar(w, ' ') is appended and the first w characters
// are kept; the entry then keeps at most its own capacity.
//
// A table is passed as a span over its entries 0..n, so its room is
// size() - 1. Lines beyond the room are not stored; the reader then reports a
// data error (ErroresDatos) and the count stops at the room.
//
// Missing files: the list and block readers and LoadDoblesFile show
// "Faltan ficheros (path). Vuelva a instalar el programa", set FaltanFicheros and
// leave table and count as they were. LoadLines120, the fixed-column readers of
// "lugar", "comuint", "comarcas", "comarcasm", and LoadMateriasFile and
// LoadProfesionesFile raise platform::EInOutError instead. An error while
// reading any file raises platform::EInOutError.
#include <span>
#include <string>

#include "core/data/tablas.h"

namespace enlace {

// The line padded to width w (see above).
std::string PadLine(const std::string& line, int width);

// The integer of a field that must be a number as a whole: leading blanks and
// a sign allowed, then only digits. False when it is not ("5 " is not).
bool CampoEntero(std::string_view field, int& value);

// Entry 0 := the path; entry n := line n padded to width.
void LoadLines60(const std::string& path, std::span<Str60> tabla, int& count, int width);
void LoadLines75(const std::string& path, std::span<Str75> tabla, int& count, int width);
// Entries from 1 (entry 0 untouched), line n padded to width.
void LoadLines100(const std::string& path, std::span<Str100> tabla, int& count, int width);
// Entries from 1, padded to AnchoLinea (60). A missing file raises.
void LoadLines120(const std::string& path, std::span<Str120> tabla, int& count);
// Entry 0 := the path; entry n := the first 60 (90) characters of line n, not padded.
void ReadNames60(const std::string& path, std::span<Str60> tabla, int& count);
void ReadNames90(const std::string& path, std::span<Str90> tabla, int& count);
// Only the lines that start with "-": entry k := the text after the dash
// padded to width, lineas[k] := its line number in the file. Entry 0 untouched.
void LoadDashLines60(const std::string& path, std::span<Str60> tabla, int& count, std::span<int> lineas,
                     int width);

// Blocks of 26 lines (a heading line, then items 1..25), each line padded to
// 60; block b belongs to line b of the level's title list. At most 5000 lines.
// The expected block count is not checked.
void LoadBlocks25(const std::string& path, std::span<BloqueAsignaturas> bloques, int esperados);
// Blocks of 51 lines (a heading, items 1..50) into AsignaturasOtros; at most
// 2500 lines. The count is not used.
void LoadBlocks50(const std::string& path, int& count);

// "lugar": per line n, UnisRegion[n] := columns 1-2 (leading digits, else 0),
// UnisNames[n] := columns 3..37, UnisWeb[n] := columns 38..137 without trailing
// blanks; UnisNames[0] := the path.
void LoadLugarFile(const std::string& path, int& count);
// "comuint": ComunidadesWeb[n] := columns 15..114 without trailing blanks (20 lines).
void LoadComuintFile(const std::string& path, int& count);
// "dobles": university headings (columns 1-2 a number 1..99, the region;
// name in columns 3..37) followed by their pair lines (columns 1-2 not a
// number; degree codes in 5..7 and 8..10, the cut-off text in 11..14).
// Needs GradosData (the codes are looked up with GradoPorCodigo).
void LoadDoblesFile(const std::string& path, int& count);
// "comarcas": lines 1..41 the comarcas by their number (columns 3-4), then the
// Barcelona place list from line 42. A bad number shows "mal " + the line,
// then the file and the line, and stops reading (the count is not set).
void LoadComarcasFile(const std::string& path, int& count, int width);
// "comarcasm": the Madrid places with their zone (columns 3-4) and up to three
// places per zone in ZonasMadrid. A bad number shows "mal " + the lines stored
// so far, then the file and the line, and stops reading.
void LoadComarcasMFile(const std::string& path, int& count, int width);

// "materiasp": entries from 1, not padded. A missing file raises.
void LoadMateriasFile(const std::string& path, std::span<Str70> tabla, int& count);
// "profesio": after 22 blanks are appended, columns 1..4 and 6..9 are the two
// activity codes and 11..50 the name. A missing file raises.
void LoadProfesionesFile(const std::string& path, int& count);

}  // namespace enlace
