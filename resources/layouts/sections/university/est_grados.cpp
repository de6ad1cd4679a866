// The layout of FormEstGra: the top row of buttons and the web link, the
// chart panel with its titles, the documents' buttons, and the employment
// panel with its rich text and table.
#include "university/est_grados.h"

#include "core/compartido/disposicion.h"

using namespace platform;

using disposicion::Nuevo;

TFormEstGra::TFormEstGra()
    : TVentanaSeccion(navegacion::Destino::EstadisticasGrados, Cierre::Propio, Fondo::Fondo) {
  // CaptionVentana repeats the window name.
  Name = "FormEstGra";
  CaptionVentana = "FormEstGra";

  // The four top buttons start at x 96, 262, 458 and 654, leaving 16-pixel gaps between them.
  ButtonRetroEsta = Nuevo<Button>(this, "ButtonRetroEsta", 96, 16, 150, 34);
  ButtonMatricula = Nuevo<Button>(this, "ButtonMatricula", 262, 16, 180, 34);
  ButtonDific = Nuevo<Button>(this, "ButtonDific", 458, 16, 180, 34);
  ButtonTrabajo = Nuevo<Button>(this, "ButtonTrabajo", 654, 16, 180, 34);
  // The web label sits at the end of the top row, drawn blue with a hand cursor and a hint.
  LabelWeb = Nuevo<Label>(this, "LabelWeb", 850, 24, 160, 20);
  LabelWeb->SetCursor(TCursor::crHandPoint);
  LabelWeb->Font.Color = clBlue;
  LabelWeb->ShowHint = true;

  // The chart panel is borderless and starts at the same point, (96,64), as Panelinser.
  PanelEst1 = Nuevo<Panel>(this, "PanelEst1", 96, 64, 832, 560);
  PanelEst1->SetBevelOuter(TBevelCut::bvNone);
  LabelEst1 = Nuevo<Label>(PanelEst1, "LabelEst1", 20, 10, 790, 22);
  LabelEst1->Font.Color = clNavy;
  LabelEst2 = Nuevo<Label>(PanelEst1, "LabelEst2", 20, 35, 790, 54);
  LabelEst2->SetWordWrap(true);
  LabelEst2->Font.Color = clNavy;
  chart1 = Nuevo<PaintBox>(PanelEst1, "chart1", 40, 96, 745, 505);

  // The documents' buttons sit on the window, so the employment page shows
  // its two beside the table while the chart panel is hidden.
  LabelPDF = Nuevo<Label>(this, "LabelPDF", 96, 636, 120, 20);
  // The three buttons start 236 pixels apart: 230, 466 and 702.
  ButtonMas1 = Nuevo<Button>(this, "ButtonMas1", 230, 630, 220, 32);
  ButtonMas2 = Nuevo<Button>(this, "ButtonMas2", 466, 630, 220, 32);
  ButtonMas3 = Nuevo<Button>(this, "ButtonMas3", 702, 630, 220, 32);
  // ButtonMas21 and ButtonMas22 have exactly the same bounds as ButtonMas1 and ButtonMas2.
  ButtonMas21 = Nuevo<Button>(this, "ButtonMas21", 230, 630, 220, 32);
  ButtonMas22 = Nuevo<Button>(this, "ButtonMas22", 466, 630, 220, 32);
  // ButtonMas31 and ButtonMas32 sit at x 690, right of Panelinser, which ends at 96 + 561 = 657,
  // and 46 pixels apart vertically.
  ButtonMas31 = Nuevo<Button>(this, "ButtonMas31", 690, 300, 220, 32);
  ButtonMas32 = Nuevo<Button>(this, "ButtonMas32", 690, 346, 220, 32);
  // The casts give the initializer list one element type. The label and all seven buttons start
  // hidden.
  for (Control* c : {static_cast<Control*>(LabelPDF), static_cast<Control*>(ButtonMas1),
                     static_cast<Control*>(ButtonMas2), static_cast<Control*>(ButtonMas3),
                     static_cast<Control*>(ButtonMas21), static_cast<Control*>(ButtonMas22),
                     static_cast<Control*>(ButtonMas31), static_cast<Control*>(ButtonMas32)})
    c->Hide();

  // The employment panel covers the same top-left as the chart panel and starts hidden.
  Panelinser = Nuevo<Panel>(this, "Panelinser", 96, 64, 561, 633);
  Panelinser->SetBevelOuter(TBevelCut::bvRaised);
  Panelinser->Hide();
  LabelInser = Nuevo<Label>(Panelinser, "LabelInser", 10, 8, 540, 20);
  LabelInser->Font.Color = clNavy;
  // The employment text is read-only.
  RichSalidas = Nuevo<RichEdit>(Panelinser, "RichSalidas", 10, 30, 541, 250);
  RichSalidas->SetReadOnly(true);
  LabelInser2 = Nuevo<Label>(Panelinser, "LabelInser2", 10, 290, 540, 20);
  LabelInser2->Font.Color = clNavy;
  // The table starts with 6 columns, 1 row, no fixed cells and rows of 20 pixels, and shows hints.
  reja = Nuevo<StringGrid>(Panelinser, "reja", 10, 314, 541, 308);
  reja->SetColCount(6);
  reja->SetRowCount(1);
  reja->SetFixedCols(0);
  reja->SetFixedRows(0);
  reja->SetDefaultRowHeight(20);
  reja->ShowHint = true;

  // The image list holds 40 x 40 pictures.
  ImageListRamas = new ImageList(this, 40, 40);
  ImageListRamas->Name = "ImageListRamas";

  ButtonRetroEsta->OnClick = Bind(this, &TFormEstGra::ButtonRetroEstaClick);
  ButtonMatricula->OnClick = Bind(this, &TFormEstGra::ButtonMatriculaClick);
  ButtonDific->OnClick = Bind(this, &TFormEstGra::ButtonDificClick);
  ButtonTrabajo->OnClick = Bind(this, &TFormEstGra::ButtonTrabajoClick);
  LabelWeb->OnClick = Bind(this, &TFormEstGra::LabelWebClick);
  LabelWeb->OnMouseMove = Bind(this, &TFormEstGra::LabelWebMouseMove);
  // The form and the chart both use FormMouseMove.
  OnMouseMove = Bind(this, &TFormEstGra::FormMouseMove);
  chart1->OnMouseMove = Bind(this, &TFormEstGra::FormMouseMove);
  // The table has its own mouse-move handler, rejaMouseMove.
  reja->OnMouseMove = Bind(this, &TFormEstGra::rejaMouseMove);
  // Each document button opens one fixed file name through AbreDocumento.
  ButtonMas1->OnClick = [this](Component*) { AbreDocumento("PreciosMatricula.pdf"); };
  ButtonMas2->OnClick = [this](Component*) { AbreDocumento("NotaMedia.pdf"); };
  ButtonMas3->OnClick = [this](Component*) { AbreDocumento("Movilidad.pdf"); };
  ButtonMas21->OnClick = [this](Component*) { AbreDocumento("Tasa_Rendimiento.pdf"); };
  ButtonMas22->OnClick = [this](Component*) { AbreDocumento("Becas.pdf"); };
  ButtonMas31->OnClick = [this](Component*) { AbreDocumento("ResumenInsercion.pdf"); };
  ButtonMas32->OnClick = [this](Component*) { AbreDocumento("CompletoInsercion.pdf"); };
  OnCreate = Bind(this, &TFormEstGra::FormCreate);
  OnShow = Bind(this, &TFormEstGra::FormShow);
}
