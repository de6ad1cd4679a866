#pragma once
// The pathways window: the routes after ESO (the education-system diagram)
// and the weighted interests questionnaire, with its first part, its gate to
// the rest or to the FP Grado Medio questionnaire, its results, the studies
// of a category and the report printed or saved under the pupil's name.
// Its creation also loads the FP Grado Medio catalogue.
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
#include "questionnaires/itinerarios_informe.h"
#include "questionnaires/itinerarios_puntos.h"

class TForm2 : public TVentanaSeccion {
 public:
  TForm2();

  // ------------------------------------------------------------ frame
  platform::Panel* PanelItiner = nullptr;
  platform::Image* degradeIti = nullptr;
  platform::Image* TilArr = nullptr;
  platform::Image* TilIzq = nullptr;
  platform::Image* TilDer = nullptr;
  platform::Label* LabelAno = nullptr;
  platform::Label* LabelNom = nullptr;

  platform::Panel* PanelMenu = nullptr;
  platform::Button* botCuestio = nullptr;
  platform::Button* BotLOMCE = nullptr;
  platform::Button* BitAcabarLogse = nullptr;
  platform::Panel* PanelMenu2 = nullptr;
  platform::Button* BotCuestio1 = nullptr;
  platform::Button* BotCuestio2 = nullptr;
  platform::Button* BotCuestio3 = nullptr;

  // ------------------------------------------------ questionnaire panel
  platform::Panel* PanelCuestio = nullptr;  // the roll-down panel of the results
  platform::StringGrid* Gcuestio = nullptr;
  platform::ListBox* ListresCues = nullptr;
  platform::Button* BotResCues = nullptr;
  platform::Button* AcabarCues = nullptr;
  platform::Button* ImpResul = nullptr;
  platform::Button* grabar = nullptr;
  platform::Button* BotContinuar = nullptr;
  platform::Panel* LabelAviso = nullptr;
  platform::Label* LabelAvisoTexto = nullptr;

  // The studies of a category.
  platform::Panel* PanelCar = nullptr;
  platform::ListBox* ListCar = nullptr;
  platform::Button* BotCerrar = nullptr;
  platform::Button* BotImpTit = nullptr;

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

  platform::SaveDialog Save;
  platform::PrintDialog impr;

  // ------------------------------------------------------------ state
  int PreguntasCount = 0;
  int ItinerarCount = 0;
  std::vector<int> CuesgmCodigo1;  // [i - 1]: column 1 of item i
  std::vector<int> CuesgmCodigo2;
  // The questions, [q - 1] question q, with the pupil's answers.
  std::vector<itinerario::Pregunta> Preguntas;
  int PreguntasEnJuego = 0;
  int PreguntasParte = itinerario::kPreguntasParte;
  bool ModoPrimeraParte = false;
  bool PrimeraParteAprobada = false;
  bool CuestionarioLleno = false;
  bool CuestionarioTerminado = false;
  bool CuestionarioAbierto = false;
  bool ResultadosVisibles = false;
  bool ConsejoAmpliadoPendiente = true;
  int Curso = 4;
  double Nota = 0;
  // The full results last shown; empty lines while the first part shows.
  itinerario::Resultados Resultados;
  bool ResultadosCompletos = false;
  int ListaCarCount = 0;

  // ---------------------------------------------------------- handlers
  void FormCreate(platform::Component* Sender);
  void FormKeyDown(platform::Component* Sender, int& Key, platform::TShiftState Shift);
  void BotItinerariosClick(platform::Component* Sender);
  void BotLOMCEClick(platform::Component* Sender);
  void BitAcabarLogseClick(platform::Component* Sender);
  void BotCuestio1Click(platform::Component* Sender);
  void BotCuestio2Click(platform::Component* Sender);
  void BotCuestio3Click(platform::Component* Sender);
  void GcuestioResponde(platform::Component* Sender);
  void BotResCuesClick(platform::Component* Sender);
  void BotContinuarClick(platform::Component* Sender);
  void AcabarCuesClick(platform::Component* Sender);
  void ImpResulClick(platform::Component* Sender);
  void grabarClick(platform::Component* Sender);
  void BotCerrarClick(platform::Component* Sender);
  void BotImpTitClick(platform::Component* Sender);
  void ListresCuesDrawItem(platform::Component* Sender, int Index, platform::TRect Rect,
                           platform::TOwnerDrawState State);
  void ListresCuesMouseMove(platform::Component* Sender, platform::TShiftState Shift, int X, int Y);
  void ListresCuesClick(platform::Component* Sender);
  // The pointer left the list or its rows moved under it: the hint no
  // longer points at the line it named.
  void ListresCuesSueltaAviso(platform::Component* Sender);
  void TimerAyudaTimer(platform::Component* Sender);

  void ShowAyuda(int topic);
  void FillAyudaLineas(int topic);
  const ayuda::Lineas& AyudaLineas() const { return ayuda_->AyudaLineas(); }

  void PreparaCuestionario();
  void VuelveMenuCuestionario();
  // Asks the pupil's name once per pupil; false when not given.
  bool PideNombre();
  // Writes the report's lines to the file (raises EInOutError on failure).
  void SaveInformeText(const std::string& fileName, int count);

  // The size of the centre name's letters by its length; 0 keeps the size.
  static int TamanoNombreCentro(const std::string& nombre);

 protected:
  void AlEntrar(const navegacion::Entrada& entrada) override;

 private:
  void LoadItinerariosData();
  // The whole questionnaire or its first part.
  void EntraCuestionario(bool completo);
  void PonEstilos();
  // Reads the weight class, type and text of questions desde..hasta into
  // the grid, each unanswered.
  void LeePreguntas(int desde, int hasta);
  // The questions in play, with their answers.
  std::vector<itinerario::Pregunta> EnJuego() const;
  void MuestraPrimeraParte();
  void MuestraResultados();
  void LlenaLista(const std::vector<std::string>& lineas, int fuente);

  std::unique_ptr<ayuda::Secuencia> ayuda_;
  int PreguntasLeidas_ = 0;  // questions 1..n were read into the grid
};

extern TForm2* Form2;
