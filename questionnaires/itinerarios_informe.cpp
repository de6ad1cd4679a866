/*
 * Builds the text of the pathways results and copies it into the shared print buffer.
 * LineasPrimeraParte picks the first part's advice by band. LineasResultados ranks the first 13
 * categories twice, once by nota1 and once by nota2, and adds the recommended modalities and the
 * advice for low categories. It records the 1-based line of each heading in `cabeceras`, and
 * LlenaImpCuestionario shifts those numbers by one into ImpNegritas. CategoriaDeLinea relies on
 * the ranking rows starting right after line kLineaRanking. TextoInforme flattens whatever
 * ImpBuffer holds into CR LF text.
 */
#include "questionnaires/itinerarios_informe.h"

#include <algorithm>

#include "core/data/textos.h"
#include "platform/reset.h"
#include "questionnaires/formconsejo_puntos.h"

namespace itinerario {

// Filled from index 1 and read here through Texto(k) for k from 1 to 23; index 0 is not read in
// this file.
std::array<Str80, enlace::kMaxLista + 1> TextosItinerario;

namespace {

using enlace::UI;

void ResetTextos() { TextosItinerario.fill(Str80()); }
// The call runs during static initialisation, and the bool only exists to force it; from then on a
// reset of the Sections layer blanks every advice text.
const bool kResetRegistrado = platform::RegisterReset(platform::ResetLayer::Sections, &ResetTextos);

constexpr int kLineaRanking = 16;  // the line before the six best categories
constexpr int kRankingVisible = 6;

std::string Blancos(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// A 56-character separator, shorter than the 60-character cut applied to every result line.
std::string Rayas() { return std::string(56, '_'); }

// Strips trailing blanks only; an all-blank or empty string gives an empty string.
std::string RTrim(const std::string& s) {
  const auto fin = s.find_last_not_of(' ');
  return fin == std::string::npos ? std::string() : s.substr(0, fin + 1);
}

std::string Corta(std::string s, std::size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}

std::string Texto(int k) { return TextosItinerario[k].str(); }

// A category outside 1..kMaxLista gives an empty name, so its ranking row is 45 blanks followed by
// the mark.
std::string Area(int c) { return c >= 1 && c <= enlace::kMaxLista ? enlace::AreaNames[c].str() : std::string(); }

// Names 1..7 go to positions 0..6, so Modalidad's m(k) reads name k.
std::vector<std::string> Modalidades() {
  std::vector<std::string> m;
  for (int k = 1; k <= 7; ++k) m.push_back(enlace::ModalidadesNames[k].str());
  return m;
}

// The ranking row of a category: the first 45 characters of its name, then
// the mark.
std::string FilaCategoria(int c, double nota) {
  // The name is cut and then padded, so every mark starts at column 46; a 10-character name gets
  // 35 blanks.
  std::string nombre = Corta(Area(c), 45);
  nombre.resize(45, ' ');
  return nombre + consejo::TextoPuntos(nota);
}

// The advice lines of a category 14..19 whose mark is low.
std::vector<int> ConsejosCategoria(int c) {
  // For example, category 15 adds texts 8, 9 and 10; categories outside 14..19 add nothing.
  switch (c) {
    case 14: return {6, 7};
    case 15: return {8, 9, 10};
    case 16: return {11, 12};
    case 17: return {13, 14};
    case 18: return {15, 16};
    case 19: return {17, 18};
    default: return {};
  }
}

}  // namespace

std::vector<std::string> LineasPrimeraParte(Banda banda, bool algunaBaja) {
  // l[0] is never used and slots a band leaves unset stay empty, so every band returns the same 13
  // positions with l[6] and l[7] as the last two.
  std::string l[8];
  l[1] = UI[124].str();
  const std::string sigue = Blancos(3) + UI[125].str();
  switch (banda) {
    case Banda::Alta: l[2] = UI[142].str(); l[3] = UI[143].str(); l[6] = sigue; l[7] = UI[201].str(); break;
    case Banda::Media:
      l[2] = UI[144].str();
      if (algunaBaja) l[3] = UI[145].str();
      l[6] = sigue;
      l[7] = UI[201].str();
      break;
    case Banda::Ampliada:
      l[2] = UI[146].str(); l[3] = UI[147].str(); l[4] = UI[148].str(); l[5] = UI[149].str();
      break;
    case Banda::Baja: l[2] = UI[150].str(); l[3] = UI[151].str(); l[6] = sigue; l[7] = UI[202].str(); break;
  }
  return {Blancos(7) + enlace::ModalidadesNames[1].str(), "", l[1], l[2], l[3], l[4], l[5], "", "", "", "",
          l[6], l[7]};
}

Resultados LineasResultados(double nota, const std::vector<NotasCategoria>& notas) {
  Resultados r;
  // Categories past the end of `notas` count as marks of 0.
  auto marca = [&notas](int c) { return c >= 1 && c <= static_cast<int>(notas.size()) ? notas[c - 1] : NotasCategoria{}; };
  std::vector<std::string> filas1, filas2;
  std::vector<double> puntos1, puntos2;
  for (int c = 1; c <= kCategoriasOrdenadas; ++c) {
    filas1.push_back(FilaCategoria(c, marca(c).nota1));
    puntos1.push_back(marca(c).nota1);
    filas2.push_back(FilaCategoria(c, marca(c).nota2));
    puntos2.push_back(marca(c).nota2);
  }
  const consejo::Ranking rank1 = consejo::SortResultados(filas1, puntos1);
  const consejo::Ranking rank2 = consejo::SortResultados(filas2, puntos2);
  r.OrdenCategorias = rank1.FilaArea;

  const int b1 = r.OrdenCategorias.front();
  int b2 = 0;
  // The second ranking's best category is found by comparing the first 20 characters of each name
  // with its top row. b2 stays 0 when nothing matches, and when several names match the highest
  // category wins.
  for (int c = 1; c <= kCategoriasOrdenadas; ++c)
    if (Corta(Area(c), 20) == Corta(rank2.filas.front(), 20)) b2 = c;
  const Recomendacion rec = ModalidadRecomendada(b1, b2, Modalidades());
  r.CategoriaModalidad1 = rec.categoria1;
  r.CategoriaModalidad2 = rec.categoria2;

  std::vector<std::string>& l = r.lineas;
  auto cabecera = [&r, &l](int k, std::string s) {
    l.push_back(std::move(s));
    r.cabeceras[k] = static_cast<int>(l.size());
  };
  const bool aprobada = Aprobada(nota);
  cabecera(1, Blancos(7) + enlace::ModalidadesNames[1].str());
  l.push_back("");
  l.push_back(UI[124].str());
  // A passed mark uses the same two texts as the Alta band (142 and 143); a failed one uses those
  // of the Ampliada band (146 and 147).
  l.push_back(UI[aprobada ? 142 : 146].str());
  l.push_back(UI[aprobada ? 143 : 147].str());
  l.push_back(UI[152].str() + " " + consejo::TextoPuntos(nota));
  l.push_back(Rayas());
  l.push_back("");
  l.push_back(UI[153].str());
  cabecera(2, Blancos(6) + rec.primera);
  l.push_back(Blancos(6) + rec.segunda);
  l.push_back(Rayas());
  l.push_back("");
  cabecera(3, Blancos(8) + Texto(1));
  l.push_back(RTrim(Texto(4)) + Blancos(9) + RTrim(Texto(3)));
  l.push_back(Blancos(2) + UI[240].str());
  for (int k = 0; k < kRankingVisible; ++k) l.push_back(rank1.filas[k]);
  l.push_back("");
  l.push_back(Blancos(2) + UI[394].str());
  for (int k = 0; k < 2; ++k) l.push_back(rank2.filas[k]);
  l.push_back(Rayas());
  l.push_back("");
  cabecera(4, Texto(5));
  l.push_back("");
  bool alguna = false;
  // Each category 14..19 with nota1 below 6.0 adds its advice texts in category order; when none
  // is low, texts 19 and 20 stand in their place.
  for (int c = 14; c <= 19; ++c) {
    if (marca(c).nota1 >= 6.0) continue;
    alguna = true;
    for (int k : ConsejosCategoria(c)) l.push_back(Texto(k));
  }
  if (!alguna) {
    l.push_back(Texto(19));
    l.push_back(Texto(20));
  }
  for (const std::string& s : {std::string(), Texto(21), std::string(), Texto(22), Texto(23)}) l.push_back(s);
  // The cut comes after every heading number has been recorded and never removes a line, so the
  // numbers stay valid.
  for (std::string& s : l) s = Corta(s, kAnchoResultado);
  return r;
}

int CategoriaDeLinea(const Resultados& r, int linea) {
  const int k = linea - kLineaRanking;
  if (k < 1 || k > kRankingVisible || k > static_cast<int>(r.OrdenCategorias.size())) return 0;
  return r.OrdenCategorias[k - 1];
}

std::vector<std::string> EstudiosCategoria(int c) {
  std::vector<std::string> l;
  // The listing's headings start with "- ", which LlenaImpEstudios uses to print them bold.
  l.push_back(Blancos(3) + Area(c));
  if (c != 11 && c != 12) {
    l.push_back("");
    l.push_back("- " + UI[80].str());
    // Category 0 still gets both headings but no entries. A title is added once for each of its
    // four code columns that matches, so a title whose code appears in two columns is listed
    // twice.
    if (c != 0)
      for (int t = 1; t <= std::min(enlace::TitulosFPGSCount, enlace::kMaxTitulosFP); ++t)
        for (int f = 1; f <= 4; ++f)
          if (enlace::DatosFPGS[t][f] == c) l.push_back(Corta(enlace::TitulosFPGS[t].str(), 60));
  }
  if (c != 13) {
    l.push_back("");
    l.push_back("- " + UI[84].str() + " " + UI[46].str());
    // A degree is listed once if either its column 3 or its column 4 matches.
    for (int g = 1; g <= std::min(enlace::GradosCount, enlace::kMaxGrados); ++g)
      if (c != 0 && (enlace::GradosData[g][3] == c || enlace::GradosData[g][4] == c))
        l.push_back(enlace::GradosNames[g].str());
    // Category 11 has no FP section, so these five texts follow its degrees.
    if (c == 11)
      for (const std::string& s : {UI[386].str(), std::string(), UI[387].str(), UI[388].str(), UI[389].str()})
        l.push_back(s);
  }
  return l;
}

std::string NombreAlumno(const std::string& nombre, int curso) {
  // The cut keeps the start, so a long name loses the course part first.
  return Corta(nombre + "  -  " + std::to_string(curso) + "\xBA de ESO", 45);
}

int LlenaImpCuestionario(const Resultados& r) {
  enlace::PonTituloImp(enlace::ImpBuffer, enlace::AlumnoNombre.str());
  enlace::ImpBuffer[1] = "";
  // Capped at kMaxImp - 1 because result line i goes to ImpBuffer[i + 1], and the top index must
  // stay within the buffer.
  const int n = std::min(static_cast<int>(r.lineas.size()), enlace::kMaxImp - 1);
  for (int i = 1; i <= n; ++i) enlace::ImpBuffer[i + 1] = r.lineas[i - 1];
  // Entry 0 holds how many bold lines follow: the four headings.
  enlace::ImpNegritas[0] = 4;
  for (int k = 1; k <= 4; ++k) enlace::ImpNegritas[k] = r.cabeceras[k] + 1;
  // The highest buffer index filled, which TextoInforme takes as its `n`.
  return n + 1;
}

std::string TextoInforme(int n) {
  std::string texto;
  // Index `n` itself is included, so the value returned by LlenaImpCuestionario writes out every
  // filled line.
  for (int i = 0; i <= std::min(n, enlace::kMaxImp); ++i) {
    texto += enlace::ImpBuffer[i].str();
    texto += "\r\n";
  }
  return texto;
}

int LlenaImpEstudios(const std::vector<std::string>& lineas) {
  // An empty listing leaves the buffer and the bold list untouched.
  if (lineas.empty()) return 0;
  const int n = std::min(static_cast<int>(lineas.size()), enlace::kMaxImp);
  enlace::PonTituloImp(enlace::ImpBuffer, lineas[0]);
  enlace::ImpBuffer[1] = Blancos(13) + UI[190].str();
  enlace::ImpNegritas[0] = 0;
  // Listing line i - 1 goes to buffer index i, so the returned `n` is the last index filled; the
  // bold list restarts at 0 and stops growing at kMaxNegritas.
  for (int i = 2; i <= n; ++i) {
    enlace::ImpBuffer[i] = lineas[i - 1];
    // The section headings of the listing print bold.
    if (lineas[i - 1].rfind("- ", 0) == 0 && enlace::ImpNegritas[0] < enlace::kMaxNegritas)
      enlace::ImpNegritas[++enlace::ImpNegritas[0]] = i;
  }
  return n;
}

}  // namespace itinerario
