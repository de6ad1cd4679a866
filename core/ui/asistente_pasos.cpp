/*
 * Turns the assistant's behaviour into plain functions the window calls. It composes texts,
 * captions and hints from the shared UI text table, and describes each path's option groups,
 * arrows and scrolling labels. It computes each timer tick's new position and end flag from the
 * values the caller passes back in. It maps option buttons to sections, writing shared flags
 * before navigating, and builds lists from the information file. HintDe needs the Textos that
 * TextosAsistente built.
 */
#include "core/ui/asistente_pasos.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/text.h"

namespace asistente {

namespace {

// Returns a reference into the shared UI table, so it only reflects the table's current contents
// at the time of the call.
const std::string& T(int n) { return enlace::UI[static_cast<std::size_t>(n)].str(); }

// Texts one a line.
std::string Lineas(std::initializer_list<std::string> textos) {
  std::string s;
  bool primera = true;
  for (const std::string& t : textos) {
    // The break goes only between texts, so there is none at the end; an empty text still adds a
    // break, which is how the "" entries in t[19] become blank lines.
    if (!primera) s += kSalto;
    s += t;
    primera = false;
  }
  return s;
}

std::string LineasUI(int desde, int hasta) {
  std::string s;
  for (int n = desde; n <= hasta; ++n) {
    // For example, LineasUI(494, 497) gives four texts joined by three breaks; desde > hasta gives
    // an empty string.
    if (n > desde) s += kSalto;
    s += T(n);
  }
  return s;
}

}  // namespace

Textos TextosAsistente() {
  Textos t;
  // Secuencia base 0 reads entries 1..3 for ESO and base 9 reads entries 10..12 for Bachillerato.
  // Entries 10 and 11 copy 1 and 2, so both paths share their first two texts; Bachillerato index
  // 3 reads t[12].
  t[1] = Lineas({T(498), T(499)});
  t[2] = T(492);
  t[3] = Lineas({T(485), T(486)});
  t[6] = LineasUI(494, 497);
  t[8] = LineasUI(504, 508);
  t[9] = Lineas({T(509), T(510)});
  t[10] = t[1];
  t[11] = t[2];
  t[12] = T(484);
  t[19] = Lineas({T(457), "", T(458), T(459), T(460), "", T(461), T(462), T(463), T(464), T(465)});
  return t;
}

std::string CaptionDe(std::string_view c) {
  // Names are matched exactly, and any other name gets an empty caption. The pairs such as
  // Biti/BitiB are the same option on the ESO and the Bachillerato path, as Grupos shows.
  if (c == "BConsejoAsis") return T(52);
  if (c == "BotCerrar" || c == "BotCerrar2") return T(13);
  if (c == "Biti" || c == "BitiB") return T(21);
  if (c == "BcBachi") return T(600);
  if (c == "BDejar") return T(587) + " " + T(588);
  if (c == "BGarantia") return T(263);
  if (c == "L41") return T(601);
  if (c == "Lb1") return T(602);
  if (c == "BtGM") return T(113);
  if (c == "BFpTitGsAsis") return T(47);
  if (c == "BiCar") return T(46);
  if (c == "BotRetroAsis") return T(82);
  if (c == "BotDiversi") return T(555);
  if (c == "BotProfe" || c == "BotProfeB") return T(623);
  if (c == "CatTit" || c == "CatTitB") return T(103);
  if (c == "BotBachi") return T(33);
  if (c == "BotEso") return T(12);
  if (c == "LabelCentro" || c == "LabelCentroB") return T(493);
  // Combines fixed text with T(46), which is also the caption of BiCar.
  if (c == "BotFP") return "de FP_GS a " + T(46);
  if (c == "BotFP2") return "de FP_GM a FP_GS";
  return {};
}

std::string HintDe(std::string_view c, const Textos& t) {
  if (c == "BConsejoAsis") return T(557);
  // Only these hints and Image6 come from the Textos passed in; the rest read the UI table
  // directly. An image's hint lists the captions of buttons, so it follows any change to those
  // captions.
  if (c == "Biti" || c == "BitiB") return t[8];
  if (c == "BcBachi") return t[9];
  if (c == "BtGM") return t[6];
  if (c == "BFpTitGsAsis") return LineasUI(472, 475);
  if (c == "BiCar") return LineasUI(476, 479);
  if (c == "BotProfe" || c == "BotProfeB") return T(641);
  if (c == "CatTit" || c == "CatTitB") return T(224);
  if (c == "BotFP") return T(320);
  if (c == "Image2") return Lineas({CaptionDe("BDejar"), CaptionDe("BGarantia"), CaptionDe("BotDiversi")});
  if (c == "Image3") return Lineas({T(21), T(113), CaptionDe("CatTit")});
  if (c == "Image4") return LineasUI(466, 471);
  if (c == "Image6") return t[12];
  if (c == "Image7")
    return Lineas({CaptionDe("BiCar"), CaptionDe("BFpTitGsAsis"), CaptionDe("BitiB"), CaptionDe("CatTitB")});
  if (c == "Image8") return CaptionDe("BConsejoAsis");
  return {};
}

// The window walks this list. The Image entries get an empty caption from CaptionDe and only a
// hint.
const std::vector<std::string_view>& ComponentesConTexto() {
  static const std::vector<std::string_view> k = {
      "BConsejoAsis", "BotCerrar",   "BotCerrar2", "Biti",     "BitiB",        "BcBachi",     "BDejar",
      "BGarantia",    "L41",         "Lb1",        "BtGM",     "BFpTitGsAsis", "BiCar",       "BotRetroAsis",
      "BotDiversi",   "BotProfe",    "BotProfeB",  "CatTit",   "CatTitB",      "BotBachi",    "BotEso",
      "LabelCentro",  "LabelCentroB", "BotFP",     "BotFP2",   "Image2",       "Image3",      "Image4",
      "Image6",       "Image7",      "Image8"};
  return k;
}

// ----------------------------------------------------- groups and arrows

const std::vector<Grupo>& Grupos() {
  // Groups 2..4 belong to ESO and 6..8 to Bachillerato, and each arrow is "Image" plus the group
  // number. The vector is static, so the pointers returned below stay valid for the whole run.
  static const std::vector<Grupo> k = {
      {2, "Image2", Camino::ESO, {"BGarantia", "BDejar", "BotDiversi"}},
      {3, "Image3", Camino::ESO, {"BtGM", "Biti", "CatTit"}},
      {4, "Image4", Camino::ESO, {"BcBachi", "BotProfe"}},
      {6, "Image6", Camino::Bachillerato, {"BotFP", "BotFP2"}},
      {7, "Image7", Camino::Bachillerato, {"BFpTitGsAsis", "BiCar", "CatTitB", "BitiB"}},
      {8, "Image8", Camino::Bachillerato, {"BConsejoAsis", "BotProfeB"}},
  };
  return k;
}

// Linear search, first match; a number without a group, such as 5, gives nullptr.
const Grupo* GrupoDeNumero(int numero) {
  for (const Grupo& g : Grupos())
    if (g.numero == numero) return &g;
  return nullptr;
}

const Grupo* GrupoDeFlecha(std::string_view flecha) {
  for (const Grupo& g : Grupos())
    if (g.flecha == flecha) return &g;
  return nullptr;
}

const Secuencia& SecuenciaDe(Camino camino) {
  // Slots run from the bottom up: AvanzarSecuencia turns IndiceTexto 1 into slot 0, which is
  // Image4 and LabelT1 on ESO and Image8 and LabelT5 on Bachillerato.
  static const Secuencia kEso{"texto4", {"Image4", "Image3", "Image2"}, {"LabelT1", "LabelT2", "LabelT3"}, 0};
  static const Secuencia kBachi{"TextoBa", {"Image8", "Image7", "Image6"}, {"LabelT5", "LabelT6", "LabelT7"}, 9};
  return camino == Camino::ESO ? kEso : kBachi;
}

// Every flight starts at x = anchoPanel and moves 4 pixels per tick. Groups 4, 7 and 8 also move
// down 2 per tick. For group 3 with topPanel 100 and altoPanel 60, the flight starts at top 130.
// An unknown group gets an all-zero Vuelo, which does not move.
Vuelo InicioVuelo(int grupo, int anchoPanel, int topPanel, int altoPanel, int topFlecha) {
  switch (grupo) {
    case 2: return {anchoPanel, topPanel, 4, 0};
    case 3: return {anchoPanel, topPanel + altoPanel / 2, 4, 0};
    case 4: return {anchoPanel, topPanel + altoPanel - 25, 4, 2};
    case 6: return {anchoPanel, topFlecha + 10, 4, 0};
    case 7:
    case 8: return {anchoPanel, topFlecha, 4, 2};
    default: return {};
  }
}

// ------------------------------------------------------------ timer steps

PasoIntro AvanzarIntro(int indiceTexto, int top, int alto, int altoPanelTexto) {
  PasoIntro p;
  p.top = top;
  // Any index other than 6 stops the intro with its top unchanged.
  if (indiceTexto != 6) {
    p.parar = true;
    return p;
  }
  p.top = top - kPasoTexto;
  // For example, with alto 200 a top of -198 becomes -200; then -(-200) >= 200, so the text
  // restarts at altoPanelTexto.
  if (-p.top >= alto) p.top = altoPanelTexto;
  return p;
}

PasoComienzo AvanzarComienzo(int left, int izquierdaPanelTexto) {
  // Slides 4 pixels per tick. For example, left 10 with a threshold of 5 goes to 6, then 2; the
  // next tick sees 2 < 5 and ends without moving.
  if (left < izquierdaPanelTexto) return {left, true};
  return {left - 2 * kPasoTexto, false};
}

PasoSecuencia AvanzarSecuencia(int indiceTexto) {
  // Index 0 or anything above 3 ends the sequence.
  if (indiceTexto < 1 || indiceTexto > 3) return {true, 0};
  return {false, indiceTexto - 1};
}

PasoDesplazar DesplazarTexto(int ticks, int top, int altoPanelTexto) {
  PasoDesplazar p;
  p.ticks = ticks + 1;
  // The text holds still while the incremented count is 1..5 and rises from the sixth tick on.
  // Ticks 3, 6, 9 and so on toggle the arrow.
  p.top = p.ticks > 5 ? top - kPasoTexto : top;
  p.alternarFlecha = p.ticks % 3 == 0;
  // The end is tested after the move: a top of 1 on a moving tick becomes -1 and ends the text.
  // The count resets, so the next text pauses again.
  if (p.top < 0) {
    p.fin = true;
    p.ticks = 0;
    p.top = altoPanelTexto;
  }
  return p;
}

PasoVuelo AvanzarVuelo(int ticks, const Vuelo& v) {
  PasoVuelo p;
  p.ticks = ticks + 1;
  // The new position is derived only from v, so the caller must feed the returned position back
  // each tick. The 26th call still moves and then ends; with dx 4 the arrow ends 104 pixels right
  // of its start.
  p.left = v.left + v.dx;
  p.top = v.top + v.dy;
  if (p.ticks > 25) {
    p.fin = true;
    p.ticks = 0;
  }
  return p;
}

// ------------------------------------------------------------- openings

Apertura AperturaDe(std::string_view b) {
  using navegacion::Destino;
  Apertura a;
  // Set by default and cleared only in the final else branch; BotonesQueAbren lists exactly the
  // names handled here.
  a.abre = true;
  if (b == "BGarantia") {
    a.destino = Destino::Basica;
    a.modoTitulo = true;
    a.entrada.selFP = true;
  } else if (b == "BDejar") {
    a.destino = Destino::Certificados;
  } else if (b == "BtGM") {
    // The FP Grado Medio window always opens on its helicopter intro from
    // here, never on the questionnaire it may have been left in.
    a.destino = Destino::Medio;
    a.heliIntro = true;
    a.entrada.heli = true;
  } else if (b == "Biti" || b == "BitiB") {
    a.destino = Destino::Itinerarios;
  } else if (b == "CatTit" || b == "CatTitB") {
    a.destino = Destino::Catalogo;
  } else if (b == "BcBachi") {
    // Same section as Biti, but it enters through its questionnaire.
    a.destino = Destino::Itinerarios;
    a.entrada.conCuestionario = true;
  } else if (b == "BotProfe" || b == "BotProfeB") {
    a.destino = Destino::Profesiones;
    a.entrada.botCuestio = true;
  } else if (b == "BFpTitGsAsis") {
    a.destino = Destino::Superior;
    a.entrada.soloPanelFP = true;
  } else if (b == "BiCar") {
    a.destino = Destino::Grados;
    a.entrada.botInformacion = true;
  } else if (b == "BConsejoAsis") {
    a.destino = Destino::Cuestionarios;
  } else {
    a.abre = false;
  }
  return a;
}

const std::vector<std::string_view>& BotonesQueAbren() {
  static const std::vector<std::string_view> k = {"BGarantia", "BDejar", "BtGM",      "Biti",         "BitiB",
                                                  "CatTit",    "CatTitB", "BcBachi",  "BotProfe",     "BotProfeB",
                                                  "BFpTitGsAsis", "BiCar", "BConsejoAsis"};
  return k;
}

bool Abrir(const Apertura& a, platform::Form& asistente) {
  // With abre false, no shared flag is touched.
  if (!a.abre) return false;
  // The flags are written before navegacion::Abrir so that the section starts from them.
  if (a.modoTitulo) {
    enlace::ModoTitulo = true;
    enlace::ModoLugar = false;
  }
  if (a.heliIntro) {
    enlace::DesdeCuestionarioGM = false;
    enlace::HeliIntro = true;
  }
  return navegacion::Abrir(a.destino, a.entrada, &asistente);
}

// ----------------------------------------------------------------- lists

std::vector<std::string> LineasInforma(int codigo) {
  char cod[8];
  // The code is padded to two characters: 5 becomes " 5" and 17 stays "17". These are compared
  // with the first two characters of each line.
  std::snprintf(cod, sizeof cod, "%2d", codigo);
  std::vector<std::string> v;
  // Only entries 1..InformaLineasCount are read, held within 0..kMaxInforma.
  for (int i = 1; i <= std::clamp(enlace::InformaLineasCount, 0, enlace::kMaxInforma); ++i) {
    const std::string linea = enlace::InformaLineas[static_cast<std::size_t>(i)].str();
    if (linea.compare(0, 2, cod) == 0) v.push_back(platform::Copy(linea, 3, enlace::AnchoLinea - 2));
  }
  return v;
}

std::vector<std::string> ListaDiversificacion() { return LineasInforma(5); }

std::vector<Parrafo> Parrafos(const std::vector<std::string>& lineas) {
  std::vector<Parrafo> v;
  // For example, "- uno", "  dos", "", "tres" give "- uno dos" with sangria " ", then "", then
  // "tres". The first row keeps its leading blanks because only its right side is trimmed, while
  // the rows joined to it are trimmed on both sides.
  bool sigue = false;  // the next line may go on with the last paragraph
  for (const std::string& l : lineas) {
    const std::string t = platform::Trim(l);
    if (sigue && !t.empty() && t[0] != '-') {
      v.back().texto += " " + t;
      continue;
    }
    v.push_back({platform::TrimRight(l), !t.empty() && t[0] == '-' ? " " : ""});
    sigue = !t.empty();
  }
  return v;
}

std::vector<std::string> ListaFPaGrados() { return {T(711), T(712), T(713), T(714), T(715)}; }

std::vector<std::string> ListaGMaGS() {
  // The "" entry is the blank line before UI text 483, and the section 17 lines follow it.
  std::vector<std::string> v = {T(480), T(481), T(482), "", T(483)};
  for (std::string& l : LineasInforma(17)) v.push_back(std::move(l));
  return v;
}

std::vector<std::string> EnListaTemp(const std::vector<std::string>& lineas) {
  std::vector<std::string> v;
  // Only entries 1..n are written, capped at kMaxLista, and later entries keep their earlier
  // contents. The result is read back from ListaTemp rather than copied from the input.
  const int n = std::min(static_cast<int>(lineas.size()), enlace::kMaxLista);
  for (int i = 1; i <= n; ++i) {
    enlace::ListaTemp[static_cast<std::size_t>(i)] = lineas[static_cast<std::size_t>(i - 1)];
    v.push_back(enlace::ListaTemp[static_cast<std::size_t>(i)].str());
  }
  return v;
}

}  // namespace asistente
