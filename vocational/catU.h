#pragma once
// The catalogue of studies by professional family: for the family chosen,
// its degrees, its FP titles at three levels and its certificates, each
// with its page in a panel that rolls down beside the list, and the
// family's catalogue printed.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/seccion.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/imagelist.h"
#include "platform/lists.h"
#include "platform/richedit.h"
#include "platform/timer.h"
#include "vocational/catalogo_listas.h"
#include "vocational/catalogo_paginas.h"

class TFormCat : public TVentanaSeccion {
 public:
  TFormCat();

  // ------------------------------------------------------------ frame
  platform::Image* degradeMapa2 = nullptr;  // a click closes the page panel
  platform::Image* TilIzq = nullptr;
  platform::Image* TilDer = nullptr;
  platform::Image* TilArr = nullptr;
  platform::Label* LabelAyu0 = nullptr;  // the help line, sliding in
  platform::Button* BotRetroceder = nullptr;
  platform::Button* BotImprimir = nullptr;

  // ------------------------------------------------------- the lists
  platform::Label* LabelFami = nullptr;
  platform::ListBox* ListFam = nullptr;  // the 26 families with their icons
  std::array<platform::Label*, catalogo::kListas> Labels{};
  std::array<platform::ListBox*, catalogo::kListas> Listas{};
  // The five lists by their own names.
  platform::Label*& Label1 = Labels[0];
  platform::Label*& Label2 = Labels[1];
  platform::Label*& Label3 = Labels[2];
  platform::Label*& Label4 = Labels[3];
  platform::Label*& Label5 = Labels[4];
  platform::ListBox*& ListCat1 = Listas[0];  // degrees
  platform::ListBox*& ListCat2 = Listas[1];  // FP Grado Superior
  platform::ListBox*& ListCat3 = Listas[2];  // FP Grado Medio
  platform::ListBox*& ListCat4 = Listas[3];  // FP Basica
  platform::ListBox*& ListCat5 = Listas[4];  // certificates

  // ------------------------------------------------------ page panel
  platform::Panel* panelsel = nullptr;  // rolls down
  platform::RichEdit* ListSel = nullptr;
  platform::Button* botcerrar = nullptr;

  // ------------------------------------------------------ non-visual
  platform::Timer* TimerAyu = nullptr;  // 50 ms, the help line
  platform::ImageList* ImageListIconos = nullptr;
  std::unique_ptr<platform::PrintDialog> impri;

  // ------------------------------------------------------------ state
  catalogo::Familia FamiliaSel;        // the family last chosen, with its lists
  std::vector<int> CabecerasBas;       // header lines of TitulosFPBas, family k at [k - 1]

  // ------------------------------------------------------------ handlers
  void FormCreate(platform::Component* Sender);
  void FormActivate(platform::Component* Sender);
  void ListFamClick(platform::Component* Sender);
  void ListFamDrawItem(platform::Component* Sender, int Index, platform::TRect Rect,
                       platform::TOwnerDrawState State);
  void ListCat1Click(platform::Component* Sender);
  void ListCat2Click(platform::Component* Sender);
  void ListCat3Click(platform::Component* Sender);
  void ListCat4Click(platform::Component* Sender);
  void ListCat5Click(platform::Component* Sender);
  void botcerrarClick(platform::Component* Sender);
  void degradeMapa2Click(platform::Component* Sender);
  void TimerAyuTimer(platform::Component* Sender);
  void BotImprimirMouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                          int X, int Y);
  void BotRetrocederMouseUp(platform::Component* Sender, platform::TMouseButton Button,
                            platform::TShiftState Shift, int X, int Y);

 private:
  void PreparaVentana();
  void PonTextos();
  void PonFuentes();
  // The line of the table behind the clicked row of list l; 0 for none or an
  // explanatory entry.
  int LineaPulsada(catalogo::Lista l) const;
  // Fills the panel with a page and rolls it down.
  void MuestraPagina(const catalogo::Pagina& pagina);
  // The panel just below a list, or just above it.
  void PanelDebajo(platform::ListBox* lista);
  void PanelEncima(platform::ListBox* lista);
};

extern TFormCat* FormCat;
