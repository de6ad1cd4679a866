// The maps and the place search of the FP Grado Superior window: region,
// province, comarca, Madrid zone and locality; the all-levels toggle, the
// region's web pages, the printed place listing and the back button.
#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "platform/shell.h"
#include "vocational/fp_localidades.h"
#include "vocational/fp_marco.h"
#include "vocational/superior.h"

using namespace platform;
using enlace::UI;

// ------------------------------------------------------------ grid

void TForm8::LlenaReja(const std::vector<fp::FilaCentro>& filas, int filaArriba, std::size_t ancho) {
  std::vector<fp::FilaCentro> cortadas = filas;
  for (fp::FilaCentro& f : cortadas) f.col0 = f.col0.substr(0, ancho);
  // A title wider than the first column goes on in the rows below it, the
  // text written 20 pixels in.
  platform::Canvas medida;
  medida.Font = reja->Font;
  const fp::FilasEnColumna vistas =
      fp::AjustaFilas(cortadas, filaArriba, reja->ColWidths(0) - 22,
                      [&medida](std::string_view s) { return medida.TextWidth(std::string(s)); });
  FilasReja = vistas.filas;
  const int n = static_cast<int>(FilasReja.size());
  reja->ClearCells();
  reja->SetRowCount(std::max(n, 1));
  for (int r = 0; r < n; ++r) {
    reja->SetCell(0, r, FilasReja[r].col0);
    reja->SetCell(1, r, enlace::MostrarSegundaColumna || fp::Datos(fp::Nivel::Superior).segundaSiempre
                            ? FilasReja[r].col1
                            : std::string());
  }
  reja->Show();
  reja->SetNoSelection(true);
  panelRollo(PanelSel, 0);
  panelRollo(PanelSel, 1);
  reja->SetTopRow(std::clamp(vistas.filaArriba, 0, std::max(n - 1, 0)));
}

void TForm8::VaciaReja() {
  FilasReja.clear();
  reja->ClearCells();
  reja->SetRowCount(1);
}

void TForm8::MapaLimpio() { MapaRegiones->Limpia(); }

// ------------------------------------------------------------ maps

void TForm8::degradeiniMouseMove(Component*, TShiftState, int, int) { PanelMapa->Hide(); }

void TForm8::TimerEstrellasTimer(Component*) { MapaRegiones->Pulsa(enlace::RegionMarcada); }

void TForm8::mapaClick(int r) {
  PanelMapa->Hide();
  if (Eleccion.activa()) {
    if (Eleccion.Anade(r)) ListImp->Items.Add(superior::NombreRegion(r));
    return;
  }
  Region = fp::LeeRegion(r);
  if (!enlace::ModoLugarGS) {
    ListCentrosTitulo();
    return;
  }
  PasoLocalidad = false;
  ModoComarcas = r == 9;
  ModoZonasMadrid = r == 13;
  // A comarca or zone of an earlier visit is not listed before one is picked.
  ComarcaSel = 0;
  ZonaMadridSel = 0;
  for (Control* c : std::initializer_list<Control*>{mapa, mapac, mapam, listBarcelona, BotCerrar}) c->Hide();
  enlace::ListaTemp[0] = enlace::TrimRightSpaces(platform::Copy(enlace::ComunidadesNames[r].str(), 3, 60));
  ListSelLugFP->Items.BeginUpdate();
  ListSelLugFP->Items.Clear();
  for (std::size_t k = 0; k < Region.provinciasLista.size(); ++k) {
    if (k + 1 <= static_cast<std::size_t>(enlace::kMaxLista)) enlace::ListaTemp[k + 1] = Region.provinciasLista[k];
    ListSelLugFP->Items.Add(Region.provinciasLista[k]);
  }
  ListSelLugFP->Items.EndUpdate();
  ListSelLugFP->SetVisible(!ModoComarcas && !ModoZonasMadrid);
  mapac->SetVisible(ModoComarcas);
  mapam->SetVisible(ModoZonasMadrid);
  BotInternetC->Show();
  botTodaFP->Show();
}

void TForm8::mapacClick(int c) {
  ComarcaSel = c;
  PanelMapa->Hide();
  if (c == 37) {
    listBarcelona->Show();
    BotCerrar->Show();
    return;
  }
  ListSelLugFPClick(mapac);
}

void TForm8::listBarcelonaClick(Component*) {
  const int comarca = fp::ComarcaBarcelona(listBarcelona->ItemIndex() + 1);
  if (comarca == 0) return;
  enlace::MapHoverRegion = comarca;
  ComarcaSel = comarca;
  ListSelLugFPClick(listBarcelona);
}

void TForm8::BotCerrarClick(Component*) {
  listBarcelona->Hide();
  BotCerrar->Hide();
}

void TForm8::mapamClick(int z) {
  PanelMapa->Hide();
  ZonaMadridSel = z;
  ListSelLugFPClick(mapam);
}

void TForm8::ListSelLugFPDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  DibujaConBola(ListSelLugFP, Index, Rect, 5);
}

void TForm8::ListSelLugFPMouseMove(Component*, TShiftState, int X, int Y) {
  const int r = ListSelLugFP->ItemAtPos({X, Y}, true);
  const std::string entero = PasoLocalidad && r >= 0 && r < static_cast<int>(LocalidadesEnteras.size())
                                 ? LocalidadesEnteras[static_cast<std::size_t>(r)]
                                 : std::string();
  if (entero.empty()) {
    PanelMapa->Hide();
    return;
  }
  // Just below and right of the mouse, as the maps place it.
  int left = X + 12;
  int top = Y + 18;
  for (Control* c = ListSelLugFP; c && c != PanelMapa->Parent(); c = c->Parent()) {
    left += c->Left();
    top += c->Top();
  }
  platform::Canvas medida;
  medida.Font = PanelMapa->Font;
  PanelMapa->SetBounds(left, top, medida.TextWidth(entero) + 12, PanelMapa->Height());
  PanelMapa->SetCaption(entero);
  PanelMapa->Show();
  PanelMapa->BringToFront();
}

void TForm8::ListSelLugFPMouseLeave(Component*) { PanelMapa->Hide(); }

void TForm8::ListSelLugFPClick(Component*) {
  const int i = ListSelLugFP->ItemIndex() + 1;
  if (i == 0 && !ModoComarcas && !ModoZonasMadrid) return;
  if (ModoZonasMadrid && ZonaMadridSel == 0) return;
  if (ModoComarcas && ComarcaSel == 0) return;
  const int p = Region.provinciaPrimera + i - 1;
  if (!PasoLocalidad) {
    const bool valida = p >= 1 && p <= enlace::kProvincias;
    LugarGrupo = valida ? enlace::ProvinciaCodigos[p].At(1) : ' ';
    ProvinciaChar = valida ? enlace::ProvinciaCodigos[p].At(2) : ' ';
  } else {
    LocalidadSel = i;
    ProvinciaChar = LugarProvinciaGuardada;
    LugarGrupo = LugarGrupoGuardado;
  }
  ClaveLocalidadLarga = fp::ClaveLocalidadLarga(fp::Nivel::Superior, LugarGrupo, ProvinciaChar);
  PanelSelTit->Show();
  PanelSelTit->SetCaption(TodosNivelesGS ? UI[391] : UI[392]);
  botTodaFP->SetCaption(TodosNivelesGS ? UI[392] : UI[391]);
  LugarGrupoChar = ModoComarcas ? '4' : ModoZonasMadrid ? '2' : LugarGrupo;
  BotImprimir->Show();
  ListCentrosLocalidad(false);
}

std::vector<fp::FilaCentro> TForm8::ListCentrosLocalidad(bool append) {
  fp::Lugar lugar;
  lugar.tipo = ModoComarcas ? fp::TipoLugar::Comarca : ModoZonasMadrid ? fp::TipoLugar::Zona : fp::TipoLugar::Provincia;
  lugar.grupo = LugarGrupoChar;
  lugar.provincia = ProvinciaChar;
  lugar.comarca = ComarcaSel;
  lugar.zona = ZonaMadridSel;
  lugar.todosNiveles = TodosNivelesGS;
  lugar.claveLarga = ClaveLocalidadLarga;
  const std::vector<int> centros = fp::CentrosLugar(fp::Nivel::Superior, lugar);
  const bool provincia = lugar.tipo == fp::TipoLugar::Provincia;
  const std::vector<fp::Localidad> localidades =
      provincia ? fp::Localidades(lugar.grupo, centros, ClaveLocalidadLarga) : std::vector<fp::Localidad>{};

  if (provincia && !append && (!PasoLocalidad || TodosNivelesGSUsado)) {
    // First step: the localities of the province.
    LugarProvinciaGuardada = ProvinciaChar;
    LugarGrupoGuardado = LugarGrupo;
    if (!PasoLocalidad) NombreLugar = ListSelLugFP->Items.Get(ListSelLugFP->ItemIndex());
    PanelCarSel->Show();
    PanelCarSel->SetCaption(enlace::TrimRightSpaces(NombreLugar));
    ListSelLugFP->Show();
    // Emptied first, so no locality is chosen yet whatever province row was clicked.
    ListSelLugFP->Items.Clear();
    LocalidadesEnteras.clear();
    const enlace::Lista60* tabla = fp::Centros(lugar.grupo);
    ListSelLugFP->Items.BeginUpdate();
    for (const fp::Localidad& l : localidades) {
      const fp::FilaLocalidadLista f = fp::FilaLocalidad(l.clave, tabla ? (*tabla)[l.primerCentro].str() : l.clave);
      ListSelLugFP->Items.Add(f.texto);
      LocalidadesEnteras.push_back(f.cortado ? f.entero : std::string());
    }
    ListSelLugFP->Items.EndUpdate();
    PasoLocalidad = true;
    TodosNivelesGSUsado = false;
    return {};
  }

  if (append && LocalidadSel == 0) LocalidadSel = 1;
  int primerCentro = 0;
  if (provincia && LocalidadSel >= 1 && LocalidadSel <= static_cast<int>(localidades.size()))
    primerCentro = localidades[LocalidadSel - 1].primerCentro;
  const fp::ListadoLugar listado =
      fp::FilasCentrosLugar(fp::Nivel::Superior, lugar.grupo, centros, TodosNivelesGS, primerCentro);
  if (!listado.filas.empty()) {
    enlace::CentrosListados = true;
    PanelSelTit->SetCaption(fp::TituloListadoLugar(fp::Nivel::Superior, TodosNivelesGS));
  }
  PanelCarSel->Show();
  PanelCarSel->SetCaption(ModoComarcas     ? enlace::TrimRightSpaces(superior::LugarImpresion(lugar.tipo, ComarcaSel, ""))
                          : ModoZonasMadrid ? std::string("Madrid")
                                            : enlace::TrimRightSpaces(NombreLugar));
  LlenaReja(listado.filas, listado.filaArriba, std::string::npos);
  if (!enlace::DesdeAsistente && Visible()) reja->SetFocus();
  listSelFP->Hide();
  return listado.filas;
}

// ------------------------------------------------------------ services

void TForm8::MenuFP2Click(Component*) {
  enlace::ModoLugarGS = true;
  enlace::CentrosListados = true;
  enlace::VistaCatalogoGS = true;
  TerminaEleccion();
  ListPreFam->Hide();
  listSelFP->Hide();
  PanelSelTit->SetCaption("");
  PanelCarSel->SetCaption("");
  PanelSelTit->Show();
  PanelCarSel->Show();
  PanelSel->Show();
  enlace::InitProvinceCodes();
  PanelFpTit->Hide();
  PanelFP->Hide();
  for (Control* c : std::initializer_list<Control*>{mapac, mapam, ListSelLugFP, listBarcelona, BotCerrar}) c->Hide();
  mapa->Show();
  MapaLimpio();
  PanelEstrellas->Show();
  BotRetrocederFP->Show();
  reja->SetCursor(TCursor::crHandPoint);
}

void TForm8::botTodaFPMouseUp(Component*, TMouseButton, TShiftState, int, int) {
  TodosNivelesGSUsado = true;
  TodosNivelesGS = !TodosNivelesGS;
  VaciaReja();
  ListSelLugFPClick(botTodaFP);
}

void TForm8::BotInternetCMouseUp(Component*, TMouseButton, TShiftState, int, int) {
  const int r = Region.comunidad;
  if (r < 1 || r > enlace::kMaxComunidadesWeb || enlace::ComunidadesWeb[r].empty()) return;
  platform::ShellOpen("http://" + enlace::ComunidadesWeb[r]);
}

void TForm8::BotImprimirClick(Component*) {
  if (!ModoComarcas && !ModoZonasMadrid && ListSelLugFP->ItemIndex() < 0 && !PasoLocalidad) return;
  ProvinciaChar = LugarProvinciaGuardada;
  LugarGrupo = LugarGrupoGuardado;
  LugarGrupoChar = ModoComarcas ? '4' : ModoZonasMadrid ? '2' : LugarGrupo;
  const fp::TipoLugar tipo =
      ModoComarcas ? fp::TipoLugar::Comarca : ModoZonasMadrid ? fp::TipoLugar::Zona : fp::TipoLugar::Provincia;
  const std::string lugar = superior::LugarImpresion(tipo, ComarcaSel, NombreLugar);
  const std::vector<fp::FilaCentro> filas = ListCentrosLocalidad(true);
  superior::ImprimeLugar(lugar, filas);
  if (impri->Execute()) enlace::PrintListing3Col(enlace::ImpBuffer, enlace::ListaCount, true);
}

// ------------------------------------------------------------ back

void TForm8::BotRetrocederFPClick(Component*) {
  enlace::ModoImprimir = false;
  PanelSelTit->SetCaption("");
  BotImprimir->Hide();
  // A region choice left open ends here, so no later report reads it.
  TerminaEleccion();
  const superior::EstadoAtras estado{PasoLocalidad, enlace::ModoLugarGS, PanelEstrellas->Visible() && mapa->Visible()};
  switch (superior::DecideAtras(estado)) {
    case superior::Atras::Provincias:
      PasoLocalidad = false;
      VaciaReja();
      // Emptied first, so no province is selected and the click below does nothing.
      ListSelLugFP->Items.Clear();
      ListSelLugFP->Items.BeginUpdate();
      for (const std::string& p : Region.provincias) ListSelLugFP->Items.Add(p);
      ListSelLugFP->Items.EndUpdate();
      ListSelLugFP->Show();
      ListSelLugFPClick(BotRetrocederFP);
      break;
    case superior::Atras::MenuTitulo:
      reja->Hide();
      PanelEstadistica->Hide();
      VaciaReja();
      PanelEstrellas->Hide();
      MapaLimpio();
      TimerEstrellas->SetEnabled(false);
      for (Control* c : std::initializer_list<Control*>{mapam, mapac, listBarcelona, BotCerrar}) c->Hide();
      PanelFpTit->Show();
      listSelFP->Show();
      break;
    case superior::Atras::Inicio:
      reja->Hide();
      PanelEstadistica->Hide();
      VaciaReja();
      TimerParpadeo->SetEnabled(false);
      ListPreFam->SetHeight(301);
      for (Control* c : std::initializer_list<Control*>{listSelFP, ListTitFP, Labeltitulo, PanelFpTit, BotRetrocederFP,
                                                         PanelSel, PanelCarSel, PanelSelTit})
        c->Hide();
      PanelCarSel->SetCaption("");
      PanelFP->Show();
      break;
    case superior::Atras::InicioLugar:
      enlace::CentrosListados = false;
      reja->SetCursor(TCursor::crDefault);
      for (Control* c : std::initializer_list<Control*>{mapac, mapam, listBarcelona, BotCerrar, ListSelLugFP,
                                                         BotInternetC, botTodaFP, PanelEstrellas, reja, PanelSel,
                                                         PanelSelTit, PanelCarSel, BotRetrocederFP})
        c->Hide();
      MapaLimpio();
      TimerEstrellas->SetEnabled(false);
      VaciaReja();
      PanelCarSel->SetCaption("");
      PanelFP->Show();
      enlace::ModoLugarGS = false;
      TodosNivelesGS = false;
      botTodaFP->SetCaption(UI[391]);
      break;
    case superior::Atras::MapaLugar:
      reja->Hide();
      for (Control* c : std::initializer_list<Control*>{mapac, mapam, ListSelLugFP, listBarcelona, BotCerrar,
                                                         BotInternetC, botTodaFP})
        c->Hide();
      mapa->Show();
      VaciaReja();
      PanelCarSel->SetCaption("");
      TodosNivelesGS = false;
      botTodaFP->SetCaption(UI[391]);
      break;
  }
}
