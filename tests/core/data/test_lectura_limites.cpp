// Every reader that fills a table line by line, at the edge of its room: a
// file one entry short of the room, one that fills it, and one with an entry
// too many. The extra entry is never stored (nothing is written past the
// room), the count stops at the room, and the file is reported once with the
// line where the extra entry starts.
#include <functional>

#include "core/data/lectores.h"
#include "core/data/lectores_tablas.h"
#include "core/data/textos.h"
#include "datos_test.h"
#include "platform/text.h"

using namespace enlace;

namespace {

class LecturaLimites : public datos_test::DatosTest {};

std::string N(int i) { return std::to_string(i); }

std::string DosCifras(int i) { return (i < 10 ? " " : "") + N(i); }

// The readers that take a table as a span get a small room and one more entry
// behind it holding this, which must survive.
const std::string kCentinela = "centinela";
constexpr int kRoom = 4;

struct Lector {
  const char* nombre;
  int room;
  std::function<std::string(int)> texto;        // the file lines of entry i
  int lineasPorEntrada;                         // so entry i starts at line (i-1)*k+1
  std::function<int(const std::string&)> leer;  // reads the file, gives the count (-1: none kept)
  std::function<std::string(int)> guardada;     // what entry i holds
  std::function<std::string(int)> esperada;     // what entry i should hold
  std::function<bool()> intacto;                // the entry behind the room is untouched
  int faltaPropia = 0;  // line of a fault the fixture itself makes (0 none)
};

TEST_F(LecturaLimites, NoReaderStoresAnEntryPastItsRoom) {
  std::array<Str60, kRoom + 2> t60;
  std::array<Str75, kRoom + 2> t75;
  std::array<Str90, kRoom + 2> t90;
  std::array<Str100, kRoom + 2> t100;
  std::array<Str120, kRoom + 2> t120;
  std::array<Str70, kRoom + 2> t70;
  std::array<int, kRoom + 2> numeros{};
  std::array<BloqueAsignaturas, kRoom + 2> bloques;
  auto sp = [](auto& a) { return std::span(a.data(), kRoom + 1); };
  auto centinelas = [&] {
    t60.back() = kCentinela;
    t75.back() = kCentinela;
    t90.back() = kCentinela;
    t100.back() = kCentinela;
    t120.back() = kCentinela;
    t70.back() = kCentinela;
    numeros.back() = -7;
    bloques.back().fill(Str60(kCentinela));
  };

  auto linea = [](int i) { return "L" + N(i) + "\n"; };
  auto texto = [](int i) { return "L" + N(i); };
  auto pad = [](int w) { return [w](int i) { return PadLine("L" + N(i), w); }; };
  auto de = [](auto& tabla) { return [&tabla](int i) { return tabla[i].str(); }; };
  auto libre = [](auto& tabla) { return [&tabla] { return tabla.back().str() == kCentinela; }; };
  auto siempre = [] { return true; };

  const std::vector<Lector> lectores = {
      {"LoadLines60", kRoom, linea, 1,
       [&](const std::string& p) { int c = 0; LoadLines60(p, sp(t60), c, 60); return c; },
       de(t60), pad(60), libre(t60)},
      {"LoadLines75", kRoom, linea, 1,
       [&](const std::string& p) { int c = 0; LoadLines75(p, sp(t75), c, 75); return c; },
       de(t75), pad(75), libre(t75)},
      {"LoadLines100", kRoom, linea, 1,
       [&](const std::string& p) { int c = 0; LoadLines100(p, sp(t100), c, 60); return c; },
       de(t100), pad(60), libre(t100)},
      {"LoadLines120", kRoom, linea, 1,
       [&](const std::string& p) { int c = 0; LoadLines120(p, sp(t120), c); return c; },
       de(t120), pad(60), libre(t120)},
      {"ReadNames60", kRoom, linea, 1,
       [&](const std::string& p) { int c = 0; ReadNames60(p, sp(t60), c); return c; },
       de(t60), texto, libre(t60)},
      {"ReadNames90", kRoom, linea, 1,
       [&](const std::string& p) { int c = 0; ReadNames90(p, sp(t90), c); return c; },
       de(t90), texto, libre(t90)},
      {"LoadMateriasFile", kRoom, linea, 1,
       [&](const std::string& p) { int c = 0; LoadMateriasFile(p, sp(t70), c); return c; },
       de(t70), texto, libre(t70)},
      // A family header and one title under it: the headers take the entries.
      {"LoadDashLines60", kRoom, [](int i) { return "-F" + N(i) + "\n titulo\n"; }, 2,
       [&](const std::string& p) { int c = 0; LoadDashLines60(p, sp(t60), c, sp(numeros), 60); return c; },
       [&](int i) { return t60[i].str() + "@" + N(numeros[i]); },
       [](int i) { return PadLine("F" + N(i), 60) + "@" + N(2 * i - 1); },
       [&] { return t60.back().str() == kCentinela && numeros.back() == -7; }},
      // A heading line, then the 25 items of the block.
      {"LoadBlocks25", kRoom,
       [](int i) {
         std::string s = "H" + N(i) + "\n";
         for (int k = 1; k <= 25; ++k) s += "B" + N(i) + "-" + N(k) + "\n";
         return s;
       },
       26,
       [&](const std::string& p) { LoadBlocks25(p, sp(bloques), kRoom); return -1; },
       [&](int i) { return bloques[i][25].str(); }, [](int i) { return PadLine("B" + N(i) + "-25", 60); },
       [&] { return bloques.back()[1].str() == kCentinela; }},
      {"LoadTextosFile", kMaxLista, linea, 1,
       [](const std::string& p) { LoadTextosFile(p, Textos); return -1; }, de(Textos), texto, siempre},
      {"ReadAllLines", kMaxLineasBuf, linea, 1, [](const std::string& p) { return ReadAllLines(p); },
       [](int i) { return LineasBuf[i]; }, texto, siempre},
      {"ReadAllLines2", kMaxLineasBuf, linea, 1, [](const std::string& p) { return ReadAllLines2(p); },
       [](int i) { return LineasBuf[i]; }, texto, siempre},
      {"LoadLugarFile", kMaxLista, [](int i) { return "13" + PadLine("Uni" + N(i), 35) + "web" + N(i) + "\n"; }, 1,
       [](const std::string& p) { LoadLugarFile(p, UnisCount); return UnisCount; },
       [](int i) { return UnisNames[i].str() + UnisWeb[i].str() + N(UnisRegion[i]); },
       [](int i) { return PadLine("Uni" + N(i), 35) + "web" + N(i) + "13"; }, siempre},
      {"LoadComuintFile", kMaxComunidadesWeb, [](int i) { return PadLine("Region", 14) + "web" + N(i) + "\n"; }, 1,
       [](const std::string& p) { int c = 0; LoadComuintFile(p, c); return c; },
       [](int i) { return ComunidadesWeb[i]; }, [](int i) { return "web" + N(i); }, siempre},
      {"LoadProfesionesFile", kMaxProfesiones, [](int i) { return "AB01 CD02 Prof" + N(i) + "\n"; }, 1,
       [](const std::string& p) { LoadProfesionesFile(p, ProfesionesCount); return ProfesionesCount; },
       [](int i) { return platform::TrimRight(ProfesionesNames[i].str()) + ProfesionesCodigo1[i].str(); },
       [](int i) { return "Prof" + N(i) + "AB01"; }, siempre},
      {"LoadDoblesFile", kMaxDoblesUnis, [](int i) { return " 3Uni" + N(i) + "\n"; }, 1,
       [](const std::string& p) { LoadDoblesFile(p, DoblesCount); return DoblesCount; },
       [](int i) { return DoblesUniNames[i].str() + N(DoblesUniRegion[i]); },
       [](int i) { return "Uni" + N(i) + "3"; }, siempre},
      // Lines 1..41 name their comarca's number; the Barcelona places follow.
      {"LoadComarcasFile", kMaxComarcas,
       [](int i) { return i <= 41 ? "CC" + DosCifras(i) + "Com" + N(i) + "\n" : "B1Pla" + N(i) + "\n"; }, 1,
       [](const std::string& p) { LoadComarcasFile(p, ComarcasCount, 20); return ComarcasCount; },
       [](int i) { return ComarcasNames[i]; }, [](int i) { return (i <= 41 ? "Com" : "Pla") + N(i); }, siempre},
      // 28 zones of three places hold 84 lines: line 85 is a fourth place of zone 1.
      {"LoadComarcasMFile", kMaxMunicipiosMadrid,
       [](int i) { return "M1" + DosCifras((i - 1) % kZonasMadrid + 1) + "Mun" + N(i) + "\n"; }, 1,
       [](const std::string& p) { LoadComarcasMFile(p, ZonasMadridCount, 25); return ZonasMadridCount; },
       [](int i) { return MunicipiosMadrid[i]; }, [](int i) { return "Mun" + N(i); }, siempre, 85},
  };

  for (const Lector& l : lectores) {
    for (const int entradas : {l.room - 1, l.room, l.room + 1}) {
      SCOPED_TRACE(std::string(l.nombre) + " with " + N(entradas) + " entries, room " + N(l.room));
      ResetAll();
      dialogs_->Messages.clear();
      centinelas();
      std::string contenido;
      for (int i = 1; i <= entradas; ++i) contenido += l.texto(i);
      const std::string path = dir_.Write("datos", contenido);

      const int count = l.leer(path);
      const int guardadas = std::min(entradas, l.room);
      if (count >= 0) {
        EXPECT_EQ(count, guardadas);
      }
      EXPECT_EQ(l.guardada(guardadas), l.esperada(guardadas));
      EXPECT_EQ(l.guardada(1), l.esperada(1));
      EXPECT_TRUE(l.intacto());
      EXPECT_FALSE(FaltanFicheros);

      std::vector<std::pair<std::string, int>> errores;
      for (const auto& e : ErroresDatos()) errores.emplace_back(e.path, e.linea);
      int linea = 0;
      if (entradas > l.room) {
        linea = l.room * l.lineasPorEntrada + 1;
      } else {
        linea = l.faltaPropia;
      }
      if (linea == 0) {
        EXPECT_TRUE(errores.empty());
        EXPECT_TRUE(Mensajes().empty());
      } else {
        EXPECT_EQ(errores, (std::vector<std::pair<std::string, int>>{{path, linea}}));
        EXPECT_EQ(Mensajes(), std::vector<std::string>{MensajeErrorDatos(path, linea)});
      }
    }
  }
}

}  // namespace
