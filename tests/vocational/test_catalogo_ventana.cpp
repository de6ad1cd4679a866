// The catalogue window on the sample data: a pupil picks families, opens the
// page of each kind of entry, prints a family's catalogue and leaves. Each
// step is rendered to PNG to be looked at.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <algorithm>

#include "core/data/arranque.h"
#include "core/data/cadenas.h"
#include "core/data/lectores.h"
#include "core/data/lectores_tablas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/navegacion.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "support/fixture_folder.h"
#include "support/grados_muestra.h"
#include "support/screenshot.h"
#include "support/ventana_fixture.h"
#include "university/MapaEstrellas.h"
#include "university/grados.h"
#include "vocational/basica_listas.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/inipro.h"

using namespace enlace;
using platform::Application;

namespace {

// The sample data is loaded once for the whole suite. Each test opens the catalogue through
// navigation and hides it again at the end.
class VentanaCatalogo : public testsupport::VentanaFixture {
 protected:
  static void SetUpTestSuite() {
    ArrancaMuestra();
    // In the program's order: the degrees window builds the degree pages,
    // the FP Basica window loads the titles' jobs.
    Crea(Form7);
    Crea(Form1);
    Crea(FIniPro);
    // The Grado Medio titles, as the Grado Medio window reads them.
    const std::string L = DataDir + LangSuffix;
    LoadLines60(L + "fp2", TitulosFPGM, TitulosFPGMCount, AnchoTitulo);
    LoadBlocks25(L + "asignagm", AsignaturasGM, TitulosFPGMCount);
    LoadDatFpmFile(DataDir + "datfpmphp");
    // The certificates window prepares the certificate tables first.
    Crea(Certifica);
    Crea(FormCat);
  }
  static void TearDownTestSuite() { TerminaMuestra(); }
  void SetUp() override {
    // Each test starts as if the catalogue were entered from the menu with no animation, and a
    // test that needs other settings overrides them itself.
    DesdeAsistente = false;
    AnimacionActiva = false;
    navegacion::Abrir(navegacion::Destino::Catalogo);
  }
  void TearDown() override { FormCat->Hide(); }

  // The row of FamiliasNames whose code character is c.
  static int Fila(char c) {
    for (int k = 1; k <= 26; ++k)
      if (FamiliasNames[k].At(1) == c) return k;
    return 0;
  }
  static void Familia(int fila) {
    // ListFam items are 0-based, while family rows are 1-based.
    FormCat->ListFam->SetItemIndex(fila - 1);
    FormCat->ListFam->OnClick(FormCat->ListFam);
  }
  static void Pulsa(platform::ListBox* l, int fila) {
    l->SetItemIndex(fila);
    l->OnClick(l);
  }
  static void Rueda() {
    // The timer is ticked until the slide stops, at most 200 times, so a timer that never stops
    // cannot hang the test.
    for (int i = 0; i < 200 && FormCat->TimerSlide->Enabled(); ++i) FormCat->TimerSlide->Tick();
  }
  static void Mira(const std::string& nombre) {
    Rueda();
    Retrata(FormCat, nombre);
  }
  static std::vector<std::string> Items(const platform::ListBox* l) {
    std::vector<std::string> v;
    for (int i = 0; i < l->Items.Count(); ++i) v.push_back(l->Items[i]);
    return v;
  }
  // Only the text is kept, because ListSel lines carry no heading flag.
  static std::vector<std::string> Texto(const catalogo::Pagina& p) {
    std::vector<std::string> v;
    for (const catalogo::LineaPagina& l : p) v.push_back(l.texto);
    return v;
  }

};

TEST_F(VentanaCatalogo, HelpLineSlidesInOnEachActivation) {
  EXPECT_EQ(FormCat->ListFam->Items.Count(), 26);
  for (int vez = 1; vez <= 2; ++vez) {
    // Each activation must restart the help label at Left 300 and slide it to 100 within 100
    // ticks; running it twice shows that the second activation restarts too.
    FormCat->FormActivate(nullptr);
    EXPECT_EQ(FormCat->LabelAyu0->Left(), 300);
    int ticks = 0;
    while (FormCat->TimerAyu->Enabled() && ticks < 100) {
      FormCat->TimerAyu->Tick();
      ++ticks;
    }
    EXPECT_FALSE(FormCat->TimerAyu->Enabled());
    EXPECT_EQ(FormCat->LabelAyu0->Left(), 100);
  }
  Mira("catalogo_inicio");
}

TEST_F(VentanaCatalogo, AFamilyShowsItsFiveListsAndEachEntryItsPage) {
  // Family "1" has degrees, titles at every level and explanatory entries.
  Familia(Fila('1'));
  // LeeFamilia gives the expected contents, which are then compared with what the window's five
  // list boxes show.
  const catalogo::Familia esperada = catalogo::LeeFamilia(Fila('1'), basica::LineasFamilias());
  for (int l = 0; l < catalogo::kListas; ++l) {
    std::vector<std::string> textos;
    for (const catalogo::Entrada& e : esperada.listas[l]) textos.push_back(e.texto);
    EXPECT_EQ(Items(FormCat->Listas[l]), textos) << "list " << l;
    // Every list has a real entry first.
    ASSERT_GT(esperada.listas[l].at(0).linea, 0) << "list " << l;
  }
  Mira("catalogo_familia");

  // A degree: its requirements page (compared with the degrees window's below).
  const int grado = esperada.listas[catalogo::Grados][0].linea;
  Pulsa(FormCat->ListCat1, 0);
  Rueda();
  const std::vector<std::string> pagina = Texto(catalogo::PaginaGrado(grado));
  ASSERT_FALSE(pagina.empty());
  EXPECT_EQ(FormCat->ListSel->Lines(), pagina);
  EXPECT_TRUE(FormCat->panelsel->Visible());
  // Here the page panel sits directly under the degrees list.
  EXPECT_EQ(FormCat->panelsel->Top(), FormCat->ListCat1->Top() + FormCat->ListCat1->Height());
  Mira("catalogo_grado");

  struct Caso {
    const char* nombre;
    catalogo::Lista lista;
    bool encima;  // the panel above the list, else below it
    catalogo::Pagina pagina;
  };
  // This returns the source row of list l's first entry, used to build that entry's page.
  const auto linea = [&](catalogo::Lista l) { return esperada.listas[l][0].linea; };
  for (const Caso& c : {
           Caso{"Grado Superior", catalogo::Superior, false, catalogo::PaginaSuperior(linea(catalogo::Superior))},
           Caso{"Grado Medio", catalogo::Medio, false, catalogo::PaginaMedio(linea(catalogo::Medio), '1')},
           Caso{"Basica", catalogo::Basica, true, catalogo::PaginaBasica(linea(catalogo::Basica))},
           Caso{"certificate", catalogo::Certificados, true,
                catalogo::PaginaCertificado(linea(catalogo::Certificados))},
       }) {
    SCOPED_TRACE(c.nombre);
    platform::ListBox* l = FormCat->Listas[c.lista];
    Pulsa(l, 0);
    Rueda();
    EXPECT_TRUE(FormCat->panelsel->Visible());
    EXPECT_EQ(FormCat->ListSel->Lines(), Texto(c.pagina));
    EXPECT_EQ(FormCat->ListSel->ColorAt(0), Paleta.ColorTitulo);
    // Basica and certificate pages open above their list with a 2-pixel gap, and the others open
    // below it.
    EXPECT_EQ(FormCat->panelsel->Top(),
              c.encima ? l->Top() - FormCat->panelsel->Height() - 2 : l->Top() + l->Height());
    static constexpr const char* kNombres[catalogo::kListas] = {"grado", "superior", "medio", "basica", "certificado"};
    Mira(std::string("catalogo_") + kNombres[c.lista]);
    // The explanatory entry at the end of the list opens nothing.
    if (c.lista == catalogo::Superior || c.lista == catalogo::Medio) {
      // The panel is closed first, so that the hidden panel after clicking the last item shows
      // that the explanatory entry opens nothing.
      FormCat->botcerrar->Click();
      EXPECT_FALSE(FormCat->panelsel->Visible());
      Pulsa(l, l->Items.Count() - 1);
      EXPECT_FALSE(FormCat->panelsel->Visible());
    }
  }

  // The background and another family close the page.
  FormCat->degradeMapa2->OnClick(FormCat->degradeMapa2);
  EXPECT_FALSE(FormCat->panelsel->Visible());
  Pulsa(FormCat->ListCat4, 0);
  Familia(Fila('C'));
  EXPECT_FALSE(FormCat->panelsel->Visible());
}

// A degree's page is the degrees window's requirements page up to its
// weighting remark, whatever degree that window has open.
TEST_F(VentanaCatalogo, ADegreeShowsTheDegreesWindowsRequirementsPage) {
  for (const grados_test::GradoMuestra& m : grados_test::GradosDeMuestra()) {
    SCOPED_TRACE(m.caso);
    ASSERT_GT(m.grado, 0);
    const int d = m.grado;
    // The degree's family and its row in the degrees list.
    int familia = 0;
    // The degree's family is the row whose code character maps, through NumeroFamilia, to the
    // family number in column 9 of GradosData.
    for (int k = 1; k <= 26 && familia == 0; ++k)
      if (catalogo::NumeroFamilia(FamiliasNames[k].At(1)) == GradosData[d][9]) familia = k;
    ASSERT_GT(familia, 0);
    Familia(familia);
    const catalogo::Entradas& lista = FormCat->FamiliaSel.listas[catalogo::Grados];
    const auto fila = std::find_if(lista.begin(), lista.end(), [d](const catalogo::Entrada& e) { return e.linea == d; });
    ASSERT_NE(fila, lista.end());

    // The degrees window is set to a different degree and flagged open. This checks that the
    // catalogue builds d's page without changing that window's selection.
    const int suyo = d == 1 ? 2 : 1;
    Form1->GradoSel = suyo;
    AbrirGradoFlag = true;
    AbrirIndice = suyo;
    Pulsa(FormCat->ListCat1, static_cast<int>(fila - lista.begin()));
    Rueda();
    EXPECT_EQ(Form1->GradoSel, suyo);
    const std::vector<std::string> enCatalogo = FormCat->ListSel->Lines();

    // The same degree's requirements are then shown in the degrees window. The catalogue's page
    // must equal those lines up to and including the weighting remark, UI[730] passed through
    // Str60.
    AbrirGradoFlag = false;
    Form1->GradoSel = d;
    Form1->BotReqClick(nullptr);
    const std::vector<std::string> ventana = Form1->ListSel->Items.Items();
    const auto remark = std::find(ventana.begin(), ventana.end(), Str60(UI[730].str()).str());
    ASSERT_NE(remark, ventana.end());
    EXPECT_EQ(enCatalogo, std::vector<std::string>(ventana.begin(), remark + 1));
  }
}

TEST_F(VentanaCatalogo, PrintsTheFamilysCatalogueWhenThePrintDialogIsConfirmed) {
  Familia(Fila('B'));
  testsupport::FixtureFolder carpeta;
  const std::string pdf = carpeta.PathOf("catalogo.pdf");
  auto previa = platform::SetPrinter(platform::MakePdfPrinter(pdf));
  (*dialogs_)->PrintAnswers.push_back(false);
  FormCat->BotImprimir->OnMouseUp(FormCat->BotImprimir, platform::TMouseButton::mbLeft, 0, 4, 4);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
  // The dialog offers a file and warns when no printer is installed.
  ASSERT_FALSE((*dialogs_)->PrintRequests.empty());
  EXPECT_TRUE((*dialogs_)->PrintRequests.back().AllowPrintToFile);
  EXPECT_TRUE((*dialogs_)->PrintRequests.back().WarnIfNoPrinter);
  // The title is UI[103] with its blanks trimmed, then ": ", then the family name from its second
  // character on, with the code character dropped.
  EXPECT_EQ(ImpBuffer[0].str(), TrimRightSpaces(UI[103]) + ": " + TrimRightSpaces(platform::Copy(FamiliasNames[Fila('B')].str(), 2, 60)));
  EXPECT_EQ(ImpBuffer[2].str(), FormCat->Label1->Caption());
  EXPECT_EQ(ImpNegritas[1], 2);
  (*dialogs_)->PrintAnswers.push_back(true);
  FormCat->BotImprimir->OnMouseUp(FormCat->BotImprimir, platform::TMouseButton::mbLeft, 0, 4, 4);
  // The previous printer is restored before the file is checked, so a failed assertion cannot
  // leave the PDF printer in place.
  platform::SetPrinter(std::move(previa));
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  // The PDF is turned into PNG images at 60 dpi, to be looked at alongside the screenshots.
  QProcess::execute("pdftoppm", {"-png", "-r", "60", QString::fromStdString(pdf),
                                 QString(RUMBORA_SCREENSHOT_DIR) + "/catalogo_pdf"});
}

TEST_F(VentanaCatalogo, LeavingGoesBackToTheEntryScreenWithoutTheQuitQuestion) {
  platform::Form asistente, menu, mundo;
  // Each destination is bound to a local form for the length of this test, so the test can see
  // which form becomes visible.
  navegacion::Alta a(navegacion::Destino::Asistente, &asistente);
  navegacion::Alta m(navegacion::Destino::Menu, &menu);
  navegacion::Alta w(navegacion::Destino::Mundo, &mundo);
  struct Caso {
    const char* nombre;
    bool desdeAsistente;
    bool animacion;
    bool cierre;  // the close box, else the back button
    platform::Form* destino;
  };
  // Where the window goes depends on the flags. It returns to the assistant when entered from it,
  // even with animation on; otherwise it goes to the world with animation on, or to the main menu
  // with it off.
  for (const Caso& c : {Caso{"back to the assistant", true, false, false, &asistente},
                        Caso{"close box to the assistant, not the world", true, true, true, &asistente},
                        Caso{"close box to the world", false, true, true, &mundo},
                        Caso{"close box to the main menu", false, false, true, &menu}}) {
    SCOPED_TRACE(c.nombre);
    DesdeAsistente = c.desdeAsistente;
    AnimacionActiva = c.animacion;
    navegacion::Abrir(navegacion::Destino::Catalogo, {}, c.desdeAsistente ? &asistente : &menu);
    Familia(Fila('1'));
    Pulsa(FormCat->ListCat2, 0);
    const std::size_t mensajes = (*dialogs_)->Messages.size();
    if (c.cierre)
      FormCat->Close();
    else
      FormCat->BotRetroceder->OnMouseUp(FormCat->BotRetroceder, platform::TMouseButton::mbLeft, 0, 4, 4);
    // Leaving by either route must add no message; in particular, no quit question may be asked.
    EXPECT_EQ((*dialogs_)->Messages.size(), mensajes);
    EXPECT_FALSE(FormCat->Visible());
    for (platform::Form* f : {&asistente, &menu, &mundo}) EXPECT_EQ(f->Visible(), f == c.destino);
    // All three forms are hidden so that the next case starts with none of them visible.
    for (platform::Form* f : {&asistente, &menu, &mundo}) f->Hide();
  }
}

}  // namespace
