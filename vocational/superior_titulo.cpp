// The title menu of the FP Grado Superior window: the places map of a title,
// its pages, its statistics buttons, another title, and its printed report.
#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "vocational/fp_marco.h"
#include "vocational/superior.h"

using namespace platform;
using enlace::UI;

namespace {

constexpr TColor kMorado = 0x800080;

}  // namespace

void TForm8::MarcaBotonMenu(Button* boton) {
  PanelEstadistica->Hide();
  // A button once used keeps this look for the rest of the run.
  boton->Font.Color = kMorado;
  boton->Font.Style = fsItalic;
  boton->Invalidate();
}

void TForm8::TimerParpadeoTimer(Component*) {
  fp::ParpadeaTitulo(*PanelCarSel, *TimerParpadeo, enlace::TitulosFPGS, TituloSelGS);
}

// ------------------------------------------------------------ places map

void TForm8::MenuFpTit1Click(Component*) {
  MarcaBotonMenu(MenuFpTit1);
  enlace::ModoImprimir = false;
  listSelFP->Clear();
  // The heading of the last page does not stay over the empty list.
  PanelSelTit->SetCaption("");
  const auto marcadas = fp::RegionesConTitulo(fp::Nivel::Superior, TituloSelGS);
  for (int r = 1; r <= enlace::kRegiones; ++r) enlace::RegionMarcada[r] = marcadas[r];
  for (Control* c : std::initializer_list<Control*>{mapac, mapam, ListSelLugFP, listBarcelona, BotCerrar}) c->Hide();
  mapa->Show();
  PanelEstrellas->Show();
  MapaLimpio();
  MapaRegiones->ReiniciaPulso();
  TimerEstrellas->SetEnabled(true);
  PanelFpTit->Hide();
  PanelFP->Hide();
  BotRetrocederFP->Show();
}

void TForm8::ListCentrosTitulo() {
  PanelSelTit->SetCaption(UI[323]);
  MuestraCentrosTitulo(
      fp::FilasMostradasTitulo(fp::Nivel::Superior, fp::FilasCentrosTitulo(fp::Nivel::Superior, TituloSelGS, Region)));
}

// ------------------------------------------------------------ pages

void TForm8::MuestraPagina(int kind, const std::vector<std::string>& lineas) {
  ModoDibujoLista = kind == 3 ? 100 : 1001;
  PanelSelTit->SetCaption(UI[kind == 2 ? 277 : kind == 3 ? 312 : 717]);
  // ListaLineas holds the page as it is built, as the other page builders do.
  const int n = std::min(static_cast<int>(lineas.size()), enlace::kMaxLista);
  for (int i = 1; i <= n; ++i) enlace::ListaLineas[i] = lineas[i - 1];
  listSelFP->Show();
  panelRollo(PanelSel, 0);
  listSelFP->Clear();
  reja->Hide();
  listSelFP->SetCursor(TCursor::crDefault);
  listSelFP->Items.BeginUpdate();
  for (int i = 1; i <= n; ++i) listSelFP->Items.Add(enlace::ListaLineas[i].str());
  listSelFP->Items.EndUpdate();
  panelRollo(PanelSel, 1);
}

void TForm8::MenuFpTit2Click(Component*) {
  MarcaBotonMenu(MenuFpTit2);
  enlace::ModoImprimir = false;
  MuestraPagina(2, superior::PaginaRequisitos(TituloSelGS));
}

void TForm8::MenuFpTit3Click(Component*) {
  MarcaBotonMenu(MenuFpTit3);
  enlace::ModoImprimir = false;
  MuestraPagina(3, superior::PaginaSalidas(TituloSelGS));
}

void TForm8::MenuFpTit4Click(Component*) {
  MarcaBotonMenu(MenuFpTit4);
  enlace::ModoImprimir = false;
  MuestraPagina(4, superior::PaginaAcceso());
}

void TForm8::MenuFPTitEstClick(Component*) {
  MarcaBotonMenu(MenuFPTitEst);
  PanelEstadistica->Show();
}

void TForm8::MenuFpTit6Click(Component*) {
  MarcaBotonMenu(MenuFpTit6);
  ListTitFP->Show();
  Labeltitulo->Show();
  listSelFP->Hide();
  reja->Hide();
  ListPreFam->Show();
  ListaPrefamilias = false;
  PanelFpTit->Hide();
  PanelFP->Hide();
  BotRetrocederFP->Show();
}

// ------------------------------------------------------------ report

void TForm8::MenuFpTit5Click(Component*) {
  MarcaBotonMenu(MenuFpTit5);
  enlace::ModoImprimir = true;
  enlace::VistaCatalogoGS = true;
  const std::vector<int> regiones = Eleccion.activa() ? Eleccion.regiones() : superior::TodasLasRegiones();
  const superior::Informe informe = superior::ConstruyeInforme(TituloSelGS, regiones);
  if (informe.eleccion) {
    // Too long to print whole: the pupil picks the regions on the map.
    AbreEleccion();
    PanelFpTit->Hide();
    PanelFP->Hide();
    BotRetrocederFP->Show();
    return;
  }
  ModoDibujoLista = 1001;
  MuestraInforme(enlace::ListaCount, enlace::AjusteFuente + 10, AltoListSelFPGS);
  Eleccion.Cierra();
  panelRollo(PanelSel, 0);
  panelRollo(PanelSel, 1);
  if (impri->Execute()) enlace::PrintListing3Col(enlace::ImpBuffer, enlace::ListaCount, true);
}

void TForm8::BotAceptarClick(Component*) {
  PanelImp->Hide();
  ListImp->Clear();
  PanelFpTit->Show();
  for (Control* c : std::initializer_list<Control*>{PanelEstrellas, mapac, mapam, listBarcelona, BotCerrar}) c->Hide();
  MapaLimpio();
  MenuFpTit5Click(BotAceptar);
}

// ------------------------------------------------------------ statistics

// The statistics window opens over this one, which stays visible. It gets
// the view, the title and its family through the shared values and keeps its
// own selection.
void TForm8::AbreEstadisticas(int vista) {
  enlace::VistaEstadisticaFP = vista;
  enlace::TituloEstadistica = TituloSelGS;
  enlace::FamiliaEstadistica = superior::FamiliaEstadisticaTitulo(TituloSelGS);
  navegacion::AbrirEncima(navegacion::Destino::EstadisticasFP, {}, *this);
}

void TForm8::ButtonEstad1Click(Component*) { AbreEstadisticas(1); }

void TForm8::ButtonEstad2Click(Component*) { AbreEstadisticas(2); }

void TForm8::ButtonEstad3Click(Component*) { AbreEstadisticas(3); }
