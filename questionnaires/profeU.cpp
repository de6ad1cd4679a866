/*
 * Runs a window where a pupil answers long phrases one at a time, then picks short phrases spread
 * over pages, and ends on a final list. BotCuestioClick loads the phrases into ListCues and starts
 * AvanzarFrase, which steps FraseActual and selects the previous phrase on a yes. When the phrases
 * run out, the list becomes editable and BotFraSigClick moves through the pages: the first page
 * builds them from the accepted phrases, and later ones go through MostrarPagina, which keeps each
 * page's selection in SeleccionPagina. After the last page comes the final list. BotFraRetClick
 * steps back, and the two timers animate PanelFrase growing and LabelTit0 sliding left.
 */
#include "questionnaires/profeU.h"

#include <algorithm>

#include "core/compartido/marco.h"
#include "core/data/cadenas.h"
#include "core/data/mensajes.h"
#include "core/data/profesiones.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "core/ui/aviso.h"
#include "core/ui/principal.h"
#include "core/ui/salida.h"
#include "platform/bitmap.h"
#include "platform/imagelist.h"
#include "platform/text.h"

Tprofe* profe = nullptr;

using namespace platform;
using enlace::UI;

namespace {

// The selection state of every item, in list order.
std::vector<bool> Marcas(const ListBox& lista) {
  std::vector<bool> m;
  for (int i = 0; i < lista.Items.Count(); ++i) m.push_back(lista.Selected(i));
  return m;
}

}  // namespace

// --------------------------------------------------------------- creation

void Tprofe::FormCreate(Component*) {
  CaptionVentana = UI[338].str() + "  " + enlace::NombreCentro;
  Colocar();
  PonFondo();
  PonTextos();
  // A file that cannot be opened raises: the rest of the set-up is skipped.
  const std::string carpeta = enlace::DataDir + enlace::LangSuffix;
  // The short phrases are loaded before "profesio", which is given their count and file, and
  // BuildEstudiosProfesion runs only after both.
  enlace::LoadFrasesFile(carpeta + "fracortas", enlace::FrasesCortasCount, enlace::FrasesCortas);
  enlace::LoadFrasesFile(carpeta + "fralargas", enlace::FrasesLargasCount, enlace::FrasesLargas);
  enlace::LoadFrasesFile(carpeta + "activida", enlace::ActividadesCount, enlace::Actividades);
  enlace::LoadProfesioFile(carpeta + "profesio", enlace::ProfesionesCount, enlace::FrasesCortasCount,
                           carpeta + "fracortas");
  profesion::BuildEstudiosProfesion();
  PonFuentes();
  // The designed position and height are saved before any folding; PlegarPanelFrase and
  // TimerFraseTimer treat them as the panel's full size.
  PanelFraseTop = PanelFrase->Top();
  PanelFraseAlto = PanelFrase->Height();
  SeleccionPagina = {};
  Paginas.count = 1;
  EnListaFinal = false;
  for (Control* c : std::initializer_list<Control*>{PanelFrase, ListCues, PanelSelTit0, ListSel, PanelResul,
                                                    ListResProf, BotImp})
    c->Hide();
}

void Tprofe::PonFondo() {
  marco::PintaMarco({degradeMapa2, TilArr, TilIzq, TilDer});
}

void Tprofe::PonTextos() {
  LabelTitulo->SetCaption(UI[648].str());
  LabelActi->SetCaption(UI[642].str() + " " + UI[643].str());
  LabelTit1->SetCaption(UI[644].str());
  Labeltit2->SetCaption(UI[645].str());
  BotSi->SetCaption(UI[141].str());
  BotNo->SetCaption(UI[140].str());
  BotImp->SetCaption(UI[36].str());
  BotAcabar->SetCaption(UI[54].str());
  LabelTitExpli->SetCaption(UI[646].str() + "\r" + UI[647].str());
}

void Tprofe::PonFuentes() {
  const enlace::TPaleta& p = enlace::Paleta;
  for (Label* l : {LabelFrase0, LabelFrase, LabelTit0, LabelTitulo, LabelActi, LabelTit1, Labeltit2, LabelTit3,
                   LabelTitExpli}) {
    // ParentFont is turned off after the font is set, so each control keeps its own font rather
    // than the form's.
    l->Font = platform::Font{"Arial", 11, l->Font.Color, 0};
    l->ParentFont = false;
  }
  for (Button* b : std::initializer_list<Button*>{BotSi, BotNo, BotFraRet, BotFraSig, BotImp, BotAcabar}) {
    b->Font = platform::Font{"Arial", 10, clBlack, 0};
    b->ParentFont = false;
    b->SetCursor(TCursor::crHandPoint);
  }
  ListTit->Font = platform::Font{"Arial", 10, clBlack, 0};
  ListTit->ParentFont = false;
  ListTit->SetColor(p.ColorLista);
  for (ListBox* l : {ListCues, ListSel, ListResulAct, ListResulProf, ListResProf}) {
    l->Font = platform::Font{"Arial", 10, clBlack, 0};
    l->ParentFont = false;
    l->SetColor(p.ColorLista);
  }
  for (Panel* q : {PanelFrase, PanelSelTit0, PanelResul}) {
    q->Font = platform::Font{"Arial", 10, clBlack, fsBold};
    q->ParentFont = false;
    q->SetColor(p.ColorFondo);
  }
  // This runs after the panel loop, so PanelFrase and PanelResul end with the list colour, not
  // ColorFondo.
  for (Control* c : std::initializer_list<Control*>{PanelFrase, PanelResul, ListCues}) c->SetColor(p.ColorLista);
  LabelFrase->Font.Color = 0x800000;
  LabelTitExpli->Font.Size = 9;
  LabelTit0->Font.Color = p.ColorGranate;
}

void Tprofe::AlEntrar(const navegacion::Entrada& entrada) {
  // Entering with `botCuestio` set starts a new pupil straight away, as the button would.
  if (entrada.botCuestio) BotCuestioClick(this);
}

// ----------------------------------------------------------- long phrases

void Tprofe::BotCuestioClick(Component*) {
  // A new pupil starts with nothing of the last one on screen.
  for (Control* c : std::initializer_list<Control*>{ListSel, PanelSelTit0, PanelResul, BotImp, ListResProf}) c->Hide();
  TimerAyu->SetEnabled(false);
  TimerAyu0->SetEnabled(false);
  // The list and the next button stay disabled until AvanzarFrase reaches the end of the phrases.
  for (Control* c : std::initializer_list<Control*>{ListCues, BotFraSig}) {
    c->Show();
    c->SetEnabled(false);
    c->SetCursor(TCursor::crNo);
  }
  ListCues->Items.Clear();
  // A negative count loads nothing; a count above kMaxFrasesLargas loads only the first
  // kMaxFrasesLargas.
  for (int f = 1; f <= std::clamp(enlace::FrasesLargasCount, 0, enlace::kMaxFrasesLargas); ++f)
    ListCues->Items.Add(TrimRight(enlace::FraseLargaTexto[f].str()));
  // AvanzarFrase increments first, so it shows step -1, the introduction without a No button. The
  // first yes then shows phrase 0, and each later answer is recorded on phrase FraseActual - 1.
  FraseActual = -2;
  PanelFrase->Show();
  AvanzarFrase(true);
  PaginaActual = 0;
  Paginas.count = 1;
  EnListaFinal = false;
  enlace::AlumnoNombre.Clear();
}

void Tprofe::botSiClick(Component*) { AvanzarFrase(true); }
void Tprofe::BotNoClick(Component*) { AvanzarFrase(false); }

void Tprofe::PlegarPanelFrase() {
  // Folds the panel to 10 pixels at the middle of its full area; the timer grows it 10 pixels and
  // lifts it 5 pixels per tick, so it opens from the centre.
  PanelFrase->SetHeight(10);
  PanelFrase->SetTop(PanelFraseTop + PanelFraseAlto / 2);
}

void Tprofe::AvanzarFrase(bool si) {
  const int n = ListCues->Items.Count();
  BotNo->Show();
  ++FraseActual;
  auto icono = [this](int k) {
    Bitmap bmp;
    // A negative index or a missing image list leaves the picture empty.
    if (k >= 0 && form0 && form0->ImageListIconos) form0->ImageListIconos->GetBitmap(k, bmp);
    imageIcono->SetPicture(bmp);
  };
  if (FraseActual < n) {
    PlegarPanelFrase();
    if (FraseActual >= 0) {
      LabelFrase->SetCaption(ListCues->Items[FraseActual]);
      icono(profesion::IconoFrase(FraseActual));
      LabelFrase0->SetCaption(UI[626].str());
    } else {
      icono(-1);
      LabelFrase0->SetCaption(UI[631].str());
      LabelFrase->SetCaption(UI[632].str() + "\r" + UI[635].str() + "\r" + UI[633].str());
      BotNo->Hide();
    }
    TimerFrase->SetEnabled(true);
    // A No selects nothing. This is enough because BotCuestioClick cleared the list, so no phrase
    // starts out selected.
    if (FraseActual >= 1 && si) ListCues->SetSelected(FraseActual - 1, true);
  } else if (FraseActual == n) {
    if (si && n > 0) ListCues->SetSelected(n - 1, true);
    PlegarPanelFrase();
    LabelFrase0->SetCaption(UI[639].str());
    for (Control* c : std::initializer_list<Control*>{ListCues, BotFraSig}) {
      c->SetEnabled(true);
      c->SetCursor(TCursor::crHandPoint);
    }
    icono(-1);
    LabelFrase->SetCaption(profesion::TextoCierre(ListCues->SelCount()));
    PanelFrase->Show();
    TimerFrase->SetEnabled(true);
    BotNo->Hide();
  } else {
    // Any further step hides the panel and stops its animation.
    TimerFrase->SetEnabled(false);
    PanelFrase->Hide();
  }
}

void Tprofe::TimerFraseTimer(Component*) {
  // With a full height of 100 and a top of 200, the panel starts at height 10 and top 250. It
  // reaches its height after 9 ticks and its top after 10, when the timer stops.
  if (PanelFrase->Height() < PanelFraseAlto) PanelFrase->SetHeight(PanelFrase->Height() + 10);
  if (PanelFrase->Top() > PanelFraseTop) PanelFrase->SetTop(PanelFrase->Top() - 5);
  // Grown: nothing moves any more.
  if (PanelFrase->Height() >= PanelFraseAlto && PanelFrase->Top() <= PanelFraseTop) TimerFrase->SetEnabled(false);
}

void Tprofe::ListCuesDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  platform::Canvas& c = ListCues->Canvas();
  c.FillRect(Rect);
  // The text starts 30 pixels in, leaving the left edge for the phrase's icon.
  c.TextOut(Rect.Left + 30, Rect.Top + 5, ListCues->Items[Index]);
  if (form0 && form0->ImageListIconos) form0->ImageListIconos->Draw(c, Rect.Left, Rect.Top, profesion::IconoFrase(Index));
}

std::vector<int> Tprofe::Aceptadas() const {
  std::vector<int> a;
  // The 1-based numbers of the accepted phrases.
  for (int i = 0; i < ListCues->Items.Count(); ++i)
    if (ListCues->Selected(i)) a.push_back(i + 1);
  return a;
}

// ------------------------------------------------------------------ pages

void Tprofe::BotFraSigClick(Component*) {
  if (EnListaFinal) {
    CalcularResultados();
    return;
  }
  const int a = ListCues->SelCount();
  // With no phrase accepted, or four or more, the pages are not built. Setting FraseActual to the
  // last index makes AvanzarFrase(false) show the closing screen again without selecting anything.
  if (a == 0 || a >= 4) {
    FraseActual = ListCues->Items.Count() - 1;
    AvanzarFrase(false);
    return;
  }
  TimerFrase->SetEnabled(false);
  PanelFrase->Hide();
  // The page never goes past Paginas.count + 1, the final list's step.
  if (PaginaActual != Paginas.count + 1) ++PaginaActual;
  // Each return to page 1 rebuilds the pages and, through BuildPaginasFrases, clears every stored
  // selection.
  if (PaginaActual == 1)
    BuildPaginasFrases();
  else
    MostrarPagina();
}

void Tprofe::BuildPaginasFrases() {
  SeleccionPagina = {};
  const std::vector<profesion::Candidata> c = profesion::Candidatas(profesion::CodigosFrases(Aceptadas()));
  FrasesCandidatas.clear();
  for (const profesion::Candidata& x : c) FrasesCandidatas.push_back(x.frase);
  Paginas = profesion::BuildPaginasFrases(FrasesCandidatas);
  // The pages hold 44 phrases: the data are told once that more were found.
  if (Paginas.colocadas < static_cast<int>(c.size()) && !avisoHuecos_) {
    // Nothing in this file resets the flag, so the report is written once for the window.
    avisoHuecos_ = true;
    enlace::InformeDatos informe(enlace::DataDir + enlace::LangSuffix + "profesio");
    // Reports the candidate at position `colocadas`, the first one left out of the pages.
    informe.Error(c[static_cast<std::size_t>(Paginas.colocadas)].profesion, "mas frases candidatas que las paginas");
  }
  ListSel->Show();
  PanelSelTit0->Show();
  LabelTit0->SetCaption(UI[629].str());
  // Placed 80 pixels from the right, the heading is slid left by TimerAyu0Timer.
  LabelTit0->SetLeft(PanelSelTit0->Width() - 80);
  TimerAyu0->SetEnabled(true);
  LlenaPagina(PaginaActual);
  ListCues->Hide();
}

void Tprofe::LlenaPagina(int p) {
  ListSel->Items.Clear();
  for (int f : profesion::FrasesPagina(Paginas, p)) ListSel->Items.Add(enlace::FraseCortaTexto[f].str());
  // Only pages that have a stored slot get their earlier choices back, as 1-based rows.
  if (p < 1 || p >= static_cast<int>(SeleccionPagina.size())) return;
  for (int r : SeleccionPagina[static_cast<std::size_t>(p)])
    if (r >= 1 && r <= ListSel->Items.Count()) ListSel->SetSelected(r - 1, true);
}

void Tprofe::MostrarPagina() {
  LabelActi->SetLeft(PanelResul->Width() / 2);
  LabelTit1->SetLeft(PanelResul->Width() / 3);
  const int dejada = PaginaActual - 1;
  // Saves the selection of the page just left before the list is cleared; clearing first would
  // lose it.
  if (dejada >= 1 && dejada < static_cast<int>(SeleccionPagina.size())) {
    std::vector<int>& s = SeleccionPagina[static_cast<std::size_t>(dejada)];
    s.clear();
    for (int i = 0; i < ListSel->Items.Count(); ++i)
      if (ListSel->Selected(i)) s.push_back(i + 1);
  }
  ListSel->Show();
  PanelSelTit0->Show();
  ListSel->Items.Clear();
  if (PaginaActual <= Paginas.count) {
    LlenaPagina(PaginaActual);
    return;
  }
  LabelTit0->SetCaption(UI[630].str());
  LabelTit0->SetLeft(PanelSelTit0->Width() - 80);
  TimerAyu0->SetEnabled(true);
  // After the last page the list shows the final list built from every page and its saved
  // selection. EnListaFinal then makes the next BotFraSigClick compute the results.
  ListaFinal = profesion::ListaFinal(Paginas, SeleccionPagina);
  for (int f : ListaFinal) ListSel->Items.Add(enlace::FraseCortaTexto[f].str());
  EnListaFinal = true;
}

void Tprofe::BotFraRetClick(Component*) {
  // While results are shown, the first press only hides them and leaves the final list on screen.
  if (EnListaFinal && PanelResul->Visible()) {
    for (Control* c : std::initializer_list<Control*>{PanelResul, BotImp, ListResProf, ListTit}) c->Hide();
    return;
  }
  BotFraSig->Show();
  EnListaFinal = false;
  // From page 1, going back reaches page 0 and shows the phrase list again.
  if (PaginaActual > 0) --PaginaActual;
  if (PaginaActual > 0) {
    ListSel->Show();
    PanelSelTit0->Show();
    // Back from the final list the heading is that of the pages again, and
    // it stands where it stands on every page, whatever the final list's
    // slide had reached.
    LabelTit0->SetCaption(UI[629].str());
    LabelTit0->SetLeft(profesion::SitioTituloPaginas(PanelSelTit0->Width()));
    TimerAyu0->SetEnabled(false);
    LlenaPagina(PaginaActual);
    return;
  }
  ListSel->Hide();
  PanelSelTit0->Hide();
  ListCues->Show();
}

void Tprofe::ListSelClick(Component*) {
  // The selection rule sits in SeleccionTrasClick; only items whose state differs are changed.
  const std::vector<bool> s = profesion::SeleccionTrasClick(Marcas(*ListSel), ListSel->ItemIndex(), EnListaFinal);
  for (std::size_t i = 0; i < s.size(); ++i)
    if (ListSel->Selected(static_cast<int>(i)) != s[i]) ListSel->SetSelected(static_cast<int>(i), s[i]);
}

void Tprofe::TimerAyu0Timer(Component*) {
  // The timer keeps running while the panel is hidden, but nothing moves.
  if (!PanelSelTit0->Visible()) return;
  // It moves 4 pixels per tick while Left is at least 81; from 320 it stops at 80 after 60 moves.
  if (LabelTit0->Left() >= 81)
    LabelTit0->SetLeft(LabelTit0->Left() - 4);
  else
    TimerAyu0->SetEnabled(false);
}
