/*
 * Holds the table of menu doors and the step functions behind the main menu's animations. Each
 * function takes the current counter or position and returns what to draw next, so the window's
 * timers keep the state and call one function per tick. AbrirPuerta looks a door up by code,
 * describes its entry and sets shared enlace flags. GrabarAjustes sets the settings globals around
 * a save supplied by the caller and restores them if the save fails.
 */
#include "core/ui/principal_puertas.h"

#include "core/data/tablas.h"
#include "platform/files.h"

namespace principal {

namespace {

// Codes 1..6 fill the upper row in columns 1..6. The lower doors 7, 8, 9 and 11 sit in columns 2,
// 3, 4 and 6, so code minus 5 gives their column.
constexpr std::array<Puerta, 10> kPuertas{{
    {"LabelCarreras", FilaPuerta::Superior, 1, 1, Seccion::Grados},
    {"LabelCat", FilaPuerta::Superior, 2, 2, Seccion::Catalogo},
    {"LabelFpS", FilaPuerta::Superior, 3, 3, Seccion::Superior},
    {"LabelIti", FilaPuerta::Superior, 4, 4, Seccion::Itinerarios},
    {"LabelFPM", FilaPuerta::Superior, 5, 5, Seccion::Medio},
    {"LabelFPip", FilaPuerta::Superior, 6, 6, Seccion::Basica},
    {"LabelProfe", FilaPuerta::Inferior, 2, 7, Seccion::Profesiones},
    {"LabelCuesB", FilaPuerta::Inferior, 3, 8, Seccion::CuestionarioBach},
    {"LabelCuesE", FilaPuerta::Inferior, 4, 9, Seccion::CuestionarioESO},
    {"LabelAsistente", FilaPuerta::Inferior, 6, 11, Seccion::Asistente},
}};

}  // namespace

const std::array<Puerta, 10>& Puertas() { return kPuertas; }

// Linear search returning the first match. An unknown code such as 10 gives nullptr.
const Puerta* PuertaDeCodigo(int codigo) {
  for (const Puerta& p : kPuertas)
    if (p.codigo == codigo) return &p;
  return nullptr;
}

const Puerta* PuertaDeEtiqueta(std::string_view etiqueta) {
  for (const Puerta& p : kPuertas)
    if (p.etiqueta == etiqueta) return &p;
  return nullptr;
}

navegacion::Destino DestinoDe(Seccion seccion) {
  using navegacion::Destino;
  switch (seccion) {
    case Seccion::Grados: return Destino::Grados;
    case Seccion::Catalogo: return Destino::Catalogo;
    case Seccion::Superior: return Destino::Superior;
    case Seccion::Itinerarios: return Destino::Itinerarios;
    case Seccion::Medio: return Destino::Medio;
    case Seccion::Basica: return Destino::Basica;
    case Seccion::Profesiones: return Destino::Profesiones;
    case Seccion::CuestionarioBach: return Destino::Cuestionarios;
    // The ESO questionnaire opens the Itinerarios window; AbrirPuerta sets cuestionario on its
    // entry.
    case Seccion::CuestionarioESO: return Destino::Itinerarios;
    case Seccion::Asistente: return Destino::Asistente;
  }
  // Reached only by a value outside the listed enumerators.
  return Destino::Menu;
}

// Lower codes drop by 5: code 9 gives column 4 and code 11 gives column 6.
int ColumnaZoom(int codigo) { return codigo <= 6 ? codigo : codigo - 5; }

FilaPuerta FilaDeCodigo(int codigo) { return codigo >= 7 ? FilaPuerta::Inferior : FilaPuerta::Superior; }

// An unknown code returns the default Apertura, with valida false and no flag touched.
Apertura AbrirPuerta(int codigo) {
  Apertura a;
  const Puerta* p = PuertaDeCodigo(codigo);
  if (!p) return a;
  a.valida = true;
  EntradaSeccion& e = a.entrada;
  e.seccion = p->seccion;
  switch (p->seccion) {
    case Seccion::Grados: e.botInformacion = true; break;
    case Seccion::Catalogo: break;
    case Seccion::Superior: e.panelFP = true; break;
    case Seccion::Itinerarios: e.lomce = true; break;
    case Seccion::Medio:
      // With its intro due, the window opens on its own screens, never on
      // the questionnaire it may have been left in.
      e.heli = enlace::HeliIntro;
      if (enlace::HeliIntro) enlace::DesdeCuestionarioGM = false;
      break;
    case Seccion::Basica:
      enlace::ModoTitulo = true;
      enlace::ModoLugar = false;
      enlace::PasoAyuda = 0;
      e.selFP = true;
      break;
    case Seccion::Profesiones: e.botCuestio = true; break;
    case Seccion::CuestionarioBach: break;
    case Seccion::CuestionarioESO: e.cuestionario = true; break;
    case Seccion::Asistente: enlace::DesdeAsistente = true; break;
  }
  return a;
}

// Each tick advances 8 pixels and one frame. Starting at left 100 with frame 5, left becomes 108,
// and since 108 < 120 the next frame wraps from 6 to 0. Frame 7 leads to 8, which ends the walk.
PasoPiloto AvanzarPiloto(int left, int fotograma) {
  PasoPiloto p;
  p.fotograma = fotograma;
  p.left = left + kPasoAnda;
  p.siguiente = fotograma + 1;
  // The figure keeps cycling its steps while it is still left of x = 120.
  if (p.siguiente == 6 && p.left < 120) p.siguiente = 0;
  p.fin = p.siguiente == 8;
  return p;
}

int XDePuerta(int leftEtiqueta) { return leftEtiqueta + 4; }

int YDePuerta(int codigo) { return codigo >= 7 ? kYPuertaInferior : kYPuertaSuperior; }

// The figure rises 10 pixels per counter step: puertaY 170 with contador 3 gives top 140. fin is
// set on frame 4, the last of the 5 frames.
PasoPuerta AvanzarPuerta(int puertaY, int contador, int fotograma) {
  PasoPuerta p;
  p.fotograma = fotograma;
  p.top = puertaY - kPasoSubida * contador;
  p.fin = fotograma + 1 >= kFotogramasPuerta;
  return p;
}

// The rectangle widens by z/2 on each side and grows z downward from its row's top. For example,
// column 2, part width 100 and z = 20 give left 90 and right 210.
platform::TRect RectZoom(int columna, FilaPuerta fila, int anchoParte, int altoParte, int z) {
  const int y0 = fila == FilaPuerta::Superior ? 0 : kTopZoomInferior;
  return platform::Rect((columna - 1) * anchoParte - z / 2, y0, columna * anchoParte + z / 2, y0 + altoParte + z);
}

// From 0, the counter grows 10 per tick and draws until it reaches 100, and the next tick opens
// the section. A counter of kZoomInmediato (110) opens at the first tick.
PasoZoom AvanzarZoom(int contador) {
  PasoZoom p;
  if (contador < kFinZoom) {
    p.dibujar = true;
    p.z = contador + kPasoZoom;
  } else {
    p.z = contador;
    p.abrir = true;
  }
  return p;
}

PasoAyudaPanel AvanzarAyuda(int paso) {
  PasoAyudaPanel p;
  if (paso >= 9 || paso < 1) {
    // A counter another window left beyond the last step ends the panel too.
    p.fin = true;
    return p;
  }
  p.fotograma = paso - 1;
  switch (paso) {
    case 1: p.linea = 1; p.texto = 14; break;
    case 2: p.linea = 2; p.texto = 15; break;
    case 4: p.linea = 3; p.texto = 16; break;
    case 6: p.linea = 4; p.texto = 17; break;
    case 8: p.linea = 5; p.texto = 18; break;
    default: break;
  }
  return p;
}

bool MundoDisponible(const std::string& dataDir) {
  return platform::FileExists(dataDir + enlace::FicheroDXG) && platform::FileExists(dataDir + enlace::FicheroVector);
}

// The globals are set before guardar runs, because it writes what they hold. The function returns
// true only when the save worked and a value changed.
bool GrabarAjustes(int idioma, bool animacion, const std::function<bool()>& guardar) {
  const int idiomaAntes = enlace::IdiomaIndex;
  const bool animacionAntes = enlace::AnimacionConfig;
  enlace::IdiomaIndex = idioma;
  enlace::AnimacionConfig = animacion;
  if (!guardar()) {
    // What is in memory keeps matching what is stored.
    enlace::IdiomaIndex = idiomaAntes;
    enlace::AnimacionConfig = animacionAntes;
    return false;
  }
  return idioma != idiomaAntes || animacion != animacionAntes;
}

}  // namespace principal
