#pragma once
// The university statistics window: two bar charts of built-in figures
// (enrolment and success by branch), the employment table of the degrees
// read from the data folder with its explanatory rich text, and buttons that
// open the statistics documents. Every way out goes back to the degrees
// window.
#include <string>
#include <vector>

#include "core/ui/seccion.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/grid.h"
#include "platform/imagelist.h"
#include "platform/richedit.h"
#include "university/est_grados_datos.h"

class TFormEstGra : public TVentanaSeccion {
 public:
  TFormEstGra();

  platform::Button* ButtonRetroEsta = nullptr;
  platform::Button* ButtonMatricula = nullptr;
  platform::Button* ButtonDific = nullptr;
  platform::Button* ButtonTrabajo = nullptr;
  platform::Label* LabelWeb = nullptr;

  platform::Panel* PanelEst1 = nullptr;
  platform::PaintBox* chart1 = nullptr;
  platform::Label* LabelEst1 = nullptr;
  platform::Label* LabelEst2 = nullptr;
  platform::Label* LabelPDF = nullptr;
  platform::Button* ButtonMas1 = nullptr;
  platform::Button* ButtonMas2 = nullptr;
  platform::Button* ButtonMas3 = nullptr;
  platform::Button* ButtonMas21 = nullptr;
  platform::Button* ButtonMas22 = nullptr;
  platform::Button* ButtonMas31 = nullptr;
  platform::Button* ButtonMas32 = nullptr;

  platform::Panel* Panelinser = nullptr;
  platform::Label* LabelInser = nullptr;
  platform::RichEdit* RichSalidas = nullptr;
  platform::Label* LabelInser2 = nullptr;
  platform::StringGrid* reja = nullptr;

  // The branch icons of the bars (40 x 40).
  platform::ImageList* ImageListRamas = nullptr;

  // The lines of the employment table last read.
  std::vector<std::string> LineasInsercion;

  void FormCreate(platform::Component* Sender);
  void FormShow(platform::Component* Sender);
  void ButtonMatriculaClick(platform::Component* Sender);
  void ButtonDificClick(platform::Component* Sender);
  void ButtonTrabajoClick(platform::Component* Sender);
  void ButtonRetroEstaClick(platform::Component* Sender);
  void LabelWebClick(platform::Component* Sender);
  void LabelWebMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void FormMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void rejaMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  // One chart row: c counts the rows from 1.
  void grafico(const estgra::FilaGrafico& fila, int c, int desplazamiento);

  // The chart on show: none until a chart button is pressed.
  enum class Grafico { Ninguno, Matricula, Exito };
  Grafico GraficoActual() const { return grafico_; }

 private:
  void DibujaGrafico();
  void MuestraBotones(std::initializer_list<platform::Button*> visibles);
  void AbreDocumento(const char* nombre);
  void Salir();

  Grafico grafico_ = Grafico::Ninguno;
  int celdaCol_ = -1;
  int celdaFila_ = -1;
};

extern TFormEstGra* FormEstGra;

namespace estgra {
// Marks every whole-word occurrence of each text maroon and bold, all in one
// edit of the rich text.
void ResaltarTexto(platform::RichEdit& rich, const std::vector<std::string>& textos);
}  // namespace estgra
