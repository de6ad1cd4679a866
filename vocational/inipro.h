#pragma once
// The FP Basica window: its nine groups, a group's families, a family's
// titles with a preview of their jobs, and a title's three pages with the
// regions that teach it pulsing on the map.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/compartido/fp_mapa.h"
#include "core/data/tablas.h"
#include "core/ui/seccion.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/graphics.h"
#include "platform/grid.h"
#include "platform/imagelist.h"
#include "platform/lists.h"
#include "platform/timer.h"
#include "vocational/basica_listas.h"
#include "vocational/fp_centros.h"
#include "vocational/fp_lugar.h"

class TFIniPro : public TVentanaSeccion, public fp::BusquedaLugar {
 public:
  TFIniPro();
  ~TFIniPro() override;

  // ------------------------------------------------------------ frame
  platform::Image* degradeMapa2 = nullptr;
  platform::Image* TilArr = nullptr;
  platform::Image* TilIzq = nullptr;
  platform::Image* TilDer = nullptr;
  platform::Label* LabelFPIp1 = nullptr;  // the level
  platform::Label* LabelAno = nullptr;    // the course
  platform::Panel* PanelSelTit0 = nullptr;
  platform::ListBox* ListSelFp = nullptr;  // the groups
  platform::Button* BotLug = nullptr;

  // ------------------------------------------------------ result panel
  // (PanelCarSel, PanelSelTit, reja, BotImprimir, BotRetrocederFP, the map,
  // its hint and the place list: the place search's)
  platform::Panel* panelsel = nullptr;     // rolls down
  platform::ListBox* ListPreFam = nullptr;  // the families of a group
  platform::Label* Labeltitulo = nullptr;
  platform::ListBox* ListTitFP = nullptr;   // the titles of a family
  platform::ListBox* ListFPExpli = nullptr; // the jobs of the title under the mouse
  platform::ListBox* Listsel = nullptr;     // a title's page

  platform::Button* BotRequisitos = nullptr;
  platform::Button* BotAsig = nullptr;
  platform::Button* BotTra = nullptr;

  // ------------------------------------------------------ non-visual
  std::unique_ptr<platform::PrintDialog> impri;
  platform::ImageList* ImageListIconos = nullptr;
  platform::ImageList* ImageListBolas = nullptr;
  platform::Timer* TimerParpadeo = nullptr;
  platform::Timer* TimerAyu = nullptr;
  platform::Timer* TimerEstrellas = nullptr;

  // ------------------------------------------------------------ state
  std::array<basica::Grupo, basica::kGrupos + 1> GruposFPB{};
  std::vector<int> FamiliasBasLinea;           // the header lines, family k at [k - 1]
  std::array<int, 4> FamiliasGrupoBas{};       // [1..3] the families of ListPreFam
  int ItemFamiliaBas = 0;
  int TituloSelBas = 0;
  int FilaGrupoHoverBas = 0;
  int FilaTituloHoverBas = 0;
  bool ModoImprimirBas = false;
  bool RegionElegidaBas = false;
  int ComunidadSel = 0;
  // The window's own copy of the group "2" centres (Madrid's area column blank).
  std::unique_ptr<enlace::Lista60> CentrosFP2Bas;
  int CentrosFP2BasCount = 0;

  void FormCreate(platform::Component* Sender);

  void ListSelFpDrawItem(platform::Component* Sender, int Index, platform::TRect Rect, platform::TOwnerDrawState State);
  void ListSelFpMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void ListSelFpMouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X,
                        int Y);
  void ListPreFamDrawItem(platform::Component* Sender, int Index, platform::TRect Rect, platform::TOwnerDrawState State);
  void ListPreFamMouseDown(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                           int X, int Y);
  void ListTitFPDrawItem(platform::Component* Sender, int Index, platform::TRect Rect, platform::TOwnerDrawState State);
  void ListTitFPMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void ListTitFPMouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X,
                        int Y);
  void BotRequisitosClick(platform::Component* Sender);
  void botAsigClick(platform::Component* Sender);
  void BotTraClick(platform::Component* Sender);
  void ListselDrawItem(platform::Component* Sender, int Index, platform::TRect Rect, platform::TOwnerDrawState State);
  void BotRetrocederFPClick(platform::Component* Sender);
  void TimerParpadeoTimer(platform::Component* Sender);
  void TimerAyuTimer(platform::Component* Sender);
  // A region of the map: with a title, the region's centres teaching it.
  void mapaClick(int region);
  // Prints the title report (the title's sections and the region last
  // clicked); asks for a region first.
  void BotImprimirClick(platform::Component* Sender);
  // The place search: the map, a region's provinces, a province's
  // localities, the centres of the province from the chosen locality on.
  void BotLugClick(platform::Component* Sender);
  void rejaDrawCell(platform::Component* Sender, int ACol, int ARow, platform::TRect Rect,
                    platform::TGridDrawState State);
  void degradeMapa2MouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);

 protected:
  // The openers show the group list, the place button and the step back.
  void AlEntrar(const navegacion::Entrada& entrada) override;

 private:
  void PreparaVentana();
  void PonTextos();
  void PonFuentes();
  void CargaCentros2();
  // The centre tables this window lists from: its own copy for group "2".
  fp::TablasCentros Tablas() const;
  void MuestraPagina(basica::Pagina pagina);
  // One step back, or out of the window from any view on a close; true
  // when the window left.
  bool Retrocede(bool cierre);
};

extern TFIniPro* FIniPro;
