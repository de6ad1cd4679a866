// The layout of Form2: the background with the course and the centre's name,
// the menu with its questionnaire sub-menu, the help girl below it, the
// questionnaire panel on the right (the grid of questions and the result
// list with their buttons) and the studies panel of a category.
#include "core/compartido/disposicion.h"
#include "core/compartido/panel_ayuda.h"
#include "core/ui/principal_imagenes.h"
#include "questionnaires/itinerarios.h"

using namespace platform;

using disposicion::Nuevo;

// The window closes with Cierre::Salida over the Lista background.
TForm2::TForm2() : TVentanaSeccion(navegacion::Destino::Itinerarios, Cierre::Salida, Fondo::Lista) {
  Name = "Form2";
  SetBorderIcons(biSystemMenu | biMinimize);
  KeyPreview = true;

  // A borderless panel covering the whole window holds the background, the frame strips and the
  // two labels.
  PanelItiner = Nuevo<Panel>(this, "PanelItiner", 0, 0, 1024, 720);
  PanelItiner->SetBevelOuter(TBevelCut::bvNone);
  degradeIti = Nuevo<Image>(PanelItiner, "degradeIti", 0, 0, 1024, 720);
  TilArr = Nuevo<Image>(PanelItiner, "TilArr", 0, 0, 1024, 50);
  TilIzq = Nuevo<Image>(PanelItiner, "TilIzq", 0, 0, 16, 720);
  TilDer = Nuevo<Image>(PanelItiner, "TilDer", 1024 - 16, 0, 16, 720);

  // Right of the questionnaires' sub-menu.
  LabelAno = Nuevo<Label>(PanelItiner, "LabelAno", 620, 200, 380, 120);
  // LabelNom sits below LabelAno: 200 + 120 = 320, leaving a 20-pixel gap before 340.
  LabelNom = Nuevo<Label>(PanelItiner, "LabelNom", 620, 340, 380, 90);
  // Both labels keep fixed bounds and wrap, centred and transparent over the background.
  for (Label* l : {LabelAno, LabelNom}) {
    l->SetAutoSize(false);
    l->SetWordWrap(true);
    l->SetAlignment(TAlignment::taCenter);
    l->SetTransparent(true);
  }

  // ------------------------------------------------------------ menu
  PanelMenu = Nuevo<Panel>(this, "PanelMenu", 36, 72, 300, 202);
  // The three main menu buttons sit 60 pixels apart, the same as in the questionnaire menu.
  PanelMenu->SetBevelOuter(TBevelCut::bvRaised);
  PanelMenu->SetBevelWidth(2);
  botCuestio = Nuevo<Button>(PanelMenu, "botCuestio", 25, 18, 250, 44);
  BotLOMCE = Nuevo<Button>(PanelMenu, "BotLOMCE", 25, 78, 250, 44);
  BitAcabarLogse = Nuevo<Button>(PanelMenu, "BitAcabarLogse", 25, 138, 250, 44);

  // The sub-menu starts at x 316 and overlaps the main menu, which ends at 336. The botCuestio
  // handlers show it, and BitAcabarLogse's mouse-move hides it.
  PanelMenu2 = Nuevo<Panel>(this, "PanelMenu2", 316, 72, 290, 202);
  PanelMenu2->SetBevelOuter(TBevelCut::bvRaised);
  PanelMenu2->SetBevelWidth(2);
  // By position, the order from the top is BotCuestio1, BotCuestio3, BotCuestio2.
  BotCuestio1 = Nuevo<Button>(PanelMenu2, "BotCuestio1", 20, 18, 250, 44);
  BotCuestio3 = Nuevo<Button>(PanelMenu2, "BotCuestio3", 20, 78, 250, 44);
  BotCuestio2 = Nuevo<Button>(PanelMenu2, "BotCuestio2", 20, 138, 250, 44);

  // ------------------------------------------------------- help girl
  const disposicion::PanelAyuda panelAyuda =
      disposicion::NuevoPanelAyuda(this, "payuda", TRect{36, 346, 336, 702}, 8, 282, TPoint{122, 180});
  // The panel parts are copied into the form's fields, and panelAyuda is kept for SecuenciaAyuda
  // below.
  payuda = panelAyuda.panel;
  chica = panelAyuda.chica;
  Label** lineas[] = {&LabelAyu1, &LabelAyu2, &LabelAyu3, &LabelAyu4,
                      &LabelAyu5, &LabelAyu6, &LabelAyu7, &LabelAyu8};
  // This relies on NuevoPanelAyuda having been asked for exactly 8 lines.
  for (std::size_t i = 0; i < 8; ++i) *lineas[i] = panelAyuda.lineas[i];
  TimerAyuda = disposicion::NuevoTimer(this, "TimerAyuda", 200);

  // --------------------------------------------- questionnaire panel
  PanelCuestio = Nuevo<Panel>(this, "PanelCuestio", 356, 64, 636, 640);
  PanelCuestio->SetBevelOuter(TBevelCut::bvRaised);
  // The question grid and the result list ListresCues share the same bounds.
  Gcuestio = Nuevo<StringGrid>(PanelCuestio, "Gcuestio", 12, 10, 612, 562);
  Gcuestio->SetColCount(3);
  // Row 0 is the fixed heading, so the grid starts with one question row.
  Gcuestio->SetRowCount(2);
  Gcuestio->SetFixedCols(0);
  Gcuestio->SetFixedRows(1);
  Gcuestio->SetDefaultRowHeight(22);
  // The question, the answer and its stars; the text column takes the rest
  // of the grid's width.
  Gcuestio->SetColWidth(0, 460);
  // 460 + 95 + 35 = 590 of the grid's 612 pixels.
  Gcuestio->SetColWidth(1, 95);
  Gcuestio->SetColWidth(2, 35);
  Gcuestio->RowSelect = true;
  Gcuestio->SetCursor(TCursor::crHandPoint);

  // This list has the same bounds as Gcuestio, so the two lists occupy one place.
  ListresCues = Nuevo<ListBox>(PanelCuestio, "ListresCues", 12, 10, 612, 562);
  ListresCues->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListresCues->SetItemHeight(20);
  ListresCues->SetCursor(TCursor::crHandPoint);

  BotResCues = Nuevo<Button>(PanelCuestio, "BotResCues", 12, 586, 170, 40);
  AcabarCues = Nuevo<Button>(PanelCuestio, "AcabarCues", 192, 586, 110, 40);
  ImpResul = Nuevo<Button>(PanelCuestio, "ImpResul", 312, 586, 150, 40);
  grabar = Nuevo<Button>(PanelCuestio, "grabar", 472, 586, 150, 40);
  // BotContinuar starts at the same x as ImpResul and is taller, so the two overlap.
  BotContinuar = Nuevo<Button>(PanelCuestio, "BotContinuar", 312, 582, 90, 48);
  BotContinuar->SetCaption(">>");

  // The hint panel is parented to the form, not to the questionnaire panel, at (150,100).
  LabelAviso = Nuevo<Panel>(this, "LabelAviso", 150, 100, 200, 52);
  LabelAviso->SetBevelOuter(TBevelCut::bvNone);
  LabelAvisoTexto = Nuevo<Label>(LabelAviso, "LabelAvisoTexto", 6, 4, 188, 44);
  LabelAvisoTexto->SetAutoSize(false);
  LabelAvisoTexto->SetWordWrap(true);
  LabelAvisoTexto->SetTransparent(true);

  // ----------------------------------------- studies of a category
  PanelCar = Nuevo<Panel>(this, "PanelCar", 36, 64, 500, 640);
  // The studies panel overlaps the menu and help area at the left.
  PanelCar->SetBevelOuter(TBevelCut::bvRaised);
  PanelCar->SetBevelWidth(2);
  ListCar = Nuevo<ListBox>(PanelCar, "ListCar", 10, 10, 480, 566);
  BotCerrar = Nuevo<Button>(PanelCar, "BotCerrar", 30, 588, 180, 40);
  BotImpTit = Nuevo<Button>(PanelCar, "BotImpTit", 230, 588, 240, 40);

  // PrepararRollo receives PanelCuestio after the grid, list and buttons inside it exist.
  PrepararRollo(PanelCuestio);

  // The help sequencer needs panelAyuda, TimerAyuda and the walking frames, all of which exist by
  // this point.
  ayuda_ = disposicion::SecuenciaAyuda(panelAyuda, TimerAyuda, principal::FotogramasAnda);

  // ------------------------------------------------------- events
  OnCreate = Bind(this, &TForm2::FormCreate);
  OnKeyDown = Bind(this, &TForm2::FormKeyDown);
  BotLOMCE->OnClick = Bind(this, &TForm2::BotLOMCEClick);
  BitAcabarLogse->OnClick = Bind(this, &TForm2::BitAcabarLogseClick);
  // Hovering over botCuestio shows the sub-menu and raises it above the main menu it overlaps.
  botCuestio->OnMouseMove = [this](Component*, TShiftState, int, int) {
    PanelMenu2->Show();
    PanelMenu2->BringToFront();
  };
  // A click on it does the same, for the keyboard and touch.
  botCuestio->OnClick = [this](Component*) {
    // The click does the same as the hover handler: show the sub-menu and bring it to the front.
    PanelMenu2->Show();
    PanelMenu2->BringToFront();
  };
  // Moving over the last main button closes the sub-menu again.
  BitAcabarLogse->OnMouseMove = [this](Component*, TShiftState, int, int) { PanelMenu2->Hide(); };
  // Moving over the background hides the hint.
  degradeIti->OnMouseMove = [this](Component*, TShiftState, int, int) { LabelAviso->Hide(); };
  BotCuestio1->OnClick = Bind(this, &TForm2::BotCuestio1Click);
  BotCuestio2->OnClick = Bind(this, &TForm2::BotCuestio2Click);
  BotCuestio3->OnClick = Bind(this, &TForm2::BotCuestio3Click);
  // col and row start at -1, so a point MouseToCell leaves them unchanged is ignored. Row 0 is the
  // heading, so row < 1 returns; a press on row 3 selects row 3 and then calls GcuestioResponde.
  Gcuestio->OnMouseDown = [this](Component*, TMouseButton, TShiftState, int X, int Y) {
    int col = -1;
    int row = -1;
    Gcuestio->MouseToCell(X, Y, col, row);
    if (row < 1) return;
    Gcuestio->SetRow(row);
    GcuestioResponde(Gcuestio);
  };
  BotResCues->OnClick = Bind(this, &TForm2::BotResCuesClick);
  BotContinuar->OnClick = Bind(this, &TForm2::BotContinuarClick);
  AcabarCues->OnClick = Bind(this, &TForm2::AcabarCuesClick);
  ImpResul->OnClick = Bind(this, &TForm2::ImpResulClick);
  grabar->OnClick = Bind(this, &TForm2::grabarClick);
  BotCerrar->OnClick = Bind(this, &TForm2::BotCerrarClick);
  BotImpTit->OnClick = Bind(this, &TForm2::BotImpTitClick);
  // A click on the studies list closes the panel, the same as BotCerrar.
  ListCar->OnClick = Bind(this, &TForm2::BotCerrarClick);
  ListresCues->OnDrawItem = Bind(this, &TForm2::ListresCuesDrawItem);
  ListresCues->OnMouseMove = Bind(this, &TForm2::ListresCuesMouseMove);
  // Leaving the list and scrolling it both release the hint through one handler.
  ListresCues->OnMouseLeave = Bind(this, &TForm2::ListresCuesSueltaAviso);
  ListresCues->OnScroll = Bind(this, &TForm2::ListresCuesSueltaAviso);
  ListresCues->OnClick = Bind(this, &TForm2::ListresCuesClick);
  TimerAyuda->OnTimer = Bind(this, &TForm2::TimerAyudaTimer);
}
