#pragma once
// The qualities-and-interests questionnaires: the pupil ticks qualities in
// one list and interests in another, sees each list scored against the
// areas in a ranked grid with icons, sees the mean of both, opens the
// studies of an area, and prints or saves a report.
#include <memory>
#include <string>
#include <vector>

#include "core/compartido/ayuda.h"
#include "core/data/tablas.h"
#include "core/ui/seccion.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/grid.h"
#include "platform/lists.h"
#include "platform/timer.h"
#include "questionnaires/formconsejo_puntos.h"

class TFormCon : public TVentanaSeccion {
 public:
  TFormCon();

  // ------------------------------------------------------------ frame
  platform::Image* degradecon = nullptr;
  platform::Image* TilArr = nullptr;
  platform::Image* TilIzqC = nullptr;
  platform::Image* TilDerC = nullptr;
  platform::RxLabel* labelCentro = nullptr;

  platform::Panel* PanelMenuCon = nullptr;
  platform::Button* Menucua = nullptr;
  platform::Button* MenuGus = nullptr;
  platform::Button* MenuMedia = nullptr;
  platform::Button* MenuRetroCon = nullptr;

  // ------------------------------------------------------ work panel
  platform::Panel* PanelListCon = nullptr;  // the roll-down panel of the results
  platform::Panel* PanelResCon = nullptr;   // heading of the result grid
  platform::ListBox* ListCua = nullptr;
  platform::ListBox* Listint = nullptr;
  platform::StringGrid* ListResul = nullptr;
  platform::Button* VerResul = nullptr;
  platform::Button* revisa = nullptr;
  platform::Button* acabarCua = nullptr;
  platform::Button* ImpResul = nullptr;
  platform::Button* grabar = nullptr;
  platform::Panel* LabelAviso = nullptr;
  platform::Label* LabelAvisoTexto = nullptr;

  // The studies of a double-clicked area.
  platform::Panel* PanelResul = nullptr;
  platform::ListBox* ListCarreras = nullptr;
  platform::Button* BotCerrar = nullptr;

  // The help girl.
  platform::Panel* payuda = nullptr;
  platform::Label* LabelAyu1 = nullptr;
  platform::Label* LabelAyu2 = nullptr;
  platform::Label* LabelAyu3 = nullptr;
  platform::Label* LabelAyu4 = nullptr;
  platform::Label* LabelAyu5 = nullptr;
  platform::Label* LabelAyu6 = nullptr;
  platform::Label* LabelAyu7 = nullptr;
  platform::Label* LabelAyu8 = nullptr;
  platform::Image* chica = nullptr;
  platform::Timer* TimerAyuda = nullptr;

  platform::SaveDialog save;
  platform::PrintDialog impri;

  // ------------------------------------------------------------ state
  bool ModoCualidades = false;
  bool ModoIntereses = false;
  bool ListaCualidadLlena = false;
  bool ListaInteresLlena = false;
  bool ModoGrabarInforme = false;
  bool InformeCancelado = false;
  enlace::Str45 AlumnoInforme;
  int CualidadCount = 0;
  int InteresCount = 0;
  // Ticks of the last scoring (index 0 unused).
  std::vector<bool> RespuestasCua;
  std::vector<bool> RespuestasInt;
  // The last scores of each list, in area order.
  std::vector<double> ScoresCua;
  std::vector<double> ScoresInt;
  // The area on each row of the last ranking shown.
  std::vector<int> FilaArea;

  // ---------------------------------------------------------- handlers
  void FormCreate(platform::Component* Sender);
  void FormShow(platform::Component* Sender);
  // Shows the window; once it is on screen with a pupil's answers in it,
  // asks whether a new pupil starts.
  void SetVisible(bool v) override;
  void FormKeyDown(platform::Component* Sender, int& Key, platform::TShiftState Shift);
  void MenucuaClick(platform::Component* Sender);
  void MenuGusClick(platform::Component* Sender);
  void MenuMediaClick(platform::Component* Sender);
  void MenuRetroConClick(platform::Component* Sender);
  void VerResulClick(platform::Component* Sender);
  void revisaClick(platform::Component* Sender);
  void acabarCuaClick(platform::Component* Sender);
  void ImpResulClick(platform::Component* Sender);
  void grabarClick(platform::Component* Sender);
  void BotCerrarClick(platform::Component* Sender);
  void ListResulDrawCell(platform::Component* Sender, int ACol, int ARow, platform::TRect Rect,
                         platform::TGridDrawState State);
  void ListResulDblClick(platform::Component* Sender);
  void ListResulMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void OcultaAviso(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void TimerAyudaTimer(platform::Component* Sender);

  // The help girl tells a topic of this window.
  void ShowAyuda(int topic);
  void FillAyudaLineas(int topic);
  const ayuda::Lineas& AyudaLineas() const { return ayuda_->AyudaLineas(); }

  // Asks the pupil's name and fills the report; false when cancelled.
  void BuildInforme(bool& cancelled);
  // Writes the report's lines to the file (raises EInOutError on failure).
  void SaveInformeText(const std::string& fileName);

 private:
  void PonTextos();
  void PonFuentes();
  void PreparaVentana();
  // Highlights one menu button and hides the other three.
  void MarcaBotonMenu(platform::Button* boton);
  void AbreLista(platform::ListBox* lista, bool& llena, const enlace::Lista60& items, int count);
  // Scores and results back to a pupil who has not answered yet.
  void BorraResultados();
  // "New pupil?": Yes clears the previous pupil's ticks and results.
  void PreguntaNuevoAlumno();
  // The ranked rows in the grid: column 1 from character `col1` to 55,
  // column 2 from `col2`.
  void LlenaGrid(const std::vector<std::string>& filas, std::size_t col2);

  std::unique_ptr<ayuda::Secuencia> ayuda_;
  std::vector<std::string> filasMedia_;
  // The window was shown with answers in it: the question waits until it
  // is on screen.
  bool preguntarAlumno_ = false;
};

extern TFormCon* FormCon;
