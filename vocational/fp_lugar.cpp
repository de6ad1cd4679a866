#include "vocational/fp_lugar.h"

#include <algorithm>
#include <stdexcept>

#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "core/ui/salida.h"
#include "core/ui/seccion.h"
#include "platform/dialogs.h"
#include "platform/imagelist.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "vocational/fp_localidades.h"
#include "vocational/fp_marco.h"

namespace fp {

using enlace::UI;
using platform::Control;

// ------------------------------------------------------------ the search

void BusquedaLugar::ConectaLugar(const ControlesLugar& c) {
  c_ = c;
  // A locality row that leaves part of a centre's name out shows the whole
  // name in the hint panel while the mouse is over it.
  ListSelLugFP->OnMouseMove = [this](platform::Component*, platform::TShiftState, int X, int Y) {
    MueveSobreLugar(X, Y);
  };
  ListSelLugFP->OnMouseLeave = [this](platform::Component*) { PanelMapa->Hide(); };
}

// A window that supplies its own tables through c_.tablas lists from them. Any other window reads
// the shared centre tables.
TablasCentros BusquedaLugar::TablasLugar() const { return c_.tablas ? c_.tablas() : TablasCompartidas(); }

TipoLugar BusquedaLugar::Tipo() const {
  return ModoComarcas ? TipoLugar::Comarca : ModoZonasMadrid ? TipoLugar::Zona : TipoLugar::Provincia;
}

// Region 9 opens the comarca map and region 13 the Madrid zone map, but only at levels whose data
// sets comarcasYZonas. Every other region lists its provinces.
void BusquedaLugar::ClicRegionLugar(int r) {
  PasoLocalidad = false;
  ModoComarcas = datos().comarcasYZonas && r == 9;
  ModoZonasMadrid = datos().comarcasYZonas && r == 13;
  // A comarca or zone of an earlier visit is not listed before one is picked.
  ComarcaSel = 0;
  ZonaMadridSel = 0;
  for (Control* c : std::initializer_list<Control*>{mapa, mapac, mapam, listBarcelona, BotCerrar})
    if (c) c->Hide();
  // ListaTemp holds the region's name in entry 0 and its provinces from entry 1, up to kMaxLista.
  // The list box still gets every province.
  enlace::ListaTemp[0] = enlace::TrimRightSpaces(platform::Copy(enlace::ComunidadesNames[r].str(), 3, 60));
  platform::ListBox* lista = ListSelLugFP;
  lista->Items.BeginUpdate();
  lista->Items.Clear();
  for (std::size_t k = 0; k < Region.provinciasLista.size(); ++k) {
    if (k + 1 <= static_cast<std::size_t>(enlace::kMaxLista)) enlace::ListaTemp[k + 1] = Region.provinciasLista[k];
    lista->Items.Add(Region.provinciasLista[k]);
  }
  lista->Items.EndUpdate();
  // The province list is filled in comarca and zone mode as well, but stays hidden there while the
  // map shows.
  lista->SetVisible(!ModoComarcas && !ModoZonasMadrid);
  if (mapac) mapac->SetVisible(ModoComarcas);
  if (mapam) mapam->SetVisible(ModoZonasMadrid);
  if (c_.BotInternet) c_.BotInternet->Show();
  if (datos().todosConProvincias && c_.BotTodo) c_.BotTodo->Show();
  NombreProvincia =
      Region.provinciasLista.empty() ? std::string() : enlace::TrimRightSpaces(Region.provinciasLista[0]);
  if (datos().provinciaUnicaSeguida && !ModoComarcas && !ModoZonasMadrid && Region.provinciasLista.size() == 1) {
    // A region of one province goes straight to its localities.
    lista->SetItemIndex(0);
    // With a null sender, ListSelLugFPClick reads row 0, so ClicLugar gets 1.
    ListSelLugFPClick(nullptr);
  }
}

void BusquedaLugar::mapacClick(int comarca) {
  ComarcaSel = comarca;
  PanelMapa->Hide();
  // Comarca 37 does not list at once. It opens the Barcelona list, and a click there sets the
  // comarca that is listed.
  if (comarca == 37) {
    listBarcelona->Show();
    BotCerrar->Show();
    return;
  }
  ListSelLugFPClick(nullptr);
}

void BusquedaLugar::listBarcelonaClick(platform::Component*) {
  // The list's rows are 0-based and ComarcaBarcelona takes them 1-based, so no chosen row passes
  // 0. A result of 0 leaves the search as it was.
  const int comarca = ComarcaBarcelona(listBarcelona->ItemIndex() + 1);
  if (comarca == 0) return;
  enlace::MapHoverRegion = comarca;
  ComarcaSel = comarca;
  ListSelLugFPClick(nullptr);
}

void BusquedaLugar::BotCerrarClick(platform::Component*) {
  listBarcelona->Hide();
  BotCerrar->Hide();
}

void BusquedaLugar::mapamClick(int zona) {
  PanelMapa->Hide();
  ZonaMadridSel = zona;
  ListSelLugFPClick(nullptr);
}

void BusquedaLugar::ListSelLugFPDrawItem(platform::Component*, int Index, platform::TRect Rect,
                                         platform::TOwnerDrawState) {
  DibujaConBola(*ListSelLugFP, *c_.bolas, Index, Rect, 5);
}

void BusquedaLugar::ListSelLugFPClick(platform::Component*) {
  // i is the 1-based row, or 0 when no row is chosen. A province search needs a row; comarca and
  // zone modes go on, and ClicLugar checks their own choice.
  const int i = ListSelLugFP->ItemIndex() + 1;
  if (i == 0 && !ModoComarcas && !ModoZonasMadrid) return;
  ClicLugar(i);
}

// Works in two steps chosen by PasoLocalidad. On the first, row i picks the province, and its
// group and province characters come from ProvinciaCodigos. On the second, row i is the locality,
// and the characters saved at the first step are put back.
void BusquedaLugar::ClicLugar(int i) {
  if (ModoZonasMadrid && ZonaMadridSel == 0) return;
  if (ModoComarcas && ComarcaSel == 0) return;
  if (!PasoLocalidad) {
    // A region of one province lists that province whatever row is chosen.
    int p = Region.provinciaPrimera + (Region.provinciasLista.size() == 1 ? 1 : i) - 1;
    if (datos().provincia4AComoLa45 && p == 35) p = 34;
    // An index outside 1..kProvincias leaves both characters blank, which names no centre group
    // '1'..'4'.
    const bool valida = p >= 1 && p <= enlace::kProvincias;
    LugarGrupo = valida ? enlace::ProvinciaCodigos[p].At(1) : ' ';
    ProvinciaChar = valida ? enlace::ProvinciaCodigos[p].At(2) : ' ';
  } else {
    LocalidadSel = i;
    ProvinciaChar = LugarProvinciaGuardada;
    LugarGrupo = LugarGrupoGuardado;
  }
  ClaveLocalidadLarga = fp::ClaveLocalidadLarga(nivel_, LugarGrupo, ProvinciaChar);
  PanelSelTit->Show();
  if (Datos(nivel_).todosNiveles) {
    const std::string nivel = UI[datos().textoNivel].str();
    PanelSelTit->SetCaption(TodosNiveles ? UI[391].str() : nivel);
    c_.BotTodo->SetCaption(TodosNiveles ? nivel : UI[391].str());
  }
  // Comarcas always read group 4 and zones group 2, whatever province character was read.
  LugarGrupoChar = ModoComarcas ? '4' : ModoZonasMadrid ? '2' : LugarGrupo;
  for (Control* c : std::initializer_list<Control*>{c_.panel, BotRetrocederFP, BotImprimir}) c->Show();
  if (!datos().todosConProvincias && c_.BotTodo) c_.BotTodo->Show();
  // With append false this lists a province's localities on its first step and the centres
  // otherwise.
  ListCentrosLocalidad(false);
}

void BusquedaLugar::MueveSobreLugar(int X, int Y) {
  const int r = ListSelLugFP->ItemAtPos({X, Y}, true);
  // Only locality rows that cut a centre's name have text here, so any other row, and the province
  // step, hide the hint.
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
  // The offsets are summed up the parent chain so the hint is placed in PanelMapa's parent's
  // coordinates. A mouse at (30,40) in a list at (100,200) puts the hint at (142,258).
  for (Control* c = ListSelLugFP; c && c != PanelMapa->Parent(); c = c->Parent()) {
    left += c->Left();
    top += c->Top();
  }
  platform::Canvas medida;
  medida.Font = PanelMapa->Font;
  // The hint is as wide as its text plus 12 pixels.
  PanelMapa->SetBounds(left, top, medida.TextWidth(entero) + 12, PanelMapa->Height());
  PanelMapa->SetCaption(entero);
  PanelMapa->Show();
  PanelMapa->BringToFront();
}

void BusquedaLugar::TimerEstrellasTimer(platform::Component*) { MapaRegiones->Pulsa(enlace::RegionMarcada); }

void BusquedaLugar::MapaLimpio() { MapaRegiones->Limpia(); }

void BusquedaLugar::CambiaTodosNiveles() {
  TodosNivelesUsado = true;
  TodosNiveles = !TodosNiveles;
  VaciaReja();
  // On a province's localities the list is built again at once under the new
  // filter, whether a locality was picked or not.
  if (PasoLocalidad)
    ClicLugar(ListSelLugFP->ItemIndex() + 1);
  else
    ListSelLugFPClick(nullptr);
}

// Returns false, printing nothing, when a province search has no province chosen. Otherwise it
// returns true, even when the print dialog is cancelled.
bool BusquedaLugar::ImprimeLugar() {
  if (!ModoComarcas && !ModoZonasMadrid && ListSelLugFP->ItemIndex() < 0 && !PasoLocalidad) return false;
  // Printing reads the group and province saved at the locality step, not whatever the last click
  // left.
  ProvinciaChar = LugarProvinciaGuardada;
  LugarGrupo = LugarGrupoGuardado;
  LugarGrupoChar = ModoComarcas ? '4' : ModoZonasMadrid ? '2' : LugarGrupo;
  const std::string lugar = LugarImpresion(Tipo(), ComarcaSel, NombreLugar);
  // With append set, ListCentrosLocalidad skips the locality step and returns the centre rows. The
  // value returned here is used as the line count of ImpBuffer.
  const int n = fp::ImprimeLugar(nivel_, lugar, ListCentrosLocalidad(true));
  if (!c_.impri->Execute()) return true;
  // Levels whose data sets tresColumnas print in three columns; the others print a plain listing.
  if (datos().tresColumnas)
    enlace::PrintListing3Col(enlace::ImpBuffer, n, true);
  else
    enlace::PrintListing(enlace::ImpBuffer, n, true, 10);
  return true;
}

// ------------------------------------------------------------ lists

std::vector<FilaCentro> BusquedaLugar::ListCentrosLocalidad(bool append) {
  // The search state is copied into a Lugar so the shared builders can read it without the window.
  Lugar lugar;
  lugar.tipo = Tipo();
  lugar.grupo = LugarGrupoChar;
  lugar.provincia = ProvinciaChar;
  lugar.comarca = ComarcaSel;
  lugar.zona = ZonaMadridSel;
  lugar.todosNiveles = TodosNiveles;
  lugar.claveLarga = ClaveLocalidadLarga;
  const TablasCentros tablas = TablasLugar();
  const std::vector<int> centros = CentrosLugar(nivel_, lugar, tablas);
  const bool provincia = lugar.tipo == TipoLugar::Provincia;
  // Localities are only worked out for a province. Comarcas and zones list their centres directly.
  const std::vector<Localidad> localidades =
      provincia ? Localidades(lugar.grupo, centros, ClaveLocalidadLarga, tablas) : std::vector<Localidad>{};
  platform::ListBox* lista = ListSelLugFP;

  // Taken on a province's first click, and again after CambiaTodosNiveles so the localities follow
  // the new filter. This branch returns no rows.
  if (provincia && !append && (!PasoLocalidad || TodosNivelesUsado)) {
    // First step: the localities of the province.
    LugarProvinciaGuardada = ProvinciaChar;
    LugarGrupoGuardado = LugarGrupo;
    // A rebuild keeps the place name of the first step. A region of one province takes
    // NombreProvincia, since its list row may not be chosen.
    if (!PasoLocalidad)
      NombreLugar = Region.provinciasLista.size() >= 2
                        ? enlace::TrimRightSpaces(lista->Items.Get(lista->ItemIndex()))
                        : NombreProvincia;
    PanelCarSel->Show();
    PanelCarSel->SetCaption(NombreLugar);
    lista->Show();
    // Emptied first, so no locality is chosen yet whatever province row was clicked.
    lista->Items.Clear();
    LocalidadesEnteras.clear();
    const enlace::Lista60* tabla = tablas.Centros(lugar.grupo);
    lista->Items.BeginUpdate();
    for (const Localidad& l : localidades) {
      // FilaLocalidad reads the line of the locality's first centre. Without a table the key
      // itself is passed as the line, and a key at least as long as the line is shown whole.
      const FilaLocalidadLista f = FilaLocalidad(l.clave, tabla ? (*tabla)[l.primerCentro].str() : l.clave);
      lista->Items.Add(f.texto);
      LocalidadesEnteras.push_back(f.cortado ? f.entero : std::string());
    }
    lista->Items.EndUpdate();
    // From here on, the next click in the list picks a locality.
    PasoLocalidad = true;
    TodosNivelesUsado = false;
    return {};
  }

  // Printing before any locality is chosen takes the first locality as the chosen one.
  if (append && LocalidadSel == 0) LocalidadSel = 1;
  int primerCentro = 0;
  // LocalidadSel is 1-based. Out of range it leaves primerCentro 0 and no chosen locality.
  if (provincia && LocalidadSel >= 1 && LocalidadSel <= static_cast<int>(localidades.size()))
    primerCentro = localidades[LocalidadSel - 1].primerCentro;
  const ListadoLugar listado = FilasCentrosLugar(nivel_, lugar.grupo, centros, TodosNiveles, primerCentro, tablas);
  if (!listado.filas.empty()) {
    // Set only when some row is listed. AplicaAtras clears it when the plan ends the centre
    // listing.
    enlace::CentrosListados = true;
    if (Datos(nivel_).todosNiveles) PanelSelTit->SetCaption(TituloListadoLugar(nivel_, TodosNiveles));
  }
  PanelCarSel->Show();
  PanelCarSel->SetCaption(enlace::TrimRightSpaces(LugarImpresion(lugar.tipo, ComarcaSel, NombreLugar)));
  // npos keeps the whole first column; MuestraCentrosTitulo cuts it at 44 characters instead.
  LlenaReja(listado.filas, listado.filaArriba, std::string::npos);
  // The grid takes the focus only when the window is visible and was not opened from the
  // assistant.
  if (!enlace::DesdeAsistente && c_.ventana->Visible()) reja->SetFocus();
  PanelSelTit->Show();
  return listado.filas;
}

void BusquedaLugar::MuestraCentrosTitulo(const std::vector<FilaCentro>& filas) {
  if (datos().paginaSinCentros) {
    // The hidden page list keeps what the grid says when nothing is found.
    c_.paginas->Clear();
    // Only the single no-centre row (UI text 292) is copied to the page list. Any other result
    // leaves the list empty.
    if (filas.size() == 1 && filas[0].col0 == UI[292].str()) c_.paginas->Items.Add(filas[0].col0);
  }
  LlenaReja(filas, 0, 44);
}

void BusquedaLugar::LlenaReja(const std::vector<FilaCentro>& filas, int filaArriba, std::size_t ancho) {
  // FilasListadas keeps the rows cut to ancho. FilasReja keeps them wrapped for the column, which
  // can be more rows.
  FilasListadas = filas;
  for (FilaCentro& f : FilasListadas) f.col0 = f.col0.substr(0, ancho);
  // A title wider than the first column goes on in the rows below it, the
  // text written 20 pixels in.
  platform::Canvas medida;
  medida.Font = reja->Font;
  const FilasEnColumna vistas =
      AjustaFilas(FilasListadas, filaArriba, reja->ColWidths(0) - 22,
                  [&medida](std::string_view s) { return medida.TextWidth(std::string(s)); });
  FilasReja = vistas.filas;
  const int n = static_cast<int>(FilasReja.size());
  // The second column is filled only when the global setting shows it or the level always shows
  // it.
  const bool segunda = enlace::MostrarSegundaColumna || Datos(nivel_).segundaSiempre;
  reja->ClearCells();
  // At least one row is kept, so the grid never has zero rows.
  reja->SetRowCount(std::max(n, 1));
  for (int r = 0; r < n; ++r) {
    reja->SetCell(0, r, FilasReja[r].col0);
    reja->SetCell(1, r, segunda ? FilasReja[r].col1 : std::string());
  }
  c_.paginas->Hide();
  reja->Show();
  reja->SetNoSelection(true);
  c_.ventana->panelRollo(c_.panel, 0);
  c_.ventana->panelRollo(c_.panel, 1);
  // filaArriba now counts wrapped rows, and it is clamped into the grid.
  reja->SetTopRow(std::clamp(vistas.filaArriba, 0, std::max(n - 1, 0)));
}

void BusquedaLugar::VaciaReja() {
  FilasReja.clear();
  FilasListadas.clear();
  reja->ClearCells();
  reja->SetRowCount(1);
  // An empty grid shows no chosen cell.
  reja->SetNoSelection(true);
}

void BusquedaLugar::MuestraInforme(int lineas, int puntos, int alto) {
  platform::ListBox* lista = c_.paginas;
  reja->Hide();
  lista->Clear();
  lista->Font = platform::Font{"Courier New", puntos, lista->Font.Color, 0};
  lista->ParentFont = false;
  lista->SetCursor(platform::TCursor::crDefault);
  lista->Show();
  lista->Items.BeginUpdate();
  for (int i = 1; i <= lineas; ++i) lista->Items.Add(enlace::ImpBuffer[i].str());
  lista->Items.EndUpdate();
  if (alto > 0) lista->SetHeight(alto);
}

// ------------------------------------------------------------ region choice

bool BusquedaLugar::EligeRegion(int region) {
  // Returns false outside the choice, so the caller handles the map click as usual. Inside the
  // choice the click is taken even when the region was already chosen.
  if (!Eleccion.activa()) return false;
  // ListImp follows Eleccion's order, so a row index of one is the same entry in the other;
  // ListImpClick relies on this.
  if (Eleccion.Anade(region)) ListImp->Items.Add(NombreRegion(region));
  return true;
}

void BusquedaLugar::ListImpClick(platform::Component*) {
  const int i = ListImp->ItemIndex();
  if (i < 0) return;
  Eleccion.Quita(i);
  ListImp->Items.Delete(i);
}

void BusquedaLugar::AbreEleccion() {
  // The star timer is stopped and the map cleared, so the pupil picks from a plain region map.
  c_.TimerEstrellas->SetEnabled(false);
  for (Control* c : std::initializer_list<Control*>{mapac, mapam, ListSelLugFP, listBarcelona, BotCerrar}) c->Hide();
  MapaLimpio();
  mapa->Show();
  PanelEstrellas->Show();
  PanelImp->Show();
  ListImp->Clear();
  Eleccion.Abre();
}

void BusquedaLugar::CierraEleccion() {
  Eleccion.Cierra();
  ListImp->Clear();
  PanelImp->Hide();
}

// ------------------------------------------------------------ back

PlanAtras BusquedaLugar::PasoAtras(bool modoLugar, bool gruposVisibles, bool cierre) {
  // The region map is on screen when it and every panel holding it are.
  bool enPantalla = true;
  for (Control* c = mapa; c && c != c_.ventana; c = c->Parent()) enPantalla = enPantalla && c->Visible();
  EstadoAtras e;
  e.modoLugar = modoLugar;
  e.pasoLocalidad = PasoLocalidad;
  e.provincias = static_cast<int>(Region.provinciasLista.size());
  e.mapaVisible = enPantalla;
  e.gruposVisibles = gruposVisibles;
  e.cierre = cierre;
  // DecideAtras works out from this state alone what to hide, show and reset, and AplicaAtras
  // carries that out here.
  const PlanAtras plan = DecideAtras(nivel_, e);
  AplicaAtras(plan);
  return plan;
}

void BusquedaLugar::AplicaAtras(const PlanAtras& plan) {
  // The plan names controls by name. A name the window lacks throws std::logic_error instead of
  // being skipped.
  auto control = [this](const std::string& nombre) {
    Control* c = c_.ventana->FindControl(nombre);
    if (!c) throw std::logic_error("El paso atras nombra un control que la ventana no tiene: " + nombre);
    return c;
  };
  // Every back step leaves the locality step, so the next list click picks a province again.
  PasoLocalidad = false;
  for (const std::string& nombre : plan.ocultar) {
    Control* c = control(nombre);
    // The roll-down stops with its panel, or it would show it again.
    if (c == c_.panel)
      c_.ventana->panelRollo(c_.panel, 0);
    else
      c->Hide();
  }
  if (plan.vaciarReja) VaciaReja();
  if (plan.listarProvincias) {
    // Emptied first, so no province is chosen.
    ListSelLugFP->Items.Clear();
    ListSelLugFP->Items.BeginUpdate();
    for (const std::string& p : Region.provinciasLista) ListSelLugFP->Items.Add(p);
    ListSelLugFP->Items.EndUpdate();
  }
  if (plan.limpiarMapa) {
    MapaLimpio();
    c_.TimerEstrellas->SetEnabled(false);
  }
  // ParpadeoPaso is reset only when the blink timer was running.
  if (plan.pararParpadeo && c_.TimerParpadeo->Enabled()) {
    c_.TimerParpadeo->SetEnabled(false);
    enlace::ParpadeoPaso = 0;
  }
  if (plan.vaciarCarSel) PanelCarSel->SetCaption("");
  switch (plan.rotulo) {
    case RotuloLista::Igual: break;
    case RotuloLista::Vacio: PanelSelTit->SetCaption(""); break;
    case RotuloLista::Familias: PanelSelTit->SetCaption(UI[578]); break;
    case RotuloLista::Lugar: PanelSelTit->SetCaption(UI[190]); break;
  }
  if (plan.dejarTodosNiveles) {
    TodosNiveles = false;
    if (c_.BotTodo) c_.BotTodo->SetCaption(UI[391]);
  }
  if (plan.finCentros) {
    enlace::CentrosListados = false;
    reja->SetCursor(platform::TCursor::crDefault);
  }
  if (plan.alturaGrupos) control("ListPreFam")->SetHeight(301);
  // Controls are shown after all hiding and resets, so one named in both lists ends up shown.
  for (const std::string& nombre : plan.mostrar) control(nombre)->Show();
  if (plan.enrollar) {
    c_.ventana->panelRollo(c_.panel, 0);
    c_.ventana->panelRollo(c_.panel, 1);
  }
  // DetalleFijo changes only when the plan carries a value.
  if (plan.detalleFijo) enlace::DetalleFijo = *plan.detalleFijo;
  // Leaving comes last, after every other part of the plan has been applied.
  if (plan.salir) salida::VolverAtras(*c_.ventana);
}

}  // namespace fp
