// The maps and the place search of the FP Grado Medio window: region,
// province, comarca, Madrid zone and locality; the all-levels toggle, the one
// print button for the title report and the place listing, and the back
// button.
#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "vocational/fp_marco.h"
#include "vocational/medio.h"

using namespace platform;
using enlace::UI;

// ------------------------------------------------------------ grid

void TForm3::LlenaReja(const std::vector<fp::FilaCentro>& filas, int filaArriba, std::size_t ancho) {
  FilasReja = filas;
  const int n = static_cast<int>(filas.size());
  reja->ClearCells();
  reja->SetRowCount(std::max(n, 1));
  for (int r = 0; r < n; ++r) {
    reja->SetCell(0, r, filas[r].col0.substr(0, ancho));
    reja->SetCell(1, r, enlace::MostrarSegundaColumna ? filas[r].col1 : std::string());
  }
  listSelFP->Hide();
  reja->Show();
  reja->SetNoSelection(true);
  panelRollo(PanelSelec, 0);
  panelRollo(PanelSelec, 1);
  reja->SetTopRow(std::clamp(filaArriba, 0, std::max(n - 1, 0)));
}

void TForm3::VaciaReja() {
  FilasReja.clear();
  reja->ClearCells();
  reja->SetRowCount(1);
  reja->SetNoSelection(true);
}

void TForm3::MapaLimpio() { MapaRegiones->Limpia(); }

void TForm3::TerminaEleccion() {
  Eleccion.Cierra();
  ListImp->Clear();
  PanelImp->Hide();
  ModoImprimirGM = false;
  enlace::ModoImprimir = false;
}

// ------------------------------------------------------------ maps

void TForm3::mapaClick(int r) {
  LabAyuGM->Hide();
  PanelSelec->Show();
  ComarcaSel = r;
  PanelMapa->Hide();
  if (Eleccion.activa()) {
    if (Eleccion.Anade(r)) ListImp->Items.Add(fp::NombreRegion(r));
    return;
  }
  Region = fp::LeeRegion(r);
  if (enlace::ModoTitulo) {
    PanelSelTit->SetCaption(UI[323]);
    ListCentrosTitulo();
  }
  if (!enlace::ModoLugar) return;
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
  if (!ModoComarcas && !ModoZonasMadrid && Region.provincias.size() == 1) {
    // A region of one province goes straight to its localities.
    NombreProvinciaGM = Region.provincias[0];
    ListSelLugFP->SetItemIndex(0);
    ListSelLugFPClick(mapa);
  }
}

void TForm3::mapacClick(int c) {
  ComarcaSel = c;
  PanelMapa->Hide();
  if (c == 37) {
    listBarcelona->Show();
    BotCerrar->Show();
    return;
  }
  ListSelLugFPClick(mapac);
}

void TForm3::listBarcelonaClick(Component*) {
  const int comarca = fp::ComarcaBarcelona(listBarcelona->ItemIndex() + 1);
  if (comarca == 0) return;
  enlace::MapHoverRegion = comarca;
  ComarcaSel = comarca;
  ListSelLugFPClick(listBarcelona);
}

void TForm3::BotCerrarClick(Component*) {
  listBarcelona->Hide();
  BotCerrar->Hide();
}

void TForm3::mapamClick(int z) {
  PanelMapa->Hide();
  ZonaMadridSel = z;
  ListSelLugFPClick(mapam);
}

void TForm3::ListSelLugFPDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  DibujaConBola(ListSelLugFP, Index, Rect, 5);
}

void TForm3::ListSelLugFPClick(Component*) {
  int i = ListSelLugFP->ItemIndex() + 1;
  if (i == 0 && !ModoComarcas && !ModoZonasMadrid) return;
  if (ModoZonasMadrid && ZonaMadridSel == 0) return;
  if (ModoComarcas && ComarcaSel == 0) return;
  const int provincia = (ModoImprimirGM || Region.provincias.size() == 1) && !PasoLocalidad ? 1 : i;
  const int p = Region.provinciaPrimera + provincia - 1;
  if (!PasoLocalidad) {
    const bool valida = p >= 1 && p <= enlace::kProvincias;
    LugarGrupo = valida ? enlace::ProvinciaCodigos[p].At(1) : ' ';
    ProvinciaChar = valida ? enlace::ProvinciaCodigos[p].At(2) : ' ';
  } else {
    LocalidadSel = i;
    ProvinciaChar = LugarProvinciaGuardada;
    LugarGrupo = LugarGrupoGuardado;
  }
  ClaveLocalidadLarga = fp::ClaveLocalidadLarga(fp::Nivel::Medio, LugarGrupo, ProvinciaChar);
  PanelSelTit->Show();
  PanelSelTit->SetCaption(TodosNivelesGM ? UI[391] : UI[390]);
  BotTodoFP->SetCaption(TodosNivelesGM ? UI[390] : UI[391]);
  LugarGrupoChar = ModoComarcas ? '4' : ModoZonasMadrid ? '2' : LugarGrupo;
  for (Control* c : std::initializer_list<Control*>{PanelSelec, BotRetrocederFP, BotImprimir, BotTodoFP}) c->Show();
  ListCentrosLocalidad(ModoImprimirGM);
}

std::vector<fp::FilaCentro> TForm3::ListCentrosLocalidad(bool append) {
  fp::Lugar lugar;
  lugar.tipo = ModoComarcas ? fp::TipoLugar::Comarca : ModoZonasMadrid ? fp::TipoLugar::Zona : fp::TipoLugar::Provincia;
  lugar.grupo = LugarGrupoChar;
  lugar.provincia = ProvinciaChar;
  lugar.comarca = ComarcaSel;
  lugar.zona = ZonaMadridSel;
  lugar.todosNiveles = TodosNivelesGM;
  lugar.claveLarga = ClaveLocalidadLarga;
  const std::vector<int> centros = fp::CentrosLugar(fp::Nivel::Medio, lugar);
  const bool provincia = lugar.tipo == fp::TipoLugar::Provincia;
  const std::vector<fp::Localidad> localidades =
      provincia ? fp::Localidades(lugar.grupo, centros, ClaveLocalidadLarga) : std::vector<fp::Localidad>{};

  if (provincia && !append && (!PasoLocalidad || TodosNivelesGMUsado)) {
    // First step: the localities of the province.
    LugarProvinciaGuardada = ProvinciaChar;
    LugarGrupoGuardado = LugarGrupo;
    if (!PasoLocalidad)
      NombreLugar = Region.provincias.size() >= 2 ? ListSelLugFP->Items.Get(ListSelLugFP->ItemIndex())
                                                  : NombreProvinciaGM;
    PanelCarSel->Show();
    PanelCarSel->SetCaption(enlace::TrimRightSpaces(NombreLugar));
    ListSelLugFP->Show();
    // Emptied first, so no locality is chosen yet whatever province row was clicked.
    ListSelLugFP->Items.Clear();
    ListSelLugFP->Items.BeginUpdate();
    for (const fp::Localidad& l : localidades) ListSelLugFP->Items.Add(l.clave);
    ListSelLugFP->Items.EndUpdate();
    PasoLocalidad = true;
    TodosNivelesGMUsado = false;
    return {};
  }

  if (append && LocalidadSel == 0) LocalidadSel = 1;
  int primerCentro = 0;
  if (provincia && LocalidadSel >= 1 && LocalidadSel <= static_cast<int>(localidades.size()))
    primerCentro = localidades[LocalidadSel - 1].primerCentro;
  const fp::ListadoLugar listado =
      fp::FilasCentrosLugar(fp::Nivel::Medio, lugar.grupo, centros, TodosNivelesGM, primerCentro);
  if (!listado.filas.empty()) {
    enlace::CentrosListados = true;
    PanelSelTit->SetCaption(fp::TituloListadoLugar(fp::Nivel::Medio, TodosNivelesGM));
  }
  if (ModoZonasMadrid) NombreLugar = "Madrid";
  if (ModoComarcas && ComarcaSel >= 1 && ComarcaSel <= enlace::kMaxComarcas)
    NombreLugar = enlace::ComarcasNames[ComarcaSel];
  PanelCarSel->Show();
  PanelCarSel->SetCaption(enlace::TrimRightSpaces(NombreLugar));
  LlenaReja(listado.filas, listado.filaArriba, std::string::npos);
  if (!enlace::DesdeAsistente && Visible()) reja->SetFocus();
  PanelSelTit->Show();
  return listado.filas;
}

void TForm3::ListCentrosTitulo() {
  const std::vector<fp::FilaCentro> filas = fp::FilasCentrosTitulo(fp::Nivel::Medio, TituloSelGM, Region);
  LlenaReja(fp::FilasMostradasTitulo(fp::Nivel::Medio, filas), 0, 44);
  if (!enlace::DesdeCuestionarioGM) return;
  BotImprimirCuesGM->Show();
  InformeGM.Centros(TituloSelGM, filas);
}

// ------------------------------------------------------------ print choice

void TForm3::ListImpClick(Component*) {
  const int i = ListImp->ItemIndex();
  if (i < 0) return;
  Eleccion.Quita(i);
  ListImp->Items.Delete(i);
}

void TForm3::BotAceptarClick(Component*) {
  PanelImp->Hide();
  ListImp->Clear();
  BotImprimirClick(BotAceptar);
}

// ------------------------------------------------------------ services

void TForm3::botLug2Click(Component*) {
  Intro->Parar();
  TerminaEleccion();
  enlace::ModoTitulo = false;
  enlace::ModoLugar = true;
  QuitaGlobo();
  PanelSelec->Show();
  MuestraInicio(false);
  for (Control* c : std::initializer_list<Control*>{mapac, mapam, ListSelLugFP, listBarcelona, BotCerrar, listSelFP})
    c->Hide();
  mapa->Show();
  MapaLimpio();
  PanelEstrellas->Show();
  PanelCarSel->Show();
  PanelSelTit->SetCaption(UI[190] + " - " + UI[390]);
  PanelSelTit->Show();
  VaciaReja();
  reja->Show();
  BotRetrocederFP->Show();
  enlace::InitProvinceCodes();
  PanelCarSel->SetCaption("");
  reja->SetCursor(TCursor::crHandPoint);
  enlace::CentrosListados = true;
  TodosNivelesGM = false;
}

void TForm3::BotTodoFPClick(Component*) {
  TodosNivelesGMUsado = true;
  TodosNivelesGM = !TodosNivelesGM;
  VaciaReja();
  ListSelLugFPClick(BotTodoFP);
}

void TForm3::BotImprimirClick(Component*) {
  if (enlace::ModoLugar && !ModoComarcas && !ModoZonasMadrid && ListSelLugFP->ItemIndex() < 0 && !PasoLocalidad)
    return;
  if (enlace::ModoLugar) {
    ModoImprimirGM = true;
    enlace::ModoImprimir = true;
    std::string lugar = NombreLugar;
    if (ModoComarcas) {
      enlace::MapHoverRegion = ComarcaSel;
      if (ComarcaSel >= 1 && ComarcaSel <= enlace::kMaxComarcas) lugar = enlace::ComarcasNames[ComarcaSel];
    }
    if (ModoZonasMadrid) lugar = "Madrid";
    ProvinciaChar = LugarProvinciaGuardada;
    LugarGrupo = LugarGrupoGuardado;
    LugarGrupoChar = ModoComarcas ? '4' : ModoZonasMadrid ? '2' : LugarGrupo;
    const std::vector<fp::FilaCentro> filas = ListCentrosLocalidad(true);
    const int n = medio::ImprimeLugar(lugar, filas);
    TerminaEleccion();
    if (impri->Execute()) enlace::PrintListing3Col(enlace::ImpBuffer, n, true);
    return;
  }
  ModoImprimirGM = true;
  enlace::ModoImprimir = true;
  const std::vector<int> regiones = Eleccion.activa() ? Eleccion.regiones() : fp::TodasLasRegiones();
  const medio::Informe informe = medio::ConstruyeInforme(TituloSelGM, regiones);
  if (informe.eleccion) {
    // Too long to print whole: the pupil picks the regions on the map.
    TimerEstrellas->SetEnabled(false);
    for (Control* c : std::initializer_list<Control*>{mapac, mapam, ListSelLugFP, listBarcelona, BotCerrar}) c->Hide();
    MapaLimpio();
    mapa->Show();
    PanelEstrellas->Show();
    PanelImp->Show();
    ListImp->Clear();
    Eleccion.Abre();
    return;
  }
  reja->Hide();
  listSelFP->Clear();
  listSelFP->Font = platform::Font{"Courier New", enlace::AjusteFuente + 10, listSelFP->Font.Color, 0};
  listSelFP->ParentFont = false;
  listSelFP->SetCursor(TCursor::crDefault);
  // The report is plain text: no bullets or bands of the page shown before.
  ModoDibujoLista = 1001;
  listSelFP->Show();
  listSelFP->Items.BeginUpdate();
  for (int i = 1; i <= informe.lineas; ++i) listSelFP->Items.Add(enlace::ImpBuffer[i].str());
  listSelFP->Items.EndUpdate();
  listSelFP->SetHeight(AltoListSelFP);
  PanelSelTit->SetCaption("");
  panelRollo(PanelSelec, 0);
  panelRollo(PanelSelec, 1);
  TerminaEleccion();
  if (impri->Execute()) enlace::PrintListing3Col(enlace::ImpBuffer, informe.lineas, true);
}

// ------------------------------------------------------------ back

void TForm3::BotRetrocederFPClick(Component*) {
  degradeMapa2->Show();
  // A region choice left open ends here, so no later report reads it.
  TerminaEleccion();
  const medio::EstadoAtras estado{PasoLocalidad, static_cast<int>(Region.provincias.size()), enlace::ModoLugar,
                                  PanelEstrellas->Visible()};
  const medio::Atras atras = medio::DecideAtras(estado);
  if (atras != medio::Atras::Provincias && Region.provincias.size() == 1) PasoLocalidad = false;
  switch (atras) {
    case medio::Atras::Provincias:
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
    case medio::Atras::InicioLugar:
      MuestraInicio(true);
      TimerEstrellas->SetEnabled(false);
      MapaLimpio();
      VaciaReja();
      for (Control* c : std::initializer_list<Control*>{BotImprimir, BotTodoFP, PanelEstrellas, mapac, mapam,
                                                         listBarcelona, BotCerrar, PanelMapa, ListSelLugFP, reja,
                                                         PanelSelTit, PanelCarSel, BotRetrocederFP, PanelSelec,
                                                         listSelFP})
        c->Hide();
      panelRollo(PanelSelec, 0);
      reja->SetCursor(TCursor::crDefault);
      enlace::CentrosListados = false;
      break;
    case medio::Atras::MapaLugar:
      for (Control* c : std::initializer_list<Control*>{ListSelLugFP, BotImprimir, BotTodoFP, mapac, mapam,
                                                         listBarcelona, BotCerrar, PanelSelec, reja, listSelFP,
                                                         PanelSelTit, PanelCarSel})
        c->Hide();
      panelRollo(PanelSelec, 0);
      VaciaReja();
      mapa->Show();
      PanelEstrellas->Show();
      PanelSelTit->SetCaption("");
      PanelCarSel->SetCaption("");
      TodosNivelesGM = false;
      BotTodoFP->SetCaption(UI[391]);
      break;
    case medio::Atras::Familia:
      for (Control* c : std::initializer_list<Control*>{reja, LabAyuGM, HeliPeque, BotPuesto, BotRequisitos, botAsig,
                                                         BotImprimir, BotTodoFP, mapac, mapam, listBarcelona, BotCerrar,
                                                         PanelEstrellas, PanelMapa, listSelFP, PanelCarSel})
        c->Hide();
      MapaLimpio();
      TimerEstrellas->SetEnabled(false);
      TimerParpadeo->SetEnabled(false);
      VaciaReja();
      ListPreFam->Show();
      ListTit->Show();
      Labeltitulo->Show();
      PanelSelTit->SetCaption(UI[578]);
      panelRollo(PanelSelec, 0);
      panelRollo(PanelSelec, 1);
      ListaPrefamilias = false;
      break;
    case medio::Atras::Inicio:
      QuitaGlobo();
      ListPreFam->SetHeight(301);
      for (Control* c : std::initializer_list<Control*>{ListPreFam, ListTit, BotPuesto, BotRequisitos, botAsig,
                                                         BotImprimir, BotTodoFP, mapac, mapam, listBarcelona, BotCerrar,
                                                         PanelEstrellas, PanelMapa, PanelSelec, listSelFP, reja,
                                                         Labeltitulo, BotRetrocederFP, PanelSelTit, PanelCarSel})
        c->Hide();
      panelRollo(PanelSelec, 0);
      MuestraInicio(true);
      break;
  }
}
