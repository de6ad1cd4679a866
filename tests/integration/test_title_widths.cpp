// Every title and degree name of the bundled data, in each language, stands
// whole in the fixed boxes that show it. The data checker counts characters;
// here each line is measured in the box's own font, taken from the windows as
// they are built, against the room the box's drawing leaves it: a bold title
// bar holds fewer letters than a list, and wide letters take more room.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QStyle>
#include <memory>
#include <string>
#include <vector>

#include "core/data/cadenas.h"
#include "core/data/idiomas.h"
#include "core/data/lectores.h"
#include "core/data/tablas.h"
#include "core/ui/principal.h"
#include "platform/canvas.h"
#include "platform/codec.h"
#include "platform/grid.h"
#include "platform/lists.h"
#include "questionnaires/itinerarios.h"
#include "support/ventana_fixture.h"
#include "university/MapaEstrellas.h"
#include "university/grados.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

using namespace enlace;

namespace {

// The rows of the owner-drawn title lists, the double-degree list and the
// degree grid are written 20 pixels in, after their bullet.
constexpr int kTrasBola = 20;

// A box that shows the lines of a data file whole, one at a time.
struct Caja {
  std::string donde;    // window and control
  std::string fichero;  // in the language's folder
  platform::Font fuente;
  int sitio = 0;  // pixels the text has
};

// A panel writes its caption inside its bevels, 2 pixels in from each side.
int SitioPanel(const platform::Panel& p) {
  const int bevels = (p.BevelOuter() != platform::TBevelCut::bvNone ? 1 : 0) +
                     (p.BevelInner() != platform::TBevelCut::bvNone ? 1 : 0);
  return p.Width() - 2 * bevels * p.BevelWidth() - 4;
}

// A row of an owner-drawn list: the list inside its frame, beside the scroll
// bar a long list shows. Taken from the widget's frame and style, as a hidden
// list lays out its rows only once on screen.
int SitioLista(platform::ListBox& l) {
  for (int i = 0; i <= l.VisibleCount(); ++i) l.Items.Add("");
  EXPECT_TRUE(l.ShowsScrollBar()) << l.Name;
  l.Clear();
  const auto* w = static_cast<const QAbstractScrollArea*>(l.Handle());
  const int barra = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
  return l.Width() - 2 * w->frameWidth() - barra - kTrasBola;
}

struct TituloLeido {
  int numero = 0;
  std::string texto;  // as the box shows it: read as the windows read it, trailing blanks off
};

// The file's lines as the windows load them, without the family headings
// ("-" in column 1), which show elsewhere.
std::vector<TituloLeido> TitulosLeidos(const std::string& path) {
  auto tabla = std::make_unique<Lista60>();
  int count = 0;
  LoadLines60(path, *tabla, count, AnchoTitulo);
  std::vector<TituloLeido> lineas;
  for (int n = 1; n <= count; ++n) {
    std::string t = TrimRightSpaces((*tabla)[static_cast<std::size_t>(n)].str());
    if (!t.empty() && t[0] != '-') lineas.push_back({n, std::move(t)});
  }
  return lineas;
}

std::string Describe(const platform::Font& f) {
  return f.Name + " " + std::to_string(f.Size) + (f.Style & platform::fsBold ? " bold" : "");
}

class AnchosDeTitulos : public testsupport::VentanaFixture {
 protected:
  static void SetUpTestSuite() {
    ArrancaMuestra();
    // In the start-up's order: each window relies on the tables the ones
    // before it prepared.
    Crea(form0);
    Crea(Form7);
    Crea(Form1);
    Crea(Form8);
    Crea(Form2);
    Crea(Form3);
    Crea(FIniPro);
  }
  static void TearDownTestSuite() { TerminaMuestra(); }

  static std::vector<Caja> Cajas() {
    const auto panel = [](const char* donde, const char* fichero, platform::Panel& p) {
      return Caja{donde, fichero, p.Font, SitioPanel(p)};
    };
    const auto lista = [](const char* donde, const char* fichero, platform::ListBox& l) {
      return Caja{donde, fichero, l.Font, SitioLista(l)};
    };
    return {
        // The title bars over a chosen title.
        panel("Grado Superior title bar", "fp", *Form8->PanelCarSel),
        panel("Grado Medio title bar", "fp2", *Form3->PanelCarSel),
        panel("FP Basica title bar", "fpba", *FIniPro->PanelCarSel),
        // The lists of a family's titles.
        lista("Grado Superior title list", "fp", *Form8->ListTitFP),
        lista("Grado Medio title list", "fp2", *Form3->ListTit),
        lista("FP Basica title list", "fpba", *FIniPro->ListTitFP),
        // The titles the Grado Medio questionnaire found, large and small.
        lista("Grado Medio questionnaire titles", "fp2", *Form3->ListGM),
        lista("Grado Medio questionnaire small list", "fp2", *Form3->ListPeque),
        // The degree grid's name column and the double-degree list.
        Caja{"degree grid", "carreran", Form1->listgrados->Font, Form1->listgrados->ColWidths(0) - kTrasBola},
        lista("double-degree list", "carreran", *Form1->ListComunidad),
    };
  }
};

TEST_F(AnchosDeTitulos, EveryTitleStandsWholeInTheBoxesThatShowIt) {
  for (const Caja& caja : Cajas()) {
    SCOPED_TRACE(caja.donde + ", " + Describe(caja.fuente) + ", " + std::to_string(caja.sitio) + " px");
    platform::Canvas medida;
    medida.Font = caja.fuente;
    for (const enlace::Idioma& idioma : kIdiomas) {
      const std::string fichero = std::string(idioma.carpeta) + "/" + caja.fichero;
      const std::vector<TituloLeido> lineas = TitulosLeidos(std::string(RUMBORA_SAMPLE_DATA_DIR) + "/" + fichero);
      EXPECT_GT(lineas.size(), 10u) << fichero;
      for (const TituloLeido& l : lineas) {
        const int ancho = medida.TextWidth(l.texto);
        EXPECT_LE(ancho, caja.sitio)
            << fichero << " line " << l.numero << ", \"" << platform::cp1252::ToUtf8(l.texto) << "\": " << ancho
            << " px in " << caja.sitio << " px";
      }
    }
  }
}

}  // namespace
