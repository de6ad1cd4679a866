#pragma once
// The cut-off marks and weighting documents window: degrees above a chosen
// cut-off mark, with the universities that reach it, and the weighting
// documents of the universities. The degrees window opens it on one of its
// two pages; every way out goes back to the degrees window.
#include <vector>

#include "core/ui/seccion.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/grid.h"
#include "platform/lists.h"
#include "university/notas_corte.h"

class TForm6 : public TVentanaSeccion {
 public:
  TForm6();

  platform::Panel* PanelCorte = nullptr;
  platform::Image* Imagecorte = nullptr;
  platform::Label* LabelCorteSelecti = nullptr;
  platform::Label* LabelCorte1 = nullptr;
  platform::Label* LabelCorte2 = nullptr;
  platform::Label* LabelTotal = nullptr;
  platform::Label* LabelMasde = nullptr;
  platform::Label* LabelCorte3 = nullptr;
  platform::Button* Buttoncorte6 = nullptr;
  platform::Button* Buttoncorte7 = nullptr;
  platform::Button* ButtonCorte8 = nullptr;
  platform::Button* BotCerrar3 = nullptr;
  platform::StringGrid* L = nullptr;
  platform::StringGrid* listcalc = nullptr;

  platform::Panel* PanelPonderacion = nullptr;
  platform::Image* ImagePonderacion = nullptr;
  platform::Panel* PanelPonderacion2 = nullptr;
  platform::Label* LabelPondera1 = nullptr;
  platform::Label* LabelUni2 = nullptr;
  platform::Label* LabelUnis = nullptr;
  platform::Button* Botcerrar4 = nullptr;
  platform::ListBox* ListUnis = nullptr;

  // The rows of L for the last threshold.
  std::vector<corte::FilaCorte> Filas;
  // The documents ListUnis shows, by their file names as the system gives
  // them (the list shows them as text).
  std::vector<std::string> NombresPDF;

  void FormCreate(platform::Component* Sender);
  // The two pages, chosen by the degrees window after it shows the window.
  void NotasCorte();
  void Ponderacion();
  void Buttoncorte6Click(platform::Component* Sender);
  void Buttoncorte7Click(platform::Component* Sender);
  void ButtonCorte8Click(platform::Component* Sender);
  void LClick(platform::Component* Sender);
  void ListUnisDblClick(platform::Component* Sender);
  void BotCerrar3Click(platform::Component* Sender);
  void Botcerrar4Click(platform::Component* Sender);
  void ListarCortes(int umbral);
  void ListarPDF(const std::string& carpeta);

 private:
  void Umbral(platform::Button* boton, int umbral);
  void VaciaListcalc();
  void PintaFondos();
};

extern TForm6* Form6;
