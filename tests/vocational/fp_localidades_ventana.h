#pragma once
// The locality list of an FP window's place search, checked as the pupil
// reads it: every row ends at a whole word of its centre's line, and a row
// that leaves part of the centre's name out shows the whole name in the hint
// while the mouse is over it.
#include <gtest/gtest.h>

#include <string>

#include "core/data/cadenas.h"
#include "platform/controls.h"
#include "platform/lists.h"
#include "platform/text.h"
#include "vocational/fp_centros.h"

namespace fp_test {

// The first row of the list that starts with `inicio` (0-based; -1 none).
inline int FilaQueEmpieza(const platform::ListBox& lista, const std::string& inicio) {
  for (int i = 0; i < lista.Items.Count(); ++i)
    if (lista.Items[i].rfind(inicio, 0) == 0) return i;
  return -1;
}

// Checks the rows of a list of group `grupo`'s localities; returns how many
// leave part of a name out.
inline int RevisaLocalidades(platform::ListBox& lista, platform::Panel& hint, char grupo) {
  int acortadas = 0;
  for (int i = 0; i < lista.Items.Count(); ++i) {
    const std::string fila = lista.Items[i];
    SCOPED_TRACE(fila);
    // The row is the start of a centre line of the province that goes on
    // with a blank after it (or ends there).
    bool entera = false;
    for (int c = 1; c <= fp::CuentaCentros(grupo) && !entera; ++c) {
      const std::string linea = fp::Centros(grupo)->at(c).str();
      if (linea.compare(1, fila.size(), fila) != 0) continue;
      entera = 1 + fila.size() >= linea.size() || linea[1 + fila.size()] == ' ' || fila.back() == ' ';
    }
    EXPECT_TRUE(entera);
    const platform::TRect r = lista.ItemRect(i);
    lista.OnMouseMove(&lista, 0, 40, r.Top + 4);
    if (!hint.Visible()) continue;
    ++acortadas;
    EXPECT_EQ(hint.Caption().rfind(enlace::TrimRightSpaces(platform::Copy(fila, 1, 16)), 0), 0u);
  }
  // The hint of the first row stays on show for a screenshot.
  if (lista.Items.Count() > 0) lista.OnMouseMove(&lista, 0, 40, lista.ItemRect(0).Top + 4);
  return acortadas;
}

}  // namespace fp_test
