#pragma once
// The place search of the three FP windows, written once with what each level
// does its own way as parameters: the region map leads to a region's
// provinces (or, at the levels that have them, to the Catalan comarcas and
// the Madrid zones), a province to its localities, and a locality to the
// centres of the province with the titles each teaches. Also here: the centre
// grid both centre lists fill, the all-levels toggle, the printed listing of
// a place, the choice of regions for a long report, a report shown in the
// page list, and the step back.
//
// A window inherits the search with its controls and handlers (its layout
// makes the controls and wires the handlers) and hands it the rest of what it
// needs once created (ConectaLugar).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/compartido/fp_mapa.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/grid.h"
#include "platform/lists.h"
#include "vocational/fp_atras.h"
#include "vocational/fp_centros.h"
#include "vocational/fp_eleccion.h"
#include "vocational/fp_lugar_datos.h"

class TVentanaSeccion;

namespace platform {
class ImageList;
class PrintDialog;
class Timer;
}  // namespace platform

namespace fp {

// What the search needs of the window that its controls do not say.
struct ControlesLugar {
  TVentanaSeccion* ventana = nullptr;
  platform::Panel* panel = nullptr;        // the result panel that rolls down
  platform::ListBox* paginas = nullptr;    // the title pages and reports
  platform::Button* BotTodo = nullptr;     // the all-levels toggle
  platform::Button* BotInternet = nullptr; // the region's web site
  platform::ImageList* bolas = nullptr;
  platform::PrintDialog* impri = nullptr;
  platform::Timer* TimerEstrellas = nullptr;
  platform::Timer* TimerParpadeo = nullptr;
  // The centre tables the window lists from (empty: the shared ones).
  std::function<TablasCentros()> tablas = nullptr;
};

class BusquedaLugar {
 public:
  explicit BusquedaLugar(Nivel nivel) : nivel_(nivel) {}
  virtual ~BusquedaLugar() = default;

  // ------------------------------------------------------- controls
  // What the window lacks stays null.
  platform::Panel* PanelCarSel = nullptr;  // the chosen title or place
  platform::Panel* PanelSelTit = nullptr;  // the caption of the list or page shown
  platform::StringGrid* reja = nullptr;    // centre lists
  platform::Button* BotImprimir = nullptr;
  platform::Button* BotRetrocederFP = nullptr;
  platform::Panel* PanelEstrellas = nullptr;  // holds the maps
  platform::Image* mapa = nullptr;            // the regions
  platform::Image* mapac = nullptr;           // the Catalan comarcas
  platform::Image* mapam = nullptr;           // the Madrid zones
  platform::ListBox* ListSelLugFP = nullptr;  // provinces, then localities
  platform::ListBox* listBarcelona = nullptr;
  platform::Button* BotCerrar = nullptr;
  platform::Panel* PanelMapa = nullptr;  // the hint that follows the mouse
  std::unique_ptr<MapaFP> MapaRegiones;
  std::unique_ptr<MapaFP> MapaComarcas;
  std::unique_ptr<MapaFP> MapaZonas;
  // The choice of regions for a report too long to print whole.
  platform::Panel* PanelImp = nullptr;
  platform::Label* LabelSelCom1 = nullptr;
  platform::ListBox* ListImp = nullptr;
  platform::Label* LabelSelCom2 = nullptr;
  platform::Button* BotAceptar = nullptr;
  EleccionRegiones Eleccion;

  // ---------------------------------------------------------- state
  RegionElegida Region;        // the region last clicked
  bool PasoLocalidad = false;  // the localities of a province are listed
  int LocalidadSel = 0;
  char LugarProvinciaGuardada = ' ';
  char LugarGrupoGuardado = ' ';
  std::string NombreLugar;       // the province chosen, as the panels show it
  std::string NombreProvincia;   // the only province of the region last clicked
  char LugarGrupo = ' ';         // the group of the province clicked
  char LugarGrupoChar = ' ';     // the group listed ('4' comarcas, '2' Madrid zones)
  char ProvinciaChar = ' ';
  bool ClaveLocalidadLarga = false;
  bool ModoComarcas = false;
  int ComarcaSel = 0;
  bool ModoZonasMadrid = false;
  int ZonaMadridSel = 0;
  bool TodosNiveles = false;
  bool TodosNivelesUsado = false;
  // The rows of the grid as it shows them, and as they were built (a title
  // wider than its column goes on in rows of its own on screen).
  std::vector<FilaCentro> FilasReja;
  std::vector<FilaCentro> FilasListadas;
  // Per row of the locality list, the locality and centre's whole name where
  // the row leaves part of the name out (empty elsewhere).
  std::vector<std::string> LocalidadesEnteras;

  // ------------------------------------------------- maps and places
  void mapacClick(int comarca);
  void mapamClick(int zona);
  void listBarcelonaClick(platform::Component* Sender);
  void BotCerrarClick(platform::Component* Sender);
  // A region clicked while searching by place (after Region was read).
  void ClicRegionLugar(int region);
  // A province or locality (or, in the comarca and zone modes, the place
  // picked on their map).
  void ListSelLugFPClick(platform::Component* Sender);
  void ListSelLugFPDrawItem(platform::Component* Sender, int Index, platform::TRect Rect,
                            platform::TOwnerDrawState State);
  void CambiaTodosNiveles();
  // Prints the listing of the place on screen; false when nothing is chosen.
  bool ImprimeLugar();
  // The region map redrawn clean, and a tick of its dots.
  void MapaLimpio();
  void TimerEstrellasTimer(platform::Component* Sender);

  // ---------------------------------------------------------- lists
  // The place listing (none after the first step of a province); with
  // `append` the whole listing, for the print.
  std::vector<FilaCentro> ListCentrosLocalidad(bool append);
  // A title's centres in the region, as built (UI text 292 alone when none).
  void MuestraCentrosTitulo(const std::vector<FilaCentro>& filas);
  // The grid gets the rows, column 0 cut to `ancho` characters; the page list
  // goes.
  void LlenaReja(const std::vector<FilaCentro>& filas, int filaArriba, std::size_t ancho);
  void VaciaReja();
  // The page list shows ImpBuffer 1..lineas in Courier New of `puntos`
  // points (the grid goes); `alto` > 0 gives the list that height.
  void MuestraInforme(int lineas, int puntos, int alto);

  // ---------------------------------------------------- region choice
  // While regions are being chosen, a region clicked joins them (true).
  bool EligeRegion(int region);
  void ListImpClick(platform::Component* Sender);
  // The map shows for the choice, which starts empty.
  void AbreEleccion();
  // Ends a choice left open.
  void CierraEleccion();

  // ---------------------------------------------------------- back
  // One step back from what is on screen (modoLugar: the window searches by
  // place; gruposVisibles and cierre as the step back of FP Basica reads
  // them), carried out; returns the plan for what the window does itself.
  PlanAtras PasoAtras(bool modoLugar, bool gruposVisibles = false, bool cierre = false);
  // Carries a step back out: the controls it names are found by name in the
  // window.
  void AplicaAtras(const PlanAtras& plan);

 protected:
  void ConectaLugar(const ControlesLugar& c);
  const DatosLugar& datos() const { return DatosDeLugar(nivel_); }

 private:
  TablasCentros TablasLugar() const;
  TipoLugar Tipo() const;
  void MueveSobreLugar(int X, int Y);
  // The province click for row i (1-based; 0 none) once the stop for no row
  // chosen is passed.
  void ClicLugar(int i);

  Nivel nivel_;
  ControlesLugar c_;
};

}  // namespace fp
