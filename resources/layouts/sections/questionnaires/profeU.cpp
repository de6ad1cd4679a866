// The layout of profe: the frame and background; the phrase panel above the
// list of long phrases; the heading and list of the candidate pages on the
// left with the professions of an activity below them; the results panel on
// the right; back and next, print and finish along the bottom.
#include "core/compartido/disposicion.h"
#include "core/compartido/glifos.h"
#include "questionnaires/profeU.h"

using namespace platform;

using disposicion::Nuevo;

namespace {

constexpr int kFilasFrasesLargas = 15;  // the long phrases in view at once

}  // namespace

// Cierre::Propio closes this window through the PasoPropio set at the end of the constructor.
Tprofe::Tprofe() : TVentanaSeccion(navegacion::Destino::Profesiones, Cierre::Propio, Fondo::Fondo) {
  Name = "profe";
  SetBorderIcons(biSystemMenu | biMinimize);

  // The background and the three frame strips are built the same way as in the other section
  // windows.
  degradeMapa2 = Nuevo<Image>(this, "degradeMapa2", 0, 0, 1024, 720);
  TilArr = Nuevo<Image>(this, "TilArr", 0, 0, 1024, 50);
  TilIzq = Nuevo<Image>(this, "TilIzq", 0, 0, 16, 720);
  TilDer = Nuevo<Image>(this, "TilDer", 1024 - 16, 0, 16, 720);

  // ---------------------------------------------------- long phrases
  // The phrase panel is low enough for the list below to hold the fifteen
  // long phrases of the data without scrolling.
  PanelFrase = Nuevo<Panel>(this, "PanelFrase", 132, 62, 760, 140);
  // The phrase panel spans y 62..202, and the long-phrase list starts just below it at 206.
  PanelFrase->SetBevelOuter(TBevelCut::bvRaised);
  PanelFrase->SetBevelWidth(2);
  // The heading is centred across 720 of the panel's 760 pixels.
  LabelFrase0 = Nuevo<Label>(PanelFrase, "LabelFrase0", 20, 8, 720, 22);
  LabelFrase0->SetAutoSize(false);
  LabelFrase0->SetAlignment(TAlignment::taCenter);
  // The 30 x 30 icon sits at x 20; the phrase label starts at 64, to its right.
  imageIcono = Nuevo<Image>(PanelFrase, "imageIcono", 20, 38, 30, 30);
  imageIcono->SetTransparent(true);
  LabelFrase = Nuevo<Label>(PanelFrase, "LabelFrase", 64, 34, 676, 56);
  LabelFrase->SetAutoSize(false);
  LabelFrase->SetWordWrap(true);
  LabelFrase->SetTransparent(true);
  // The yes/no buttons span y 98..130, inside the panel's height of 140.
  BotSi = Nuevo<Button>(PanelFrase, "BotSi", 250, 98, 120, 32);
  BotNo = Nuevo<Button>(PanelFrase, "BotNo", 390, 98, 120, 32);

  // 15 rows of 30 pixels plus 4 gives 454, so the list spans y 206..660, just above the bottom
  // buttons at 666.
  ListCues = Nuevo<ListBox>(this, "ListCues", 36, 206, 952, kFilasFrasesLargas * 30 + 4);
  ListCues->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListCues->SetItemHeight(30);
  ListCues->SetMultiSelect(true);
  // Every click accepts or drops the phrase clicked.
  ListCues->ExtendedSelect = false;

  // Back and next sit at the two ends of the bottom row.
  BotFraRet = Nuevo<BitBtn>(this, "BotFraRet", 36, 666, 90, 40);
  BotFraSig = Nuevo<BitBtn>(this, "BotFraSig", 898, 666, 90, 40);
  // Flecha is given false for back and true for next.
  glifos::Flecha(BotFraRet, false);
  glifos::Flecha(BotFraSig, true);

  // ------------------------------------------- pages and final list
  PanelSelTit0 = Nuevo<Panel>(this, "PanelSelTit0", 36, 62, 446, 34);
  // The pages heading panel starts at the same top, 62, as the phrase panel, and overlaps its left
  // part.
  PanelSelTit0->SetBevelOuter(TBevelCut::bvLowered);
  LabelTit0 = Nuevo<Label>(PanelSelTit0, "LabelTit0", 366, 7, 420, 20);
  LabelTit0->SetTransparent(true);
  // 11 rows of 22 plus 4 gives 250, so ListSel spans y 102..352 and shows eleven items;
  // ListResProf starts below it at 368.
  ListSel = Nuevo<ListBox>(this, "ListSel", 36, 102, 446, 11 * 22 + 4);
  ListSel->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListSel->SetItemHeight(22);
  ListSel->SetMultiSelect(true);
  // A click toggles the phrase clicked; the window keeps two at most.
  ListSel->ExtendedSelect = false;
  // Each item's rectangle is first cleared, then its text is drawn 6 pixels in and 3 pixels down.
  ListSel->OnDrawItem = [this](Component*, int i, TRect r, TOwnerDrawState) {
    platform::Canvas& c = ListSel->Canvas();
    c.FillRect(r);
    c.TextOut(r.Left + 6, r.Top + 3, ListSel->Items[i]);
  };

  // The professions list spans y 368..658, ending above the bottom row at 666.
  ListResProf = Nuevo<ListBox>(this, "ListResProf", 36, 368, 446, 290);

  // ------------------------------------------------------ results
  PanelResul = Nuevo<Panel>(this, "PanelResul", 498, 62, 490, 596);
  // The results panel spans x 498..988 and y 62..658 beside the left column.
  PanelResul->SetBevelOuter(TBevelCut::bvRaised);
  LabelTitulo = Nuevo<Label>(PanelResul, "LabelTitulo", 10, 8, 470, 22);
  LabelTitulo->SetAutoSize(false);
  LabelTitulo->SetAlignment(TAlignment::taCenter);
  LabelActi = Nuevo<Label>(PanelResul, "LabelActi", 245, 40, 460, 20);
  // 3 * 19 + 2 = 59, so three activity rows fit, spanning y 62..121.
  ListResulAct = Nuevo<ListBox>(PanelResul, "ListResulAct", 10, 62, 470, 3 * 19 + 2);
  LabelTit1 = Nuevo<Label>(PanelResul, "LabelTit1", 163, 130, 460, 20);
  // 6 * 19 + 2 = 116, so six profession rows fit, spanning y 152..268.
  ListResulProf = Nuevo<ListBox>(PanelResul, "ListResulProf", 10, 152, 470, 6 * 19 + 2);
  Labeltit2 = Nuevo<Label>(PanelResul, "Labeltit2", 10, 318, 470, 20);
  LabelTit3 = Nuevo<Label>(PanelResul, "LabelTit3", 10, 340, 470, 20);
  // The rich text spans y 362..542, and the explanation label below it ends at 590, inside the
  // panel's 596.
  ListTit = Nuevo<RichEdit>(PanelResul, "ListTit", 10, 362, 470, 180);
  LabelTitExpli = Nuevo<Label>(PanelResul, "LabelTitExpli", 10, 550, 470, 40);
  LabelTitExpli->SetAutoSize(false);
  LabelTitExpli->SetWordWrap(true);
  // Each lambda captures its own list l by value, so each list draws its own items.
  for (ListBox* l : {ListResulAct, ListResulProf}) {
    l->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
    l->SetItemHeight(19);
    l->OnDrawItem = [l](Component*, int i, TRect r, TOwnerDrawState) {
      platform::Canvas& c = l->Canvas();
      c.FillRect(r);
      c.TextOut(r.Left + 4, r.Top + 2, l->Items[i]);
    };
  }
  // These four headings are made transparent over the results panel.
  for (Label* l : {LabelActi, LabelTit1, Labeltit2, LabelTit3}) l->SetTransparent(true);

  // Print and finish sit under the results panel, in the same row as back and next.
  BotImp = Nuevo<Button>(this, "BotImp", 498, 666, 150, 40);
  BotAcabar = Nuevo<Button>(this, "BotAcabar", 668, 666, 150, 40);

  // The three timers get 1, 50 and 50 as NuevoTimer's third argument, and each is wired to its own
  // handler below.
  TimerFrase = disposicion::NuevoTimer(this, "TimerFrase", 1);
  TimerAyu0 = disposicion::NuevoTimer(this, "TimerAyu0", 50);
  TimerAyu = disposicion::NuevoTimer(this, "TimerAyu", 50);
  // Printing may go to a file, and a missing printer produces a warning.
  impr.AllowPrintToFile = true;
  impr.WarnIfNoPrinter = true;

  // ------------------------------------------------------- events
  OnCreate = Bind(this, &Tprofe::FormCreate);
  BotSi->OnClick = Bind(this, &Tprofe::botSiClick);
  BotNo->OnClick = Bind(this, &Tprofe::BotNoClick);
  BotFraSig->OnClick = Bind(this, &Tprofe::BotFraSigClick);
  BotFraRet->OnClick = Bind(this, &Tprofe::BotFraRetClick);
  ListSel->OnClick = Bind(this, &Tprofe::ListSelClick);
  ListCues->OnDrawItem = Bind(this, &Tprofe::ListCuesDrawItem);
  TimerFrase->OnTimer = Bind(this, &Tprofe::TimerFraseTimer);
  TimerAyu0->OnTimer = Bind(this, &Tprofe::TimerAyu0Timer);
  TimerAyu->OnTimer = Bind(this, &Tprofe::TimerAyuTimer);
  ListResulProf->OnMouseMove = Bind(this, &Tprofe::ListResulProfMouseMove);
  ListResulAct->OnMouseMove = Bind(this, &Tprofe::ListResulActMouseMove);
  // Both result lists share one mouse-up handler.
  ListResulProf->OnMouseUp = Bind(this, &Tprofe::ListResulMouseUp);
  ListResulAct->OnMouseUp = Bind(this, &Tprofe::ListResulMouseUp);
  ListTit->OnMouseDown = Bind(this, &Tprofe::ListTitMouseDown);
  PanelResul->OnMouseMove = Bind(this, &Tprofe::PanelResulMouseMove);
  degradeMapa2->OnMouseMove = Bind(this, &Tprofe::degradeMapa2MouseMove);
  BotImp->OnClick = Bind(this, &Tprofe::BotImpClick);
  BotAcabar->OnClick = Bind(this, &Tprofe::BotAcabarClick);
  // PasoPropio runs the finish button's handler with the form itself as sender.
  PasoPropio = [this] { BotAcabarClick(this); };
}
