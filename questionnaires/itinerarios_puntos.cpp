/*
 * Scores the weighted interests questionnaire from a table of weight classes that gives each
 * answer option its points and each class its maximum. Summing over the first part's questions
 * gives the global mark, and summing over a category's profile items gives its marks. Each mark is
 * 10 times the points over the maxima; some denominators add a small constant so that an empty sum
 * gives 0. The same file supplies the answer options' labels and stars, reads question lines,
 * splits the "cuesgm" item table, bands the first part's mark and maps categories to modalities.
 */
#include "questionnaires/itinerarios_puntos.h"

#include <algorithm>

#include "core/data/lectores_tablas.h"
#include "core/data/textos.h"
#include "platform/text.h"
#include "questionnaires/formconsejo_puntos.h"

namespace itinerario {

namespace {

// `opcion`[k - 1] is the score of option k, and `maximo` equals the score of the class's best
// option.
struct Clase {
  int peso;
  double maximo;
  double opcion[kOpcionesMax];
};
// The four-option classes (2, 3, 4 and 5) score option 5 as 0; classes 8 and 9 reach their maximum
// at option 5.
constexpr Clase kClases[] = {
    {2, 3, {0, 1, 2, 3, 0}},   {3, 5, {0, 1, 3, 5, 0}},       {4, 7, {0, 2, 5, 7, 0}},
    {5, 10, {0, 4, 7, 10, 0}}, {8, 20, {0, 5, 10, 15, 20}}, {9, 30, {0, 8, 16, 23, 30}},
};

// Linear search by weight; an unknown weight gives null, which PuntosMaximos turns into 7 and
// PuntosRespuesta into 0.
const Clase* BuscaClase(int peso) {
  for (const Clase& c : kClases)
    if (c.peso == peso) return &c;
  return nullptr;
}

int Digito(std::string_view linea, std::size_t i) {
  if (i >= linea.size() || linea[i] < '0' || linea[i] > '9') return 0;
  return linea[i] - '0';
}

// `s` sums the scores, `t` sums the maxima, and `alguno` says whether any item fell in range.
struct Suma {
  double s = 0;
  double t = 0;
  bool alguno = false;
};

// Scores and maxima of the category's items q with desde <= q <= hasta.
Suma SumaPerfil(const enlace::PerfilArea& perfil, const std::vector<Pregunta>& preguntas, int desde, int hasta) {
  Suma suma;
  // perfil[0] holds the item count, capped at kMaxItemsPerfil, and the question numbers sit at
  // 1..n.
  const int n = std::min<int>(perfil[0], enlace::kMaxItemsPerfil);
  for (int i = 1; i <= n; ++i) {
    const int q = perfil[i];
    // Items outside [desde, hasta] or past the answer list are skipped; question q is read at q -
    // 1.
    if (q < desde || q > hasta || q > static_cast<int>(preguntas.size())) continue;
    const Pregunta& p = preguntas[q - 1];
    suma.s += Puntos(p);
    suma.t += PuntosMaximos(p.peso);
    suma.alguno = true;
  }
  return suma;
}

std::string RTrim(const std::string& s) {
  const auto fin = s.find_last_not_of(' ');
  return fin == std::string::npos ? std::string() : s.substr(0, fin + 1);
}

}  // namespace

double PuntosMaximos(int peso) {
  const Clase* c = BuscaClase(peso);
  return c ? c->maximo : 7.0;
}

double PuntosRespuesta(int opcion, int peso, int tipo) {
  const Clase* c = BuscaClase(peso);
  if (!c) return 0.0;
  // Type 2 is all or nothing: with weight 5, option 2 scores 10 and option 1 scores 0. Other types
  // read the table, so weight 8 with option 3 scores 10.
  if (tipo == 2) return opcion == 2 ? c->maximo : 0.0;
  if (opcion < 1 || opcion > kOpcionesMax) return 0.0;
  return c->opcion[opcion - 1];
}

int OpcionesTipo(int tipo) {
  switch (tipo) {
    case 2: return 2;
    case 3:
    case 4: return 4;
    case 5:
    case 6: return 5;
    default: return 1;
  }
}

// With type 4 the options cycle 1, 2, 3, 4, 1; any option at or past the count restarts at 1.
int AvanzaRespuesta(int opcion, int tipo) { return opcion >= OpcionesTipo(tipo) ? 1 : opcion + 1; }

Opciones OpcionesRespuesta(int tipo) {
  using enlace::UI;
  Opciones o;
  o.n = OpcionesTipo(tipo);
  // Labels come from consecutive UI texts starting at `primerTexto` and fill slots 1 to n, one for
  // each star mark given.
  auto pon = [&o](int primerTexto, std::initializer_list<const char*> estrellas) {
    int k = 0;
    for (const char* e : estrellas) {
      ++k;
      o.texto[k] = UI[primerTexto + k - 1].str();
      o.estrellas[k] = e;
    }
  };
  switch (o.n) {
    case 2: pon(140, {"", "***"}); break;
    // Type 3 takes UI texts 136 to 139 and type 4 takes 132 to 135; types outside 2..6 keep n = 1
    // with no label.
    case 4: pon(tipo == 3 ? 136 : 132, {"", "*", "**", "***"}); break;
    case 5: pon(127, {"", "*", "*", "**", "***"}); break;
    default: break;
  }
  return o;
}

Pregunta LeePregunta(std::string_view linea) {
  Pregunta p;
  p.peso = Digito(linea, 0);
  p.tipo = Digito(linea, 1);
  return p;
}

std::string TextoPregunta(std::string_view linea) {
  // Up to 48 characters from column 3; a line of two characters or fewer gives empty text.
  return linea.size() > 2 ? std::string(linea.substr(2, 48)) : std::string();
}

double Puntos(const Pregunta& p) { return PuntosRespuesta(p.respuesta, p.peso, p.tipo); }

CodigosCuesgm SeparaCuesgm(int& count, const std::string& path) {
  // The headings must be copied before the shift overwrites them.
  for (int i = 1; i <= kCabecerasCuesgm; ++i) enlace::CuesgmTitulos[i] = enlace::CuesgmItems[i];
  count = std::clamp(count - kCabecerasCuesgm, 0, enlace::kMaxLista - kCabecerasCuesgm);
  for (int i = 1; i <= count; ++i) enlace::CuesgmItems[i] = enlace::CuesgmItems[i + kCabecerasCuesgm];
  CodigosCuesgm c;
  for (int i = 1; i <= count; ++i) {
    const std::string& item = enlace::CuesgmItems[i].str();
    try {
      c.codigo1.push_back(platform::StrToInt(item.substr(0, std::min<std::size_t>(1, item.size()))));
      c.codigo2.push_back(platform::StrToInt(item.size() > 1 ? item.substr(1, 1) : std::string()));
    } catch (const platform::EConvertError& e) {
      // The line number i + 11 is the item's line in the file as read, before the headings were
      // removed.
      throw enlace::ConversionEnFichero(e, path, i + kCabecerasCuesgm);
    }
  }
  return c;
}

double NotaGlobal(const std::vector<Pregunta>& preguntas, int parte) {
  double s = 0;
  double t = 0;
  for (int q = 1; q <= parte; ++q) {
    if (q <= static_cast<int>(preguntas.size())) {
      s += Puntos(preguntas[q - 1]);
      t += PuntosMaximos(preguntas[q - 1].peso);
    } else {
      // A question missing from the list adds only the maximum of an unknown class (7). For
      // example, two weight-5 answers at option 3 give 10 × 14 / 20.01, about 7.0.
      t += PuntosMaximos(0);
    }
  }
  return 10.0 * s / (0.01 + t);
}

std::optional<double> NotaPrimeraParte(const enlace::PerfilArea& perfil, const std::vector<Pregunta>& preguntas,
                                       int enJuego) {
  const Suma suma = SumaPerfil(perfil, preguntas, 1, enJuego);
  // Returns none when no item of the category lies within questions 1..enJuego.
  if (!suma.alguno || suma.t <= 0) return std::nullopt;
  return 10.0 * suma.s / suma.t;
}

NotasCategoria NotasCompletas(const enlace::PerfilArea& perfil, const std::vector<Pregunta>& preguntas, int parte) {
  const int n = static_cast<int>(preguntas.size());
  const Suma todo = SumaPerfil(perfil, preguntas, 1, n);
  const Suma resto = SumaPerfil(perfil, preguntas, parte + 1, n);
  // The 0.05 keeps a category with no items past the first part at 0 rather than dividing by zero.
  return {10.0 * todo.s / (0.05 + todo.t), 10.0 * resto.s / (0.05 + resto.t)};
}

bool Aprobada(double nota) { return consejo::DecimasPuntos(nota) >= 50; }

Banda BandaNota(double nota, bool ampliadoPendiente) {
  const int decimas = consejo::DecimasPuntos(nota);
  // The comparison is strict, so a mark shown as 6.0 falls in the Media band.
  if (decimas > 60) return Banda::Alta;
  if (decimas >= 50) return Banda::Media;
  if (decimas >= 44 && ampliadoPendiente) return Banda::Ampliada;
  return Banda::Baja;
}

std::string Modalidad(int categoria, const std::vector<std::string>& modalidades) {
  auto m = [&modalidades](int k) {
    return k >= 1 && k <= static_cast<int>(modalidades.size()) ? modalidades[k - 1] : std::string();
  };
  switch (categoria) {
    // Categories 1 and 10 name two modalities, joined with " o " after trimming the first name's
    // trailing blanks.
    case 1: return RTrim(m(7)) + " o " + m(6);
    case 2: return m(2);
    case 3: return m(6);
    case 4: return m(7);
    case 5:
    case 6:
    case 7: return m(4);
    case 8:
    case 9: return m(3);
    case 10: return RTrim(m(4)) + " o " + m(3);
    case 11:
    case 12:
    case 13: return m(5);
    default: return {};
  }
}

Recomendacion ModalidadRecomendada(int b1, int b2, const std::vector<std::string>& modalidades) {
  Recomendacion r;
  r.primera = Modalidad(b1, modalidades);
  r.categoria1 = b1;
  const std::string segunda = Modalidad(b2, modalidades);
  // An empty second modality is found inside any text, so a b2 without a modality, like b2 = 0,
  // never adds a second line; the same modality twice is dropped for the same reason.
  const bool contenida =
      r.primera.find(segunda) != std::string::npos || segunda.find(r.primera) != std::string::npos;
  if (b1 != 1 && b1 != 10 && !contenida) {
    r.segunda = enlace::UI[123].str() + " " + segunda;
    r.categoria2 = b2;
  }
  return r;
}

}  // namespace itinerario
