// The layout of FormCon: the frame and background, the menu on the left with
// the help girl below it, the work panel on the right (the two lists, the
// result grid with its heading and buttons), and the studies panel.
#include "core/compartido/disposicion.h"
#include "core/compartido/panel_ayuda.h"
#include "core/ui/principal_imagenes.h"
#include "questionnaires/formconsejo.h"

using namespace platform;

using disposicion::Nuevo;

// The window closes with Cierre::Salida over the Lista background, unlike the Volver section
// windows.
TFormCon::TFormCon() : TVentanaSeccion(navegacion::Destino::Cuestionarios, Cierre::Salida, Fondo::Lista) {
  Name = "FormCon";
  SetBorderIcons(biSystemMenu | biMinimize);
  // KeyPreview lets FormKeyDown, wired below, see keys before the focused control does.
  KeyPreview = true;

  degradecon = Nuevo<Image>(this, "degradecon", 0, 0, 1024, 720);
  TilArr = Nuevo<Image>(this, "TilArr", 0, 0, 1024, 50);
  TilIzqC = Nuevo<Image>(this, "TilIzqC", 0, 0, 16, 720);
  // 1024 - 16 = 1008 puts the right strip flush with the window's right edge.
  TilDerC = Nuevo<Image>(this, "TilDerC", 1024 - 16, 0, 16, 720);

  // With x 212 and width 600, the centre label spans 212..812, which centres it in the 1024-pixel
  // window.
  labelCentro = Nuevo<RxLabel>(this, "labelCentro", 212, 12, 600, 26);
  labelCentro->SetAutoSize(false);
  labelCentro->SetAlignment(TAlignment::taCenter);
  labelCentro->Font = platform::Font{"Arial", 15, clNavy, fsBold};
  labelCentro->ParentFont = false;
  labelCentro->SetTransparent(true);

  // ------------------------------------------------------------ menu
  PanelMenuCon = Nuevo<Panel>(this, "PanelMenuCon", 36, 72, 300, 262);
  // The four menu buttons sit 60 pixels apart at y 18, 78, 138 and 198; the last one ends at 242,
  // inside the panel's 262.
  PanelMenuCon->SetBevelOuter(TBevelCut::bvRaised);
  PanelMenuCon->SetBevelWidth(2);
  Menucua = Nuevo<Button>(PanelMenuCon, "Menucua", 25, 18, 250, 44);
  MenuGus = Nuevo<Button>(PanelMenuCon, "MenuGus", 25, 78, 250, 44);
  MenuMedia = Nuevo<Button>(PanelMenuCon, "MenuMedia", 25, 138, 250, 44);
  MenuRetroCon = Nuevo<Button>(PanelMenuCon, "MenuRetroCon", 25, 198, 250, 44);

  // ------------------------------------------------------- help girl
  const disposicion::PanelAyuda panelAyuda =
      disposicion::NuevoPanelAyuda(this, "payuda", TRect{36, 346, 336, 702}, 8, 282, TPoint{122, 180});
  // The help panel spans 300 x 356 pixels from (36,346). Its parts are copied into the form's
  // fields, and panelAyuda is kept for SecuenciaAyuda near the end.
  payuda = panelAyuda.panel;
  chica = panelAyuda.chica;
  // The eight field addresses pair with lineas[0..7]; the copy loop relies on NuevoPanelAyuda
  // having been asked for exactly 8 lines.
  Label** lineas[] = {&LabelAyu1, &LabelAyu2, &LabelAyu3, &LabelAyu4,
                      &LabelAyu5, &LabelAyu6, &LabelAyu7, &LabelAyu8};
  for (std::size_t i = 0; i < 8; ++i) *lineas[i] = panelAyuda.lineas[i];
  // TimerAyuda is created here because SecuenciaAyuda, called below, needs it to exist.
  TimerAyuda = disposicion::NuevoTimer(this, "TimerAyuda", 200);

  // ------------------------------------------------------ work panel
  PanelListCon = Nuevo<Panel>(this, "PanelListCon", 356, 64, 636, 640);
  PanelListCon->SetBevelOuter(TBevelCut::bvRaised);
  // PanelResCon, ListCua and Listint share the top-left corner (12,10), and none of them is hidden
  // here.
  PanelResCon = Nuevo<Panel>(PanelListCon, "PanelResCon", 12, 10, 612, 34);
  PanelResCon->SetBevelOuter(TBevelCut::bvLowered);

  ListCua = Nuevo<ListBox>(PanelListCon, "ListCua", 12, 10, 612, 562);
  Listint = Nuevo<ListBox>(PanelListCon, "Listint", 12, 10, 612, 562);
  // Both questionnaire lists get the same multi-select, item height and hand cursor.
  for (ListBox* l : {ListCua, Listint}) {
    l->SetMultiSelect(true);
    // Every click ticks or unticks the item clicked.
    l->ExtendedSelect = false;
    l->SetItemHeight(15);
    l->SetCursor(TCursor::crHandPoint);
  }

  // The height is 12 rows of 32 pixels plus 4, which is 388, so the grid spans y 54..442 and shows
  // all twelve rows.
  ListResul = Nuevo<StringGrid>(PanelListCon, "ListResul", 12, 54, 424, 12 * 32 + 4);
  ListResul->SetColCount(2);
  ListResul->SetRowCount(12);
  ListResul->SetFixedCols(0);
  ListResul->SetFixedRows(0);
  ListResul->SetDefaultRowHeight(32);
  // 360 + 60 = 420 of the grid's 424-pixel width.
  ListResul->SetColWidth(0, 360);
  ListResul->SetColWidth(1, 60);
  ListResul->GridLineWidth = 0;
  ListResul->RowSelect = true;
  ListResul->SetCursor(TCursor::crHandPoint);

  // The hint panel starts at x 448, just right of the grid, which ends at 12 + 424 = 436.
  LabelAviso = Nuevo<Panel>(PanelListCon, "LabelAviso", 448, 60, 178, 52);
  LabelAviso->SetBevelOuter(TBevelCut::bvNone);
  // The hint's text wraps inside the narrow panel.
  LabelAvisoTexto = Nuevo<Label>(LabelAviso, "LabelAvisoTexto", 6, 4, 166, 44);
  LabelAvisoTexto->SetAutoSize(false);
  LabelAvisoTexto->SetWordWrap(true);
  LabelAvisoTexto->SetTransparent(true);

  // VerResul and revisa have identical bounds; neither is hidden here.
  VerResul = Nuevo<Button>(PanelListCon, "VerResul", 12, 586, 200, 40);
  revisa = Nuevo<Button>(PanelListCon, "revisa", 12, 586, 200, 40);
  acabarCua = Nuevo<Button>(PanelListCon, "acabarCua", 222, 586, 120, 40);
  ImpResul = Nuevo<Button>(PanelListCon, "ImpResul", 352, 586, 120, 40);
  grabar = Nuevo<Button>(PanelListCon, "grabar", 482, 586, 142, 40);

  // ------------------------------------------------- studies of an area
  PanelResul = Nuevo<Panel>(this, "PanelResul", 36, 64, 470, 640);
  PanelResul->SetBevelOuter(TBevelCut::bvRaised);
  PanelResul->SetBevelWidth(2);
  ListCarreras = Nuevo<ListBox>(PanelResul, "ListCarreras", 10, 10, 450, 570);
  ListCarreras->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListCarreras->SetItemHeight(19);
  // Each item's rectangle is first cleared with FillRect, then its text is drawn 4 pixels in and 1
  // pixel down.
  ListCarreras->OnDrawItem = [this](Component*, int i, TRect r, TOwnerDrawState) {
    platform::Canvas& c = ListCarreras->Canvas();
    c.FillRect(r);
    c.TextOut(r.Left + 4, r.Top + 1, ListCarreras->Items[i]);
  };
  BotCerrar = Nuevo<Button>(PanelResul, "BotCerrar", 160, 588, 150, 40);

  // Printing may go to a file, and a missing printer produces a warning.
  impri.AllowPrintToFile = true;
  impri.WarnIfNoPrinter = true;
  // PrepararRollo runs once PanelListCon and all its children exist.
  PrepararRollo(PanelListCon);

  // The help sequencer takes the panel parts, TimerAyuda and the main window's walking frames, so
  // it must come after all three exist.
  ayuda_ = disposicion::SecuenciaAyuda(panelAyuda, TimerAyuda, principal::FotogramasAnda);

  // ------------------------------------------------------- events
  OnCreate = Bind(this, &TFormCon::FormCreate);
  OnShow = Bind(this, &TFormCon::FormShow);
  OnKeyDown = Bind(this, &TFormCon::FormKeyDown);
  Menucua->OnClick = Bind(this, &TFormCon::MenucuaClick);
  MenuGus->OnClick = Bind(this, &TFormCon::MenuGusClick);
  MenuMedia->OnClick = Bind(this, &TFormCon::MenuMediaClick);
  MenuRetroCon->OnClick = Bind(this, &TFormCon::MenuRetroConClick);
  VerResul->OnClick = Bind(this, &TFormCon::VerResulClick);
  revisa->OnClick = Bind(this, &TFormCon::revisaClick);
  acabarCua->OnClick = Bind(this, &TFormCon::acabarCuaClick);
  ImpResul->OnClick = Bind(this, &TFormCon::ImpResulClick);
  grabar->OnClick = Bind(this, &TFormCon::grabarClick);
  BotCerrar->OnClick = Bind(this, &TFormCon::BotCerrarClick);
  ListResul->OnDrawCell = Bind(this, &TFormCon::ListResulDrawCell);
  ListResul->OnDblClick = Bind(this, &TFormCon::ListResulDblClick);
  ListResul->OnMouseMove = Bind(this, &TFormCon::ListResulMouseMove);
  // Any mouse press on the grid, with any button, calls SetNoSelection(false).
  ListResul->OnMouseDown = [this](Component*, TMouseButton, TShiftState, int, int) { ListResul->SetNoSelection(false); };
  // Moving over the work panel or the background calls OcultaAviso.
  PanelListCon->OnMouseMove = Bind(this, &TFormCon::OcultaAviso);
  degradecon->OnMouseMove = Bind(this, &TFormCon::OcultaAviso);
  TimerAyuda->OnTimer = Bind(this, &TFormCon::TimerAyudaTimer);
}
