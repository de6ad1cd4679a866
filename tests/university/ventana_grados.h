#pragma once
// The degrees window on the sample data, created once per test suite with
// scripted dialogs and a settings file of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/tablas.h"
#include "platform/application.h"
#include "platform/grid.h"
#include "platform/lists.h"
#include "support/screenshot.h"
#include "support/ventana_fixture.h"
#include "university/MapaEstrellas.h"
#include "university/grados.h"

namespace grados_test {

using platform::Application;

class VentanaGrados : public testsupport::VentanaFixture {
 protected:
  static void SetUpTestSuite() {
    ArrancaMuestra();
    Crea(Form7);
    Crea(Form1);
  }
  static void TearDownTestSuite() { TerminaMuestra(); }

  // The roll-down runs to its end, then the window is drawn to a file.
  static void Mira(const std::string& nombre) {
    for (int i = 0; i < 200 && Form1->TimerSlide->Enabled(); ++i) Form1->TimerSlide->Tick();
    Retrata(Form1, nombre);
  }

  // A click on grid row r (counted from 0).
  static void ClicFila(platform::StringGrid* grid, int r) {
    const platform::TRect c = grid->CellRect(0, r);
    grid->OnMouseUp(grid, platform::TMouseButton::mbLeft, 0, c.Left + 30, c.Top + 4);
  }

  static std::vector<std::string> Items(const platform::ListBox* l) { return l->Items.Items(); }
};

}  // namespace grados_test
