#pragma once
// The FP statistics window: the chart of the Grado Superior titles by the
// number of centres that teach them, the chart of the families by how their
// graduates fare, and an information panel with two PDF documents. It opens
// over the FP Grado Superior window and goes back to it.
#include <string>
#include <vector>

#include "core/ui/seccion.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/imagelist.h"
#include "platform/lists.h"
#include "platform/timer.h"

class TEstadisticas : public TVentanaSeccion {
 public:
  TEstadisticas();

  // ------------------------------------------------------------ window
  platform::Button* ButtonRetroEsta = nullptr;
  platform::Label* LabelEst1 = nullptr;  // the chart's title
  platform::Timer* Timer1 = nullptr;     // the selected bar's growth, 200 ms

  // The charts.
  platform::Panel* PanelEst1 = nullptr;
  platform::PaintBox* chart1 = nullptr;
  platform::Label* LabelEst2 = nullptr;  // the chart's subtitle
  platform::ScrollBar* ScrollBar1 = nullptr;

  // The information panel.
  platform::Panel* PanelEst2 = nullptr;
  platform::Image* degradeini = nullptr;
  platform::Label* LabelEstadis = nullptr;
  platform::ListBox* l1 = nullptr;
  platform::ListBox* l2 = nullptr;
  platform::Label* LabelInfo1 = nullptr;
  platform::Label* LabelInfo2 = nullptr;
  platform::Image* Image1 = nullptr;  // the PDF icons beside the links
  platform::Image* Image2 = nullptr;
  platform::Panel* Panellinea = nullptr;

  platform::ImageList* ImageListIconos = nullptr;  // 30 x 30 family icons

  // ------------------------------------------------------------ state
  // The chart shown: labels and values of items 1..EstadItems.
  std::vector<std::string> EstadEtiquetas;
  std::vector<int> EstadValores;
  std::vector<std::string> EstadValorTexto;  // the family chart's percentages
  int EstadItems = 0;
  bool EstadModoFamilias = false;
  int EstadAnchoEtiqueta = 450;
  int EstadSeleccion = 0;  // the item whose bar grows; 0 none
  // The screen row 1..15 the selected item was last drawn on (0 none), and
  // that row as the growth redraws it.
  int EstadFilaSel = 0;
  struct FilaAnimada {
    int y = 0;
    int xEnd = 0;
    int bottom = 0;
    int dato = 0;
    int i = 0;
  } EstadFilaAnimada;
  int EstadAvance = 0;
  bool GraficoDibujado = false;

  // ------------------------------------------------------------ handlers
  void FormCreate(platform::Component* Sender);
  void labelEstad1Click(platform::Component* Sender);  // the title chart
  void labelEstad3Click(platform::Component* Sender);  // the family chart
  void labelEstad4Click(platform::Component* Sender);  // the information panel
  void ScrollBar1Change(platform::Component* Sender);  // the drawing pass
  void Timer1Timer(platform::Component* Sender);
  void FormMouseWheel(platform::Component* Sender, platform::TShiftState Shift, int WheelDelta,
                      platform::TPoint MousePos, bool& Handled);
  void ButtonRetroEstaClick(platform::Component* Sender);
  void LabelInfo1Click(platform::Component* Sender);
  void LabelInfo2Click(platform::Component* Sender);
  void LabelInfo2MouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void PanelEst2MouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);

  // One row of the chart: its label, value and icon family (title chart) or
  // item (family chart).
  void grafico(int fila, const std::string& texto, int dato, int i);

 protected:
  // Opens the view the FP Grado Superior window asked for.
  void AlEntrar(const navegacion::Entrada& entrada) override;

 private:
  void PonFuentes();
  // Scroll range and first row for the chart's items, the first pass, and
  // the growth of the selected bar.
  void Arranca();
  // The family icon left of a label.
  void Icono(platform::Canvas& c, int familia, int x, int y);
  // The bar, connector and value box of a row ending at x.
  void Barra(platform::Canvas& c, int fila, int x, int dato, int i, bool animada);
};

extern TEstadisticas* Estadisticas;
