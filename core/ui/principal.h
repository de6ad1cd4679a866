#pragma once
// The main menu window, the classic entry screen: two rows of doors, each
// with a label that opens one section; a figure that walks to the first door
// and speaks; a help panel with the girl; the settings panel; the
// specialisation-courses panel; and the image lists other windows draw from.
#include <array>
#include <vector>

#include "core/ui/navegacion.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/graphics.h"
#include "platform/grid.h"
#include "platform/imagelist.h"
#include "platform/timer.h"

class Tform0 : public platform::Form {
 public:
  Tform0();

  platform::Image* mosaico = nullptr;  // the background, tiled with BmpParte

  // The doors: upper row, columns 1..6, then the lower row.
  platform::Label* LabelCarreras = nullptr;
  platform::Label* LabelCat = nullptr;
  platform::Label* LabelFpS = nullptr;
  platform::Label* LabelIti = nullptr;
  platform::Label* LabelFPM = nullptr;
  platform::Label* LabelFPip = nullptr;
  platform::Label* LabelCurEsp = nullptr;  // opens the courses panel
  platform::Label* LabelProfe = nullptr;
  platform::Label* LabelCuesB = nullptr;
  platform::Label* LabelCuesE = nullptr;
  platform::Label* LabelConfig = nullptr;  // opens the settings panel
  platform::Label* LabelAsistente = nullptr;
  // The sign to the professional certificates.
  platform::Image* ImageDejar = nullptr;
  platform::Label* LabelDejar = nullptr;

  // The walking figure and its speech bubble.
  platform::Image* anda = nullptr;
  platform::Image* Bocadillo1 = nullptr;
  platform::Label* LabelBocadillo1 = nullptr;
  platform::Label* labelBocadillo2 = nullptr;

  // The help panel.
  platform::Panel* PanelAyuda = nullptr;
  platform::Image* chica = nullptr;
  platform::Label* LabelAyu1 = nullptr;
  platform::Label* LabelAyu2 = nullptr;
  platform::Label* LabelAyu3 = nullptr;
  platform::Label* LabelAyu4 = nullptr;
  platform::Label* LabelAyu5 = nullptr;

  // The settings panel.
  platform::Panel* panelConfigu = nullptr;
  platform::Panel* PanelCofiIdioma = nullptr;
  platform::Label* Labelidioma = nullptr;
  // One button per language, in IdiomaIndex order, each named by the
  // language's short name.
  std::vector<platform::RadioButton*> BotonesIdioma;
  platform::Panel* PanelCofigu2 = nullptr;
  platform::Label* LabelAnimacion = nullptr;
  platform::RadioButton* si = nullptr;
  platform::RadioButton* no = nullptr;
  platform::Label* LabelIdiomaSel = nullptr;
  platform::Label* LabelSINO = nullptr;
  platform::Label* LabelReiniciar = nullptr;
  platform::Button* ButtonGrabar = nullptr;
  platform::Button* ButtonRetroConf = nullptr;

  platform::Button* BotRetroce = nullptr;
  platform::RxLabel* LabelCentro = nullptr;
  platform::RxLabel* LabelAno = nullptr;

  // Image lists other windows draw from too.
  platform::ImageList* ImageList1 = nullptr;       // the walking figure, 8 frames 56 x 168
  platform::ImageList* ImageListPuerta = nullptr;  // through a door, 5 frames 56 x 168
  platform::ImageList* ImageListIconos = nullptr;  // 30 x 30 icons

  platform::Timer* TimerAyuda = nullptr;   // 200 ms, the help panel
  platform::Timer* piloto = nullptr;       // 200 ms, the walk
  platform::Timer* TimerPuerta = nullptr;  // 200 ms, through a door
  platform::Timer* TimerZoom = nullptr;    // 100 ms, into the door
  platform::Timer* TimerTexto = nullptr;   // 3000 ms, the bubble's second text
  // Closes the window just after it has shown when the program is ending: a
  // window cannot close itself while it is being shown.
  platform::Timer* TimerCierre = nullptr;

  // The specialisation-courses panel.
  platform::Panel* PanelEspeG = nullptr;
  platform::Image* degradeini = nullptr;
  platform::Image* TilArr = nullptr;
  platform::Image* TilIzq = nullptr;
  platform::Image* TilDer = nullptr;
  platform::RxLabel* RxLabelEspe = nullptr;
  platform::RxLabel* RxLabelAno = nullptr;
  platform::Panel* panelsel = nullptr;
  platform::StringGrid* reja = nullptr;   // courses under the Grado Superior heading
  platform::StringGrid* reja2 = nullptr;  // courses under the Grado Medio heading
  platform::Button* ButtonRetroEspe = nullptr;
  // The bullet beside each description (the degrees window's icons).
  platform::ImageList* IconosCursos = nullptr;

  void FormCreate(platform::Component* Sender);
  void FormShow(platform::Component* Sender);
  void FormCloseQuery(platform::Component* Sender, bool& CanClose);
  void FormKeyDown(platform::Component* Sender, int& Key, platform::TShiftState Shift);

  void LabelCarrerasClick(platform::Component* Sender);
  void LabelCatClick(platform::Component* Sender);
  void LabelFpSClick(platform::Component* Sender);
  void LabelItiClick(platform::Component* Sender);
  void LabelFPMClick(platform::Component* Sender);
  void LabelFPipClick(platform::Component* Sender);
  void LabelProfeClick(platform::Component* Sender);
  void LabelCuesBClick(platform::Component* Sender);
  void LabelCuesEClick(platform::Component* Sender);
  void LabelAsistenteClick(platform::Component* Sender);
  void LabelDejarClick(platform::Component* Sender);
  void ImageDejarMouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                         int X, int Y);
  // The door animation (or, in world mode, the opening at the next zoom tick).
  void StartPuerta(platform::Label* etiqueta);

  // Hover: the door label under the mouse, the sign, the background.
  void LabelPuertaMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void LabelDejarMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void mosaicoMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);

  void LabelConfigClick(platform::Component* Sender);
  void casClick(platform::Component* Sender);
  void siClick(platform::Component* Sender);
  void ButtonGrabarClick(platform::Component* Sender);
  void ButtonRetroConfClick(platform::Component* Sender);
  void BotRetroceClick(platform::Component* Sender);

  void TimerAyudaTimer(platform::Component* Sender);
  void pilotoTimer(platform::Component* Sender);
  void TimerPuertaTimer(platform::Component* Sender);
  void TimerZoomTimer(platform::Component* Sender);
  void TimerTextoTimer(platform::Component* Sender);
  void TimerCierreTimer(platform::Component* Sender);

  // The courses panel.
  void LabelCurEspClick(platform::Component* Sender);
  void ButDondeClick(platform::Component* Sender);
  void rejaDrawCell(platform::Component* Sender, int ACol, int ARow, platform::TRect Rect,
                    platform::TGridDrawState State);
  void reja2DrawCell(platform::Component* Sender, int ACol, int ARow, platform::TRect Rect,
                     platform::TGridDrawState State);
  void rejaMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void reja2MouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void rejaMouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X,
                   int Y);
  void reja2MouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X,
                    int Y);
  void ButtonRetroEspeClick(platform::Component* Sender);

 private:
  // The twelve door labels in the order the window dresses them.
  std::array<platform::Label*, 12> EtiquetasPuerta() const;
  void CargarImagenes();
  void PonerTextos();
  void PulsarPuerta(platform::Label* etiqueta, int codigo);
  void AbrirSeccion(int codigo);
  void DibujarFigura(platform::ImageList& lista, int fotograma);
  void LlenarReja(platform::StringGrid& grid, int count, int textoNivel);
  void DibujarCelda(platform::StringGrid& grid, int ACol, int ARow, platform::TRect Rect,
                    platform::TGridDrawState State, bool superior);
  void MoverSobreReja(platform::StringGrid& grid, int X, int Y, bool superior);
  void SoltarSobreReja(platform::StringGrid& grid, int X, int Y, bool superior);

  navegacion::Alta alta_{navegacion::Destino::Menu, this};
};

extern Tform0* form0;

namespace principal {

// The window's state between ticks.
extern int ContadorPuerta;   // door frames shown, then the zoom's growth
extern int FotogramaAnda;    // frame of the figure
extern int PuertaX;          // where the figure stands at the chosen door
extern int PuertaY;
extern int UltimoTopAnda;    // top of the last door frame drawn
extern int AltoParte;        // the door picture's height
extern int AnchoParte;       // its width: one door column
extern int PasoSubida;       // pixels the figure rises per door frame

// Puts that state back as it is before the window is created.
void ResetPrincipal();

}  // namespace principal
