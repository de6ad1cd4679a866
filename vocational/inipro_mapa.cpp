// The region map of the FP Basica window and the centre grid it fills.
#include <algorithm>

#include "core/data/cadenas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "platform/text.h"
#include "vocational/fp_marco.h"
#include "vocational/inipro.h"

using namespace platform;
using enlace::UI;

fp::TablasCentros TFIniPro::Tablas() const {
  return fp::TablasCompartidas().Con('2', *CentrosFP2Bas, CentrosFP2BasCount);
}

void TFIniPro::mapaClick(int r) {
  ComunidadSel = r;
  ModoImprimirBas = false;
  PanelMapa->Hide();
  Region = fp::LeeRegion(r);
  if (enlace::ModoLugar) {
    PasoLocalidad = false;
    mapa->Hide();
    ListSelLugFP->Show();
    ListSelLugFP->Items.Clear();
    for (const std::string& p : Region.provinciasLista) ListSelLugFP->Items.Add(p);
    // A region of one province goes straight to its localities.
    if (Region.provinciasLista.size() == 1) {
      NombreLugar = enlace::TrimRightSpaces(Region.provinciasLista[0]);
      ListSelLugFP->SetItemIndex(0);
      ListSelLugFPClick(mapa);
    }
    return;
  }
  if (!enlace::ModoTitulo) return;
  RegionElegidaBas = true;
  PanelSelTit->SetCaption(UI[323]);
  const std::vector<fp::FilaCentro> filas = fp::FilasMostradasTitulo(
      fp::Nivel::Basica, fp::FilasCentrosTitulo(fp::Nivel::Basica, TituloSelBas, Region, Tablas()));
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
  fp::DibujaCeldaCentro(*reja, *ImageListBolas, ACol, ARow, Rect);
}

void TFIniPro::BotImprimirClick(Component*) {
  if (enlace::ModoLugar) {
    // Nothing listed yet: nothing to print.
    if (!PasoLocalidad || FilasLugar.empty()) return;
    basica::ImprimeLugar(NombreLugar, FilasLugar);
    if (impri->Execute()) enlace::PrintListing(enlace::ImpBuffer, enlace::ListaCount, true, 10);
    return;
  }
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

// ------------------------------------------------------------- by place

void TFIniPro::BotLugClick(Component*) {
  enlace::ModoLugar = true;
  enlace::ModoTitulo = false;
  mapa->Show();
  PanelSelTit->SetCaption(UI[190]);
  PanelSelTit->Show();
  for (Control* c : std::initializer_list<Control*>{ListPreFam, ListSelFp, Listsel, PanelSelTit0, ListTitFP,
                                                     Labeltitulo, ListFPExpli, BotLug, BotTra, BotAsig, BotRequisitos,
                                                     ListSelLugFP})
    c->Hide();
  MapaRegiones->Limpia();
  TimerEstrellas->SetEnabled(false);
  // A title still blinking would take the place name's panel.
  if (TimerParpadeo->Enabled()) {
    TimerParpadeo->SetEnabled(false);
    enlace::ParpadeoPaso = 0;
  }
  VaciaReja();
  reja->Show();
  panelsel->Show();
  BotRetrocederFP->Show();
  PanelCarSel->Show();
  PanelCarSel->SetCaption("");
  PasoLocalidad = false;
}

void TFIniPro::ListSelLugFPDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  auto& c = ListSelLugFP->Canvas();
  c.FillRect(Rect);
  ImageListBolas->Draw(c, Rect.Left + 2, Rect.Top, 5);
  c.TextOut(Rect.Left + 20, Rect.Top, ListSelLugFP->Items[Index]);
}

void TFIniPro::ListSelLugFPClick(Component*) {
  BotRetrocederFP->Show();
  BotImprimir->Show();
  const int i = ListSelLugFP->ItemIndex() + 1;
  if (i == 0) return;
  int localidad = 0;
  if (!PasoLocalidad) {
    FilasLugar.clear();
    int p = Region.provinciaPrimera + i - 1;
    // "4A" lists the centres of "45".
    if (p == 35) p = 34;
    if (p < 1 || p > enlace::kProvincias) return;
    LugarGrupo = enlace::ProvinciaCodigos[p].At(1);
    ProvinciaChar = enlace::ProvinciaCodigos[p].At(2);
    if (Region.provinciasLista.size() >= 2) NombreLugar = enlace::TrimRightSpaces(ListSelLugFP->Items[i - 1]);
  } else {
    localidad = i;
  }
  fp::Lugar lugar;
  lugar.grupo = LugarGrupo;
  lugar.provincia = ProvinciaChar;
  lugar.claveLarga = fp::ClaveLocalidadLarga(fp::Nivel::Basica, LugarGrupo, ProvinciaChar);
  const fp::TablasCentros tablas = Tablas();
  const std::vector<int> centros = fp::CentrosLugar(fp::Nivel::Basica, lugar, tablas);
  const std::vector<fp::Localidad> localidades = fp::Localidades(lugar.grupo, centros, lugar.claveLarga, tablas);
  PanelCarSel->Show();
  PanelCarSel->SetCaption(NombreLugar);
  PanelSelTit->Show();
  if (!PasoLocalidad) {
    ListSelLugFP->Items.Clear();
    for (const fp::Localidad& l : localidades) ListSelLugFP->Items.Add(l.clave);
    PasoLocalidad = true;
    // The province's listing, which the print button takes before a locality
    // is chosen.
    FilasLugar = fp::FilasCentrosLugar(fp::Nivel::Basica, lugar.grupo, centros, false, 0, tablas).filas;
    return;
  }
  const int primero = localidad <= static_cast<int>(localidades.size()) ? localidades[localidad - 1].primerCentro : 0;
  const fp::ListadoLugar listado = fp::FilasCentrosLugar(fp::Nivel::Basica, lugar.grupo, centros, false, primero, tablas);
  FilasLugar = listado.filas;
  // PanelSelTit keeps its caption: this window names no level over a place.
  Listsel->Hide();
  LlenaReja(listado.filas);
  reja->SetTopRow(std::clamp(listado.filaArriba, 0, std::max(reja->RowCount() - 1, 0)));
}
