// The region map of the FP Basica window, the centre grid it fills, the
// place search (the shared one) and the print button.
#include "core/data/cadenas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "vocational/fp_marco.h"
#include "vocational/inipro.h"

using namespace platform;
using enlace::UI;

// The shared centre tables with group '2' replaced by this window's copy, which CargaCentros2
// filled.
fp::TablasCentros TFIniPro::Tablas() const {
  return fp::TablasCompartidas().Con('2', *CentrosFP2Bas, CentrosFP2BasCount);
}

void TFIniPro::mapaClick(int r) {
  // Kept for the report, which prints this region.
  ComunidadSel = r;
  ModoImprimirBas = false;
  PanelMapa->Hide();
  Region = fp::LeeRegion(r);
  // In place mode the shared search takes the click; title listing is skipped.
  if (enlace::ModoLugar) {
    ClicRegionLugar(r);
    return;
  }
  if (!enlace::ModoTitulo) return;
  // Lets BotImprimirClick print, since a region with centres is now shown.
  RegionElegidaBas = true;
  PanelSelTit->SetCaption(UI[323]);
  MuestraCentrosTitulo(fp::FilasMostradasTitulo(
      fp::Nivel::Basica, fp::FilasCentrosTitulo(fp::Nivel::Basica, TituloSelBas, Region, Tablas())));
}

void TFIniPro::rejaDrawCell(Component*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  fp::DibujaCeldaCentro(*reja, *ImageListBolas, ACol, ARow, Rect);
}

void TFIniPro::BotImprimirClick(Component*) {
  if (enlace::ModoLugar) {
    ImprimeLugar();
    return;
  }
  if (!enlace::ModoTitulo) return;
  // The report needs the centres of a region, so with none clicked the user is told and nothing
  // prints.
  if (!RegionElegidaBas) {
    ShowMessage(UI[585].str());
    return;
  }
  ModoImprimirBas = true;
  // The rows of the grid, as listed (before a long line goes on in rows of
  // its own on screen).
  std::vector<std::pair<std::string, std::string>> filas;
  // Rows come from FilasListadas, so a wrapped line prints once.
  for (const fp::FilaCentro& f : FilasListadas) filas.emplace_back(f.col0, f.col1);
  const basica::Informe inf = basica::InformeTitulo(TituloSelBas, ComunidadSel, filas);
  enlace::PonTituloImp(enlace::ImpBuffer, inf.titulo);
  enlace::ListaCount = 0;
  for (const std::string& s : inf.lineas) {
    if (enlace::ListaCount >= enlace::kMaxImp) break;
    enlace::ImpBuffer[++enlace::ListaCount] = s;
  }
  // Bold line numbers past the printed lines or beyond kMaxNegritas are dropped; the count kept is
  // stored at index 0.
  int b = 0;
  for (int n : inf.negritas)
    if (b < enlace::kMaxNegritas && n <= enlace::ListaCount) enlace::ImpNegritas[++b] = n;
  enlace::ImpNegritas[0] = b;
  MuestraInforme(enlace::ListaCount, 9, 0);
  // Prints only when the dialog is confirmed; the buffer is still shown on screen.
  if (impri->Execute()) enlace::PrintListing(enlace::ImpBuffer, enlace::ListaCount, true, 10);
  ModoImprimirBas = false;
}

// ------------------------------------------------------------- by place

void TFIniPro::BotLugClick(Component*) {
  // Switches the window to the place search, which turns off title mode for the map and print
  // handlers.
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
