#pragma once
// The FP Grado Medio window: titles by family group and family, the pages and
// report of a title, its centres region by region on the map, the centres of
// a place (province, comarca, Madrid zone, locality) at this level or at all
// three; and the screens of the FP Grado Medio interests questionnaire.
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
#include "vocational/fp_familias.h"
#include "vocational/fp_lugar.h"
#include "vocational/medio_cuestionario.h"
#include "vocational/medio_intro.h"
#include "vocational/medio_listas.h"

class TForm3 : public TVentanaSeccion, public fp::BusquedaLugar {
 public:
  TForm3();
  ~TForm3() override;

  // ------------------------------------------------------------ frame
  platform::Image* degradeMapa2 = nullptr;  // the tiled background
  platform::Image* TilArr = nullptr;
  platform::Image* TilIzq = nullptr;
  platform::Image* TilDer = nullptr;
  platform::RxLabel* LabelFP1 = nullptr;   // the level's title
  platform::RxLabel* LabelFPGM = nullptr;  // the centre's name
  platform::RxLabel* LabelAno = nullptr;   // the course

  // The start screen: by title, by place, leave.
  platform::Button* botTit2 = nullptr;
  platform::Button* botLug2 = nullptr;
  platform::Button* botSalir = nullptr;
  // The helicopter intro that flies them in.
  std::unique_ptr<medio::IntroHeli> Intro;

  // ------------------------------------------------------ result panel
  // (PanelCarSel, PanelSelTit, reja, BotImprimir, BotRetrocederFP, the maps
  // and the region choice: the place search's)
  platform::Panel* PanelSelec = nullptr;   // rolls down
  platform::ListBox* ListPreFam = nullptr;  // groups, then a group's families
  platform::ListBox* ListTit = nullptr;     // the titles of a family
  platform::Label* Labeltitulo = nullptr;
  platform::ListBox* listSelFP = nullptr;   // title pages and the report

  // The title's pages and the buttons under the map.
  platform::Button* BotRequisitos = nullptr;
  platform::Button* BotPuesto = nullptr;
  platform::Button* botAsig = nullptr;
  platform::Button* BotTodoFP = nullptr;

  // ------------------------------------------------- questionnaire
  platform::ListBox* ListGM = nullptr;   // the headings, then the titles found
  platform::ListBox* ListGM2 = nullptr;  // the interests
  platform::Button* BitFleGMde = nullptr;  // on
  platform::Button* BitFleGMiz = nullptr;  // back
  platform::Button* BotSalirCues = nullptr;
  platform::Label* LabAyuGM = nullptr;   // the help line that slides in
  platform::Image* HeliPeque = nullptr;  // the small helicopter before it
  platform::ListBox* ListPeque = nullptr;  // the titles found, small
  platform::Label* LabelPeque = nullptr;
  platform::Button* BotImprimirCuesGM = nullptr;

  // ------------------------------------------------------ non-visual
  std::unique_ptr<platform::PrintDialog> impri;
  platform::ImageList* ImageListIconos = nullptr;
  platform::ImageList* ImageListBolas = nullptr;
  platform::Timer* TimerParpadeo = nullptr;
  platform::Timer* TimerEstrellas = nullptr;
  platform::Timer* TimerAyu = nullptr;
  platform::Timer* TimerReduce = nullptr;

  // ------------------------------------------------------------ state
  bool ListaPrefamilias = true;  // ListPreFam shows the groups
  bool SinSeleccionFamilia = false;
  int ItemFamiliaGM = 0;         // the group clicked, then the family row
  std::string FamiliaNombreGM;
  std::vector<fp::FilaFamilia> FilasFamilia;  // rows of ListPreFam
  int TituloSelGM = 0;           // the title's line in TitulosFPGM
  int ModoDibujoLista = 1001;
  int AltoListSelFP = 0;
  bool ModoImprimirGM = false;   // a report is being collected
  // The questionnaire.
  bool InteresesGMListados = false;
  bool ModoTitulosGM = false;
  bool TituloCuestionarioAbierto = false;
  int ReduccionPaso = 0;
  std::vector<int> CabecerasGMElegidas;     // the codes of the headings chosen
  std::vector<medio::Interes> InteresesGM;  // the rows of ListGM2
  std::vector<int> TitulosGM;               // the rows of ListGM with titles
  medio::InformeCuestionario InformeGM;

  // ------------------------------------------------------- creation
  void FormCreate(platform::Component* Sender);

  // ------------------------------------------- start, groups, titles
  void botTit2Click(platform::Component* Sender);
  void botLug2Click(platform::Component* Sender);
  void botSalirClick(platform::Component* Sender);
  void ListPreFamMouseDown(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                           int X, int Y);
  void ListPreFamDrawItem(platform::Component* Sender, int Index, platform::TRect Rect,
                          platform::TOwnerDrawState State);
  void ListPreFamClick(platform::Component* Sender);
  void BotRetroFamiClick(platform::Component* Sender);
  void ListTitDrawItem(platform::Component* Sender, int Index, platform::TRect Rect, platform::TOwnerDrawState State);
  void ListTitClick(platform::Component* Sender);
  void listSelFPDrawItem(platform::Component* Sender, int Index, platform::TRect Rect,
                         platform::TOwnerDrawState State);
  void TimerParpadeoTimer(platform::Component* Sender);
  void BotRequisitosClick(platform::Component* Sender);
  void BotPuestoClick(platform::Component* Sender);
  void botAsigClick(platform::Component* Sender);
  void rejaDrawCell(platform::Component* Sender, int ACol, int ARow, platform::TRect Rect,
                    platform::TGridDrawState State);
  void rejaDblClick(platform::Component* Sender);
  void degradeMapa2MouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);

  // ------------------------------------------- maps, places, print, back
  void mapaClick(int region);
  void BotAceptarClick(platform::Component* Sender);
  void BotTodoFPClick(platform::Component* Sender);
  void BotImprimirClick(platform::Component* Sender);
  void BotRetrocederFPClick(platform::Component* Sender);

  // ------------------------------------------------- questionnaire
  void BitFleGMdeClick(platform::Component* Sender);
  void BitFleGMizClick(platform::Component* Sender);
  void ListGMClick(platform::Component* Sender);
  void ListGMDrawItem(platform::Component* Sender, int Index, platform::TRect Rect, platform::TOwnerDrawState State);
  void ListPequeClick(platform::Component* Sender);
  void ListPequeDrawItem(platform::Component* Sender, int Index, platform::TRect Rect,
                         platform::TOwnerDrawState State);
  void TimerAyuTimer(platform::Component* Sender);
  void TimerReduceTimer(platform::Component* Sender);
  void BotImprimirCuesGMClick(platform::Component* Sender);
  void BotSalirCuesClick(platform::Component* Sender);

  // The centres of the region clicked that teach the title (and, from the
  // questionnaire, in its report).
  void ListCentrosTitulo();

 protected:
  // The window's set-up each time it is opened (not each time it comes to the
  // front again, so a closed message box or print dialog loses nothing).
  void AlEntrar(const navegacion::Entrada& entrada) override;

 private:
  void PreparaVentana();
  void PonFuentes();
  void PonTextos();
  // The start screen, or the questionnaire's first screen.
  void AbreInicio(bool intro);
  void AbreCuestionario();
  void MuestraInicio(bool visible);
  void LlenaGrupos();
  void MuestraPagina(medio::Pagina pagina);
  void DibujaConBola(platform::ListBox* lista, int Index, platform::TRect Rect, int bola);
  // Ends a region choice left open and the report it was collecting.
  void TerminaEleccion();
  // The pilot's balloon goes (the intro paints it).
  void QuitaGlobo();
  // Opens title TituloSelGM from the questionnaire.
  void AbreTituloCuestionario(int titulo);
  void LlenaCabeceras();
  // The help line starts at the right edge with its text.
  void AyudaDesdeLaDerecha(const std::string& texto);
  // The questionnaire's controls all hidden.
  void OcultaCuestionario();
};

extern TForm3* Form3;
