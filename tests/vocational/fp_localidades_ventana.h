#pragma once
// The locality list of an FP window's place search, checked as the pupil
// reads it: every row ends at a whole word of its centre's line, and a row
// that leaves part of the centre's name out shows the whole name in the hint
// while the mouse is over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/data/cadenas.h"
#include "core/data/textos.h"
#include "platform/controls.h"
#include "platform/lists.h"
#include "platform/text.h"
#include "vocational/fp_centros.h"
#include "vocational/fp_lugar.h"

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

inline std::vector<std::string> Filas(const platform::ListBox& lista) {
  std::vector<std::string> v;
  for (int i = 0; i < lista.Items.Count(); ++i) v.push_back(lista.Items[i]);
  return v;
}

// With a province's localities on screen and none picked, the all-levels
// toggle (`pulsa`, on `boton`) lists the localities again at once under the
// heading and caption of the other choice (`textoNivel` names the window's
// own level), and one click on a locality lists its centres; toggled back the
// same way, the window's own localities return. `mira` takes screenshots.
inline void RevisaTodosNivelesSinLocalidad(fp::BusquedaLugar& v, fp::Nivel nivel, platform::Button& boton,
                                           const std::function<void()>& pulsa, int textoNivel,
                                           const std::function<void(const std::string&)>& mira) {
  using enlace::UI;
  platform::ListBox& lista = *v.ListSelLugFP;
  ASSERT_TRUE(v.PasoLocalidad);
  ASSERT_FALSE(v.TodosNiveles);
  ASSERT_EQ(lista.ItemIndex(), -1);
  const std::vector<std::string> propias = Filas(lista);
  for (const bool todos : {true, false}) {
    SCOPED_TRACE(todos ? "all levels" : "back to the window's level");
    pulsa();
    EXPECT_EQ(v.TodosNiveles, todos);
    EXPECT_EQ(v.PanelSelTit->Caption(), UI[todos ? 391 : textoNivel].str());
    EXPECT_EQ(boton.Caption(), UI[todos ? textoNivel : 391].str());
    EXPECT_TRUE(v.PasoLocalidad);
    EXPECT_EQ(lista.ItemIndex(), -1);
    const std::vector<std::string> filas = Filas(lista);
    // Every locality of the window's level is there (the other levels may add some).
    for (const std::string& f : propias) EXPECT_NE(std::find(filas.begin(), filas.end(), f), filas.end()) << f;
    if (todos) {
      mira("todos_niveles_localidades");
    } else {
      EXPECT_EQ(filas, propias);
    }
    ASSERT_FALSE(filas.empty());
    // One click on a locality lists its centres, with each title's level at
    // all levels.
    lista.SetItemIndex(0);
    lista.OnClick(&lista);
    EXPECT_TRUE(v.reja->Visible());
    EXPECT_EQ(v.PanelSelTit->Caption(), fp::TituloListadoLugar(nivel, todos));
    bool niveles = false;
    for (const fp::FilaCentro& f : v.FilasReja) niveles = niveles || f.col0.rfind("GS ", 0) == 0 || f.col0.rfind("GM ", 0) == 0;
    EXPECT_EQ(niveles, todos);
    EXPECT_EQ(Filas(lista), filas);
    if (todos) mira("todos_niveles_centros");
    // Back on the localities, none picked, for the next toggle.
    lista.SetItemIndex(-1);
  }
}

}  // namespace fp_test
