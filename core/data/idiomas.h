#pragma once
// The program's languages, one row each: everything that differs from one
// language to another outside its folder of the data folder. A language is
// added here, with its folder in the data folder (made from its sources in
// tools/data); the run command and the data tools read this table, and the
// README ("Adding a language") lists the few places that still need a hand.
#include <array>
#include <string>
#include <string_view>

namespace enlace {

struct Idioma {
  int indice;                   // IdiomaIndex, and the command line's second argument
  std::string_view carpeta;     // its folder in the data folder
  std::string_view sufijo;      // short name: the settings panel's button, the texts' sources
  std::string_view catalogoQt;  // Qt's own catalogue, for the print and save dialogs
  std::string_view nombre;      // shown in the settings panel (Windows-1252)
  // The message boxes' buttons (Windows-1252): Qt has no catalogue for some
  // of the languages, so the program gives them their words in every one.
  std::string_view si, no, aceptar;
  std::string_view dobleClic;   // the double click named in a list's hint
  std::string_view noSePuedeAbrir;  // an address the desktop cannot open (Windows-1252)
  // The assistant's Bachillerato choice: cut short, as the language writes
  // it, to stand whole in large letters on its panel.
  std::string_view bachilleratoCorto;
  // The printing's messages (Windows-1252): no printer installed; a listing
  // printed to another file than the one chosen, followed by that file.
  std::string_view sinImpresora, impresoEnFichero;
  // A save or a print that fails (Windows-1252): a file that cannot be
  // written, followed by that file; the chosen printer refusing the job.
  std::string_view noSePuedeEscribir, noSePuedeImprimir;
  // A file that cannot be opened or read, followed by that file (Windows-1252).
  std::string_view noSePuedeAbrirFichero;
  // A listing none of whose pages is among those chosen in the print dialog,
  // of one page and of several ("%1" their number) (Windows-1252).
  std::string_view ningunaPaginaDeUna, ningunaPaginaDeVarias;
};

inline constexpr auto kIdiomas = std::to_array<Idioma>({
    {0, "cas", "cas", "qtbase_es", "Castellano", "S\xED", "No", "Aceptar", "Doble clic", "No se puede abrir", "BACHILL.",
     "No hay ninguna impresora instalada.", "Este listado se ha impreso en el fichero",
     "No se puede escribir el fichero", "No se puede imprimir en la impresora elegida",
     "No se puede abrir el fichero",
     "Ninguna de las p\xE1ginas elegidas est\xE1 en el listado, que tiene 1 p\xE1gina",
     "Ninguna de las p\xE1ginas elegidas est\xE1 en el listado, que tiene %1 p\xE1ginas"},
    {1, "catVal", "cat", "qtbase_ca", "Catal\xE0/Valenci\xE0", "S\xED", "No", "D'acord", "Doble clic", "No es pot obrir",
     "BATXILL.", "No hi ha cap impressora instal\xB7lada.", "Aquest llistat s'ha impr\xE8s al fitxer",
     "No es pot escriure el fitxer", "No es pot imprimir a la impressora triada", "No es pot obrir el fitxer",
     "Cap de les p\xE0gines triades no \xE9s al llistat, que t\xE9 1 p\xE0gina",
     "Cap de les p\xE0gines triades no \xE9s al llistat, que t\xE9 %1 p\xE0gines"},
    {2, "galego", "gal", "qtbase_es", "Galego", "Si", "Non", "Aceptar", "Dobre clic", "Non se pode abrir", "BACHAR.",
     "Non hai ningunha impresora instalada.", "Esta listaxe imprimiuse no ficheiro",
     "Non se pode escribir o ficheiro", "Non se pode imprimir na impresora escollida", "Non se pode abrir o ficheiro",
     "Ningunha das p\xE1xinas escollidas est\xE1 na listaxe, que ten 1 p\xE1xina",
     "Ningunha das p\xE1xinas escollidas est\xE1 na listaxe, que ten %1 p\xE1xinas"},
    {3, "euskera", "eus", "qtbase_es", "Euskera", "Bai", "Ez", "Ados", "Klik bikoitza", "Ezin da ireki", "BATXIL.",
     "Ez dago inprimagailurik instalatuta.", "Zerrenda hau fitxategi honetan inprimatu da:",
     "Ezin da fitxategi hau idatzi:", "Ezin da aukeratutako inprimagailuan inprimatu",
     "Ezin da fitxategi hau ireki:",
     "Aukeratutako orrialdeetatik bat ere ez dago zerrendan; zerrendak orrialde bakarra du",
     "Aukeratutako orrialdeetatik bat ere ez dago zerrendan; zerrendak %1 orrialde ditu"},
});

// The row of a language index; nullptr outside the table.
const Idioma* IdiomaDeIndice(int indice);
// The row whose folder the run's texts come from (LangSuffix, with its slash);
// nullptr when no language has that folder.
const Idioma* IdiomaDeCarpeta(std::string_view langSuffix);
// The language the run's texts come from; the first language when the
// folder names none.
const Idioma& IdiomaDeLaEjecucion();

}  // namespace enlace
