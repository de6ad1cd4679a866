#pragma once
// The FP Grado Superior window: titles by family group and family, the pages
// and report of a title, its centres region by region on the map, and the
// centres of a place (province, comarca, Madrid zone, locality) at this level
// or at all three.
#include <memory>
#include <string>
#include <vector>

#include "core/compartido/fp_mapa.h"
#include "core/ui/seccion.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/graphics.h"
#include "platform/grid.h"
#include "platform/imagelist.h"
#include "platform/lists.h"
#include "platform/timer.h"
#include "vocational/fp_centros.h"
#include "vocational/fp_lugar.h"
#include "vocational/superior_informe.h"
#include "vocational/superior_listas.h"

class TForm8 : public TVentanaSeccion, public fp::BusquedaLugar {
 public:
  TForm8();
  ~TForm8() override;

  // ------------------------------------------------------------ frame
  platform::Image* degradeini = nullptr;  // the tiled background
  platform::Image* TilArr = nullptr;
  platform::Image* TilIzq = nullptr;
  platform::Image* TilDer = nullptr;
  platform::RxLabel* LabelFP1 = nullptr;     // the level's title
  platform::RxLabel* labelCentro = nullptr;  // the centre's name and course

  // The start panel: by family, by place, leave.
  platform::Panel* PanelFP = nullptr;
  platform::Button* MenuFP1 = nullptr;
  platform::Button* MenuFP2 = nullptr;
  platform::Button* menuFP3 = nullptr;

  // ------------------------------------------------------ result panel
  // (PanelCarSel, PanelSelTit, reja, BotImprimir, BotRetrocederFP, the maps
  // and the region choice: the place search's)
  platform::Panel* PanelSel = nullptr;     // rolls down
  platform::ListBox* ListPreFam = nullptr;  // groups, then a group's families
  platform::ListBox* ListTitFP = nullptr;   // the titles of a family
  platform::Label* Labeltitulo = nullptr;
  platform::ListBox* listSelFP = nullptr;   // title pages and the report preview
  platform::Button* botTodaFP = nullptr;
  platform::Button* BotInternetC = nullptr;

  // The title menu and its statistics buttons.
  platform::Panel* PanelFpTit = nullptr;
  platform::Button* MenuFpTit1 = nullptr;  // places
  platform::Button* MenuFpTit2 = nullptr;  // requirements
  platform::Button* MenuFpTit3 = nullptr;  // jobs and subjects
  platform::Button* MenuFpTit4 = nullptr;  // access
  platform::Button* MenuFPTitEst = nullptr;
  platform::Button* MenuFpTit5 = nullptr;  // print the report
  platform::Button* MenuFpTit6 = nullptr;  // other title
  platform::Panel* PanelEstadistica = nullptr;
  platform::Button* ButtonEstad1 = nullptr;
  platform::Button* ButtonEstad2 = nullptr;
  platform::Button* ButtonEstad3 = nullptr;

  // ------------------------------------------------------ non-visual
  std::unique_ptr<platform::PrintDialog> impri;
  platform::ImageList* ImageListIconos = nullptr;  // 30 x 30 family and group icons
  platform::ImageList* ImageListBolas = nullptr;   // 16 x 16 bullets
  platform::Timer* TimerParpadeo = nullptr;
  platform::Timer* TimerEstrellas = nullptr;

  // ------------------------------------------------------------ state
  bool ListaPrefamilias = true;  // ListPreFam shows the groups
  bool SinSeleccionFamilia = false;
  int ItemFamiliaGS = 0;         // the group clicked, then the family row
  std::string FamiliaNombreGS;
  std::vector<superior::FilaFamilia> FilasFamilia;  // rows of ListPreFam
  int TituloSelGS = 0;           // the title's line in TitulosFPGS
  int ModoDibujoLista = 1001;
  int AltoListSelFPGS = 0;
  // The all-levels toggle of the place listings.
  bool& TodosNivelesGS = TodosNiveles;

  // ------------------------------------------------------- creation
  void FormCreate(platform::Component* Sender);

  // ---------------------------------------------- groups and families
  void menuFP3Click(platform::Component* Sender);
  void MenuFP1Click(platform::Component* Sender);
  void ListPreFamDrawItem(platform::Component* Sender, int Index, platform::TRect Rect,
                          platform::TOwnerDrawState State);
  void ListPreFamMouseDown(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                           int X, int Y);
  void ListPreFamClick(platform::Component* Sender);
  void VolverAGruposGS();
  void ListTitFPDrawItem(platform::Component* Sender, int Index, platform::TRect Rect,
                         platform::TOwnerDrawState State);
  void ListTitFPClick(platform::Component* Sender);
  void listSelFPDrawItem(platform::Component* Sender, int Index, platform::TRect Rect,
                         platform::TOwnerDrawState State);
  void rejaDrawCell(platform::Component* Sender, int ACol, int ARow, platform::TRect Rect,
                    platform::TGridDrawState State);
  void rejaDblClick(platform::Component* Sender);

  // ---------------------------------------------- title pages and report
  void MenuFpTit1Click(platform::Component* Sender);
  void MenuFpTit2Click(platform::Component* Sender);
  void MenuFpTit3Click(platform::Component* Sender);
  void MenuFpTit4Click(platform::Component* Sender);
  void MenuFPTitEstClick(platform::Component* Sender);
  void MenuFpTit5Click(platform::Component* Sender);
  void MenuFpTit6Click(platform::Component* Sender);
  void TimerParpadeoTimer(platform::Component* Sender);
  void MarcaBotonMenu(platform::Button* boton);
  // Shows the lines of a title page in listSelFP.
  void MuestraPagina(int kind, const std::vector<std::string>& lineas);

  // ---------------------------------------------- maps and places
  void mapaClick(int region);
  void BotAceptarClick(platform::Component* Sender);
  void degradeiniMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);

  // ---------------------------------------------- window services
  void MenuFP2Click(platform::Component* Sender);
  void botTodaFPMouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                        int X, int Y);
  void BotInternetCMouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                           int X, int Y);
  void BotImprimirClick(platform::Component* Sender);
  void ButtonEstad1Click(platform::Component* Sender);
  void ButtonEstad2Click(platform::Component* Sender);
  void ButtonEstad3Click(platform::Component* Sender);
  void BotRetrocederFPClick(platform::Component* Sender);

  // The centres of the region clicked that teach the title.
  void ListCentrosTitulo();

 protected:
  // The doors show the start panel with the level's title; the assistant
  // shows the start panel alone.
  void AlEntrar(const navegacion::Entrada& entrada) override;

 private:
  void PonTextos();
  void PonFuentes();
  // An item with a bullet of ImageListBolas before its text.
  void DibujaConBola(platform::ListBox* lista, int Index, platform::TRect Rect, int bola);
  // The nine groups in ListPreFam.
  void LlenaGrupos();
  void PreparaVentana();
  // Opens the statistics window on view 1, 2 or 3 for the title shown.
  void AbreEstadisticas(int vista);
};

extern TForm8* Form8;
