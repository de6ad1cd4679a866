// The texts the world writes over its scene, in every language of the sample
// data: each caption stays on the face of its sign and each line of the
// speech bubble inside the bubble. The texts are drawn with the frame's fonts
// at the frame's places on the world's own pictures, and no dark pixel of
// them may fall anywhere else; on the older lower boards, a frame's own
// picture shows where its captions went.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/data/arranque.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/reloj.h"
#include "core/ui/animacion.h"
#include "core/ui/animacion_escena.h"
#include "core/ui/animacion_marco.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/picture_collection.h"
#include "platform/surface_qt.h"
#include "platform/system.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"

namespace {

struct Idioma {
  const char* argumento;
  const char* carpeta;
};

void PrintTo(const Idioma& i, std::ostream* os) { *os << i.carpeta; }

bool Oscuro(platform::TColor c) { return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 3 * 128; }

// A picture of the world and the colour of its face: the colour at (cx, cy).
struct Fondo {
  platform::Bitmap dibujo;
  platform::TColor cara;
  Fondo(const platform::CollectionPicture& p, int cx, int cy) : dibujo(p.image), cara(dibujo.Canvas().Pixel(cx, cy)) {}
};

// Whether every pixel within `margen` of (px, py) is on the face.
bool EnLaCara(Fondo& fondo, int px, int py, int margen) {
  for (int j = py - margen; j <= py + margen; ++j)
    for (int i = px - margen; i <= px + margen; ++i) {
      if (i < 0 || j < 0 || i >= fondo.dibujo.Width() || j >= fondo.dibujo.Height()) return false;
      if (fondo.dibujo.Canvas().Pixel(i, j) != fondo.cara) return false;
    }
  return true;
}

// How many dark pixels of `texto`, written with its top-left corner at
// (x, y) of the picture in Arial of `tamano` points, fall off the face or
// nearer than `margen` pixels to its edge.
int TintaFuera(Fondo& fondo, const std::string& texto, int tamano, int x, int y, int margen = 0) {
  constexpr int kMargen = 40;
  platform::Bitmap hoja;
  hoja.SetSize(fondo.dibujo.Width() + 2 * kMargen, fondo.dibujo.Height() + 2 * kMargen);
  platform::Canvas& c = hoja.Canvas();
  c.Font = platform::Font{"Arial", tamano, platform::clBlack, 0};
  c.Brush.Style = platform::TBrushStyle::bsClear;
  c.TextOut(kMargen + x, kMargen + y, texto);
  int fuera = 0;
  for (int j = 0; j < hoja.Height(); ++j)
    for (int i = 0; i < hoja.Width(); ++i) {
      if (!Oscuro(c.Pixel(i, j))) continue;
      if (!EnLaCara(fondo, i - kMargen, j - kMargen, margen)) ++fuera;
    }
  return fuera;
}

// The rows and columns that the dark pixels of `texto`, written with its
// top-left corner at (x, y) in Arial of `tamano` points, cover; empty when
// nothing is dark.
struct Tinta {
  int arriba = 0, abajo = -1, izquierda = 0, derecha = -1;
  bool Vacia() const { return abajo < arriba; }
  // Takes in the rows `desde` to `hasta`.
  void Filas(int desde, int hasta) {
    arriba = Vacia() ? desde : std::min(arriba, desde);
    abajo = std::max(abajo, hasta);
  }
};
Tinta TintaDe(const std::string& texto, int tamano, int x, int y) {
  constexpr int kMargen = 40;
  platform::Bitmap hoja;
  hoja.SetSize(400 + 2 * kMargen, 100 + 2 * kMargen);
  platform::Canvas& c = hoja.Canvas();
  c.Font = platform::Font{"Arial", tamano, platform::clBlack, 0};
  c.Brush.Style = platform::TBrushStyle::bsClear;
  c.TextOut(kMargen, kMargen, texto);
  Tinta t;
  bool algo = false;
  for (int j = 0; j < hoja.Height(); ++j)
    for (int i = 0; i < hoja.Width(); ++i) {
      if (!Oscuro(c.Pixel(i, j))) continue;
      const int px = i - kMargen + x, py = j - kMargen + y;
      if (!algo) t = {py, py, px, px};
      algo = true;
      t.arriba = std::min(t.arriba, py);
      t.abajo = std::max(t.abajo, py);
      t.izquierda = std::min(t.izquierda, px);
      t.derecha = std::max(t.derecha, px);
    }
  return t;
}

class TextosDelMundo : public testsupport::CleanStateTest, public ::testing::WithParamInterface<Idioma> {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    platform::ForceDirectXVersion(7);
    const std::string sample = RUMBORA_SAMPLE_DATA_DIR;
    const std::string exe = std::filesystem::path(sample).parent_path().string() + "/";
    enlace::IniciarEnlace(enlace::OpcionesArranque{exe, config.PathOf("rumbora.ini"), {"N", GetParam().argumento}});
    ASSERT_FALSE(enlace::FaltanFicheros);
    guardadas = platform::PictureCollection::LoadFromFolder(CarpetaMundo());
  }
  void TearDown() override {
    if (pantallaPrevia == nullptr) return CleanStateTest::TearDown();
    delete form9;
    form9 = nullptr;
    platform::SetScreenService(std::move(pantallaPrevia));
    platform::Application::ResetForTests();
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    CleanStateTest::TearDown();
  }
  const std::string& Texto(int n) const { return enlace::UI[n].str(); }
  std::string TextoDe(const marco::Rotulo& r) const {
    return r.texto == marco::kRotuloMatricula ? Texto(79) + " " + Texto(2) : Texto(r.texto);
  }

  // The world window set up on the stored collection less `falta`, on a
  // screen of the world's size.
  void CrearMundoSin(const std::string& falta) {
    std::ifstream in(CarpetaMundo() + "pictures.tsv");
    std::string tsv;
    std::vector<std::string> imagenes;
    for (std::string l; std::getline(in, l);) {
      const std::string imagen = l.substr(0, l.find('\t'));
      if (imagen == falta) continue;
      tsv += l + "\n";
      if (!imagen.empty() && imagen[0] != '#') imagenes.push_back(imagen + ".png");
    }
    config.WriteBytes("mundo/pictures.tsv", tsv);
    for (const std::string& png : imagenes)
      std::filesystem::create_symlink(CarpetaMundo() + png, config.PathOf("mundo/" + png));
    SetCarpetaMundo(config.PathOf("mundo/"));
    auto s = std::make_unique<platform::FakeScreen>();
    s->ScreenWidth = 1024;
    s->ScreenHeight = 768;
    pantallaPrevia = platform::SetScreenService(std::move(s));
    platform::Application::ResetForTests();
    enlace::SetCpuMHzFijo(2400);  // no second spent measuring it
    platform::Application::CreateForm(form9);
  }

  testsupport::FixtureFolder config;
  platform::PictureCollection guardadas;
  platform::ScopedScriptedDialogs dialogs;
  std::unique_ptr<platform::ScreenService> pantallaPrevia;
};

// Both ways of the lower doors' signs: the taller board, and the older one
// that a stored collection without it keeps.
constexpr bool kTablas[] = {true, false};
std::string NombreTablas(bool alta) { return alta ? "taller board" : "older board"; }

TEST_P(TextosDelMundo, EveryCaptionStaysOnTheFaceOfItsSign) {
  for (const bool alta : kTablas) {
    for (const marco::GrupoRotulos& g : marco::Rotulos(alta)) {
      for (int k = 0; k < g.cuantos; ++k) {
        const marco::Rotulo& r = g.rotulos[std::size_t(k)];
        const escena::SpriteEstatico& s = escena::Estaticos(alta)[std::size_t(r.sprite - 1)];
        const platform::CollectionPicture& cartel = guardadas.Find(s.imagen);
        const std::string texto = r.texto == marco::kRotuloMatricula ? Texto(79) + " " + Texto(2) : Texto(r.texto);
        SCOPED_TRACE(NombreTablas(alta) + ", sign " + std::to_string(r.sprite) + ": \"" + texto + "\"");
        Fondo fondo(cartel, cartel.Width() / 2, cartel.Height() / 2);
        const int tamano = enlace::AjusteFuente + g.tamano;
        platform::Canvas medida;
        medida.Font = platform::Font{"Arial", tamano, platform::clBlack, 0};
        const platform::TSize t = medida.TextExtent(texto);
        // The frame's place for the caption, taken back to the sign's corner.
        const double x = escena::AMundo(s.x), y = escena::AMundo(s.y);
        const int cx =
            escena::CaptionX(x, cartel.Width(), 0, t.cx) + r.dx - escena::Entero(x) - escena::kPantallaJugadorX;
        const int cy =
            escena::CaptionY(y, cartel.Height(), 0, t.cy) + r.dy - escena::Entero(y) - escena::kPantallaJugadorY;
        // The black pass, then the coloured one a pixel higher; a letter that
        // touches the frame reads as cut, so each keeps 2 pixels of face.
        EXPECT_EQ(TintaFuera(fondo, texto, tamano, cx, cy, 2), 0);
        EXPECT_EQ(TintaFuera(fondo, texto, tamano, cx, cy - 1, 2), 0);
      }
    }
  }
}

// A caption of two lines on one sign: the lowest ink of the upper line (its
// black pass) and the highest ink of the lower one (its coloured pass, a
// pixel higher) keep a clear row of face between them, or the letters of
// one line run into the other's. Only the taller board has that row: on the
// older one, which a stored collection without the taller keeps, the Catalan
// "Q" and the Basque "g" touch the line below, as they always did there.
TEST_P(TextosDelMundo, TheLinesOfACaptionKeepClearOfEachOther) {
  struct Linea {
    std::string texto;
    Tinta negra, color;
  };
  for (const marco::GrupoRotulos& g : marco::Rotulos(true)) {
    const int tamano = enlace::AjusteFuente + g.tamano;
    std::map<int, std::vector<Linea>> porCartel;
    for (int k = 0; k < g.cuantos; ++k) {
      const marco::Rotulo& r = g.rotulos[std::size_t(k)];
      const escena::SpriteEstatico& s = escena::Estaticos(true)[std::size_t(r.sprite - 1)];
      const platform::CollectionPicture& cartel = guardadas.Find(s.imagen);
      const std::string texto = r.texto == marco::kRotuloMatricula ? Texto(79) + " " + Texto(2) : Texto(r.texto);
      platform::Canvas medida;
      medida.Font = platform::Font{"Arial", tamano, platform::clBlack, 0};
      const platform::TSize t = medida.TextExtent(texto);
      const double x = escena::AMundo(s.x), y = escena::AMundo(s.y);
      const int cx = escena::CaptionX(x, cartel.Width(), 0, t.cx) + r.dx;
      const int cy = escena::CaptionY(y, cartel.Height(), 0, t.cy) + r.dy;
      porCartel[r.sprite].push_back({texto, TintaDe(texto, tamano, cx, cy), TintaDe(texto, tamano, cx, cy - 1)});
    }
    for (const auto& [cartel, lineas] : porCartel)
      for (const Linea& a : lineas)
        for (const Linea& b : lineas) {
          // b below a, and some column of one over a column of the other.
          if (a.negra.Vacia() || b.negra.Vacia() || b.color.arriba <= a.color.arriba) continue;
          if (b.negra.derecha < a.color.izquierda || a.negra.derecha < b.color.izquierda) continue;
          SCOPED_TRACE("sign " + std::to_string(cartel) + ": \"" + a.texto + "\" over \"" + b.texto + "\"");
          EXPECT_GE(b.color.arriba - a.negra.abajo - 1, 1);
        }
  }
}

// A frame itself, with a stored collection from before the taller board,
// writes the lower doors' captions where the older board has room for them
// (at the taller board's places, the second line of each runs onto the older
// board's frame): on each lower board of the frame's picture, the ink (the
// dark pixels on its face) covers the rows that the older board's places
// give, and keeps two rows of face under it.
TEST_P(TextosDelMundo, TheFramesWriteTheLowerCaptionsWhereTheOlderBoardHasThem) {
  CrearMundoSin(escena::kTablaAlta);
  ASSERT_TRUE(form9->Preparado());
  ASSERT_FALSE(form9->TablaAlta());
  form9->Show();
  Mundo.IntroActiva = false;
  form9->Jugador->X = 20;
  form9->Jugador->Y = -400;
  form9->DXTimerTimer(form9->DXTimer, 1);
  const QImage& imagen = form9->DXDraw->impl().Front();
  const platform::SpriteEngine& motor = *form9->DXSpriteEngine;

  for (int n = escena::kTablaInf1; n < escena::kTablaInf1 + 3; ++n) {
    SCOPED_TRACE("sign " + std::to_string(n));
    const platform::ImageSprite* s = form9->Estatico(n);
    Fondo tabla(form9->ImageList2.Find("tabla1"), s->Width / 2, s->Height / 2);
    const int x0 = escena::Entero(s->X + motor.X), y0 = escena::Entero(s->Y + motor.Y);
    ASSERT_TRUE(imagen.rect().contains(QRect(x0, y0, s->Width, s->Height)));

    // Where the older board's places put the ink: both passes of each line.
    Tinta esperada;
    for (const marco::GrupoRotulos& g : marco::Rotulos(false))
      for (int k = 0; k < g.cuantos; ++k) {
        const marco::Rotulo& r = g.rotulos[std::size_t(k)];
        if (r.sprite != n) continue;
        const std::string texto = TextoDe(r);
        const int tamano = enlace::AjusteFuente + g.tamano;
        platform::Canvas medida;
        medida.Font = platform::Font{"Arial", tamano, platform::clBlack, 0};
        const platform::TSize t = medida.TextExtent(texto);
        const int x = escena::CaptionX(s->X, s->Width, form9->Jugador->X, t.cx) + r.dx;
        const int y = escena::CaptionY(s->Y, s->Height, form9->Jugador->Y, t.cy) + r.dy;
        for (const Tinta& p : {TintaDe(texto, tamano, x, y), TintaDe(texto, tamano, x, y - 1)})
          if (!p.Vacia()) esperada.Filas(p.arriba, p.abajo);
      }
    ASSERT_FALSE(esperada.Vacia());

    // The frame's ink on the board's face, and the face under the lowest ink
    // of each column.
    Tinta vista;
    int sinCara = 0;
    for (int i = 0; i < s->Width; ++i) {
      int ultima = -1;
      for (int j = 0; j < s->Height; ++j) {
        const QRgb p = imagen.pixel(x0 + i, y0 + j);
        const platform::TColor c = platform::TColor(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16);
        if (!Oscuro(c) || tabla.dibujo.Canvas().Pixel(i, j) != tabla.cara) continue;
        ultima = j;
        vista.Filas(y0 + j, y0 + j);
      }
      if (ultima >= 0 && !(EnLaCara(tabla, i, ultima + 1, 0) && EnLaCara(tabla, i, ultima + 2, 0))) ++sinCara;
    }
    EXPECT_EQ(vista.arriba, esperada.arriba);
    EXPECT_EQ(vista.abajo, esperada.abajo);
    EXPECT_EQ(sinCara, 0) << "columns whose lowest ink has no two rows of face under it";
  }
}

TEST_P(TextosDelMundo, EveryBubbleLineStaysInsideTheBubble) {
  const platform::CollectionPicture& bocadillo = guardadas.Find("bocadillo");
  // The bubble's corner on screen, the pupil's corner standing where the
  // camera puts it.
  const int bx = escena::kPantallaJugadorX + paseo::kBocadilloDX;
  const int by = escena::kPantallaJugadorY + paseo::kBocadilloDY;
  Fondo fondo(bocadillo, bocadillo.Width() / 2, bocadillo.Height() / 2);
  for (const auto& lineas : marco::kLineasBocadillo)
    for (std::size_t k = 0; k < lineas.size(); ++k) {
      SCOPED_TRACE("UI text " + std::to_string(lineas[k]) + ": \"" + Texto(lineas[k]) + "\"");
      EXPECT_EQ(TintaFuera(fondo, Texto(lineas[k]), enlace::AjusteFuente + 10, marco::kBocadilloPantallaX - bx,
                           marco::kBocadilloPantallaY + marco::kPasoLineaBocadillo * int(k) - by),
                0);
    }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, TextosDelMundo,
                         ::testing::Values(Idioma{"0", "cas"}, Idioma{"1", "catVal"}, Idioma{"2", "galego"},
                                           Idioma{"3", "euskera"}),
                         [](const auto& info) { return std::string(info.param.carpeta); });

}  // namespace
