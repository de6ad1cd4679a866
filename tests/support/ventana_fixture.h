#pragma once
// Windows of the program on the sample data set, once per test suite: the
// start-up runs as the program's does (settings in a temporary folder, every
// dialog scripted), the windows are created in the order the suite gives and
// freed the other way round, and everything is back at its start state after.
//
//     static void SetUpTestSuite() {
//       ArrancaMuestra();
//       Crea(Form7);
//       Crea(Form1);
//     }
//     static void TearDownTestSuite() { TerminaMuestra(); }
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/data/arranque.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/reset.h"
#include "support/fixture_folder.h"
#include "support/screenshot.h"

namespace testsupport {

class VentanaFixture : public ::testing::Test {
 protected:
  // Starts the data store on the sample data set, with the command line's
  // arguments ({"N", "2"}: the world off, in Galician).
  static void ArrancaMuestra(const std::vector<std::string>& argumentos = {}) {
    platform::ResetRegisteredState();
    platform::Application::ResetForTests();
    dialogs_ = new platform::ScopedScriptedDialogs();
    config_ = new FixtureFolder();
    enlace::OpcionesArranque o;
    o.exeDir = std::string(RUMBORA_SOURCE_DIR) + "/data/";
    o.settingsPath = config_->PathOf("rumbora.ini");
    o.argumentos = argumentos;
    enlace::IniciarEnlace(o);
  }

  // Creates a window as the program does, through its global.
  template <class T>
  static void Crea(T*& ventana) {
    platform::Application::CreateForm(ventana);
    liberar_.push_back([&ventana] {
      delete ventana;
      ventana = nullptr;
    });
  }

  // Frees the windows, the last created first, and the start-up's state.
  static void TerminaMuestra() {
    for (auto i = liberar_.rbegin(); i != liberar_.rend(); ++i) (*i)();
    liberar_.clear();
    delete config_;
    config_ = nullptr;
    delete dialogs_;
    dialogs_ = nullptr;
    platform::Application::ResetForTests();
    platform::ResetRegisteredState();
  }

  // The window as it stands, drawn to a PNG file to be looked at.
  static void Retrata(platform::Form* ventana, const std::string& nombre) {
    platform::Application::ProcessMessages();
    EXPECT_FALSE(SaveScreenshot(ventana->Handle(), nombre).empty());
  }

  // The scripted dialogs: answers to give, questions and messages shown.
  static inline platform::ScopedScriptedDialogs* dialogs_ = nullptr;
  static inline FixtureFolder* config_ = nullptr;

 private:
  static inline std::vector<std::function<void()>> liberar_;
};

}  // namespace testsupport
