/*
 * Composes the captions and hints of the main menu window, keyed by component name, from numbered
 * UI texts of the current language. Names are compared with exact, case-sensitive strings in
 * order, and any unmatched name yields an empty string. Multi-line texts join UI entries with
 * kSalto.
 */
#include "core/ui/principal_textos.h"

#include <initializer_list>

#include "core/data/idiomas.h"
#include "core/data/textos.h"
#include "core/ui/principal_puertas.h"

namespace principal {

namespace {

// Indexes enlace::UI directly with the fixed numbers used below.
const std::string& T(int n) { return enlace::UI[static_cast<std::size_t>(n)].str(); }

// UI texts one a line.
std::string Lineas(std::initializer_list<int> textos) {
  std::string s;
  bool primera = true;
  // The separator goes before every entry but the first, so there is no trailing break. For
  // example, {587, 588} gives text 587, CR, text 588.
  for (int n : textos) {
    if (!primera) s += kSalto;
    s += T(n);
    primera = false;
  }
  return s;
}

}  // namespace

std::string CaptionDe(std::string_view c) {
  if (c == "LabelCarreras") return T(84);
  if (c == "LabelCat") return T(103);
  if (c == "LabelFpS") return T(513);
  if (c == "LabelIti") return T(21);
  if (c == "LabelFPM") return T(512);
  if (c == "LabelFPip") return T(263);
  if (c == "LabelProfe") return T(622) + " " + T(623);
  if (c == "LabelCuesB") return Lineas({8, 9, 10, 11});
  if (c == "LabelCuesE") return Lineas({8, 9, 10, 12});
  if (c == "LabelAsistente") return T(6);
  if (c == "LabelConfig") return Lineas({121, 396, 606});
  if (c == "LabelCurEsp") return T(514) + " - " + T(572);
  if (c == "LabelDejar") return Lineas({587, 588});
  if (c == "LabelBocadillo1")
    return T(264) + kSalto + "Rumbora." + kSalto + T(175) + " " + kCurso + ".";
  if (c == "labelBocadillo2") return Lineas({16, 265, 266, 267});
  if (c == "LabelAno") return kCurso;
  if (c == "Labelidioma") return T(396);
  if (c == "LabelAnimacion") return T(606);
  if (c == "si") return T(141);
  if (c == "no") return T(140);
  if (c == "LabelReiniciar") return T(607);
  if (c == "ButtonGrabar") return T(608);
  if (c == "ButtonRetroConf") return T(82);
  // The language buttons are named after their languages.
  for (const enlace::Idioma& idioma : enlace::kIdiomas)
    if (c == idioma.sufijo) return std::string(idioma.nombre);
  return {};
}

std::string HintDe(std::string_view c) {
  // Unlike the texts built by Lineas, this one ends with a line break.
  if (c == "LabelCarreras") return T(306) + kSalto + T(551) + kSalto;
  if (c == "LabelCat") return T(224);
  if (c == "LabelFpS") return Lineas({318, 316, 317});
  if (c == "LabelIti") return Lineas({179, 180});
  if (c == "LabelFPM") return Lineas({113, 154, 155, 156, 157, 158, 159});
  if (c == "LabelFPip") return Lineas({263, 584});
  if (c == "LabelProfe") return T(641);
  if (c == "LabelCuesB") return Lineas({305, 301, 302});
  if (c == "LabelCuesE") return T(305) + kSalto + T(509) + " " + T(510);
  if (c == "LabelDejar" || c == "ImageDejar") return T(580);
  return {};
}

std::string CaptionRetroceso(bool animacionActiva) { return animacionActiva ? T(82) : T(222); }

}  // namespace principal
