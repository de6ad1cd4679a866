// The helicopter intro of the FP Grado Medio window: the two flights with the
// pilot's walk and balloon after each, as steps and on a window driven by a
// fake clock; a start button cutting the intro at any moment; the openings
// with and without the intro and in questionnaire mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/graphics.h"
#include "platform/imagelist.h"
#include "platform/timer.h"
#include "support/clean_state.h"
#include "vocational/medio_intro.h"

using namespace medio;

namespace {

class IntroPasos : public testsupport::CleanStateTest {};

// The whole intro as the two timers hand over to each other.
struct Recorrido {
  std::vector<PasoVuelo> vuelo;
  std::vector<PasoPiloto> paseo;
  int solapes = 0;  // ticks with both timers on
};

Recorrido Recorre(EstadoHeli& e) {
  Recorrido r;
  bool heli = true, piloto = false;
  for (int guarda = 0; (heli || piloto) && guarda < 1000; ++guarda) {
    if (heli && piloto) ++r.solapes;
    if (heli) {
      const PasoVuelo p = AvanzarVuelo(e);
      r.vuelo.push_back(p);
      if (p.parar) heli = false;
      if (p.andar) piloto = true;
    } else {
      const PasoPiloto p = AvanzarPiloto(e);
      r.paseo.push_back(p);
      if (p.fin) {
        piloto = false;
        heli = p.reanudar;
      }
    }
  }
  return r;
}

TEST_F(IntroPasos, TwoFlightsEachFollowedByAWalkAndABalloonThenOneTickEndsIt) {
  EstadoHeli e;
  EmpezarIntro(e);
  const Recorrido r = Recorre(e);
  ASSERT_EQ(r.vuelo.size(), 2u * kPasosVuelo + 1);
  ASSERT_EQ(r.paseo.size(), 2u * kFotogramasPiloto);
  EXPECT_EQ(r.solapes, 0);

  struct Vuelo {
    const char* nombre;
    BotonVuelo boton;
    int top;       // while flying
    int aterriza;  // Top once landed
    bool salir;    // botSalir placed under it
    int pilotoY;
  };
  const Vuelo vuelos[] = {
      {"botTit2", BotonVuelo::Titulo, 150, 130, false, 160},
      {"botLug2", BotonVuelo::Lugar, 270, 250, true, 280},
  };
  for (int v = 0; v < 2; ++v) {
    const Vuelo& f = vuelos[v];
    SCOPED_TRACE(f.nombre);
    for (int s = 0; s < kPasosVuelo; ++s) {
      const PasoVuelo& p = r.vuelo[static_cast<std::size_t>(v * kPasosVuelo + s)];
      SCOPED_TRACE(s + 1);
      EXPECT_EQ(p.boton, f.boton);
      EXPECT_EQ(p.left, 15 * (s + 1) - 300);
      // The second flight keeps the first pilot away all along.
      EXPECT_EQ(p.borraPiloto, v == 1);
      const bool ultimo = s + 1 == kPasosVuelo;
      EXPECT_EQ(p.top, ultimo ? f.aterriza : f.top);
      EXPECT_EQ(p.parar, ultimo);
      EXPECT_EQ(p.andar, ultimo);
      EXPECT_EQ(p.salir, ultimo && f.salir);
    }
    const PasoVuelo& aterrizaje = r.vuelo[static_cast<std::size_t>(v * kPasosVuelo + kPasosVuelo - 1)];
    EXPECT_EQ(aterrizaje.left, 240);
    if (f.salir) {
      EXPECT_EQ(aterrizaje.salirLeft, 240);
      EXPECT_EQ(aterrizaje.salirTop, 370);
    }
    for (int k = 0; k < kFotogramasPiloto; ++k) {
      const PasoPiloto& p = r.paseo[static_cast<std::size_t>(v * kFotogramasPiloto + k)];
      SCOPED_TRACE(k);
      EXPECT_EQ(p.fotograma, k);
      EXPECT_EQ(p.x, 540 + 10 * k);
      EXPECT_EQ(p.y, f.pilotoY);
      const bool fin = k + 1 == kFotogramasPiloto;
      EXPECT_EQ(p.fin, fin);
      EXPECT_EQ(p.reanudar, fin);
      EXPECT_EQ(p.globo, fin ? v + 1 : 0);
      if (fin) {
        EXPECT_EQ(p.globoX, 540);
        EXPECT_EQ(p.globoY, f.pilotoY + 12);
      }
    }
  }
  const PasoVuelo& final = r.vuelo.back();
  EXPECT_EQ(final.boton, BotonVuelo::Ninguno);
  EXPECT_TRUE(final.parar);
  EXPECT_FALSE(final.andar);
  EXPECT_EQ(e.PilotoX, 610);
  EXPECT_EQ(e.PilotoY, 280);
}

TEST_F(IntroPasos, StartingAgainAfterACutFliesTheFirstButtonFromTheEdge) {
  EstadoHeli e;
  EmpezarIntro(e);
  Recorre(e);
  EmpezarIntro(e);
  const PasoVuelo p = AvanzarVuelo(e);
  EXPECT_EQ(p.boton, BotonVuelo::Titulo);
  EXPECT_EQ(p.left, -285);
  EXPECT_EQ(p.top, 150);
  EXPECT_FALSE(p.borraPiloto);
}

TEST_F(IntroPasos, EachBalloonShowsItsOwnThreeTextsWholeBesideThePilot) {
  // Texts as long as they can be, all different.
  for (int n = 154; n <= 162; ++n) {
    const int cap = enlace::CapacidadUI(n);
    ASSERT_GT(cap, 0);
    enlace::UI[static_cast<std::size_t>(n)] = std::to_string(n) + std::string(static_cast<std::size_t>(cap), 'x');
  }
  auto texto = [](int n) { return enlace::UI[static_cast<std::size_t>(n)].str(); };
  struct Caso {
    int n, x, y;
    bool valido;
    platform::TRect caja;
    int primerTexto;
  };
  const Caso casos[] = {
      {1, 540, 172, true, platform::Rect(506, 106, 624, 159), 154},
      {2, 540, 292, true, platform::Rect(506, 226, 624, 279), 157},
      {3, 100, 100, true, platform::Rect(66, 34, 184, 87), 160},
      {0, 540, 172, false, {}, 0},
      {4, 540, 172, false, {}, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.n);
    const Globo g = GloboDe(c.n, c.x, c.y);
    EXPECT_EQ(g.valido, c.valido);
    if (!c.valido) continue;
    EXPECT_EQ(g.caja, c.caja);
    for (int i = 0; i < 3; ++i) {
      const std::string& linea = g.lineas[static_cast<std::size_t>(i)];
      EXPECT_EQ(linea, texto(c.primerTexto + i).substr(0, kAnchoLineaGlobo));
      EXPECT_LE(linea.size(), static_cast<std::size_t>(kAnchoLineaGlobo));
    }
  }
  // Entries 3 and 7 of the table stay empty.
  const LineasGlobo l = GloboLineas();
  EXPECT_EQ(l[3], "");
  EXPECT_EQ(l[7], "");
}

// ------------------------------------------------------------------ on a window

// A fake clock: each simulated millisecond, every enabled timer counts and
// ticks when its interval is up; a timer counts afresh when it is switched on.
class Reloj {
 public:
  explicit Reloj(std::vector<platform::Timer*> timers) : timers_(std::move(timers)) {}
  // Runs until `hasta` holds or `ms` have passed; true when it held.
  bool Hasta(const std::function<bool()>& hasta, int ms = 20000) {
    for (int t = 0; t < ms; ++t) {
      if (hasta()) return true;
      Milisegundo();
    }
    return hasta();
  }
  void Milisegundo() {
    for (platform::Timer* tm : timers_) {
      Cuenta& c = cuentas_[tm];
      if (!tm->Enabled()) {
        c = {};
        continue;
      }
      if (++c.ms >= tm->Interval()) {
        c.ms = 0;
        tm->Tick();
      }
    }
  }

 private:
  struct Cuenta {
    int ms = 0;
  };
  std::vector<platform::Timer*> timers_;
  std::map<platform::Timer*, Cuenta> cuentas_;
};

class IntroVentana : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    ventana = std::make_unique<platform::Form>();
    ventana->SetClientSize(1024, 720);
    botTit2 = new platform::Button(ventana.get());
    botLug2 = new platform::Button(ventana.get());
    botSalir = new platform::Button(ventana.get());
    for (platform::Button* b : {botTit2, botLug2, botSalir}) b->SetBounds(400, 600, 200, 60);
    fotogramas = new platform::ImageList(ventana.get(), 56, 168);
    platform::Bitmap tira;
    tira.SetSize(56 * kFotogramasPiloto, 168);
    tira.Canvas().Brush.Color = platform::clNavy;
    tira.Canvas().FillRect(platform::Rect(0, 0, tira.Width(), tira.Height() - 1));
    fotogramas->AddMasked(tira, platform::clWhite);
    intro = std::make_unique<IntroHeli>(ventana.get(), botTit2, botLug2, botSalir,
                                        [this] { return fotogramas; });
    reloj = std::make_unique<Reloj>(std::vector<platform::Timer*>{intro->heli, intro->piloto});
    ventana->Show();
  }
  void TearDown() override {
    intro.reset();
    ventana.reset();
    CleanStateTest::TearDown();
  }

  void AbreConIntro() {
    enlace::HeliIntro = true;
    intro->Abrir(true, false);
  }
  bool Fin() const { return !intro->heli->Enabled() && !intro->piloto->Enabled(); }
  // What the intro shows besides the buttons: "p" for the pilot, "1", "2"
  // for the balloons.
  std::string Muestra() const {
    std::string s;
    if (intro->Piloto->Visible()) s += "p";
    for (int i = 0; i < kGlobos; ++i)
      if (intro->Globos[static_cast<std::size_t>(i)]->Visible()) s += std::to_string(i + 1);
    return s;
  }
  static platform::TRect Caja(const platform::Control* c) { return c->BoundsRect(); }

  std::unique_ptr<platform::Form> ventana;
  platform::Button* botTit2 = nullptr;
  platform::Button* botLug2 = nullptr;
  platform::Button* botSalir = nullptr;
  platform::ImageList* fotogramas = nullptr;
  std::unique_ptr<IntroHeli> intro;
  std::unique_ptr<Reloj> reloj;
};

TEST_F(IntroVentana, TheIntroBringsTheButtonsInAndLeavesThePilotWithBothBalloons) {
  AbreConIntro();
  EXPECT_FALSE(enlace::HeliIntro);
  for (platform::Button* b : {botTit2, botLug2, botSalir}) EXPECT_FALSE(b->Visible());
  int solapes = 0;
  ASSERT_TRUE(reloj->Hasta([&] {
    solapes += intro->heli->Enabled() && intro->piloto->Enabled();
    return Fin();
  }));
  EXPECT_EQ(solapes, 0);
  EXPECT_EQ(Caja(botTit2), platform::Bounds(240, 130, 200, 60));
  EXPECT_EQ(Caja(botLug2), platform::Bounds(240, 250, 200, 60));
  EXPECT_EQ(Caja(botSalir), platform::Bounds(240, 370, 200, 60));
  for (platform::Button* b : {botTit2, botLug2, botSalir}) EXPECT_TRUE(b->Visible());
  EXPECT_EQ(Muestra(), "p12");
  EXPECT_EQ(Caja(intro->Piloto), platform::Bounds(610, 280, 56, 168));
  EXPECT_EQ(intro->Globos[0]->Left(), 506);
  EXPECT_EQ(intro->Globos[0]->Top(), 106);
  EXPECT_EQ(intro->Globos[1]->Left(), 506);
  EXPECT_EQ(intro->Globos[1]->Top(), 226);
  // A yellow box with a dark frame.
  auto& c = intro->Globos[1]->Canvas();
  EXPECT_EQ(c.Pixel(0, 0), platform::clBlack);
  EXPECT_EQ(c.Pixel(kAnchoGlobo - 1, kAltoGlobo - 1), platform::clBlack);
  EXPECT_EQ(c.Pixel(3, kAltoGlobo - 2), static_cast<platform::TColor>(0x00FFFF));
}

TEST_F(IntroVentana, ABalloonWidensToItsLongestLineSoNoTextLeavesTheFrame) {
  enlace::UI[155] = std::string(static_cast<std::size_t>(enlace::CapacidadUI(155)), 'W');
  intro->GloboPiloto(1, 540, 172, true);
  platform::PaintBox* g = intro->Globos[0];
  ASSERT_TRUE(g->Visible());
  platform::Canvas medida;
  medida.Font = platform::Font{"Arial", enlace::AjusteFuente + 11, platform::clBlack, platform::fsBold};
  EXPECT_EQ(g->Width(), 8 + medida.TextWidth(enlace::UI[155].str()) + 8);
  EXPECT_GT(g->Width(), kAnchoGlobo);
  // The frame closes on the right after the text.
  EXPECT_EQ(g->Canvas().Pixel(g->Width() - 1, kAltoGlobo / 2), platform::clBlack);
}

// The lines stand 15 pixels apart, less than the font's height: the tails of
// a line's letters stay on the yellow over the line below it.
TEST_F(IntroVentana, EachBalloonLineKeepsItsTailsOverTheNextLine) {
  enlace::UI[154] = "pppp gggg yyyy";
  enlace::UI[155] = "oooo aaaa oooo aaaa";
  enlace::UI[156] = "mmmm";
  intro->GloboPiloto(1, 540, 172, true);
  platform::PaintBox* g = intro->Globos[0];
  ASSERT_TRUE(g->Visible());
  platform::Canvas medida;
  medida.Font = platform::Font{"Arial", enlace::AjusteFuente + 11, platform::clBlack, platform::fsBold};
  const int alto = medida.TextHeight("pgy");
  ASSERT_GT(3 + alto, 3 + 15);  // the first line's box reaches into the second's
  // Where both lines have text, the second's box covers the first's tails
  // unless it is written clear.
  const int hasta = 8 + std::min(medida.TextWidth(enlace::UI[154].str()), medida.TextWidth(enlace::UI[155].str()));
  int oscuros = 0;
  for (int y = 3 + 15; y < 3 + alto; ++y)
    for (int x = 8; x < hasta; ++x) oscuros += g->Canvas().Pixel(x, y) != static_cast<platform::TColor>(0x00FFFF);
  EXPECT_GT(oscuros, 0);
}

TEST_F(IntroVentana, AStartButtonCutsTheIntroAtAnyMomentAndTheNextOpeningStartsAfresh) {
  const EstadoHeli& e = intro->Estado();
  struct Momento {
    const char* nombre;
    std::function<bool()> llega;
    std::string antes;  // what shows at that moment
  };
  const Momento momentos[] = {
      {"first flight", [&] { return e.HeliFase == 1 && e.HeliPaso == 10; }, ""},
      {"first walk", [&] { return e.HeliFase == 2 && e.PilotoFotograma == 4; }, "p"},
      {"first balloon, second flight", [&] { return e.HeliFase == 2 && e.HeliPaso == 5; }, "1"},
      {"second walk", [&] { return e.HeliFase == 3 && e.PilotoFotograma == 3; }, "p1"},
      {"second balloon", [&] { return intro->Globos[1]->Visible(); }, "p12"},
      {"after the end", [&] { return Fin(); }, "p12"},
  };
  for (const Momento& m : momentos) {
    SCOPED_TRACE(m.nombre);
    AbreConIntro();
    ASSERT_TRUE(reloj->Hasta(m.llega));
    EXPECT_EQ(Muestra(), m.antes);
    intro->Parar();
    EXPECT_TRUE(Fin());
    EXPECT_EQ(Muestra(), "");
    EXPECT_FALSE(intro->Estado().HeliReanudar);
    // Nothing moves any more.
    const platform::TRect tit = Caja(botTit2);
    reloj->Hasta([] { return false; }, 3000);
    EXPECT_EQ(Caja(botTit2), tit);
    EXPECT_EQ(Muestra(), "");
  }
  // The next opening with the intro flies botTit2 in from the edge again.
  AbreConIntro();
  EXPECT_FALSE(botTit2->Visible());
  ASSERT_TRUE(reloj->Hasta([&] { return botTit2->Visible(); }));
  EXPECT_EQ(Caja(botTit2), platform::Bounds(-285, 150, 200, 60));
}

TEST_F(IntroVentana, OpeningsWithoutTheIntroAndInQuestionnaireMode) {
  struct Caso {
    const char* nombre;
    bool heliIntro, heli, cuestionario, visiblesAntes;
    bool visibles, heliActivo, heliIntroDespues;
  };
  const Caso casos[] = {
      {"intro due", true, true, false, true, false, true, false},
      {"no intro", false, false, false, false, true, false, false},
      // An opener that does not start the intro never leaves an empty screen.
      {"intro due, not started", true, false, false, false, true, false, false},
      {"started, not due", false, true, false, false, true, false, false},
      {"questionnaire, buttons hidden", true, false, true, false, false, false, true},
      {"questionnaire, buttons shown", false, false, true, true, true, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (platform::Button* b : {botTit2, botLug2, botSalir}) b->SetVisible(c.visiblesAntes);
    enlace::HeliIntro = c.heliIntro;
    intro->Abrir(c.heli, c.cuestionario);
    for (platform::Button* b : {botTit2, botLug2, botSalir}) EXPECT_EQ(b->Visible(), c.visibles);
    EXPECT_EQ(intro->heli->Enabled(), c.heliActivo);
    EXPECT_FALSE(intro->piloto->Enabled());
    EXPECT_EQ(enlace::HeliIntro, c.heliIntroDespues);
    EXPECT_EQ(Muestra(), "");
  }
}

TEST_F(IntroVentana, ReopeningInTheMiddleOfAWalkClearsWhatTheIntroShowed) {
  AbreConIntro();
  ASSERT_TRUE(reloj->Hasta([&] { return intro->Estado().HeliFase == 3 && intro->Estado().PilotoFotograma == 2; }));
  ASSERT_EQ(Muestra(), "p1");
  // Left by the close box and opened again from a door that plays no intro.
  intro->Abrir(false, false);
  EXPECT_TRUE(Fin());
  EXPECT_EQ(Muestra(), "");
  reloj->Hasta([] { return false; }, 3000);
  EXPECT_EQ(Muestra(), "");
}

}  // namespace
