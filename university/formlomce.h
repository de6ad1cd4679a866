#pragma once
// The education-system diagram, played step by step from the pathways
// window: two arrows walk through ten steps, each with its text, and the
// parts a step brings in blink before they stay; forty small info buttons
// open an explanation panel, and another the implementation calendar.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/ui/seccion.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/grid.h"
#include "platform/imagelist.h"
#include "platform/lists.h"
#include "platform/timer.h"
#include "university/formlomce_pasos.h"

class TFlomce : public TVentanaSeccion {
 public:
  TFlomce();

  platform::Image* degradeIti = nullptr;
  platform::Panel* Paneliti = nullptr;
  std::array<platform::PaintBox*, 16> PaintBox{};  // PaintBox1..PaintBox16
  std::array<platform::Shape*, 9> Shape{};         // Shape1..Shape9
  platform::Image* ImageMuro1 = nullptr;
  platform::Image* ImageMuro2 = nullptr;
  // The info buttons in creation order: BitInfo[k - 1] is button k.
  std::array<platform::BitBtn*, lomce::kBotonesInfo> BitInfo{};
  platform::BitBtn* BitFleIz = nullptr;
  platform::BitBtn* BitFleDe = nullptr;
  platform::BitBtn* BitRetro = nullptr;
  platform::BitBtn* BitImplanta = nullptr;
  platform::ListBox* ListExplica = nullptr;
  platform::Panel* PanelEx = nullptr;
  platform::ListBox* ListBit = nullptr;
  platform::StringGrid* grid = nullptr;
  platform::Button* BotCerrar = nullptr;
  platform::Timer* TimerPar = nullptr;

  platform::Label* LabelLOMCE = nullptr;
  platform::Label* LabelLOMCE2 = nullptr;
  platform::Label* LabelFle = nullptr;
  platform::Label* Label30 = nullptr;
  platform::Label* LabelBach1 = nullptr;
  platform::Label* LabelBach2 = nullptr;
  platform::Label* Label29 = nullptr;
  platform::Label* LabelEva1 = nullptr;
  platform::Label* LabelEva2 = nullptr;
  platform::Label* LabelMej1 = nullptr;
  platform::Label* LabelMej2 = nullptr;
  platform::Label* LabelFPB1 = nullptr;
  platform::Label* LabelFPB2 = nullptr;
  platform::Label* LabelFPGS = nullptr;
  platform::Label* LabelFPGM = nullptr;
  std::array<platform::Label*, 6> LabelIti{};  // LabelIti1..LabelIti6
  platform::Label* Label8 = nullptr;
  platform::Label* Label9 = nullptr;
  platform::Label* Label10 = nullptr;
  // The course names inside the ESO boxes.
  platform::Label* LabelESO = nullptr;
  std::array<platform::Label*, 3> LabelCurso{};

  // The bullet of the explanations (icon 3 of the degrees window's icons).
  platform::ImageList* ImageList1 = nullptr;

  int PasoLomce = 0;
  int TicsParpadeo = 0;
  std::array<std::string, 51> PistasLomce;  // 1..40 filled
  std::string TextoSiguienteLomce;
  std::string CabeceraMateriasLomce;

  // A part of the diagram by name (an info button, shape, wall, label or
  // the left arrow); nullptr for none.
  platform::Control* Parte(const std::string& nombre) const;

  void FormCreate(platform::Component* Sender);
  void FormShow(platform::Component* Sender);
  void BitRetroClick(platform::Component* Sender);
  void BitFleIzClick(platform::Component* Sender);
  void BitFleDeClick(platform::Component* Sender);
  void TimerParTimer(platform::Component* Sender);
  void BitFleESO1Click(platform::Component* Sender);
  void BotCerrarClick(platform::Component* Sender);
  void BitImplantaClick(platform::Component* Sender);
  void PaintBoxPaint(platform::Component* Sender);
  void ListExplicaDrawItem(platform::Component* Sender, int Index, platform::TRect Rect,
                           platform::TOwnerDrawState State);
  void gridDrawCell(platform::Component* Sender, int ACol, int ARow, platform::TRect Rect,
                    platform::TGridDrawState State);
  // The calendar's fonts (the year column bold and maroon), a measure in
  // each, and the height of a line of text.
  platform::Font FuenteCalendario(int col) const;
  lomce::AnchoTexto MedidaCalendario(int col) const;
  int AltoLineaCalendario() const;

  void MuestraTextoPaso(int seccion);
  void MuestraPaso(int paso);
  void MuestraInforma(int seccion);
  void MuestraMaterias(int a, int b);

 private:
  void PonTextos();
  void PonEstilos();
  void Aplica(const lomce::TicParpadeo& t);
  void Flechas();
  void Llena(platform::ListBox* lista, const std::vector<std::string>& lineas);

  // Every part by name, and the controls step 9 shows, in creation order.
  std::map<std::string, platform::Control*> partes_;
  std::vector<platform::BitBtn*> bitBotones_;
  std::vector<platform::Control*> shapes_;
  std::vector<platform::Control*> imagenes_;
  std::vector<platform::Label*> etiquetas_;
  // The step whose parts the blink timer is blinking.
  int pasoParpadeo_ = 0;
};

extern TFlomce* Flomce;
