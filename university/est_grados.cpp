/*
 * Runs the statistics window. FormCreate sets captions, fonts and the branch icons once. Each
 * chart button stores its chart in grafico_, writes the titles, shows its own extra buttons
 * through MuestraBotones and paints through DibujaGrafico, which clears the paint box and calls
 * grafico once per row. The employment button puts Panelinser in PanelEst1's place and fills the
 * rich text and the grid from files in the data folder. FormShow repaints from grafico_, and
 * Salir, reached by the back button or PasoPropio, hides the extra controls and returns to the
 * degrees window.
 */
#include "university/est_grados.h"

#include "core/compartido/disposicion.h"
#include "core/data/arranque.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/principal_imagenes.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/shell.h"

using namespace platform;

TFormEstGra* FormEstGra = nullptr;

namespace {

constexpr int kIconosRamas = 7;

std::string UI(int n) { return enlace::UI[n].str(); }

// The employment files and the opened documents are all looked up in pdf/est under the data
// folder.
std::string CarpetaEst() { return JoinPath(enlace::DataDir, "pdf/est"); }

}  // namespace

namespace estgra {

void ResaltarTexto(RichEdit& rich, const std::vector<std::string>& textos) {
  // Every place in one edit: marked one by one, a long text would be laid out
  // again for each of them.
  rich.SetSelLength(0);
  TextAttributes& a = rich.SelAttributes();
  a.SetColor(0x000080);
  a.SetStyle(fsBold);
  const std::string todo = rich.Text();
  std::vector<TextRange> marcas;
  // Marcas gives each start of t in the whole text, and the range is that start with t's length; a
  // 17-character text found at 40 and 900 yields (40,17) and (900,17).
  for (const std::string& t : textos)
    for (int p : Marcas(todo, t)) marcas.push_back({p, static_cast<int>(t.size())});
  rich.ApplyToRanges(marcas);
}

}  // namespace estgra

void TFormEstGra::FormCreate(Component*) {
  Colocar();
  // The section's own step out runs Salir, the same exit as the back button.
  PasoPropio = [this] { Salir(); };
  PanelEst1->SetLeft(96);
  PanelEst1->SetTop(64);
  PanelEst1->Show();
  // Loads kIconosRamas (7) icons; each chart row's icono indexes into this list.
  principal::CargarLista(*ImageListRamas, "Form1.ImageListRamas", kIconosRamas);

  const enlace::TPaleta& p = enlace::Paleta;
  chart1->SetColor(p.ColorLista);

  ButtonRetroEsta->SetCaption(UI(82));
  ButtonTrabajo->SetCaption(UI(404));
  ButtonMatricula->SetCaption(UI(406));
  ButtonDific->SetCaption(UI(651));
  LabelWeb->SetCaption(UI(173));
  LabelWeb->Hint = UI(174);
  ButtonMas1->SetCaption(UI(603));
  ButtonMas2->SetCaption(UI(604));
  ButtonMas3->SetCaption(UI(605));
  ButtonMas21->SetCaption(UI(407));
  ButtonMas22->SetCaption(UI(346));
  ButtonMas31->SetCaption("Resumen del Pa\xEDs");
  ButtonMas32->SetCaption("Estudio completo");
  LabelPDF->SetCaption("");
  LabelEst1->Show();
  LabelEst2->Show();
  LabelEst1->SetTop(10);
  LabelEst1->SetCaption(UI(408));
  LabelEst2->SetTop(35);
  LabelEst2->SetCaption("\n" + UI(409) + ". " + UI(175) + " 2021-22");

  // Labels and grids get Arial 11, and buttons get Arial 10 with a hand cursor. Panels take the
  // list colour and return early, as do all other controls, so ParentFont is cleared only where a
  // font was set here.
  disposicion::CadaControl(this, [&](Control* c) {
    if (dynamic_cast<Label*>(c)) {
      c->Font = platform::Font{"Arial", 11, c->Font.Color, 0};
    } else if (dynamic_cast<Button*>(c)) {
      c->Font = platform::Font{"Arial", 10, c->Font.Color, 0};
      c->SetCursor(TCursor::crHandPoint);
    } else if (dynamic_cast<StringGrid*>(c)) {
      c->Font = platform::Font{"Arial", 11, c->Font.Color, 0};
    } else if (dynamic_cast<Panel*>(c)) {
      c->SetColor(p.ColorLista);
      return;
    } else {
      return;
    }
    c->ParentFont = false;
  });
  // Set after the loop so the chart and titles keep these sizes and styles instead of the loop's.
  chart1->Font.Size = 10;
  chart1->Font.Style = fsBold;
  chart1->ParentFont = false;
  LabelEst1->Font.Size = 12;
  LabelEst1->Font.Style = fsBold;
  LabelInser->Font.Style = fsBold;
  LabelInser2->Font.Style = fsBold;
}

// The chart is painted again each time the window shows, so it is never
// found blank under titles that name it.
void TFormEstGra::FormShow(Component*) {
  // After the employment table PanelEst1 is hidden, so nothing is drawn until a chart button shows
  // it again.
  if (grafico_ != Grafico::Ninguno && PanelEst1->Visible()) DibujaGrafico();
}

void TFormEstGra::MuestraBotones(std::initializer_list<Button*> visibles) {
  // Each of the seven extra buttons is visible only if listed, so the empty list in Salir hides
  // all of them.
  for (Button* b : {ButtonMas1, ButtonMas2, ButtonMas3, ButtonMas21, ButtonMas22, ButtonMas31, ButtonMas32})
    b->SetVisible(std::find(visibles.begin(), visibles.end(), b) != visibles.end());
}

void TFormEstGra::ButtonMatriculaClick(Component*) {
  PanelEst1->Show();
  Panelinser->Hide();
  // Set before DibujaGrafico, which reads it to choose the rows and the shift.
  grafico_ = Grafico::Matricula;
  LabelEst1->SetCaption(UI(418) + "   2021-22");
  LabelEst1->SetTop(10);
  LabelEst2->SetCaption(UI(419) + " " + UI(517) + "\n" + UI(420) + " 78,3%");
  LabelEst2->SetTop(35);
  LabelEst1->Show();
  LabelEst2->Show();
  LabelPDF->Show();
  MuestraBotones({ButtonMas1, ButtonMas2, ButtonMas3});
  DibujaGrafico();
}

void TFormEstGra::ButtonDificClick(Component*) {
  PanelEst1->Show();
  Panelinser->Hide();
  grafico_ = Grafico::Exito;
  LabelEst1->SetCaption(UI(422) + " 2019-20");
  LabelEst1->SetTop(10);
  LabelEst2->SetCaption(UI(423) + "\n" + UI(424) + "\n" + UI(425) + " 84,60%");
  LabelEst2->SetTop(35);
  LabelEst1->Show();
  LabelEst2->Show();
  LabelPDF->Show();
  MuestraBotones({ButtonMas21, ButtonMas22});
  DibujaGrafico();
}

void TFormEstGra::DibujaGrafico() {
  platform::Canvas& c = chart1->Canvas();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = PanelEst1->Color();
  // Filling the whole box with the panel colour first removes the bars of the chart drawn before.
  c.FillRect(Rect(0, 0, chart1->Width(), chart1->Height()));
  // Any value other than Matricula draws the success rows.
  const bool matricula = grafico_ == Grafico::Matricula;
  const auto filas = matricula ? estgra::FilasMatricula() : estgra::FilasExito();
  const int desplaza = matricula ? estgra::kDesplazaMatricula : estgra::kDesplazaExito;
  int fila = 0;
  // The pre-increment numbers the rows from 1, as grafico expects.
  for (const auto& f : filas) grafico(f, ++fila, desplaza);
}

void TFormEstGra::grafico(const estgra::FilaGrafico& fila, int c, int desplazamiento) {
  using namespace estgra;
  platform::Canvas& lienzo = chart1->Canvas();
  lienzo.Font = chart1->Font;
  // Geometria gives the row's top y and the bar's end xFin from the row number, the row's value
  // and the chart's shift.
  const GeometriaBarra g = Geometria(c, fila.Valor(), desplazamiento);
  // The label is right-aligned so that it ends at kBarraX, where the bar area begins.
  const int xTexto = kBarraX - lienzo.TextWidth(fila.texto);
  lienzo.Brush.Style = TBrushStyle::bsClear;
  // Header rows draw only their navy text, with no icon, bar or value.
  if (fila.Cabecera()) {
    lienzo.Font.Color = clNavy;
    lienzo.TextOut(xTexto, g.y + 2, fila.texto);
    return;
  }
  // The 40 x 40 icon sits 42 px left of the label and 10 px above the bar's top.
  ImageListRamas->Draw(lienzo, xTexto - 42, g.y - 10, fila.icono);
  lienzo.Brush.Style = TBrushStyle::bsClear;
  lienzo.Font.Color = clBlack;
  lienzo.TextOut(xTexto, g.y + 2, fila.texto);
  lienzo.Font.Color = 0x0000FF;
  lienzo.Brush.Style = TBrushStyle::bsSolid;
  lienzo.Pen.Color = clBlack;
  lienzo.Brush.Color = 0x008000;
  // The bar runs from kBarraHueco past kBarraX to xFin. A line from its middle leads to a box
  // kCajaHueco further on, and the value text is written 18 px past xFin.
  lienzo.Rectangle(kBarraX + kBarraHueco, g.y, g.xFin, g.y + kBarraAlto);
  lienzo.MoveTo(g.xFin, g.y + kBarraAlto / 2);
  lienzo.LineTo(g.xFin + kCajaHueco, g.y + kBarraAlto / 2);
  lienzo.Brush.Color = 0x00FFFF;
  lienzo.Rectangle(g.xFin + kCajaHueco, g.y, g.xFin + kCajaHueco + kCajaAncho, g.y + kBarraAlto);
  lienzo.Brush.Style = TBrushStyle::bsClear;
  lienzo.TextOut(g.xFin + 18, g.y + 2, fila.dato);
}

void TFormEstGra::ButtonTrabajoClick(Component*) {
  PanelEst1->Hide();
  // Panelinser takes PanelEst1's top, so the table appears where the chart was.
  Panelinser->SetTop(PanelEst1->Top());
  Panelinser->Show();
  MuestraBotones({ButtonMas31, ButtonMas32});
  LabelInser->SetCaption("Explicaciones de la Tabla");
  LineasInsercion = estgra::LeerTablaInsercion(JoinPath(CarpetaEst(), "insercion"));
  LabelInser2->SetCaption("Tabla - Resumen");
  RichSalidas->Show();
  RichSalidas->Font = platform::Font{"Arial", 11, clBlack, 0};
  RichSalidas->ParentFont = false;
  RichSalidas->LoadFromFile(JoinPath(CarpetaEst(), "resins"));
  estgra::ResaltarTexto(*RichSalidas,
                        {"SALIDAS PROFESIONALES - INSERCI\xD3N LABORAL", "Explicaciones de la TABLA", "La puntuaci\xF3n"});
  RichSalidas->ScrollToTop();

  reja->Show();
  static constexpr int kAnchos[6] = {25, 265, 40, 60, 40, 40};
  for (int i = 0; i < 6; ++i) reja->SetColWidth(i, kAnchos[i]);
  const auto filas = estgra::FilasInsercion(LineasInsercion);
  reja->ClearCells();
  // With an empty file the grid still keeps one cleared row.
  reja->SetRowCount(std::max<int>(1, static_cast<int>(filas.size())));
  for (std::size_t r = 0; r < filas.size(); ++r)
    for (int col = 0; col < 6; ++col) reja->SetCell(col, static_cast<int>(r), filas[r][static_cast<std::size_t>(col)]);
  reja->SetTopRow(0);
}

void TFormEstGra::rejaMouseMove(Component*, TShiftState, int X, int Y) {
  int col = -1, row = -1;
  reja->MouseToCell(X, Y, col, row);
  if (col < 0 || row < 0) return;
  reja->Hint = estgra::PistaColumna(col);
  // The hint is cancelled only when the pointer enters another cell, so the new column's hint
  // replaces the old one, while moves inside one cell leave it alone.
  if (col != celdaCol_ || row != celdaFila_) {
    Application::CancelHint();
    celdaCol_ = col;
    celdaFila_ = row;
  }
}

void TFormEstGra::LabelWebClick(Component*) {
  ShellOpen("https://" + enlace::Hosts.propia + "/materiales/est/Universidad_Datosycifras.pdf");
}

void TFormEstGra::LabelWebMouseMove(Component*, TShiftState, int, int) {
  LabelWeb->Font.Style = fsUnderline;
  LabelWeb->Invalidate();
}

// Any move over the form itself takes the underline off the link label set by LabelWebMouseMove.
void TFormEstGra::FormMouseMove(Component*, TShiftState, int, int) {
  LabelWeb->Font.Style = 0;
  LabelWeb->Invalidate();
}

void TFormEstGra::AbreDocumento(const char* nombre) { ShellOpen(JoinPath(CarpetaEst(), nombre)); }

// The extra controls are hidden before leaving, so the next visit starts without them.
void TFormEstGra::Salir() {
  LabelPDF->Hide();
  MuestraBotones({});
  Panelinser->Hide();
  VolverA(navegacion::Destino::Grados);
}

void TFormEstGra::ButtonRetroEstaClick(Component*) { Salir(); }
