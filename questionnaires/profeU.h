#pragma once
// The professions questionnaire: the pupil answers yes or no to long
// phrases about what they like doing, keeps at most two short phrases on each
// page of candidates that the accepted ones reach through the professions,
// then picks one of the kept phrases. The window ranks the activities, lists
// the professions of the chosen phrase with the studies that lead to each,
// and prints the report under the pupil's name.
#include <string>
#include <vector>

#include "core/ui/seccion.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/lists.h"
#include "platform/richedit.h"
#include "platform/timer.h"
#include "questionnaires/profe_frases.h"
#include "questionnaires/profe_resultados.h"

class Tprofe : public TVentanaSeccion {
 public:
  Tprofe();

  // ------------------------------------------------------------ frame
  platform::Image* degradeMapa2 = nullptr;
  platform::Image* TilArr = nullptr;
  platform::Image* TilIzq = nullptr;
  platform::Image* TilDer = nullptr;

  // ---------------------------------------------------- long phrases
  platform::Panel* PanelFrase = nullptr;
  platform::Label* LabelFrase0 = nullptr;
  platform::Label* LabelFrase = nullptr;
  platform::Image* imageIcono = nullptr;
  platform::Button* BotSi = nullptr;
  platform::Button* BotNo = nullptr;
  platform::ListBox* ListCues = nullptr;
  platform::BitBtn* BotFraRet = nullptr;
  platform::BitBtn* BotFraSig = nullptr;

  // ------------------------------------------- pages and final list
  platform::Panel* PanelSelTit0 = nullptr;
  platform::Label* LabelTit0 = nullptr;
  platform::ListBox* ListSel = nullptr;

  // ------------------------------------------------------ results
  platform::Panel* PanelResul = nullptr;
  platform::Label* LabelTitulo = nullptr;
  platform::Label* LabelActi = nullptr;
  platform::Label* LabelTit1 = nullptr;
  platform::Label* Labeltit2 = nullptr;
  platform::Label* LabelTit3 = nullptr;
  platform::Label* LabelTitExpli = nullptr;
  platform::ListBox* ListResulAct = nullptr;
  platform::ListBox* ListResulProf = nullptr;
  platform::RichEdit* ListTit = nullptr;
  platform::ListBox* ListResProf = nullptr;
  platform::Button* BotImp = nullptr;
  platform::Button* BotAcabar = nullptr;

  platform::Timer* TimerFrase = nullptr;
  platform::Timer* TimerAyu0 = nullptr;
  platform::Timer* TimerAyu = nullptr;
  platform::PrintDialog impr;

  // ------------------------------------------------------------ state
  int FraseActual = -2;
  int PanelFraseTop = 0;
  int PanelFraseAlto = 0;
  std::vector<int> FrasesCandidatas;
  profesion::Paginas Paginas;
  int PaginaActual = 0;
  profesion::Selecciones SeleccionPagina;
  std::vector<int> ListaFinal;
  bool EnListaFinal = false;

  std::vector<int> RankingActividad;
  std::vector<int> ProfesionFila;  // [r - 2]: the profession on row r of ListResulProf
  bool DetalleResultados = false;
  int UltimaFilaProf = 1;
  int UltimaFilaAct = 1;
  int PasoResultados = 0;
  bool PreguntaDesdeEstudios = false;

  // ---------------------------------------------------------- handlers
  void FormCreate(platform::Component* Sender);
  // Starts the questionnaire afresh at its introduction.
  void BotCuestioClick(platform::Component* Sender);
  void botSiClick(platform::Component* Sender);
  void BotNoClick(platform::Component* Sender);
  void BotFraSigClick(platform::Component* Sender);
  void BotFraRetClick(platform::Component* Sender);
  void ListSelClick(platform::Component* Sender);
  void ListCuesDrawItem(platform::Component* Sender, int Index, platform::TRect Rect,
                        platform::TOwnerDrawState State);
  void TimerFraseTimer(platform::Component* Sender);
  void TimerAyu0Timer(platform::Component* Sender);
  void TimerAyuTimer(platform::Component* Sender);
  void ListResulProfMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void ListResulActMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void ListResulMouseUp(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                        int X, int Y);
  void ListTitMouseDown(platform::Component* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                        int X, int Y);
  void PanelResulMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void degradeMapa2MouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void BotImpClick(platform::Component* Sender);
  void BotAcabarClick(platform::Component* Sender);

  void AvanzarFrase(bool si);
  void BuildPaginasFrases();
  void MostrarPagina();
  void CalcularResultados();
  void MostrarEstudios(int fila);
  void MostrarProfesionesActividad(int fila);

 protected:
  void AlEntrar(const navegacion::Entrada& entrada) override;

 private:
  void PonTextos();
  void PonFuentes();
  void PonFondo();
  // Collapses the phrase panel; the growth timer opens it again.
  void PlegarPanelFrase();
  // ListSel with the phrases of page p and its stored selection.
  void LlenaPagina(int p);
  std::vector<int> Aceptadas() const;
  // The report's lines as the result lists show them now.
  profesion::Informe InformeActual() const;

  bool avisoHuecos_ = false;  // candidates past the pages were reported
};

extern Tprofe* profe;
