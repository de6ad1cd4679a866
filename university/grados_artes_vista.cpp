// The higher artistic studies in Form1: entering a study, its introduction,
// specialities and places, the plastic-arts schools by region and by
// speciality, and the printed study.
#include <algorithm>

#include "core/data/lectores.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "university/grados.h"
#include "university/grados_artes.h"
#include "university/grados_regiones.h"

using namespace platform;
using enlace::UI;

// Sets exactly one of the four study flags from the argument, shows the study's buttons and list,
// and loads the study's list file from the language folder, showing its introduction at once. The
// file is read into ListaLineas and then copied into LineasArte, so every later view of this study
// works from that copy.
void TForm1::EntraArte(grados::Arte arte) {
  ModoArtes = true;
  ModoArtesPlasticas = arte == grados::Arte::Plasticas;
  ModoMusica = arte == grados::Arte::Musica;
  ModoDanza = arte == grados::Arte::Danza;
  ModoDramatico = arte == grados::Arte::Dramatico;
  if (ModoArtesPlasticas) {
    // mapaClick returns before its plastic-arts branch while VistaCatalogoGS is set, so this flag
    // must be cleared for the schools-by-region view to fill.
    enlace::VistaCatalogoGS = false;
    // Only plastic arts clears these flags, because its specialities and schools reuse
    // ListComunidad and the region map, whose handlers test ModoArtesPlasticas alongside the other
    // modes.
    ModoOtrosEstudios = ModoGrados = ModoDobles = false;
  }
  PanelMenu->Hide();
  PanelMenu4->Hide();
  for (Control* c : std::initializer_list<Control*>{PanelSel, PanelSelTit, ListSel, BotRetroceder, BotImprimirN,
                                                     BotArtesEsp, BotArtesLug, BotArtesTit})
    c->Show();
  PanelSelTit->SetCaption("");
  PanelCarSel->SetCaption(UI[grados::TituloArte(arte)]);
  PanelCarSel->Show();

  // A missing file is reported by the list reader; the study then shows nothing.
  int n = 0;
  enlace::LoadLines60(enlace::DataDir + enlace::LangSuffix + grados::FicheroArte(arte), enlace::ListaLineas, n,
                      enlace::AnchoLargo);
  // ArteCargado records which study LineasArte holds. The specialities, places and print handlers
  // pass it on instead of rereading the four flags.
  ArteCargado = arte;
  LineasArte.clear();
  // Entry i of ListaLineas goes to LineasArte[i - 1], matching the 1-based numbering LineasArte
  // declares. A count above kMaxLista is cut to kMaxLista.
  for (int i = 1; i <= std::min(n, enlace::kMaxLista); ++i) LineasArte.push_back(enlace::ListaLineas[i].str());
  ListSel->Items.BeginUpdate();
  ListSel->Clear();
  for (const std::string& l : grados::IntroduccionArte(LineasArte)) ListSel->Items.Add(l);
  ListSel->Items.EndUpdate();
  ListSel->Show();
}

void TForm1::BotArtesPlasClick(Component*) { EntraArte(grados::Arte::Plasticas); }
void TForm1::BotMusicaClick(Component*) { EntraArte(grados::Arte::Musica); }
void TForm1::BotDanzaClick(Component*) { EntraArte(grados::Arte::Danza); }
void TForm1::BotDramaticoClick(Component*) { EntraArte(grados::Arte::Dramatico); }

void TForm1::BotArtesTitClick(Component*) {
  if (!ModoArtes) return;
  ListComunidad->Hide();
  PanelEstrellas->Hide();
  ListSel->SetCursor(TCursor::crNo);
  ListSel->Items.BeginUpdate();
  ListSel->Clear();
  for (const std::string& l : grados::IntroduccionArte(LineasArte)) ListSel->Items.Add(l);
  ListSel->Items.EndUpdate();
}

void TForm1::BotArtesEspClick(Component*) {
  if (!ModoArtes) return;
  ListSel->SetCursor(TCursor::crNo);
  // For plastic arts the 17 specialities go into ListComunidad. Row index k is speciality k, which
  // ListComunidadClick passes to EscuelasDeEspecialidad.
  const std::vector<std::string> lineas = grados::EspecialidadesArte(ArteCargado, LineasArte);
  if (!ModoArtesPlasticas) {
    LlenaListSel(lineas, TCursor::crNo);
    return;
  }
  PanelEstrellas->Hide();
  ListComunidad->Show();
  panelRollo(PanelSel, 0);
  ListComunidad->Items.BeginUpdate();
  ListComunidad->Clear();
  for (const std::string& l : lineas) ListComunidad->Items.Add(l);
  ListComunidad->Items.EndUpdate();
  panelRollo(PanelSel, 1);
}

void TForm1::BotArtesLugClick(Component*) {
  if (!ModoArtes) return;
  // For plastic arts this only shows the panels again. ListSel is filled later by mapaClick with
  // EscuelasDeRegion for the chosen region.
  if (ModoArtesPlasticas) {
    ListComunidad->Hide();
    PanelMenu->Hide();
    for (Control* c : std::initializer_list<Control*>{PanelEstrellas, PanelSel, PanelSelTit, ListSel, BotRetroceder})
      c->Show();
    ListSel->SetCursor(TCursor::crNo);
    return;
  }
  // The hand cursor is set because place lines may carry web addresses, which a double click
  // opens.
  LlenaListSel(grados::LugaresArte(ArteCargado, LineasArte), TCursor::crHandPoint);
}

void TForm1::ImprimeArte() {
  GridNotas->Hide();
  const grados::ListadoArte listado = grados::ListadoDeArte(ArteCargado, LineasArte);
  // The listing stays on screen.
  ListSel->Items.BeginUpdate();
  ListSel->Clear();
  for (const std::string& l : listado.lineas) ListSel->Items.Add(l);
  ListSel->Items.EndUpdate();
  grados::Listado buffer;
  buffer.titulo = listado.lineas.front();
  buffer.lineas.assign(listado.lineas.begin() + 1, listado.lineas.end());
  buffer.negritas = listado.negritas;
  const int n = grados::PonEnImpBuffer(buffer);
  // ListaCount takes the number of rows PonEnImpBuffer wrote, so it matches what PrintListing
  // prints.
  enlace::ListaCount = n;
  enlace::ModoImprimir = false;
  // Nothing prints if the dialog is cancelled, but the listing filled above stays on screen either
  // way.
  if (impri->Execute()) enlace::PrintListing(enlace::ImpBuffer, n, false, 12);
}
