/*
 * Tests the sprite engine, the surface's two pages, the frame timer and the surface's text canvas.
 * A fixture folder writes PNG pictures and a pictures.tsv list, which a PictureCollection loads;
 * Escena puts a Surface on a Form, binds a SpriteEngine to it and exposes the back page's pixels
 * and the engine's item order. Tests set sprite place, layer, visibility and animation fields,
 * then call Draw, Move and Flip and read the back or front page, a paint count or the painted
 * window region. Clock and screen services are swapped for fakes and the previous ones restored
 * before each test ends.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "drive.h"
#include "pintados.h"
#include "platform/forms.h"
#include "platform/picture_collection.h"
#include "platform/sprites.h"
#include "platform/surface.h"
#include "platform/surface_qt.h"
#include "platform/system.h"
#include "support/fixture_folder.h"

using namespace platform;

namespace {

// A stored collection written as the world keeps its own: PNG files listed
// in pictures.tsv.
struct Coleccion {
  testsupport::FixtureFolder folder;
  PictureCollection pictures;

  Coleccion() {
    // "bloque": 10 x 10 red with an aqua (see-through) top-left quarter.
    QImage bloque(10, 10, QImage::Format_RGB32);
    bloque.fill(qRgb(255, 0, 0));
    for (int x = 0; x < 5; ++x)
      for (int y = 0; y < 5; ++y) bloque.setPixel(x, y, qRgb(0, 255, 255));
    Save(bloque, "bloque");
    // "suelo": a 4 x 3 tile, its top-left pixel marked.
    QImage suelo(4, 3, QImage::Format_RGB32);
    suelo.fill(qRgb(0, 0, 200));
    suelo.setPixel(0, 0, qRgb(255, 255, 0));
    Save(suelo, "suelo");
    // "llama": four patterns of 2 x 2, red, green, blue, white.
    QImage llama(8, 2, QImage::Format_RGB32);
    const QRgb c[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 2; ++y) llama.setPixel(x, y, c[x / 2]);
    Save(llama, "llama");
    // Each row gives a name, two numbers and a key colour. The "llama" row cuts 2 x 2 patterns,
    // since the test at 417 expects a width of 2. The 0 0 rows keep the picture's own size (suelo
    // reports 4 x 3). Aqua 00FFFF matches bloque's see-through quarter. suelo's empty colour
    // leaves no pixel see-through.
    folder.Write("pictures.tsv", "bloque\t0\t0\t00FFFF\nsuelo\t0\t0\t\nllama\t2\t2\t00FFFF\n", false);
    // Loaded only after all three PNGs and the list are on disk.
    pictures = PictureCollection::LoadFromFolder(folder.path());
  }
  void Save(const QImage& image, const std::string& name) {
    image.save(QString::fromStdString(folder.PathOf(name + ".png")), "PNG");
  }
};

struct Escena {
  Form window;
  // Declared before engine, because engine's initializer dereferences it and members are built in
  // declaration order.
  Surface* surface = new Surface(&window);
  SpriteEngine engine{*surface};
  Coleccion c;

  // CanDraw stays false until Initialize, so every scene initializes before any test draws.
  Escena() { surface->Initialize(); }
  // Reads the back page, where Draw has just drawn, not what the window shows. The alpha byte is
  // masked off so expectations are plain 0xRRGGBB.
  QRgb At(int x, int y) const { return surface->impl().Back().pixel(x, y) & 0xFFFFFFu; }
  // Place and layer are set after the picture. A test at 396 finds "SUELO" for "suelo", so lookup
  // ignores letter case.
  ImageSprite* Add(const char* picture, double x, double y, int z) {
    auto* s = engine.Add<ImageSprite>();
    s->SetImage(c.pictures.Find(picture));
    s->X = x;
    s->Y = y;
    s->SetZ(z);
    return s;
  }
  // Index order is draw order: lowest layer first and, within a layer, the newest sprite first.
  std::vector<Sprite*> Order() const {
    std::vector<Sprite*> out;
    for (int i = 0; i < engine.Count(); ++i) out.push_back(engine.Items(i));
    return out;
  }
};

}  // namespace

TEST(SpriteEngine, LayersDrawInOrderAndALaterSpriteGoesBeneathItsLayer) {
  Escena e;
  ImageSprite* a = e.Add("bloque", 0, 0, 2);
  ImageSprite* b = e.Add("bloque", 0, 0, 2);
  ImageSprite* fondo = e.Add("bloque", 0, 0, -1);
  ImageSprite* arriba = e.Add("bloque", 0, 0, 5);
  ImageSprite* c = e.Add("bloque", 0, 0, 2);
  // Layer 2 holds c, b, a in reverse of their adding, so a sprite added later sits beneath the
  // older ones in its layer.
  EXPECT_EQ(e.Order(), (std::vector<Sprite*>{fondo, c, b, a, arriba}));

  struct Caso {
    const char* what;
    ImageSprite* sprite;
    int z;
    std::vector<Sprite*> expected;
  };
  // The cases run in sequence, each starting from the order the one before left.
  const Caso casos[] = {
      {"the layer it has already changes nothing", a, 2, {fondo, c, b, a, arriba}},
      {"raised: beneath the sprites already in the new layer", fondo, 5, {c, b, a, fondo, arriba}},
      {"lowered into a layer of its own", arriba, 0, {arriba, c, b, a, fondo}},
      {"moved into a layer that holds one: beneath it", c, 5, {arriba, b, a, c, fondo}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.what);
    k.sprite->SetZ(k.z);
    EXPECT_EQ(k.sprite->Z(), k.z);
    EXPECT_EQ(e.Order(), k.expected);
  }
}

TEST(SpriteEngine, DrawsAtWorldPlacePlusCameraAndLeavesTheKeyColourOut) {
  Escena e;
  e.surface->Fill(clBlack);
  // With the camera at (20, -10) the block covers x 120..129 and y 40..49; its aqua quarter is x
  // 120..124, y 40..44.
  e.Add("bloque", 100.5, 50.4, 0);  // halves go to even: 100, 50
  e.engine.X = 20;
  e.engine.Y = -10;
  e.engine.Draw();
  EXPECT_EQ(e.At(120, 40), 0x000000u) << "the aqua quarter is see-through";
  EXPECT_EQ(e.At(125, 45), 0xFF0000u);
  EXPECT_EQ(e.At(129, 49), 0xFF0000u);
  // One pixel past the right edge (130) and one below the bottom edge (y 50).
  EXPECT_EQ(e.At(130, 49), 0x000000u);
  EXPECT_EQ(e.At(125, 50), 0x000000u);

  // The higher layer covers the lower one wherever it is not see-through.
  auto* arriba = e.Add("suelo", 105, 55, 1);
  // suelo at (105, 55) plus the camera is (125, 45), so its yellow marked pixel lands on bloque's
  // red.
  e.engine.Draw();
  EXPECT_EQ(e.At(125, 45), qRgb(255, 255, 0) & 0xFFFFFFu);
  arriba->Visible = false;
  // Draw does not clear the page, so the old yellow would stay without this fill.
  e.surface->Fill(clBlack);
  e.engine.Draw();
  EXPECT_EQ(e.At(125, 45), 0xFF0000u) << "a hidden sprite is not drawn";
}

TEST(SpriteEngine, TiledBackgroundCoversTheSurfaceWhereverTheCameraIs) {
  Escena e;
  auto* fondo = e.engine.Add<BackgroundSprite>();
  fondo->SetImage(e.c.pictures.Find("SUELO"));
  fondo->SetZ(-2);
  EXPECT_EQ(fondo->Width, 4);
  EXPECT_EQ(fondo->Height, 3);
  // Negative and large negative camera values check that the tiling wraps correctly on both sides.
  for (double cam : {0.0, -1.0, 7.0, -12345.0}) {
    SCOPED_TRACE(cam);
    e.surface->Fill(clBlack);
    e.engine.X = cam;
    e.engine.Y = cam;
    e.engine.Draw();
    // The marked pixel lies where the cell grid, moved with the camera, starts.
    const int mx = ((int(cam) % 4) + 4) % 4, my = ((int(cam) % 3) + 3) % 3;
    EXPECT_EQ(e.At(mx, my), qRgb(255, 255, 0) & 0xFFFFFFu);
    // Only checks that the far corner pixel is not black.
    EXPECT_EQ(e.At(Surface::kWidth - 1, Surface::kHeight - 1) == 0, false) << "the corner is covered";
    EXPECT_NE(e.At(0, 0), 0x000000u);
  }
}

TEST(SpriteEngine, PatternAnimationStepsWithTheMoveCountAndLoops) {
  Escena e;
  ImageSprite* llama = e.Add("llama", 0, 0, 6);
  EXPECT_EQ(llama->Width, 2) << "a patterned picture gives the pattern's size";
  llama->AnimCount = 4;
  llama->AnimLooped = true;
  llama->AnimSpeed = 0.005;
  const QRgb colours[] = {0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFFFFu};
  // 0.005 x 66 = 0.33 patterns per move: a new flame every few frames.
  const int expected[] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0};
  for (int frame = 0; frame < int(std::size(expected)); ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(llama->Pattern(), expected[frame]);
    e.engine.Draw();
    // Pixel (1, 1) lies inside the 2 x 2 pattern drawn at the origin.
    EXPECT_EQ(e.At(1, 1), colours[expected[frame]]);
    e.engine.Move(66);
  }

  ImageSprite* una = e.Add("llama", 0, 0, 0);
  una->AnimCount = 4;
  una->AnimSpeed = 1;
  // Speed 1 over 10 would pass ten patterns; without AnimLooped the count stops at the last one,
  // 3.
  e.engine.Move(10);
  EXPECT_EQ(una->Pattern(), 3) << "without looping it stops at the last pattern";
}

TEST(SpriteEngine, MoveRunsEveryHookOnceAndDeadSpritesGo) {
  // It has no picture; it only records each DoMove and changes its own layer.
  struct Contador : ImageSprite {
    std::vector<int>* log = nullptr;
    void DoMove(int n) override {
      ImageSprite::DoMove(n);
      log->push_back(n);
      // Reordering the engine's list during Move must not make any sprite move twice or be
      // skipped.
      SetZ(Z() + 1);  // reordering while the engine moves
    }
  };
  Escena e;
  std::vector<int> log;
  for (int i = 0; i < 3; ++i) e.engine.Add<Contador>()->log = &log;
  ImageSprite* anillo = e.Add("bloque", 0, 0, 2);
  e.engine.Move(28);
  // Three entries only: anillo is a plain ImageSprite and logs nothing.
  EXPECT_EQ(log, (std::vector<int>{28, 28, 28}));

  anillo->Dead();
  EXPECT_EQ(e.engine.Count(), 4) << "flagged, not yet removed";
  // Removal happens only here, after Dead has flagged sprites, so flagging during a pass does not
  // change the list.
  e.engine.Dead();
  EXPECT_EQ(e.engine.Count(), 3);
  EXPECT_EQ(e.engine.IndexOf(anillo), -1);
}

TEST(Surface, FlipShowsTheFinishedPictureAndFinalizeReleasesIt) {
  Form window;
  auto* surface = new Surface(&window);
  std::vector<std::string> log;
  surface->OnInitialize = [&](Component*) { log.push_back("init"); };
  surface->OnFinalize = [&](Component*) { log.push_back("fin"); };
  EXPECT_FALSE(surface->CanDraw());
  surface->Initialize();
  EXPECT_TRUE(surface->CanDraw());
  // The surface has 768 rows; kHiddenRows (24) is cut from the top and, per the client size at
  // 582, from the bottom as well.
  EXPECT_EQ(surface->Height(), 720) << "the window shows 720 of the 768 rows";

  surface->Fill(RGB(255, 0, 0));
  // Fill writes the back page; the front page changes only on Flip.
  EXPECT_EQ(surface->impl().Front().pixel(0, 0) & 0xFFFFFFu, 0x000000u) << "nothing shows before the flip";
  surface->Flip();
  EXPECT_EQ(surface->impl().Front().pixel(0, 0) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(surface->Flips(), 1);
  // Window coordinates become surface coordinates by adding kHiddenRows to y.
  EXPECT_EQ(Surface::ToSurface({10, 0}), (TPoint{10, Surface::kHiddenRows}));
  {
    // The mouse over the window's top-left pixel is over surface row 24.
    auto screen = std::make_unique<FakeScreen>();
    screen->Cursor = window.ClientToScreen({100, 0});
    // SetScreenService hands back the service it replaces, which is put back at 485 so later tests
    // see the real screen.
    auto previous = SetScreenService(std::move(screen));
    EXPECT_EQ(surface->CursorPos(), (TPoint{100, Surface::kHiddenRows}));
    SetScreenService(std::move(previous));
  }

  surface->Finalize();
  EXPECT_FALSE(surface->CanDraw());
  // Once finalized, Fill and Flip do nothing, so Flips stays at 1.
  surface->Fill(clBlack);  // harmless once released
  surface->Flip();
  EXPECT_EQ(surface->Flips(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"init", "fin"}));
}

TEST(FrameTimer, LagCountsWholeIntervalsAcrossTheTickWrap) {
  struct Caso {
    std::uint32_t last, now;
    int lag;
  };
  // Lag is the elapsed time divided by 33, rounded down, in unsigned 32-bit arithmetic. From
  // 0xFFFFFFF0 to 17 the wrap gives 16 + 17 = 33, so the lag is 1. From 1000 to 2000, 1000 / 33 =
  // 30.
  const Caso casos[] = {{1000, 1032, 0}, {1000, 1033, 1}, {1000, 1065, 1}, {1000, 1066, 2},
                        {1000, 2000, 30}, {0xFFFFFFF0u, 17, 1}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::to_string(k.last) + " -> " + std::to_string(k.now));
    EXPECT_EQ(FrameLagCount(k.last, k.now, 33), k.lag);
  }
}

TEST(FrameTimer, ALateFrameIsOneFrameAndTheNextIsDueAnIntervalAfterIt) {
  auto clock = std::make_unique<FakeClock>();
  FakeClock* reloj = clock.get();
  // The timer is built in the inner block so it is gone before the real clock is restored at 537.
  auto previous = SetClockService(std::move(clock));
  {
    Form window;
    FrameTimer timer(&window);
    timer.SetInterval(33);
    std::vector<int> lags;
    int activations = 0;
    timer.OnTimer = [&](Component*, int lag) { lags.push_back(lag); };
    timer.OnActivate = [&](Component*) { ++activations; };
    reloj->Now = 5000;
    // Enabling fires OnActivate once and counts from Now = 5000, so the first tick is due at 5033.
    timer.SetEnabled(true);
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(timer.Poll()) << "not due yet";
    reloj->Now = 5033;
    EXPECT_TRUE(timer.Poll());
    // 200 ms is six whole 33 ms intervals (198), reported once as lag 6. The next tick is due 33
    // ms after this poll, not at the lost schedule.
    reloj->Now = 5033 + 200;  // six intervals lost
    EXPECT_TRUE(timer.Poll());
    EXPECT_FALSE(timer.Poll()) << "the lost frames are not made up";
    reloj->Now = 5233 + 33;
    EXPECT_TRUE(timer.Poll());
    EXPECT_EQ(lags, (std::vector<int>{1, 6, 1}));
    timer.SetEnabled(false);
    reloj->Now += 1000;
    EXPECT_FALSE(timer.Poll());
  }
  SetClockService(std::move(previous));
}

TEST(Surface, TextsAreWrittenWithoutBackgroundAndLaidOutOnce) {
  Form window;
  auto* surface = new Surface(&window);
  SurfaceCanvas& c = surface->Canvas();
  c.Font.Name = "Arial";
  c.Font.Size = 13;
  c.Font.Color = RGB(255, 255, 255);
  // Before Initialize there is no page, and the write must be ignored.
  c.TextOut(10, 10, "Adelante");  // released: nothing to write on
  surface->Initialize();
  surface->Fill(RGB(0, 0, 200));

  // Measured as any canvas measures the same font.
  Canvas medida;
  medida.Font = c.Font;
  EXPECT_EQ(c.TextExtent("Adelante").cx, medida.TextExtent("Adelante").cx);
  EXPECT_EQ(c.TextHeight("Adelante"), medida.TextHeight("Adelante"));

  // The cache holds one layout per text, font and colour; repeating the same text reuses it, and a
  // new colour adds one.
  const int antes = c.CachedTexts();
  for (int i = 0; i < 3; ++i) c.TextOut(10, 10, "Adelante");
  EXPECT_EQ(c.CachedTexts(), antes) << "one layout per text, font and colour";
  c.Font.Color = clBlack;
  c.TextOut(10, 40, "Adelante");
  EXPECT_EQ(c.CachedTexts(), antes + 1);

  const QImage& page = surface->impl().Back();
  int blancos = 0, fondo = 0;
  const int ancho = c.TextWidth("Adelante"), alto = c.TextHeight("Adelante");
  for (int y = 10; y < 10 + alto; ++y)
    for (int x = 10; x < 10 + ancho; ++x) {
      blancos += (page.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
      // 0x0000C8 is the blue (200) the page was filled with.
      fondo += (page.pixel(x, y) & 0xFFFFFFu) == 0x0000C8u;
    }
  EXPECT_GT(blancos, 20) << "the glyphs";
  // More than half of the text box keeps the blue, so text is drawn without an opaque box behind
  // it.
  EXPECT_GT(fondo, ancho * alto / 2) << "no background box";
  EXPECT_EQ(page.pixel(5, 5) & 0xFFFFFFu, 0x0000C8u);
}

// A frame builds the whole page, but only where it differs from the page
// shown before does the window get painted; what the window shows is always
// the page on show.
TEST(Surface, OnlyWhatAFrameChangedIsPutOnTheWindow) {
  Escena e;
  // The window shows exactly the rows between the hidden bands.
  e.window.SetClientSize(Surface::kWidth, Surface::kHeight - 2 * Surface::kHiddenRows);
  auto* fondo = e.engine.Add<BackgroundSprite>();
  fondo->SetImage(e.c.pictures.Find("suelo"));
  fondo->Tile = true;
  fondo->SetZ(-2);
  ImageSprite* uno = e.Add("bloque", 100, 100, 0);
  e.Add("bloque", 600, 300, 0);
  e.surface->Canvas().Font = Font{"Arial", 12, clWhite, 0};
  e.window.Show();
  QWidget* w = e.surface->Handle();
  drive::WaitFor([&] { return w->isVisible(); });
  // Pintados records what gets painted on w. The Tomar after two opening frames clears the full
  // first paints, so each case starts with nothing recorded.
  testsupport::Pintados pintados(w);
  std::vector<std::string> rotulos{"Adelante"};
  auto frame = [&] {
    e.surface->Fill(clBlack);
    e.engine.Draw();
    for (std::size_t i = 0; i < rotulos.size(); ++i) e.surface->Canvas().TextOut(300, 200 + 30 * int(i), rotulos[i]);
    e.surface->Flip();
    drive::Wait(20);
  };
  auto shown = [&] {
    // Grabs the real screen pixels of the top-level window and crops them to the surface widget.
    const QImage window = w->screen()->grabWindow(w->window()->winId()).toImage();
    return window.copy(QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size())).convertToFormat(QImage::Format_RGB32);
  };
  auto page = [&] {
    // The front page without its hidden top rows is what the window should show.
    return e.surface->impl().Front().copy(0, Surface::kHiddenRows, w->width(), w->height());
  };
  const QRect todo = w->rect();
  frame();
  frame();
  pintados.Tomar();

  const struct {
    const char* what;
    std::function<void()> change;
    // Regions are in window coordinates, hence the minus kHiddenRows. The caption case follows
    // from this: the second caption at surface y 230 is window y 206, inside the 128 x 32 cell at
    // (256, 192).
    QRegion expected;  // at most this is painted
    bool painted;
  } casos[] = {
      {"the same picture again", [] {}, QRegion(), false},
      {"one sprite moved: its old and new place",
       [&] { uno->X = 140; },
       QRegion(100, 100 - Surface::kHiddenRows, 10, 10) + QRegion(140, 100 - Surface::kHiddenRows, 10, 10), true},
      {"a caption more: the tiles it falls in", [&] { rotulos.push_back("Salir"); },
       QRegion(256, 192, 128, 32), true},
      {"the camera moved: all of it", [&] { e.engine.X = 3; }, QRegion(todo), true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.what);
    caso.change();
    frame();
    const QRegion painted = pintados.Tomar();
    EXPECT_EQ(!painted.isEmpty(), caso.painted);
    // Painted is a subset of expected exactly when their union equals expected.
    EXPECT_TRUE(caso.expected.united(painted) == caso.expected) << "painted beyond what changed";
    EXPECT_TRUE(shown() == page());
    // The second frame lets the other page catch up, so the next case starts with nothing pending.
    frame();  // both pages hold the change
    pintados.Tomar();
  }
}

// A page is painted only where a frame's drawings differ from those the
// page already holds, yet it always ends as the whole frame: the same as a
// page painted from nothing.
TEST(Surface, APageIsPaintedOnlyWhereItsDrawingsChangedAndHoldsTheWholeFrame) {
  Escena e;
  auto* fondo = e.engine.Add<BackgroundSprite>();
  fondo->SetImage(e.c.pictures.Find("suelo"));
  fondo->SetZ(-2);
  ImageSprite* abajo = e.Add("bloque", 200, 100, 0);
  ImageSprite* encima = e.Add("bloque", 205, 103, 1);  // over abajo's corner
  ImageSprite* llama = e.Add("llama", 400, 300, 2);
  SurfaceCanvas& c = e.surface->Canvas();
  c.Font = Font{"Arial", 12, clWhite, 0};
  std::string rotulo = "Adelante";
  // The test reads Impl's page flags (known), the back-page index and the running paint count
  // directly.
  Surface::Impl& impl = e.surface->impl();
  auto dibujar = [&] {
    e.surface->Fill(clBlack);
    e.engine.Draw();
    c.TextOut(300, 200, rotulo);
  };
  // The page just drawn, and the same frame painted on it from nothing.
  auto comparar = [&] {
    const QImage pagina = impl.Back().copy();
    // Marking the back page unknown forces the next drawing to paint it from nothing, so pagina,
    // painted incrementally, can be compared with a full repaint.
    impl.known[impl.back] = false;
    dibujar();
    return pagina == impl.Back();
  };
  for (int i = 0; i < 2; ++i) {
    dibujar();
    e.surface->Flip();
  }

  // Bounds are worked from sprite sizes: a 10 x 10 sprite moved means old plus new place, 200
  // pixels; abajo moved up by 2 rows spans rows 98..109, 10 x 12; a flame pattern is 2 x 2.
  const struct {
    const char* what;
    std::function<void()> change;
    qint64 most;  // pixels the next frame may paint; -1 all of them
  } casos[] = {
      {"the same frame again: nothing", [] {}, 0},
      {"the upper sprite moved off the lower one: its two places", [&] { encima->X = 260; }, 2 * 10 * 10},
      {"back over it", [&] { encima->X = 205; }, 2 * 10 * 10},
      {"the lower sprite moved: what covers it is drawn again too", [&] { abajo->Y = 98; }, 10 * 12},
      {"a flame's next pattern", [&] { llama->AnimPos = 1; }, 2 * 2},
      {"another caption", [&] { rotulo = "Salir"; }, 120 * 40},
      {"the camera moved: all of it", [&] { e.engine.X = 3; }, -1},
      {"a sprite hidden", [&] { encima->Visible = false; }, -1},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.what);
    caso.change();
    // Both pages draw the change in turn; the second frame after it is the
    // same as the first.
    for (int pagina = 0; pagina < 2; ++pagina) {
      SCOPED_TRACE(pagina);
      const qint64 antes = impl.painted;
      dibujar();
      impl.Back();
      if (caso.most >= 0) {
        EXPECT_LE(impl.painted - antes, caso.most);
      }
      EXPECT_TRUE(comparar());
      e.surface->Flip();
    }
    const qint64 antes = impl.painted;
    dibujar();
    impl.Back();
    // After two flips both pages already hold this frame, so drawing it again must paint nothing.
    EXPECT_EQ(impl.painted - antes, 0) << "a page holding this frame already";
    e.surface->Flip();
    dibujar();
    e.surface->Flip();
  }
}
