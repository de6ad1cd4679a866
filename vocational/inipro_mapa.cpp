// The region map of the FP Basica window and the centre grid it fills.
#include <algorithm>

#include "core/data/cadenas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "vocational/inipro.h"

using namespace platform;
using enlace::UI;

void TFIniPro::mapaClick(int r) {
  ComunidadSel = r;
  ModoImprimirBas = false;
  PanelMapa->Hide();
  Region = fp::LeeRegion(r);
  if (!enlace::ModoTitulo) return;
  RegionElegidaBas = true;
  PanelSelTit->SetCaption(UI[323]);
  const std::vector<fp::FilaCentro> filas =
      fp::FilasMostradasTitulo(fp::Nivel::Basica, fp::FilasCentrosTitulo(fp::Nivel::Basica, TituloSelBas, Region));
  // The hidden page list keeps what the grid says when nothing is found.
  Listsel->Clear();
  if (filas.size() == 1 && filas[0].col0 == UI[292].str()) Listsel->Items.Add(filas[0].col0);
  Listsel->Hide();
  LlenaReja(filas);
}

void TFIniPro::LlenaReja(const std::vector<fp::FilaCentro>& filas) {
  const int n = static_cast<int>(filas.size());
  reja->ClearCells();
  reja->SetRowCount(std::max(n, 1));
  for (int r = 0; r < n; ++r) {
    reja->SetCell(0, r, filas[r].col0);
    reja->SetCell(1, r, filas[r].col1);
  }
  reja->Show();
  reja->SetNoSelection(true);
  panelRollo(panelsel, 0);
  panelRollo(panelsel, 1);
  reja->SetTopRow(0);
}

void TFIniPro::rejaDrawCell(Component*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  if (ACol != 0) return;
  auto& c = reja->Canvas();
  const std::string t = reja->Cells(0, ARow);
  if (!t.empty() && t[0] == '-') {
    c.Brush.Color = 0x000080;
    c.FillRect(Rect);
    c.Font.Color = clWhite;
    c.TextOut(Rect.Left + 2, Rect.Top + 2, t);
    return;
  }
  c.FillRect(Rect);
  if (!enlace::IsBlank(t)) ImageListBolas->Draw(c, Rect.Left, Rect.Top + 3, 3);
  c.TextOut(Rect.Left + 20, Rect.Top + 2, t);
}

void TFIniPro::BotImprimirClick(Component*) {
  // The place listing prints with the place search, still to come.
  if (!enlace::ModoTitulo) return;
  if (!RegionElegidaBas) {
    ShowMessage(UI[585].str());
    return;
  }
  ModoImprimirBas = true;
  std::vector<std::pair<std::string, std::string>> filas;
  for (int r = 0; r < reja->RowCount(); ++r) filas.emplace_back(reja->Cells(0, r), reja->Cells(1, r));
  const basica::Informe inf = basica::InformeTitulo(TituloSelBas, ComunidadSel, filas);
  enlace::ImpBuffer[0] = inf.titulo;
  enlace::ListaCount = 0;
  for (const std::string& s : inf.lineas) {
    if (enlace::ListaCount >= enlace::kMaxImp) break;
    enlace::ImpBuffer[++enlace::ListaCount] = s;
  }
  int b = 0;
  for (int n : inf.negritas)
    if (b < enlace::kMaxNegritas && n <= enlace::ListaCount) enlace::ImpNegritas[++b] = n;
  enlace::ImpNegritas[0] = b;
  Listsel->Show();
  reja->Hide();
  Listsel->Clear();
  Listsel->Font = platform::Font{"Courier New", 9, Listsel->Font.Color, 0};
  Listsel->ParentFont = false;
  Listsel->Items.BeginUpdate();
  for (int i = 1; i <= enlace::ListaCount; ++i) Listsel->Items.Add(enlace::ImpBuffer[i].str());
  Listsel->Items.EndUpdate();
  if (impri->Execute()) enlace::PrintListing(enlace::ImpBuffer, enlace::ListaCount, true, 10);
  ModoImprimirBas = false;
}
