// The results of the professions questionnaire: scoring the final list,
// the result lists with their detail panes, the report and the finish.
#include <algorithm>

#include "core/data/profesiones.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "core/ui/aviso.h"
#include "core/ui/salida.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "questionnaires/formconsejo_informe.h"
#include "questionnaires/profeU.h"

using namespace platform;
using enlace::UI;

namespace {

// Colour of the heading lines in the studies pane; study lines are black.
constexpr TColor kVerde = 0x008000;
// Height in pixels used to size the result lists: ListResulAct gets three rows plus 2, 3 * 19 + 2
// = 59.
constexpr int kAltoFila = 19;
constexpr int kFilasProfesionesMax = 8;  // rows ListResulProf shows without scrolling

// The 1-based row under the pointer's y; the max keeps a zero item height from dividing by zero.
// With 19-pixel items, y = 40 and TopIndex 0 give 40 / 19 + 0 + 1 = row 3.
int FilaBajo(const ListBox* lista, int y) { return y / std::max(lista->ItemHeight(), 1) + lista->TopIndex() + 1; }

// Selects row r (1-based) and clears every other; an r outside the list clears them all.
void SoloFila(ListBox* lista, int r) {
  for (int i = 0; i < lista->Items.Count(); ++i) lista->SetSelected(i, i == r - 1);
}

}  // namespace

// The chosen phrase is the last selected row's, paired with ListaFinal by position up to the
// shorter of the two; with no row selected it stays 0 and the profession part below is emptied.
void Tprofe::CalcularResultados() {
  std::vector<profesion::FilaFinal> filas;
  int elegida = 0;
  for (int k = 0; k < ListSel->Items.Count() && k < static_cast<int>(ListaFinal.size()); ++k) {
    const int q = ListaFinal[static_cast<std::size_t>(k)];
    filas.push_back({q, ListSel->Selected(k)});
    if (ListSel->Selected(k)) elegida = q;
  }
  RankingActividad = profesion::OrdenarActividades(profesion::PuntosActividades(filas));
  PanelResul->Show();
  BotImp->Show();
  PasoResultados = 0;
  TimerAyu->SetEnabled(true);
  ListResulAct->SetHeight(3 * kAltoFila + 2);
  ListResulAct->Items.Clear();
  for (const std::string& f : profesion::FilasActividades(RankingActividad)) ListResulAct->Items.Add(f);
  // Row 1 of each result list is a heading or blank, so 1 is never a detail row and the first move
  // onto any row updates its pane.
  UltimaFilaProf = UltimaFilaAct = 1;
  DetalleResultados = false;

  const std::vector<int> profesiones = profesion::ProfesionesDeFrase(elegida);
  ProfesionFila = profesiones;
  ListResulProf->Items.Clear();
  if (profesiones.empty()) {
    // Nothing of an earlier pupil's results stays to be shown or printed.
    LabelTit3->SetCaption("");
    ListTit->Clear();
    ListResProf->Items.Clear();
    return;
  }
  const std::vector<std::string> f = profesion::FilasProfesiones(profesiones);
  // Shows up to kFilasProfesionesMax rows: 3 professions plus the blank row give 4 * 19 + 2 = 78
  // pixels.
  ListResulProf->SetHeight(std::min(static_cast<int>(f.size()), kFilasProfesionesMax) * kAltoFila + 2);
  for (const std::string& s : f) ListResulProf->Items.Add(s);
  // DetalleResultados is false here, so these calls only empty the detail panes; their content
  // appears once the pointer moves over a list.
  MostrarEstudios(2);
  MostrarProfesionesActividad(2);
  SoloFila(ListResulAct, 2);
  SoloFila(ListResulProf, 2);
}

void Tprofe::MostrarEstudios(int fila) {
  // Row r of ListResulProf holds ProfesionFila[r - 2]; rows outside it give profession 0, whose
  // studies list is empty.
  const int k = fila - 2;
  const int p = k >= 0 && k < static_cast<int>(ProfesionFila.size()) ? ProfesionFila[static_cast<std::size_t>(k)] : 0;
  LabelTit3->SetCaption(DetalleResultados && fila >= 1 && fila <= ListResulProf->Items.Count()
                            ? ListResulProf->Items[fila - 1]
                            : std::string());
  ListTit->Show();
  ListTit->Clear();
  if (!DetalleResultados) return;
  for (const profesion::LineaEstudio& l : profesion::EstudiosDe(p, false)) {
    ListTit->SelAttributes().SetColor(l.cabecera ? kVerde : clBlack);
    ListTit->AddLine(l.texto);
  }
}

void Tprofe::MostrarProfesionesActividad(int fila) {
  // Row 2 is the first-ranked activity and row 3 the second, so fila - 1 is the rank.
  const int k = fila - 2;
  const int a = k >= 0 && k < static_cast<int>(RankingActividad.size()) ? RankingActividad[static_cast<std::size_t>(k)] : 0;
  const std::vector<std::string> l = profesion::ProfesionesActividad(fila - 1, a);
  ListResProf->Show();
  ListResProf->Items.Clear();
  if (!DetalleResultados) return;
  for (std::size_t i = 0; i < l.size(); ++i) ListResProf->Items.Add(i == 0 ? l[i] : "\x95 " + l[i]);
}

void Tprofe::ListResulProfMouseMove(Component*, TShiftState, int, int Y) {
  DetalleResultados = true;
  ListTit->Show();
  // While a click has pinned the detail, moving the pointer changes nothing.
  if (enlace::DetalleFijo) return;
  const int r = FilaBajo(ListResulProf, Y);
  // Skips the heading row, rows past the end and the row already shown, so each row's pane is
  // rebuilt once per entry.
  if (r < 2 || r > ListResulProf->Items.Count() || r == UltimaFilaProf) return;
  SoloFila(ListResulProf, r);
  UltimaFilaProf = r;
  MostrarEstudios(r);
}

void Tprofe::ListResulActMouseMove(Component*, TShiftState, int, int Y) {
  DetalleResultados = true;
  ListResProf->Show();
  if (enlace::DetalleFijo) return;
  const int r = FilaBajo(ListResulAct, Y);
  if (r < 2 || r > ListResulAct->Items.Count() || r == UltimaFilaAct) return;
  SoloFila(ListResulAct, r);
  UltimaFilaAct = r;
  MostrarProfesionesActividad(r);
}

void Tprofe::ListResulMouseUp(Component* Sender, TMouseButton, TShiftState, int, int Y) {
  auto* lista = dynamic_cast<ListBox*>(Sender);
  // Each release pins or unpins the detail and marks the row under the pointer, without rebuilding
  // its pane.
  enlace::DetalleFijo = !enlace::DetalleFijo;
  if (lista) SoloFila(lista, FilaBajo(lista, Y));
}

void Tprofe::PanelResulMouseMove(Component*, TShiftState, int, int) { enlace::DetalleFijo = false; }

// Moving over the frame hides both detail panes; the next move over a list shows them again.
void Tprofe::degradeMapa2MouseMove(Component*, TShiftState, int, int) {
  ListTit->Hide();
  ListResProf->Hide();
}

void Tprofe::TimerAyuTimer(Component*) {
  ++PasoResultados;
  // LabelTit1 slides 4 pixels a tick until its left is 20 or less; LabelActi starts only after 70
  // ticks, and the timer stops once it has arrived too.
  if (LabelTit1->Left() > 20) LabelTit1->SetLeft(LabelTit1->Left() - 4);
  if (PasoResultados < 71) return;
  if (LabelActi->Left() > 20)
    LabelActi->SetLeft(LabelActi->Left() - 4);
  else
    TimerAyu->SetEnabled(false);
}

// ----------------------------------------------------------------- report

profesion::Informe Tprofe::InformeActual() const {
  profesion::Informe in;
  in.titulo = LabelTitulo->Caption();
  in.titProfesiones = LabelTit1->Caption();
  in.titEstudios = Labeltit2->Caption();
  for (int i = 0; i < ListResulProf->Items.Count(); ++i) in.filasProfesiones.push_back(ListResulProf->Items[i]);
  in.profesiones = ProfesionFila;
  for (int i = 0; i < ListResulAct->Items.Count(); ++i) in.filasActividades.push_back(ListResulAct->Items[i]);
  in.primeraActividad = RankingActividad.empty() ? 0 : RankingActividad.front();
  return in;
}

void Tprofe::BotImpClick(Component*) {
  // The name is asked once per pupil (a new pupil's questionnaire forgets it).
  if (!aviso::PedirNombre(enlace::AlumnoNombre, {.soloSiFalta = true})) return;
  consejo::CargaBuffer(profesion::LineasInforme(InformeActual()), 1);
  // The line count is taken before the print dialog, so cancelling it still leaves the buffer
  // filled.
  enlace::ImpCountCuestionario = enlace::ListaCount;
  enlace::PonTituloImp(enlace::ImpBuffer, enlace::AlumnoNombre.str());
  if (!impr.Execute()) return;
  enlace::PrintListing(enlace::ImpBuffer, enlace::ImpCountCuestionario, false, 12);
}

// ----------------------------------------------------------------- finish

void Tprofe::ListTitMouseDown(Component*, TMouseButton, TShiftState, int, int) {
  // A click on the studies pane asks to finish with the dialog's second line shown.
  PreguntaDesdeEstudios = true;
  BotAcabarClick(ListTit);
}

void Tprofe::BotAcabarClick(Component*) {
  if (!Form4) {
    salida::VolverAtras(*this);
    return;
  }
  Form4->LabelNombre->SetCaption(UI[649].str());
  Form4->EditNombre->Hide();
  Form4->LabelNombre2->SetCaption(UI[650].str());
  // The second line shows only when the request came from the studies pane; otherwise a window
  // started from the assistant goes back without asking.
  if (PreguntaDesdeEstudios) {
    PreguntaDesdeEstudios = false;
    Form4->LabelNombre2->Show();
  } else if (enlace::DesdeAsistente) {
    salida::VolverAtras(*this);
    return;
  } else {
    Form4->LabelNombre2->Hide();
  }
  const bool si = Form4->ShowModal() == mrYes;
  // The dialog is shared: its second line goes whatever the answer.
  Form4->LabelNombre2->Hide();
  Form4->LabelNombre2->SetCaption("");
  if (!si) return;
  // Only a yes hides the results and the page lists before going back.
  for (Control* c : std::initializer_list<Control*>{PanelResul, BotImp, ListSel, PanelSelTit0, ListCues, ListResProf})
    c->Hide();
  // Back to the entry screen it came from, the assistant included.
  salida::VolverAtras(*this);
}
