// Opening windows through the navigation service, the close rules of the
// section windows, and the back rule when an entry screen is missing.
#include <gtest/gtest.h>

#include <memory>

#include "core/data/tablas.h"
#include "core/ui/navegacion.h"
#include "core/ui/salida.h"
#include "platform/forms.h"
#include "seccion_prueba.h"
#include "support/clean_state.h"

namespace {

using navegacion::Destino;
using testsupport::SeccionPrueba;

// A plain window standing for an entry screen.
class Pantalla : public platform::Form {
 public:
  // The Alta member ties this window to its destination while the window lives; once the window is
  // destroyed the destination no longer finds it, which the back-rule test below depends on.
  explicit Pantalla(Destino destino) : alta_(destino, this) {}

 private:
  navegacion::Alta alta_;
};

class NavegacionTest : public testsupport::CleanStateTest {
 protected:
  static bool Visible(const platform::Form& f) { return f.Visible(); }
};

// Abrir hides the opener, shows the registered window and hands it the entry with origen set to
// the opener and encima false.
TEST_F(NavegacionTest, OpenHandsTheEntryToTheWindowAndHidesTheOpener) {
  Pantalla menu(Destino::Menu);
  SeccionPrueba grados(Destino::Grados, SeccionPrueba::Cierre::Volver, "grados");
  EXPECT_EQ(navegacion::Ventana(Destino::Grados), &grados);
  menu.Show();
  navegacion::Entrada e;
  e.botInformacion = true;
  ASSERT_TRUE(navegacion::Abrir(Destino::Grados, e, &menu));
  EXPECT_FALSE(menu.Visible());
  EXPECT_TRUE(grados.Visible());
  // Entradas counts the entries the window received, so one here means Abrir delivered exactly
  // once.
  EXPECT_EQ(grados.Entradas, 1);
  EXPECT_TRUE(grados.Entrada().botInformacion);
  EXPECT_EQ(grados.Entrada().origen, &menu);
  EXPECT_FALSE(grados.Entrada().encima);
}

// AbrirEncima takes the opener by reference and leaves it shown; closing a Propio window with no
// step then shows only the window it was opened over, so the never-shown menu stays hidden.
TEST_F(NavegacionTest, OverAWindowTheOpenerStaysAndClosingShowsOnlyWhatWasUnder) {
  Pantalla menu(Destino::Menu);
  SeccionPrueba superior(Destino::Superior, SeccionPrueba::Cierre::Volver, "superior");
  SeccionPrueba estadisticas(Destino::EstadisticasFP, SeccionPrueba::Cierre::Propio, "estadisticas");
  superior.Show();
  ASSERT_TRUE(navegacion::AbrirEncima(Destino::EstadisticasFP, {}, superior));
  EXPECT_TRUE(superior.Visible());
  EXPECT_TRUE(estadisticas.Visible());
  EXPECT_TRUE(estadisticas.Entrada().encima);
  estadisticas.Close();
  EXPECT_FALSE(estadisticas.Visible());
  EXPECT_TRUE(superior.Visible());
  EXPECT_FALSE(menu.Visible());
}

// Abrir and AbrirEncima return false when no window is registered for the destination, both before
// any registration and after the registering window has gone out of scope, and the opener stays
// visible.
TEST_F(NavegacionTest, AnUnknownOrRetiredDestinationOpensNothingAndLeavesTheOpener) {
  Pantalla menu(Destino::Menu);
  menu.Show();
  EXPECT_FALSE(navegacion::Abrir(Destino::Catalogo, {}, &menu));
  {
    SeccionPrueba catalogo(Destino::Catalogo, SeccionPrueba::Cierre::Volver, "catalogo");
  }
  EXPECT_EQ(navegacion::Ventana(Destino::Catalogo), nullptr);
  EXPECT_FALSE(navegacion::Abrir(Destino::Catalogo, {}, &menu));
  EXPECT_FALSE(navegacion::AbrirEncima(Destino::Catalogo, {}, menu));
  EXPECT_TRUE(menu.Visible());
}

// A second registration for the same destination replaces the first, and destroying the first
// afterwards does not clear the slot the second now holds.
TEST_F(NavegacionTest, ALaterWindowTakesTheDestinationAndTheEarlierOneCannotRetireIt) {
  auto primera = std::make_unique<SeccionPrueba>(Destino::Medio, SeccionPrueba::Cierre::Volver, "primera");
  SeccionPrueba segunda(Destino::Medio, SeccionPrueba::Cierre::Volver, "segunda");
  primera.reset();
  EXPECT_EQ(navegacion::Ventana(Destino::Medio), &segunda);
}

// Each case sets the two flags and names the one entry screen the close must show: assistant flag
// and animation give the assistant, animation alone the world, neither the menu.
TEST_F(NavegacionTest, ClosingASectionGoesBackByItsRule) {
  Pantalla menu(Destino::Menu);
  Pantalla mundo(Destino::Mundo);
  Pantalla asistente(Destino::Asistente);
  SeccionPrueba profe(Destino::Profesiones, SeccionPrueba::Cierre::Volver, "profe");
  struct Caso {
    const char* nombre;
    bool desdeAsistente, animacion;
    const platform::Form* destino;
  };
  const Caso casos[] = {{"from the assistant, world in use", true, true, &asistente},
                        {"world in use", false, true, &mundo},
                        {"main menu", false, false, &menu}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Every entry screen is hidden before each case, so afterwards only the one the rule picked
    // can be visible.
    for (platform::Form* f : std::initializer_list<platform::Form*>{&menu, &mundo, &asistente}) f->Hide();
    enlace::DesdeAsistente = c.desdeAsistente;
    enlace::AnimacionActiva = c.animacion;
    // Opened with no opener, so the window's close rule alone decides what reappears.
    navegacion::Abrir(Destino::Profesiones);
    profe.Close();
    EXPECT_FALSE(profe.Visible());
    // The entry screen of the rule alone.
    for (const platform::Form* f : std::initializer_list<const platform::Form*>{&menu, &mundo, &asistente})
      EXPECT_EQ(f->Visible(), f == c.destino);
    // Closing must not clear the assistant flag; it is read, not consumed.
    EXPECT_EQ(enlace::DesdeAsistente, c.desdeAsistente);
  }
}

// The assistant flag is set but no assistant window exists, so the rule falls back to the menu;
// once the menu is gone as well, Close has nowhere to go and the section stays visible.
TEST_F(NavegacionTest, WithoutItsEntryScreenTheBackRuleShowsTheMenuOrKeepsTheSection) {
  SeccionPrueba basica(Destino::Basica, SeccionPrueba::Cierre::Volver, "basica");
  enlace::DesdeAsistente = true;
  {
    Pantalla menu(Destino::Menu);
    basica.Show();
    basica.Close();
    EXPECT_TRUE(menu.Visible());
    EXPECT_FALSE(basica.Visible());
  }
  basica.Show();
  basica.Close();
  EXPECT_TRUE(basica.Visible());
}

// A Propio window runs its own step on close instead of the back rule: the step ran once and,
// doing nothing, left the window shown and the menu hidden.
TEST_F(NavegacionTest, AWindowWithAStepOfItsOwnRunsItOnClose) {
  Pantalla menu(Destino::Menu);
  SeccionPrueba propia(Destino::SistemaEducativo, SeccionPrueba::Cierre::Propio, "propia");
  int pasos = 0;
  propia.PasoPropio = [&pasos] { ++pasos; };
  propia.Show();
  propia.Close();
  EXPECT_EQ(pasos, 1);
  EXPECT_TRUE(propia.Visible());  // the step decides; this one keeps the window
  EXPECT_FALSE(menu.Visible());
  // Opened from a window, without a step: closing shows that window again.
  propia.PasoPropio = nullptr;
  Pantalla itinerarios(Destino::Itinerarios);
  itinerarios.Show();
  navegacion::Abrir(Destino::SistemaEducativo, {}, &itinerarios);
  EXPECT_FALSE(itinerarios.Visible());
  propia.Close();
  EXPECT_FALSE(propia.Visible());
  EXPECT_TRUE(itinerarios.Visible());
  EXPECT_FALSE(menu.Visible());
}

}  // namespace
