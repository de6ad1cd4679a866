#pragma once
// The degrees window on the sample data, created once per test suite with
// scripted dialogs and a settings file of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/arranque.h"
#include "core/data/tablas.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/grid.h"
#include "platform/lists.h"
#include "platform/reset.h"
#include "support/fixture_folder.h"
#include "support/screenshot.h"
#include "university/MapaEstrellas.h"
#include "university/grados.h"

namespace grados_test {

using platform::Application;
using enlace::OpcionesArranque;
using enlace::IniciarEnlace;

class VentanaGrados : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::ResetRegisteredState();
    Application::ResetForTests();
    dialogs_ = new platform::ScopedScriptedDialogs();
    config_ = new testsupport::FixtureFolder();
    OpcionesArranque o;
    o.exeDir = std::string(RUMBORA_SOURCE_DIR) + "/data/";
    o.settingsPath = config_->PathOf("rumbora.ini");
    IniciarEnlace(o);
    Application::CreateForm(Form7);
    Application::CreateForm(Form1);
  }
  static void TearDownTestSuite() {
    delete Form1;
    delete Form7;
    Form1 = nullptr;
    Form7 = nullptr;
    delete config_;
    delete dialogs_;
    Application::ResetForTests();
    platform::ResetRegisteredState();
  }

  // The roll-down runs to its end, then the window is drawn to a file.
  static void Mira(const std::string& nombre) {
    for (int i = 0; i < 200 && Form1->TimerSlide->Enabled(); ++i) Form1->TimerSlide->Tick();
    Application::ProcessMessages();
    EXPECT_FALSE(testsupport::SaveScreenshot(Form1->Handle(), nombre).empty());
  }

  // A click on grid row r (counted from 0).
  static void ClicFila(platform::StringGrid* grid, int r) {
    const platform::TRect c = grid->CellRect(0, r);
    grid->OnMouseUp(grid, platform::TMouseButton::mbLeft, 0, c.Left + 30, c.Top + 4);
  }

  static std::vector<std::string> Items(const platform::ListBox* l) { return l->Items.Items(); }

  static inline platform::ScopedScriptedDialogs* dialogs_ = nullptr;
  static inline testsupport::FixtureFolder* config_ = nullptr;
};


}  // namespace grados_test
