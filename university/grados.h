#pragma once
// The university degrees window. Its creation loads the catalogue that every
// later window reads. Over one frame it shows, one at a time, the menu, the
// degree browser, the universities and cut-off marks of a degree, its double
// degrees, the degree page and the access-requirements page; the other views
// of the menu come with their own units.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/seccion.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/grid.h"
#include "platform/imagelist.h"
#include "platform/lists.h"
#include "platform/richedit.h"
#include "platform/timer.h"
#include "platform/tree.h"
#include "university/grados_artes.h"
#include "university/grados_filas.h"

namespace grados {
class VistaEstructura;
}

namespace fp {
class MapaFP;
}

class TForm1 : public TVentanaSeccion {
 public:
  TForm1();
  ~TForm1() override;

  // ------------------------------------------------------------ frame
  platform::Image* TilArr = nullptr;         // top band
  platform::Panel* Panelinicio = nullptr;    // everything below the top band
  platform::Image* degradeini = nullptr;     // the tiled background
  platform::Image* TilIzq = nullptr;         // side bands
  platform::Image* TilDer = nullptr;
  platform::RxLabel* labelCentro = nullptr;  // the course label
  platform::Panel* PanelMapa = nullptr;      // shows every hint of the program

  platform::Panel* PanelMenu = nullptr;
  platform::Button* BotMenuGrados = nullptr;
  platform::Button* BotMenuUni = nullptr;
  platform::Button* BotMenuDobles = nullptr;
  platform::Button* BotMenuInfo = nullptr;
  platform::Button* BotMenuArtes = nullptr;
  platform::Button* BotMenuDepor = nullptr;
  platform::Button* BotMenuRetro = nullptr;
  // The information submenu.
  platform::Panel* PanelMenu2 = nullptr;
  platform::Button* BotMaster = nullptr;
  platform::Button* botinfo1 = nullptr;
  platform::Button* ButEstadisticas = nullptr;
  platform::Button* botinfo2 = nullptr;
  platform::Button* botinfo3 = nullptr;
  // The arts submenu.
  platform::Panel* PanelMenu4 = nullptr;
  platform::Button* BotArtesPlas = nullptr;
  platform::Button* BotMusica = nullptr;
  platform::Button* BotDanza = nullptr;
  platform::Button* BotDramatico = nullptr;

  // --------------------------------------------------- degree browser
  platform::Panel* PanelTree = nullptr;
  platform::BitBtn* ButtonRetroN = nullptr;
  platform::ComboBox* ComboAgru = nullptr;  // how the degrees are grouped
  platform::ListBox* Listramas = nullptr;
  platform::StringGrid* listgrados = nullptr;
  platform::TreeView* Tree = nullptr;
  platform::Label* LabelBusTit = nullptr;
  platform::Label* LabelBusTit2 = nullptr;
  platform::Edit* EditBusTit = nullptr;
  platform::BitBtn* BitBusTit = nullptr;

  // ------------------------------------------------ right-hand panel
  platform::Panel* PanelCarSel = nullptr;
  platform::Panel* PanelSelTit = nullptr;
  platform::Panel* PanelSel = nullptr;  // the roll-down panel of the results
  platform::ListBox* ListSel = nullptr;
  platform::RichEdit* listSel2 = nullptr;  // the double degrees of a degree
  platform::RichEdit* RichSalidas = nullptr;
  platform::StringGrid* GridNotas = nullptr;
  platform::Label* LabelMaster = nullptr;
  platform::Label* LabelMaster2 = nullptr;
  platform::Button* BotUni = nullptr;
  platform::Button* BotReq = nullptr;
  platform::Button* BotSal = nullptr;
  platform::Button* BotDoblesCar = nullptr;
  platform::Button* BotCorte = nullptr;
  platform::Button* BotPonde = nullptr;
  platform::Button* BotImprimirN = nullptr;
  platform::Button* BotIntUni = nullptr;
  platform::Button* BotArtesTit = nullptr;
  platform::Button* BotArtesEsp = nullptr;
  platform::Button* BotArtesLug = nullptr;

  // ---------------------------------------------- where to study
  platform::Panel* PanelEstrellas = nullptr;
  platform::Image* mapa = nullptr;
  platform::ListBox* ListComunidad = nullptr;
  platform::Button* BotRetroceder = nullptr;
  platform::Button* BotImprimir = nullptr;
  // Hover, hint and clicks of the region map.
  std::unique_ptr<fp::MapaFP> MapaRegiones;

  platform::Panel* PanelGradosT = nullptr;  // the degree-structure animation
  std::unique_ptr<grados::VistaEstructura> Estructura;

  // Also run by other windows before they print.
  std::unique_ptr<platform::PrintDialog> impri;
  platform::ImageList* ImageList1 = nullptr;      // 16 x 16 icons, drawn by other windows too
  platform::ImageList* ImageListRamas = nullptr;  // 40 x 40 branch icons
  platform::Timer* Timergrado = nullptr;
  platform::Timer* Timerfrase = nullptr;

  // Design tops of the right-hand panel; the degree views move it 60 down.
  int TopPanelSel = 0;
  int TopPanelSelTit = 0;
  int TopPanelCarSel = 0;
  // Design place of the degree page, which the masters page moves under its link.
  platform::TRect RectSalidas;

  // ------------------------------------------------------ mode flags
  bool ModoUnisRegion = false;
  bool ModoGrados = false;
  bool ModoDobles = false;
  bool ModoOtrosEstudios = false;
  bool ModoMasters = false;
  bool ModoArtes = false;
  bool ModoMusica = false;
  bool ModoDanza = false;
  bool ModoDramatico = false;
  bool ModoArtesPlasticas = false;
  bool ModoImprimirLista = false;
  bool VistaRamas = true;
  int GradoSel = 0;  // the selected degree (0 none)
  int ComunidadSel = 0;    // the region of the last map click
  int UniversidadSel = 0;  // the university whose degrees GridNotas shows
  // Per row of ListComunidad: the university it opens (0 none), and in the
  // double-degree list the degree (0 on branch headings).
  std::vector<int> FilaUniversidad;
  std::vector<int> FilaGradoDobles;
  // The artistic study loaded, line by line.
  grados::Arte ArteCargado = grados::Arte::Plasticas;
  grados::LineasArte LineasArte;
  int FilaHintGrado = -1;
  bool PasoLocalidad = false;

  // ------------------------------------------------------- creation
  void FormCreate(platform::Component* Sender);
  void FormActivate(platform::Component* Sender);
  // The language folder's lists and the texts of the window.
  void LoadIdiomaYTextos();
  // Captions and hints from the UI texts.
  void PonTextos();
  // Sizes, pictures, saved tops, the print dialog's options, the icons and
  // the submenus' places.
  void PreparaVentana();
  // Fonts and colours of the controls.
  void PonFuentes();
  // The application's hint handler: every hint also goes to PanelMapa.
  void DisplayHint(const std::string& hint);

  // ------------------------------------------------------ frame
  void botinformacionClick(platform::Component* Sender);
  void BotMenuGradosClick(platform::Component* Sender);
  void BotMenuRetroClick(platform::Component* Sender);
  void ButEstadisticasClick(platform::Component* Sender);
  void botinfo1Click(platform::Component* Sender);
  void MenuInfoMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void MenuArtesMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void MenuSinSubmenuMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void degradeiniMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void PanelinicioMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void OcultaPanelSel();
  void BotRetrocederClick(platform::Component* Sender);

  // --------------------------------------------------- degree browser
  void ListramasClick(platform::Component* Sender);
  void ListramasDrawItem(platform::Component* Sender, int Index, platform::TRect Rect,
                         platform::TOwnerDrawState State);
  void listgradosDrawCell(platform::Component* Sender, int ACol, int ARow, platform::TRect Rect,
                          platform::TGridDrawState State);
  void listgradosMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void listgradosMouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                         int X, int Y);
  void ComboAgruChange(platform::Component* Sender);
  void TreeClick(platform::Component* Sender);
  void TreeDblClick(platform::Component* Sender);
  void TreeCustomDrawItem(platform::Component* Sender, platform::TreeNode* Node, platform::TCustomDrawState State,
                          bool& DefaultDraw);
  void ButtonRetroNClick(platform::Component* Sender);
  void ButSimplifica();
  void ButTodos();
  void ButtonGruposCues();
  void ButActividades();

  // ------------------------------------ universities and double degrees
  void BotUniClick(platform::Component* Sender);
  void BotDoblesCarMouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                           int X, int Y);

  // --------------------------------------- degree pages and listing
  void BotSalClick(platform::Component* Sender);
  void BotReqClick(platform::Component* Sender);
  void BotImprimirNClick(platform::Component* Sender);
  void BotCorteMouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                       int X, int Y);
  void BotPondeMouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                       int X, int Y);
  void ListSelDrawItem(platform::Component* Sender, int Index, platform::TRect Rect, platform::TOwnerDrawState State);
  void ListSelDblClick(platform::Component* Sender);
  void ListSelMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void GridNotasDrawCell(platform::Component* Sender, int ACol, int ARow, platform::TRect Rect,
                         platform::TGridDrawState State);
  void GridNotasDblClick(platform::Component* Sender);
  // ----------------------------------------------- where to study
  void BotMenuUniClick(platform::Component* Sender);
  void mapaClick(int region);
  void ListComunidadClick(platform::Component* Sender);
  void ListComunidadDrawItem(platform::Component* Sender, int Index, platform::TRect Rect,
                             platform::TOwnerDrawState State);
  void BotIntUniMouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                        int X, int Y);
  void BotImprimirClick(platform::Component* Sender);
  void MostrarOtroEstudio(bool imprimir);

  // ------------------------ double degrees, masters and other studies
  void BotMenuDoblesClick(platform::Component* Sender);
  void BotMasterClick(platform::Component* Sender);
  void BotMenuDeporClick(platform::Component* Sender);
  void LabelMaster2MouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                           int X, int Y);
  void botinfo2Click(platform::Component* Sender);
  void botinfo3Click(platform::Component* Sender);

  // ------------------------------------------------------- title search
  void BitBusTitClick(platform::Component* Sender);
  void EditBusTitKeyDown(platform::Component* Sender, int& Key, platform::TShiftState Shift);

  // ------------------------------------------- higher artistic studies
  void BotArtesPlasClick(platform::Component* Sender);
  void BotMusicaClick(platform::Component* Sender);
  void BotDanzaClick(platform::Component* Sender);
  void BotDramaticoClick(platform::Component* Sender);
  void BotArtesTitClick(platform::Component* Sender);
  void BotArtesEspClick(platform::Component* Sender);
  void BotArtesLugClick(platform::Component* Sender);

  // Every whole-word occurrence of the word turns red.
  static void ResaltaPalabra(platform::RichEdit& rich, const std::string& palabra);

 protected:
  // An entry screen's door opens the window on its menu.
  void AlEntrar(const navegacion::Entrada& entrada) override;

 private:
  // The degree grid with the rows a builder leaves in the browser's work lists
  // (the builder returns how many).
  void LlenaListGrados(const std::function<int()>& construye);
  // The tree of one grouping, node by node.
  void LlenaArbol(const grados::Arbol& arbol);
  void MuestraBotonesGrado();
  void MuestraMapaEstrellas();
  void OcultaMapaEstrellas();
  // Opens the cut-off marks window on its cut-off page or its weighting page.
  void AbreForm6(bool ponderacion);
  // The university's degrees in GridNotas (a click on a region list row).
  void MuestraUniversidad(int fila);
  void MuestraDoblesDeGrado(int fila);
  void AccionOtrosEstudios(int fila);
  void EntraArte(grados::Arte arte);
  void ImprimeArte();
  // Fills ListSel and rolls the result panel down again.
  void LlenaListSel(const std::vector<std::string>& lineas, platform::TCursor cursor);
};

extern TForm1* Form1;

