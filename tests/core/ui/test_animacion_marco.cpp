// The frame's and the mouse's rules with no screen: the click's direction and
// walk, the title's place, the ring's pictures, the dot's blinking, the
// cursor and the doors behind the sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/ui/animacion.h"
#include "core/ui/animacion_escena.h"
#include "core/ui/animacion_marco.h"
#include "core/ui/principal_puertas.h"
#include "platform/picture_collection.h"

using namespace marco;

namespace {

TEST(AnguloClic, MeasuredFromTheScreenCentreAndKeptOnItsRow) {
  struct Caso {
    const char* nombre;
    int dx, dy, anterior, angulo;
  };
  const Caso casos[] = {
      {"straight below", 0, 100, 33, 0},
      {"45 degrees: arctan(1) x 57 = 44.77", 100, 100, 0, 45},
      {"steep", 10, 100, 0, 6},
      {"flat", 300, 10, 0, 88},
      {"on row 384 the last direction stands", 250, 0, 33, 33},
      {"the centre itself keeps it too", 0, 0, 71, 71},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    EXPECT_EQ(AnguloClic(k.dx, k.dy, k.anterior), k.angulo);
  }
}

TEST(RumboClic, BelowAboveLevelAndTheTwoBounds) {
  struct Caso {
    const char* nombre;
    int angulo, destinoX, destinoY;
    Rumbo rumbo;
  };
  // The pupil stands at (0, 0).
  const Caso casos[] = {
      {"level: the pupil stands", 45, 100, 0, {}},
      {"below, steep", 19, 100, 50, {false, true, false, false}},
      {"below at 20: diagonal", 20, 100, 50, {false, true, true, false}},
      {"below at 70: diagonal", 70, -100, 50, {false, true, false, true}},
      {"below, flat: sideways", 71, 100, 50, {false, false, true, false}},
      {"above, 45: up and left", 45, -100, -50, {true, false, false, true}},
      {"above, flat, straight over the pupil: nothing", 80, 0, -50, {}},
      {"above, diagonal, straight over the pupil: up only", 45, 0, -50, {true, false, false, false}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    EXPECT_EQ(RumboClic(k.angulo, k.destinoX, k.destinoY, 0, 0), k.rumbo);
  }
}

TEST(TituloX, ThirtyCharactersAtBothFontAdjustments) {
  EXPECT_EQ(TituloX(30, 0), 280);   // size 22: 500 - 660 div 3
  EXPECT_EQ(TituloX(30, -2), 300);  // size 20: 500 - 600 div 3
  EXPECT_EQ(TituloX(0, 0), 500);
  EXPECT_EQ(TituloX(10, -20), 500) << "a size too small to divide by leaves the name at 500";
}

TEST(DibujarAnillo, ThirtyOneFramesFromTheClickAndTwoRingsShareTheCounter) {
  // One ring: drawn once by the click, then once a frame.
  std::vector<int> imagenes;
  int contador = kContadorAnillo;
  DibujoAnillo d = DibujarAnillo(contador);  // the click's own drawing
  contador = d.contador;
  int frames = 0;
  int imagen = 1;
  while (!d.muerto) {
    imagenes.push_back(imagen);  // the picture this frame draws
    d = DibujarAnillo(contador);
    if (d.imagen) imagen = d.imagen;
    contador = d.contador;
    ++frames;
  }
  EXPECT_EQ(frames, 31);
  EXPECT_EQ(std::count(imagenes.begin(), imagenes.end(), 1), 22) << "circ1 from 15 to 120";
  for (int i = 2; i <= 5; ++i) EXPECT_EQ(std::count(imagenes.begin(), imagenes.end(), i), 2) << i;
  EXPECT_EQ(std::count(imagenes.begin(), imagenes.end(), 6), 1);

  // Two rings alive: each frame draws both, so the shared counter rises by
  // 10 and both die on the same frame.
  contador = 100;
  DibujoAnillo a = DibujarAnillo(contador);
  DibujoAnillo b = DibujarAnillo(a.contador);
  EXPECT_EQ(a.imagen, 0);
  EXPECT_EQ(b.imagen, 0);
  EXPECT_EQ(b.contador, 110);
  a = DibujarAnillo(160);
  b = DibujarAnillo(a.contador);
  EXPECT_EQ(a.imagen, 6);
  EXPECT_FALSE(a.muerto);
  EXPECT_TRUE(b.muerto);
}

TEST(ParpadeoDiana, EachPictureStaysElevenFrames) {
  bool fase = false;
  int contador = 0;
  std::string visto;
  for (int i = 0; i < 33; ++i) visto += ParpadeoDiana(fase, contador) ? 'D' : 'd';
  EXPECT_EQ(visto, std::string(11, 'd') + std::string(11, 'D') + std::string(11, 'd'));
}

TEST(CursorDelMarco, BackToTheArrowOneFrameLateButToTheHandAtOnce) {
  struct Caso {
    const char* nombre;
    bool antes, mapa, ahora;
    Cursor cursor;
  };
  const Caso casos[] = {
      {"nothing now or before", false, false, false, Cursor::Flecha},
      {"just left an item: unchanged", true, false, false, Cursor::Igual},
      {"entered an item", false, false, true, Cursor::Mano},
      {"entered the mini-map corner", false, true, false, Cursor::Mano},
      {"still over an item", true, false, true, Cursor::Mano},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    EXPECT_EQ(CursorDelMarco(k.antes, k.mapa, k.ahora), k.cursor);
  }
}

TEST(BajoRaton, EdgesIncludedAndTheMapCornerLeftOfTheMagnifier) {
  EXPECT_TRUE(BajoRaton(10.4, 20, 100, 50, 110, 70));
  EXPECT_TRUE(BajoRaton(10.4, 20, 100, 50, 11, 20));
  EXPECT_FALSE(BajoRaton(10.4, 20, 100, 50, 10, 20)) << "left of 10.4";
  EXPECT_FALSE(BajoRaton(10.4, 20, 100, 50, 111, 20));
  EXPECT_TRUE(SobreMapa(100, 500, 100, 500));
  EXPECT_FALSE(SobreMapa(100, 500, 101, 600));
  EXPECT_FALSE(SobreMapa(100, 500, 50, 499));
}

TEST(Rotulos, SixteenGroupsOnTheirSigns) {
  std::set<int> carteles;
  int textos = 0;
  for (const GrupoRotulos& g : Rotulos(true)) {
    EXPECT_TRUE(g.tamano >= 10 && g.tamano <= 13);
    for (int k = 0; k < g.cuantos; ++k) {
      carteles.insert(g.rotulos[std::size_t(k)].sprite);
      ++textos;
    }
  }
  EXPECT_EQ(textos, 29);
  // Every sign of the scene carries captions: 66 to 73 and 78 to 88.
  std::set<int> esperados;
  for (int n = 66; n <= 73; ++n) esperados.insert(n);
  for (int n = 78; n <= 88; ++n) esperados.insert(n);
  EXPECT_EQ(carteles, esperados);
}

// The lower doors' boards and caption lines with and without the taller
// board in the stored collection: the older board keeps the place and the
// lines it had, both boards end on the same row over the doors, and nothing
// else of the scene or of the captions changes with it.
TEST(TablasPuertasInf, TheOlderBoardKeepsItsPlaceAndItsLines) {
  const platform::PictureCollection guardadas = platform::PictureCollection::LoadFromFolder(CarpetaMundo());
  struct Caso {
    bool hayTablaAlta;
    const char* imagen;
    int y, dyArriba, dyAbajo;
  };
  const Caso casos[] = {{true, "tabla2", -861, -8, 7}, {false, "tabla1", -855, -7, 5}};
  std::set<double> bordes;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.imagen);
    const escena::TablasPuertasInf t = escena::TablasDePuertasInf(c.hayTablaAlta);
    EXPECT_STREQ(t.imagen, c.imagen);
    EXPECT_EQ(t.y, c.y);
    EXPECT_EQ(t.dyArriba, c.dyArriba);
    EXPECT_EQ(t.dyAbajo, c.dyAbajo);
    bordes.insert(escena::AMundo(t.y) + guardadas.Find(t.imagen).Height());

    const auto esTabla = [](int n) { return n >= escena::kTablaInf1 && n < escena::kTablaInf1 + 3; };
    for (int n = 1; n <= escena::kEstaticos; ++n) {
      SCOPED_TRACE("sprite " + std::to_string(n));
      const escena::SpriteEstatico& s = escena::Estaticos(c.hayTablaAlta)[std::size_t(n - 1)];
      const escena::SpriteEstatico& otro = escena::Estaticos(!c.hayTablaAlta)[std::size_t(n - 1)];
      EXPECT_STREQ(s.imagen, esTabla(n) ? c.imagen : otro.imagen);
      EXPECT_EQ(s.y, esTabla(n) ? c.y : otro.y);
      EXPECT_EQ(s.x, otro.x);
      EXPECT_EQ(s.z, otro.z);
    }

    // Each lower board: one line at each place; every other caption as it is
    // with the other board.
    std::map<int, std::multiset<int>> lineas;
    for (std::size_t i = 0; i < kGruposRotulos; ++i) {
      const GrupoRotulos& g = Rotulos(c.hayTablaAlta)[i];
      const GrupoRotulos& otro = Rotulos(!c.hayTablaAlta)[i];
      ASSERT_EQ(g.cuantos, otro.cuantos);
      EXPECT_EQ(g.tamano, otro.tamano);
      for (std::size_t k = 0; k < std::size_t(g.cuantos); ++k) {
        const Rotulo& r = g.rotulos[k];
        EXPECT_EQ(r.sprite, otro.rotulos[k].sprite);
        EXPECT_EQ(r.texto, otro.rotulos[k].texto);
        EXPECT_EQ(r.dx, otro.rotulos[k].dx);
        if (esTabla(r.sprite))
          lineas[r.sprite].insert(r.dy);
        else
          EXPECT_EQ(r.dy, otro.rotulos[k].dy) << "sign " << r.sprite;
      }
    }
    const std::multiset<int> dos = {c.dyArriba, c.dyAbajo};
    EXPECT_EQ(lineas, (std::map<int, std::multiset<int>>{{78, dos}, {79, dos}, {80, dos}}));
  }
  EXPECT_EQ(bordes.size(), 1u) << "both boards end on the same row over the doors";
}

// The world's doors open the sections of the main menu window's doors.
TEST(PuertasMundo, EachDoorOpensItsSection) {
  using navegacion::Destino;
  struct Caso {
    bool superior;
    int numero;
    Destino destino;
  };
  const Caso orden[] = {
      {false, 1, Destino::Cuestionarios}, {false, 3, Destino::Itinerarios}, {false, 2, Destino::Profesiones},
      {true, 1, Destino::Grados},         {true, 2, Destino::Catalogo},     {true, 3, Destino::Superior},
      {true, 4, Destino::Itinerarios},    {true, 5, Destino::Medio},        {true, 6, Destino::Basica},
  };
  ASSERT_EQ(PuertasMundo().size(), std::size(orden));
  for (std::size_t i = 0; i < std::size(orden); ++i) {
    const PuertaMundo& p = PuertasMundo()[i];
    SCOPED_TRACE(p.abridor);
    EXPECT_EQ(p.superior, orden[i].superior);
    EXPECT_EQ(p.numero, orden[i].numero);
    const principal::Puerta* puerta = principal::PuertaDeCodigo(p.codigo);
    ASSERT_NE(puerta, nullptr);
    EXPECT_EQ(principal::DestinoDe(puerta->seccion), orden[i].destino);
  }
}

}  // namespace
