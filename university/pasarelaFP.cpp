/*
 * Drives the cut-off marks window. FormCreate sets the captions and fonts, and NotasCorte and
 * Ponderacion switch between the two panels. The three threshold buttons fill grid L through
 * corte::FilasCorte, and Filas keeps those rows so that a click on L can fill listcalc with the
 * chosen degree's universities. NombresPDF keeps the listed file names so that a double click
 * opens the matching document in the data folder's pdf directory. Both close buttons hide their
 * panel and return to the degrees window.
 */
#include "university/pasarelaFP.h"

#include <algorithm>

#include "core/compartido/disposicion.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/dibujo.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "university/grados_unis.h"

using namespace platform;

TForm6* Form6 = nullptr;

namespace {

// Trims blanks only, not tabs, from both ends. A string of nothing but blanks becomes empty.
std::string Recorta(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

void TForm6::FormCreate(Component*) {
  Colocar();
  // Gives the window's own step back the same destination as its close buttons.
  PasoPropio = [this] { VolverA(navegacion::Destino::Grados); };
  // Each panel and its background image fill their parent, so the gradient painted next covers the
  // whole page.
  for (Control* c : {static_cast<Control*>(PanelCorte), static_cast<Control*>(Imagecorte),
                     static_cast<Control*>(PanelPonderacion), static_cast<Control*>(ImagePonderacion)})
    c->SetAlign(TAlign::alClient);
  PintaFondos();

  using enlace::UI;
  LabelUnis->SetCaption(UI[678].str() + " " + UI[239].str());
  LabelPondera1->SetCaption(UI[689].str());
  Buttoncorte6->SetCaption(UI[690].str());
  Buttoncorte7->SetCaption(UI[691].str());
  ButtonCorte8->SetCaption(UI[692].str());
  LabelTotal->SetCaption(UI[693].str());
  LabelCorte2->SetCaption(UI[694].str());
  LabelCorte1->SetCaption(UI[695].str());
  LabelCorteSelecti->SetCaption(UI[696].str() + "  2022/23");
  BotCerrar3->SetCaption(UI[13].str());
  Botcerrar4->SetCaption(UI[13].str());

  // Labels, buttons and list boxes get Arial 10 in their own colour and stop following the
  // parent's font. The early return leaves every other control as it was.
  disposicion::CadaControl(this, [](Control* c) {
    if (dynamic_cast<Label*>(c)) {
      c->Font = platform::Font{"Arial", 10, c->Font.Color, 0};
    } else if (dynamic_cast<Button*>(c)) {
      c->Font = platform::Font{"Arial", 10, c->Font.Color, 0};
      c->SetCursor(TCursor::crHandPoint);
    } else if (dynamic_cast<ListBox*>(c)) {
      c->Font = platform::Font{"Arial", 10, c->Font.Color, 0};
      c->SetColor(enlace::Paleta.ColorLista);
    } else {
      return;
    }
    c->ParentFont = false;
  });
  // Set after the loop, which would otherwise bring the heading back to size 10.
  LabelCorteSelecti->Font.Size = 14;
  LabelCorteSelecti->Font.Style = fsBold;
}

void TForm6::PintaFondos() {
  for (Image* i : {Imagecorte, ImagePonderacion}) enlace::DegradaImagen(i, 0xFFFFFF, enlace::Paleta.ColorDegradado);
}

void TForm6::NotasCorte() {
  PanelPonderacion->Hide();
  PanelCorte->Show();
}

void TForm6::Ponderacion() {
  PanelCorte->Hide();
  PanelPonderacion->Show();
  // The folder is read again each time the page opens, and the first document is selected when
  // there is one.
  ListarPDF(JoinPath(enlace::DataDir, "pdf"));
  if (ListUnis->Items.Count() > 0) ListUnis->SetItemIndex(0);
}

void TForm6::VaciaListcalc() {
  listcalc->ClearCells();
  listcalc->SetRowCount(1);
}

void TForm6::Umbral(Button* boton, int umbral) {
  // The universities grid and its caption are cleared before relisting, so no degree's
  // universities stay under a new threshold.
  VaciaListcalc();
  LabelCorte3->SetCaption("");
  LabelMasde->SetCaption(boton->Caption());
  ListarCortes(umbral);
}

// Thresholds are in tenths, as the marks are, so 60 means a mark of 6.0.
void TForm6::Buttoncorte6Click(Component*) { Umbral(Buttoncorte6, 60); }
void TForm6::Buttoncorte7Click(Component*) { Umbral(Buttoncorte7, 80); }
void TForm6::ButtonCorte8Click(Component*) { Umbral(ButtonCorte8, 100); }

void TForm6::ListarCortes(int umbral) {
  L->Show();
  VaciaListcalc();
  Filas = corte::FilasCorte(umbral);
  // A threshold that no degree reaches shows an empty grid, never the rows
  // of the previous threshold under the new caption.
  L->ClearCells();
  // The grid keeps one empty row when no degree qualifies.
  L->SetRowCount(std::max<int>(1, static_cast<int>(Filas.size())));
  for (std::size_t r = 0; r < Filas.size(); ++r) {
    L->SetCell(0, static_cast<int>(r), Filas[r].nombre);
    L->SetCell(1, static_cast<int>(r), Filas[r].cuenta);
  }
  L->SetRow(0);
  L->SetTopRow(0);
}

void TForm6::LClick(Component*) {
  const int r = L->Row();
  // A grid row maps straight onto Filas. A click outside the filled rows, including on the empty
  // row left when none qualify, does nothing.
  if (r < 0 || r >= static_cast<int>(Filas.size())) return;
  const corte::FilaCorte& f = Filas[static_cast<std::size_t>(r)];
  LabelCorte3->SetCaption(f.nombre);
  listcalc->Show();
  listcalc->ClearCells();
  listcalc->SetRowCount(std::max<int>(1, static_cast<int>(f.unis.size())));
  listcalc->SetNoSelection(true);
  for (std::size_t k = 0; k < f.unis.size(); ++k) {
    const int u = f.unis[k].uni;
    // A university number outside the names table shows an empty name.
    listcalc->SetCell(0, static_cast<int>(k), u >= 0 && u <= enlace::kMaxLista ? enlace::UnisNames[u].str() : "");
    listcalc->SetCell(1, static_cast<int>(k), grados::TextoNota(f.unis[k].marca));
  }
  listcalc->SetTopRow(0);
}

void TForm6::ListarPDF(const std::string& carpeta) {
  ListUnis->Clear();
  NombresPDF = corte::ListarPDF(carpeta);
  // The list shows converted text, while NombresPDF keeps the system names needed to open the
  // files. The two stay aligned by index.
  for (const std::string& n : NombresPDF) ListUnis->Items.Add(platform::PathText(n));
}

void TForm6::ListUnisDblClick(Component*) {
  // A double click on an empty part of the list, with nothing selected,
  // opens nothing.
  const int i = ListUnis->ItemIndex();
  if (i < 0 || i >= static_cast<int>(NombresPDF.size())) return;
  // The name is trimmed of blanks before it is joined to the data folder's pdf path, and an empty
  // result opens nothing.
  const std::string nombre = Recorta(NombresPDF[static_cast<std::size_t>(i)]);
  if (nombre.empty()) return;
  ShellOpen(JoinPath(JoinPath(enlace::DataDir, "pdf"), nombre));
}

void TForm6::BotCerrar3Click(Component*) {
  PanelCorte->Hide();
  VolverA(navegacion::Destino::Grados);
}

void TForm6::Botcerrar4Click(Component*) {
  PanelPonderacion->Hide();
  VolverA(navegacion::Destino::Grados);
}
