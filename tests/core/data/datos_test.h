#pragma once
// Common ground of the data store's tests: every test starts and ends with a
// clean store, and the messages it shows are captured instead of shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/dialogs.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"

namespace datos_test {

class DatosTest : public testsupport::CleanStateTest {
 protected:
  // The texts of the messages shown so far.
  std::vector<std::string> Mensajes() {
    std::vector<std::string> textos;
    for (const auto& m : dialogs_->Messages) textos.push_back(m.Text);
    return textos;
  }
  std::string Faltan(const std::string& path) { return enlace::MensajeFaltanFicheros(path); }

  platform::ScopedScriptedDialogs dialogs_;
  testsupport::FixtureFolder dir_;
};

}  // namespace datos_test
