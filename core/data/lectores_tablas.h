#pragma once
// Readers of the ";"-separated integer tables: which degree belongs to which
// branch, group, areas and professions; which universities teach a degree and
// at what cut-off mark; which titles each FP centre teaches; the questionnaire
// area profiles.
//
// Every reader first reads its whole file into LineasBuf, then parses the lines
// it needs. Values are decimal integers (leading blanks allowed). A file that
// cannot be opened raises platform::EInOutError and a value that is not an
// integer raises platform::EConvertError naming the file and the line; the
// reader stops there with the rows read so far stored, and FaltanFicheros
// stays clear.
//
// Lines that do not fit their record (a count above its room, fewer values than
// the count, more lines than the table) are clamped or skipped and reported once
// per file as a data error (ErroresDatos); nothing is written outside a table.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/tablas.h"
#include "platform/text.h"

namespace enlace {

using TArreglo = std::vector<std::string>;

// The fields of the text between the delimiters; empty fields are kept and
// nothing is trimmed ("5;;7" gives "5", "", "7").
TArreglo SplitLine(std::string_view text, char delimiter);

// Reads the file into LineasBuf[1..n] and returns n.
int ReadAllLines(const std::string& path);
int ReadAllLines2(const std::string& path);

// A field as an integer: leading blanks allowed, then an optional sign and
// digits only; anything else raises platform::EConvertError.
int ValorCampo(std::string_view field);

// A conversion error of a value on line `linea` of the file `path`: its
// message followed by the file and the line.
platform::EConvertError ConversionEnFichero(const platform::EConvertError& e, const std::string& path, int linea);

// True when value is one of list[1..n].
bool IntInList(int value, int n, std::span<const int> list);

// The first degree (1..GradosCount) whose code (field 10) is `codigo`; 0 when none.
int GradoPorCodigo(int codigo);

// The centre lists "lu1".."lu4" of a folder (ending in "/").
using ListasCentros = std::array<std::string, 4>;
ListasCentros ListasDeCentros(const std::string& carpeta);

// "datluggsphp", "datluggmphp", "datlugbasphp": one counted line per centre,
// the centres of CentrosFP1..CentrosFP4 in order; a negative count leaves the
// row as it was. `listas` are the files the four counts were read from: when
// one of them was found faulty by its own reader, a file short of lines for
// its centres is not reported (the list was).
void LoadGSTitlesAtCentres(const std::string& path, const ListasCentros& listas = {});
void LoadGMTitlesAtCentres(const std::string& path, const ListasCentros& listas = {});
void LoadBasTitlesAtCentres(const std::string& path, const ListasCentros& listas = {});

// "datfpsphp": records 1..m cleared, then fields 1..24 from each line.
void LoadDatFpsFile(const std::string& path);
// "datfpmphp": fields 1..7 of each line (records not cleared first).
void LoadDatFpmFile(const std::string& path);
// "datgradosphp": fields 1..14 of each line.
void LoadDatGradosFile(const std::string& path);
// "datcarnphp": three blocks of GradosCount counted lines (universities,
// cut-off marks, official titles), then each degree's set of distinct titles.
// `listaGrados` is the degree list GradosCount was read from: when the file's
// lines are not three blocks of that many but its own three blocks agree, the
// list is reported at its first line past the degrees both hold (unless its
// own reader reported it), and the blocks are read as the file has them.
void LoadDatCarnFile(const std::string& path, const std::string& listaGrados = {});

// "cuestiocua", "cuestioint", "cuestioESO": one counted line per area; values
// above 0 are written, others leave their byte as it was.
void LoadPerfilesCua(const std::string& path);
void LoadPerfilesInt(const std::string& path);
void LoadPerfilesESO(const std::string& path);

}  // namespace enlace
