#pragma once
// The professional certificates window: the nine areas, the families of an
// area, the certificates of a family and a certificate's requirements, hours
// and description; a family's certificates printed; the employment
// service's page on certificates in the browser.
#include <memory>
#include <vector>

#include "core/compartido/ayuda.h"
#include "core/data/certificados.h"
#include "core/ui/seccion.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/lists.h"
#include "platform/timer.h"
#include "vocational/certificados_filas.h"

class TCertifica : public TVentanaSeccion {
 public:
  TCertifica();
  ~TCertifica() override;

  // ------------------------------------------------------------ frame
  platform::Image* degradeMapa2 = nullptr;
  platform::Image* TilIzq = nullptr;
  platform::Image* TilDer = nullptr;
  platform::Image* TilArr = nullptr;
  platform::RxLabel* LabelCentro = nullptr;

  // ------------------------------------------------------------ lists
  platform::Panel* PanelSelTit0 = nullptr;
  platform::Label* LabelTit1 = nullptr;
  platform::ListBox* ListSelFp = nullptr;  // the areas
  platform::Panel* PanelSelTit1 = nullptr;
  platform::Label* LabelTit2 = nullptr;
  platform::ListBox* ListTitFP = nullptr;  // the families of an area
  platform::Panel* PanelSelTit2 = nullptr;
  platform::Label* LabelTit3 = nullptr;
  platform::ListBox* ListFPExpli = nullptr;  // the certificates of a family

  // ----------------------------------------------------------- detail
  platform::Panel* PanelResul = nullptr;
  platform::Label* LabelTitulo = nullptr;
  platform::Label* LabelReq = nullptr;
  platform::Label* LabelRequisitos = nullptr;
  platform::Label* LabelHor = nullptr;
  platform::Label* LabelHoras = nullptr;
  platform::Label* LabelDes = nullptr;

  platform::Button* BotRetrocederFP = nullptr;
  platform::Button* BotImprimir = nullptr;
  platform::Button* BotInternet = nullptr;

  // -------------------------------------------------------- help girl
  platform::Panel* PanelAyuda = nullptr;
  platform::Image* chica = nullptr;
  std::vector<platform::Label*> LabelAyu;  // LabelAyu1..LabelAyu7

  platform::Timer* TimerAyuda = nullptr;  // the help sequence
  platform::Timer* TimerAyu = nullptr;    // the sliding headings
  std::unique_ptr<platform::PrintDialog> impri;

  // ------------------------------------------------------------ state
  enlace::AreasCertificados Areas;
  int FilaArea = 0;                             // the area chosen, 1..9
  int FilaAreaHover = 0;                        // the area row under the mouse
  int FilaFamiliaHover = 0;                     // the family row under the mouse
  std::vector<certificados::Fila> FilasFamilia;      // family row -> header line
  std::vector<certificados::Fila> FilasCertificado;  // certificate row -> line
  int FamiliaMostrada = 0;                      // the header line of the certificates shown

  void FormCreate(platform::Component* Sender);
  void FormActivate(platform::Component* Sender);
  void BotRetrocederFPClick(platform::Component* Sender);
  void ListSelFpDrawItem(platform::Component* Sender, int Index, platform::TRect Rect, platform::TOwnerDrawState State);
  void ListSelFpMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void ListSelFpMouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X,
                        int Y);
  void ListTitFPMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void ListTitFPMouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X,
                        int Y);
  void ListFPExpliMouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                          int X, int Y);
  void BotImprimirClick(platform::Component* Sender);
  void BotInternetMouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                          int X, int Y);
  void TimerAyudaTimer(platform::Component* Sender);
  void TimerAyuTimer(platform::Component* Sender);

 private:
  void PonTextos();
  void PonEstilos();
  // The back step; true when the window left.
  bool Retrocede();
  // The close box: the back step, and out of the window when that left it
  // on screen.
  void Cierra();

  std::unique_ptr<ayuda::Secuencia> ayuda_;
};

extern TCertifica* Certifica;
