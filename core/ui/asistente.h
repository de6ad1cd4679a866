#pragma once
// The assistant, the third entry screen: it asks whether the pupil is in ESO
// or in Bachillerato, explains the options of that stage in three texts that
// scroll in beside blinking arrows, flies a helicopter to the buttons of the
// arrow clicked, and opens the sections from those buttons. The sections come
// back here while DesdeAsistente is set; only the back button clears it.
#include <string_view>

#include "core/ui/asistente_pasos.h"
#include "core/ui/navegacion.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/graphics.h"
#include "platform/lists.h"
#include "platform/timer.h"

class TForm5 : public platform::Form {
 public:
  TForm5();

  platform::Image* Fondo = nullptr;

  // Start screen: the scrolling introduction and the two stage choices.
  platform::Panel* PInicio = nullptr;
  platform::Image* TiledBitmap8 = nullptr;
  platform::Panel* Panel9 = nullptr;
  platform::Label* Textoinicio = nullptr;
  platform::Panel* Panel2 = nullptr;
  platform::Panel* Panel3 = nullptr;
  platform::Button* BotEso = nullptr;
  platform::Button* BotBachi = nullptr;
  platform::Button* BotRetroAsis = nullptr;

  // The ESO path.
  platform::Panel* PanelEso = nullptr;
  platform::Label* L41 = nullptr;
  platform::Image* Image2 = nullptr;
  platform::Image* Image3 = nullptr;
  platform::Image* Image4 = nullptr;
  platform::Image* he = nullptr;
  platform::Panel* p4 = nullptr;
  platform::Image* TiledBitmap2 = nullptr;
  platform::Label* LabelT1 = nullptr;
  platform::Label* LabelT2 = nullptr;
  platform::Label* LabelT3 = nullptr;
  platform::Label* LabelCentro = nullptr;
  platform::Panel* Panel1 = nullptr;
  platform::Label* texto4 = nullptr;
  platform::Button* BDejar = nullptr;
  platform::Button* BGarantia = nullptr;
  platform::Button* BotDiversi = nullptr;
  platform::Button* BtGM = nullptr;
  platform::Button* Biti = nullptr;
  platform::Button* CatTit = nullptr;
  platform::Button* BcBachi = nullptr;
  platform::Button* BotProfe = nullptr;
  platform::Panel* PanelDiversifi = nullptr;
  platform::ListBox* ListBox1 = nullptr;
  platform::Button* BotCerrar = nullptr;

  // The Bachillerato path.
  platform::Panel* PanelBachi = nullptr;
  platform::Label* Lb1 = nullptr;
  platform::Image* Image6 = nullptr;
  platform::Image* Image7 = nullptr;
  platform::Image* Image8 = nullptr;
  platform::Image* HeB = nullptr;
  platform::Panel* Pb = nullptr;
  platform::Image* TiledBitmap1 = nullptr;
  platform::Label* LabelT5 = nullptr;
  platform::Label* LabelT6 = nullptr;
  platform::Label* LabelT7 = nullptr;
  platform::Label* LabelCentroB = nullptr;
  platform::Panel* Panel5 = nullptr;
  platform::Label* TextoBa = nullptr;
  platform::Button* BotFP = nullptr;
  platform::Button* BotFP2 = nullptr;
  platform::Button* BFpTitGsAsis = nullptr;
  platform::Button* BiCar = nullptr;
  platform::Button* BitiB = nullptr;
  platform::Button* CatTitB = nullptr;
  platform::Button* BConsejoAsis = nullptr;
  platform::Button* BotProfeB = nullptr;
  platform::Panel* PanelFP2 = nullptr;
  platform::ListBox* ListFP2 = nullptr;
  platform::Button* BotCerrar2 = nullptr;

  platform::Timer* TimerComienzo = nullptr;        // 50 ms, the path start
  platform::Timer* TimerMueTexFleESO = nullptr;    // 100 ms, the ESO texts
  platform::Timer* TimerMueTexFleBACHI = nullptr;  // 100 ms, the Bachillerato texts
  platform::Timer* TimerMueTexBotBACHI = nullptr;  // 70 ms, the introduction
  platform::Timer* TimerVuela = nullptr;           // 100 ms, the ESO flight
  platform::Timer* TimerVuela2 = nullptr;          // 100 ms, the Bachillerato flight

  // The state of the window.
  asistente::Textos TextosAsistente;
  int GrupoOpciones = 9;  // 9 on the start screen, else the last arrow's group
  int IndiceTexto = 1;    // 1..3 the text scrolling, 6 the introduction, 0 idle
  int TicksTexto = 0;
  int TicksVuelo = 0;
  int VueloDX = 0;
  int VueloDY = 0;
  bool InicioPendiente = true;
  bool ComienzoESO = false;
  bool ComienzoBachi = false;
  int IzquierdaPanelTexto = 0;
  int AltoPanelTexto = 0;

  void FormCreate(platform::Component* Sender);
  void FormActivate(platform::Component* Sender);
  // Closing the window goes back as its back button does: the pupil is no
  // longer working from the assistant.
  void FormClose(platform::Component* Sender, platform::TCloseAction& Action);

  void L41Click(platform::Component* Sender);
  void Lb1Click(platform::Component* Sender);
  void Image2Click(platform::Component* Sender);
  void Image3Click(platform::Component* Sender);
  void Image4Click(platform::Component* Sender);
  void Image6Click(platform::Component* Sender);
  void Image7Click(platform::Component* Sender);
  void Image8Click(platform::Component* Sender);

  void BGarantiaClick(platform::Component* Sender);
  void BDejarClick(platform::Component* Sender);
  void BotDiversiClick(platform::Component* Sender);
  void BtGMClick(platform::Component* Sender);
  void BitiClick(platform::Component* Sender);
  void CatTitClick(platform::Component* Sender);
  void BcBachiClick(platform::Component* Sender);
  void BotProfeClick(platform::Component* Sender);
  void BotFPClick(platform::Component* Sender);
  void BotFP2Click(platform::Component* Sender);
  void BFpTitGsAsisClick(platform::Component* Sender);
  void BiCarClick(platform::Component* Sender);
  void BConsejoAsisClick(platform::Component* Sender);
  void BotCerrarClick(platform::Component* Sender);
  void BotCerrar2Click(platform::Component* Sender);
  void BotRetroAsisClick(platform::Component* Sender);

  void TimerComienzoTimer(platform::Component* Sender);
  void TimerMueTexFleESOTimer(platform::Component* Sender);
  void TimerMueTexFleBACHITimer(platform::Component* Sender);
  void TimerMueTexBotBACHITimer(platform::Component* Sender);
  void TimerVuelaTimer(platform::Component* Sender);
  void TimerVuela2Timer(platform::Component* Sender);

  void PararTimersAsistente();
  void MostrarOpciones();
  void MostrarFlechasESO();
  void MostrarFlechasBachi();

  // A component of the window by its name; nullptr when there is none.
  platform::Control* Componente(std::string_view nombre) const;

 private:
  void PonerTextos();
  void ElegirCamino(asistente::Camino camino);
  void PulsarFlecha(platform::Image* flecha);
  void PulsarBoton(platform::Component* boton);
  void AvanzarTextos(asistente::Camino camino);
  void DesplazarTexto(platform::Label* etiqueta, platform::Control* flecha, int base);
  void Volar(platform::Image* dibujo, platform::Timer* timer);
  void MostrarLista(platform::Panel* panel, platform::ListBox* lista, int left,
                    const std::vector<std::string>& lineas);
  void MostrarPanelLista(platform::Panel* panel, int left);

  navegacion::Alta alta_{navegacion::Destino::Asistente, this};
};

extern TForm5* Form5;
