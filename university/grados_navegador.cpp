// The degree browser of Form1: the branch list, the degree grid of a branch,
// the four trees of the grouping list, and the back button of the browser.
#include <array>
#include <functional>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/application.h"
#include "platform/text.h"
#include "university/MapaEstrellas.h"
#include "university/grados.h"
#include "university/grados_busqueda.h"
#include "university/grados_filas.h"

using namespace platform;
using enlace::FilaIndice;

namespace {

// The icon of each item of the branch list.
constexpr std::array<int, 6> kIconoRama = {0, 5, 1, 4, 2, 3};

std::string NombreRecortado(int grado) {
  return Trim(grados::NombreGrado(grado));
}

}  // namespace

void TForm1::ListramasDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  platform::Canvas& c = Listramas->Canvas();
  c.FillRect(Rect);
  c.TextOut(Rect.Left + 65, Rect.Top + 10, Listramas->Items.Get(Index));
  // The index is checked against the six branch icons before it is looked up.
  if (Index >= 0 && Index < static_cast<int>(kIconoRama.size()))
    ImageListRamas->Draw(c, Rect.Left + 10, Rect.Top, kIconoRama[static_cast<std::size_t>(Index)]);
}

void TForm1::LlenaListGrados(const std::function<int()>& construye) {
  listgrados->Show();
  Listramas->Hide();
  Tree->Hide();
  listgrados->SetRowCount(0);
  // Both cells are blanked before building, so a result of no rows leaves one empty row.
  listgrados->SetCell(0, 0, "");
  listgrados->SetCell(1, 0, "");
  const int n = construye();
  // The grid always keeps at least one row.
  listgrados->SetRowCount(std::max(n, 1));
  listgrados->SetTopRow(0);
  for (int fila = 1; fila <= n; ++fila) {
    // List entries are 1-based while grid rows are 0-based.
    listgrados->SetCell(0, fila - 1, enlace::ListaTemp[fila].str());
    listgrados->SetCell(1, fila - 1, enlace::ListaResultados[fila].str());
  }
  listgrados->SetCol(0);
}

void TForm1::ListramasClick(Component*) {
  const int rama = Listramas->ItemIndex() + 1;
  // ItemIndex is -1 when nothing is selected, which gives 0 here and builds nothing.
  if (rama < 1) return;
  LlenaListGrados([rama] { return grados::ConstruyeListaRama(rama); });
  // The grid is now on show, so ButtonRetroNClick returns to the degree menu instead of leaving
  // the browser.
  VistaRamas = false;
  listgrados->SetFocus();
}

void TForm1::listgradosDrawCell(Component*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  platform::Canvas& c = listgrados->Canvas();
  const std::string texto = listgrados->Cells(ACol, ARow);
  if (ACol == 1) {
    c.Brush.Color = 0xFF0000;
    c.Font.Color = 0x00FFFF;
    c.Font.Style = fsBold;
    c.TextOut(Rect.Left, Rect.Top, texto);
    return;
  }
  // Grid row r is list row r + 1 in FilaCabecera and FilaIndice.
  const int fila = ARow + 1;
  if (fila >= 1 && fila <= grados::kFilasGrid && grados::FilaCabecera[fila]) {
    c.Brush.Color = enlace::Paleta.ColorCoral;
    c.Font.Color = clWhite;
    c.Font.Style = fsBold;
    c.FillRect(Rect);
    c.TextOut(Rect.Left, Rect.Top, texto);
    return;
  }
  c.FillRect(Rect);
  ImageList1->Draw(c, Rect.Left + 2, Rect.Top, grados::kIconoVineta);
  c.TextOut(Rect.Left + 20, Rect.Top, texto);
}

void TForm1::listgradosMouseMove(Component*, TShiftState, int X, int Y) {
  int col = -1, row = -1;
  listgrados->MouseToCell(X, Y, col, row);
  // Outside the cells, or past the table, the degree is 0, which gives no hint.
  const int d = (row >= 0 && row < enlace::kMaxLista) ? FilaIndice[row + 1] : 0;
  const std::string hint = (row >= 0 && listgrados->Visible()) ? grados::HintGrado(d) : std::string();
  if (hint.empty()) {
    // Over a heading, a degree without titles or outside the cells.
    listgrados->Hint.clear();
    Application::CancelHint();
    return;
  }
  listgrados->Hint = hint;
  // When the pointer moves to another row, the shown hint is cancelled so that the new row's hint
  // replaces it. FilaHintGrado remembers the row whose hint is current.
  if (row != FilaHintGrado) {
    Application::CancelHint();
    FilaHintGrado = row;
  }
}

void TForm1::MuestraBotonesGrado() {
  for (Button* b : {BotUni, BotReq, BotSal, BotDoblesCar, BotPonde, BotCorte, BotImprimirN}) b->Show();
}

void TForm1::listgradosMouseUp(Component*, TMouseButton, TShiftState, int X, int Y) {
  int col = -1, row = -1;
  listgrados->MouseToCell(X, Y, col, row);
  // A release outside the cells falls back to the grid's current row.
  if (row < 0) row = listgrados->Row();
  // A heading row gives 0 here.
  GradoSel = (row >= 0 && row < enlace::kMaxLista) ? FilaIndice[row + 1] : 0;
  ModoDobles = false;
  enlace::AbrirGradoFlag = false;
  MuestraBotonesGrado();
  PanelSelTit->SetCaption(NombreRecortado(GradoSel));
  BotUniClick(listgrados);
}

void TForm1::ComboAgruChange(Component*) {
  listgrados->Hide();
  Listramas->Hide();
  Tree->Show();
  // Items 0..4 of the list map to the degree menu, the groups tree, the activities tree, the areas
  // tree and the alphabetical tree.
  switch (ComboAgru->ItemIndex()) {
    case 0: BotMenuGradosClick(ComboAgru); break;
    case 1: ButSimplifica(); break;
    case 2: ButActividades(); break;
    case 3: ButtonGruposCues(); break;
    case 4: ButTodos(); break;
    default: break;  // text typed into the list
  }
}

void TForm1::LlenaArbol(const grados::Arbol& arbol) {
  Tree->Clear();
  TreeNode* cabecera = nullptr;
  for (const grados::NodoArbol& n : arbol) {
    // A level-1 node hangs under the latest top-level node; before any such node exists, it
    // becomes a top-level node itself. Nodes are appended in order, so absolute indices keep
    // matching FilaIndice.
    TreeNode* nodo = Tree->Add(n.nivel == 0 ? nullptr : cabecera, n.texto);
    if (n.nivel == 0) cabecera = nodo;
    nodo->ImageIndex = n.imagen;
    nodo->SelectedIndex = n.imagen;
  }
}

void TForm1::ButSimplifica() { LlenaArbol(grados::ArbolGrupos()); }

void TForm1::ButActividades() { LlenaArbol(grados::ArbolActividades()); }

void TForm1::ButtonGruposCues() { LlenaArbol(grados::ArbolAreas()); }

void TForm1::ButTodos() {
  listgrados->Hide();
  Listramas->Hide();
  Tree->Show();
  // Unlike the other three builders, this one shows the tree itself, so it works when called
  // outside ComboAgruChange.
  LlenaArbol(grados::ArbolAlfabetico());
}

void TForm1::TreeClick(Component*) {
  enlace::AbrirGradoFlag = false;
  TreeNode* nodo = Tree->Selected();
  // The selected picture is chosen again on every click, from the node's level and children and
  // the tree on show.
  if (nodo) nodo->SelectedIndex = grados::ImagenSeleccionada(grados::ArbolSimplificado, nodo->Level(),
                                                             nodo->HasChildren(), nodo->SelectedIndex);
  Tree->Repaint();
  // A single click opens the node just as a double click does.
  TreeDblClick(Tree);
}

void TForm1::TreeDblClick(Component*) {
  TreeNode* nodo = Tree->Selected();
  if (!nodo) return;
  // Absolute index 0 is the first node, which the builders recorded in FilaIndice[1].
  const int k = nodo->AbsoluteIndex() + 1;
  listgrados->Hide();
  Listramas->Hide();
  Tree->Show();
  const int d = (k >= 1 && k <= enlace::kMaxLista) ? FilaIndice[k] : 0;
  // A heading opens no degree; the selection outputs and title are cleared instead.
  if (d == 0) {
    ListSel->Clear();
    RichSalidas->Clear();
    OcultaMapaEstrellas();
    PanelSelTit->SetCaption("");
    return;
  }
  GradoSel = d;
  MuestraBotonesGrado();
  PanelSelTit->SetCaption(NombreRecortado(GradoSel));
  BotUniClick(Tree);
}

void TForm1::TreeCustomDrawItem(Component*, TreeNode* Node, TCustomDrawState State, bool& DefaultDraw) {
  DefaultDraw = true;
  if (!Node) return;
  const bool enfocado = (State & cdsFocused) != 0;
  Tree->Canvas().Font.Color = grados::ColorNodo(Node->Level(), Node->HasChildren(),
                                                (State & cdsHot) != 0 || Node == Tree->HotNode(), enfocado);
  // Opening a node moves the focus to the universities grid; the tree then hides
  // its selection, or the node's blue or navy text would sit on the highlight.
  if ((State & cdsSelected) != 0 && !enfocado) Tree->Canvas().Brush.Color = Tree->Color();
}

void TForm1::ButtonRetroNClick(Component*) {
  // With the branch list on show and the tree hidden, the button leaves the browser altogether;
  // from any grid or tree it returns to the degree menu.
  if (VistaRamas && !Tree->Visible()) {
    enlace::AbrirGradoFlag = false;
    PanelTree->Hide();
    OcultaMapaEstrellas();
    BotRetrocederClick(ButtonRetroN);
    return;
  }
  BotMenuGradosClick(ButtonRetroN);
}

// ------------------------------------------------------------ title search

void TForm1::BitBusTitClick(Component*) {
  // The search results fill the same grid as a branch through PonBusqueda.
  LlenaListGrados([this] { return grados::PonBusqueda(grados::BuscaTitulo(EditBusTit->Text())); });
}

void TForm1::EditBusTitKeyDown(Component*, int& Key, TShiftState) {
  // Key 13 is Enter.
  if (Key == 13) BitBusTitClick(EditBusTit);
}
