// The professions questionnaire on the sample data, driven as a pupil would:
// the long phrases with their closing texts, the pages of candidates back and
// forth, the final list, the results with their detail panes, the report
// printed to PDF, and the finish from each place it can be asked. Each step
// is rendered to PNG to be looked at.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "core/data/mensajes.h"
#include "core/data/profesiones.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/aviso.h"
#include "core/ui/principal.h"
#include "core/ui/respuesta_modal.h"
#include "platform/application.h"
#include "platform/codec.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "questionnaires/profeU.h"
#include "support/fixture_folder.h"
#include "support/ventana_fixture.h"
#include "university/grados.h"

using namespace enlace;
using testsupport::RespuestaModal;

namespace {

// A plain window standing for the assistant.
class Asistente : public platform::Form {
 public:
  Asistente() : alta_(navegacion::Destino::Asistente, this) {}

 private:
  navegacion::Alta alta_;
};

class VentanaProfesiones : public testsupport::VentanaFixture {
 protected:
  static void SetUpTestSuite() {
    ArrancaMuestra();
    Crea(form0);
    Crea(Form1);
    Crea(Form4);
    Crea(profe);
    asistente_ = new Asistente();
  }
  static void TearDownTestSuite() {
    delete asistente_;
    asistente_ = nullptr;
    TerminaMuestra();
  }

  void SetUp() override {
    AnimacionActiva = false;
    DesdeAsistente = false;
    DetalleFijo = false;
    navegacion::Entrada e;
    e.botCuestio = true;
    ASSERT_TRUE(navegacion::Abrir(navegacion::Destino::Profesiones, e, form0));
  }
  void TearDown() override {
    profe->Hide();
    asistente_->Hide();
  }

  static void Mira(const std::string& nombre) {
    for (int i = 0; i < 100 && profe->TimerFrase->Enabled(); ++i) profe->TimerFrase->Tick();
    for (int i = 0; i < 200 && profe->TimerAyu0->Enabled(); ++i) profe->TimerAyu0->Tick();
    for (int i = 0; i < 300 && profe->TimerAyu->Enabled(); ++i) profe->TimerAyu->Tick();
    Retrata(profe, nombre);
  }

  // Yes to the introduction, then yes to the long phrases of `si` (1-based)
  // and no to the others.
  static void Contesta(const std::vector<int>& si) {
    profe->BotSi->Click();
    for (int f = 1; f <= profe->ListCues->Items.Count(); ++f) {
      const bool acepta = std::find(si.begin(), si.end(), f) != si.end();
      (acepta ? profe->BotSi : profe->BotNo)->Click();
    }
  }

  // A click on row i of a multi-select list: the row toggles, then the
  // list's handler runs.
  static void Pulsa(platform::ListBox* l, int i) {
    l->SetSelected(i, !l->Selected(i));
    l->SetItemIndex(i);
    if (l->OnClick) l->OnClick(l);
  }

  static std::vector<int> Marcadas(const platform::ListBox* l) {
    std::vector<int> m;
    for (int i = 0; i < l->Items.Count(); ++i)
      if (l->Selected(i)) m.push_back(i);
    return m;
  }

  static std::vector<std::string> Filas(const platform::ListBox* l) {
    std::vector<std::string> f;
    for (int i = 0; i < l->Items.Count(); ++i) f.push_back(l->Items[i]);
    return f;
  }

  static std::vector<std::string> TextosPagina(int p) {
    std::vector<std::string> t;
    for (int f : profesion::FrasesPagina(profe->Paginas, p)) t.push_back(FraseCortaTexto[f].str());
    return t;
  }

  // From the long phrases to the results: rows 0 and 1 kept on every page,
  // row `elegida` of the final list picked.
  static void HastaResultados(const std::vector<int>& si, int elegida) {
    Contesta(si);
    profe->BotFraSig->Click();
    while (!profe->EnListaFinal) {
      for (int r = 0; r < std::min(2, profe->ListSel->Items.Count()); ++r) Pulsa(profe->ListSel, r);
      profe->BotFraSig->Click();
    }
    if (elegida >= 0) Pulsa(profe->ListSel, elegida);
    profe->BotFraSig->Click();
  }

  static std::unique_ptr<RespuestaModal> Responde(bool si, const std::string& nombre = "") {
    return std::make_unique<RespuestaModal>(Form4, [si, nombre] {
      if (!nombre.empty()) Form4->EditNombre->SetText(nombre);
      (si ? Form4->ShadowSi : Form4->ShadowNo)->Click();
    });
  }

  static std::string Imprime(const std::string& pdf) {
    auto previa = platform::SetPrinter(platform::MakePdfPrinter(pdf));
    (*dialogs_)->PrintAnswers.push_back(true);
    profe->BotImp->Click();
    platform::SetPrinter(std::move(previa));
    if (!QFile::exists(QString::fromStdString(pdf))) return {};
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    p.waitForFinished();
    return p.readAllStandardOutput().toStdString();
  }

  static inline Asistente* asistente_ = nullptr;
};

TEST_F(VentanaProfesiones, CreationReadsTheFourFilesAndTheStudiesOfEachProfession) {
  EXPECT_EQ(FrasesLargasCount, 15);
  EXPECT_GT(FrasesCortasCount, 40);
  EXPECT_GT(ActividadesCount, 20);
  EXPECT_GT(ProfesionesCount, 100);
  EXPECT_FALSE(profesion::EstudiosProfesion[1].grado.empty());
  EXPECT_EQ(profesion::EstudiosProfesion[52].otros, std::vector<int>{49});
  EXPECT_EQ(profe->Caption(), UI[338].str() + "  " + NombreCentro);
  EXPECT_FALSE(FaltanFicheros);
  EXPECT_TRUE(ErroresDatos().empty());
}

TEST_F(VentanaProfesiones, APupilAnswersKeepsPhrasesAndSeesTheResults) {
  // The introduction, on a panel that grows back to its height.
  EXPECT_EQ(profe->LabelFrase0->Caption(), UI[631].str());
  EXPECT_FALSE(profe->BotNo->Visible());
  EXPECT_FALSE(profe->ListCues->Enabled());
  EXPECT_EQ(profe->PanelFrase->Height(), 10);
  Mira("profe_1_introduccion");
  EXPECT_EQ(profe->PanelFrase->Height(), profe->PanelFraseAlto);
  EXPECT_EQ(profe->PanelFrase->Top(), profe->PanelFraseTop);
  ASSERT_EQ(profe->ListCues->Items.Count(), 15);

  profe->BotSi->Click();
  EXPECT_EQ(profe->LabelFrase->Caption(), profe->ListCues->Items[0]);
  EXPECT_EQ(profe->LabelFrase0->Caption(), UI[626].str());
  Mira("profe_2_frase");
  // Yes to phrases 3 and 5 (the arts and health), no to the others.
  for (int f = 1; f <= 15; ++f) (f == 3 || f == 5 ? profe->BotSi : profe->BotNo)->Click();
  EXPECT_EQ(Marcadas(profe->ListCues), (std::vector<int>{2, 4}));
  EXPECT_EQ(profe->LabelFrase0->Caption(), UI[639].str());
  EXPECT_EQ(profe->LabelFrase->Caption(), UI[637].str() + " " + UI[636].str());
  EXPECT_TRUE(profe->ListCues->Enabled());
  Mira("profe_3_cierre");

  // Page 1: the candidates the two phrases reach, four pages of them.
  profe->BotFraSig->Click();
  EXPECT_FALSE(profe->PanelFrase->Visible());
  EXPECT_FALSE(profe->ListCues->Visible());
  ASSERT_EQ(profe->Paginas.count, 4);
  EXPECT_EQ(profe->PaginaActual, 1);
  EXPECT_EQ(Filas(profe->ListSel), TextosPagina(1));
  EXPECT_EQ(profe->LabelTit0->Caption(), UI[629].str());
  // A third pick leaves only the clicked phrase.
  Pulsa(profe->ListSel, 0);
  Pulsa(profe->ListSel, 1);
  Pulsa(profe->ListSel, 3);
  EXPECT_EQ(Marcadas(profe->ListSel), std::vector<int>{3});
  Pulsa(profe->ListSel, 1);
  Mira("profe_4_pagina");

  // Forward with picks on pages 1 and 2; page 3 picked but left backwards.
  profe->BotFraSig->Click();
  EXPECT_EQ(Filas(profe->ListSel), TextosPagina(2));
  EXPECT_TRUE(Marcadas(profe->ListSel).empty());
  Pulsa(profe->ListSel, 2);
  profe->BotFraSig->Click();
  Pulsa(profe->ListSel, 0);
  profe->BotFraRet->Click();
  EXPECT_EQ(profe->PaginaActual, 2);
  EXPECT_EQ(Marcadas(profe->ListSel), std::vector<int>{2});
  profe->BotFraSig->Click();
  EXPECT_TRUE(Marcadas(profe->ListSel).empty());
  profe->BotFraRet->Click();
  profe->BotFraRet->Click();
  EXPECT_EQ(Marcadas(profe->ListSel), (std::vector<int>{1, 3}));
  for (int p = 1; p <= 4; ++p) profe->BotFraSig->Click();

  // The final list: the picks page by page; one phrase is chosen.
  ASSERT_TRUE(profe->EnListaFinal);
  EXPECT_EQ(profe->LabelTit0->Caption(), UI[630].str());
  const std::vector<int> pagina1 = profesion::FrasesPagina(profe->Paginas, 1);
  const std::vector<int> pagina2 = profesion::FrasesPagina(profe->Paginas, 2);
  EXPECT_EQ(profe->ListaFinal, (std::vector<int>{pagina1[1], pagina1[3], pagina2[2]}));
  Pulsa(profe->ListSel, 0);
  Pulsa(profe->ListSel, 2);
  EXPECT_EQ(Marcadas(profe->ListSel), std::vector<int>{2});
  Mira("profe_5_lista_final");

  profe->BotFraSig->Click();
  ASSERT_TRUE(profe->PanelResul->Visible());
  ASSERT_EQ(profe->ListResulAct->Items.Count(), 3);
  EXPECT_EQ(profe->ListResulAct->Items[0], std::string(9, ' ') + UI[625].str());
  EXPECT_EQ(profe->ListResulAct->Items[1].substr(0, 3), "1\xBA ");
  const std::vector<int> profesiones = profesion::ProfesionesDeFrase(pagina2[2]);
  ASSERT_FALSE(profesiones.empty());
  EXPECT_EQ(profe->ListResulProf->Items.Count(), static_cast<int>(profesiones.size()) + 1);
  EXPECT_EQ(profe->ListResulProf->Items[1], "\x95 " + ProfesionesNames[profesiones[0]].str());
  EXPECT_EQ(profe->ListTit->LineCount(), 0);
  Mira("profe_6_resultados");

  // Hovering fills the detail panes; the same row again changes nothing.
  profe->ListResulProfMouseMove(profe->ListResulProf, 0, 10, 19 + 5);
  EXPECT_EQ(profe->LabelTit3->Caption(), profe->ListResulProf->Items[1]);
  EXPECT_EQ(profe->ListTit->Line(0), std::string(6, ' ') + UI[627].str() + ":");
  profe->ListTit->Clear();
  profe->ListResulProfMouseMove(profe->ListResulProf, 0, 10, 19 + 8);
  EXPECT_EQ(profe->ListTit->LineCount(), 0);
  profe->ListResulActMouseMove(profe->ListResulAct, 0, 10, 2 * 19 + 5);
  EXPECT_EQ(profe->ListResProf->Items[0], std::string(5, ' ') + UI[624].str() + " 2\xBA");
  // A click fixes the pane until the mouse passes over the panel.
  profe->ListResulMouseUp(profe->ListResulAct, platform::TMouseButton::mbLeft, 0, 10, 2 * 19 + 5);
  profe->ListResulActMouseMove(profe->ListResulAct, 0, 10, 19 + 5);
  EXPECT_EQ(profe->UltimaFilaAct, 3);
  profe->PanelResulMouseMove(profe->PanelResul, 0, 1, 1);
  profe->ListResulActMouseMove(profe->ListResulAct, 0, 10, 19 + 5);
  EXPECT_EQ(profe->ListResProf->Items[0], std::string(5, ' ') + UI[624].str() + " 1\xBA");
  Mira("profe_7_detalle");

  // The report, printed under the pupil's name: the first-ranked activity's
  // professions even while the screen shows the second's.
  profe->ListResulActMouseMove(profe->ListResulAct, 0, 10, 2 * 19 + 5);
  testsupport::FixtureFolder salida;
  std::string texto;
  {
    auto r = Responde(true, "Lucia Perez");
    texto = Imprime(salida.PathOf("profesiones.pdf"));
  }
  EXPECT_EQ(AlumnoNombre.str(), "Lucia Perez");
  EXPECT_EQ(ImpBuffer[0].str(), "Lucia Perez");
  EXPECT_EQ(ImpBuffer[1].str(), UI[648].str());
  EXPECT_EQ(ImpNegritas[1], 1);
  const int a = profe->RankingActividad[0];
  std::string primera;
  for (int p = 1; p <= ProfesionesCount && primera.empty(); ++p)
    if (ProfesionesCodigo1[p].str() == ActividadesCodigos[a].str()) primera = ProfesionesNames[p].str();
  ASSERT_FALSE(primera.empty());
  bool listada = false;
  for (int i = 1; i <= ImpCountCuestionario; ++i) listada |= ImpBuffer[i].str() == "  \x95 " + primera;
  EXPECT_TRUE(listada) << primera;
  ASSERT_FALSE(texto.empty());
  EXPECT_NE(texto.find("Lucia Perez"), std::string::npos);
  EXPECT_NE(texto.find(platform::cp1252::ToUtf8(UI[648].str())), std::string::npos);
  QProcess::execute("pdftoppm", {"-png", "-r", "60", QString::fromStdString(salida.PathOf("profesiones.pdf")),
                                 QString(RUMBORA_SCREENSHOT_DIR) + "/profe_8_informe"});
  // The name is asked once per pupil: the next printout goes straight on.
  {
    auto r = Responde(false);
    EXPECT_FALSE(Imprime(salida.PathOf("otra.pdf")).empty());
    EXPECT_FALSE(r->Respondida());
  }
  EXPECT_EQ(ImpBuffer[0].str(), "Lucia Perez");

  // Back hides the results and keeps the final list.
  profe->BotFraRet->Click();
  EXPECT_FALSE(profe->PanelResul->Visible());
  EXPECT_TRUE(profe->EnListaFinal);
  EXPECT_TRUE(profe->ListSel->Visible());
}

// Every list of the questionnaire shows a scroll bar only when its rows do
// not fit: all the long phrases stand in view between the phrase panel and
// the buttons, and so do the pages, the final list and the results.
TEST_F(VentanaProfesiones, EachListShowsABarOnlyWhenItsRowsDoNotFit) {
  platform::ListBox* cues = profe->ListCues;
  ASSERT_EQ(cues->Items.Count(), FrasesLargasCount);
  EXPECT_GE(cues->VisibleCount(), FrasesLargasCount);
  EXPECT_FALSE(cues->ShowsScrollBar());
  EXPECT_LE(profe->PanelFraseTop + profe->PanelFraseAlto, cues->Top());
  EXPECT_LE(cues->Top() + cues->Height(), profe->BotFraRet->Top());
  const auto barra = [](const platform::ListBox* l) {
    EXPECT_EQ(l->ShowsScrollBar(), l->Items.Count() > l->VisibleCount()) << l->Name << " " << l->Items.Count();
  };
  Contesta({3, 5});
  barra(cues);
  profe->BotFraSig->Click();
  while (!profe->EnListaFinal) {
    barra(profe->ListSel);
    Pulsa(profe->ListSel, 0);
    profe->BotFraSig->Click();
  }
  barra(profe->ListSel);
  Pulsa(profe->ListSel, 0);
  profe->BotFraSig->Click();
  ASSERT_TRUE(profe->PanelResul->Visible());
  for (const platform::ListBox* l : {profe->ListResulAct, profe->ListResulProf}) {
    EXPECT_GT(l->Items.Count(), 1) << l->Name;
    barra(l);
  }
  // One phrase more than the list holds brings the bar.
  cues->Items.Add("una frase de mas");
  EXPECT_TRUE(cues->ShowsScrollBar());
}

TEST_F(VentanaProfesiones, NoAcceptedPhraseOrFourKeepTheLongPhrases) {
  struct Caso {
    std::vector<int> si;
    std::string texto;
  } casos[] = {
      {{}, UI[637].str() + " " + UI[636].str()},
      {{1, 2, 3, 4}, UI[634].str() + " " + UI[635].str() + " " + UI[636].str()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.si.size());
    profe->BotCuestioClick(profe);
    Contesta(c.si);
    profe->BotFraSig->Click();
    EXPECT_EQ(profe->PaginaActual, 0);
    EXPECT_TRUE(profe->PanelFrase->Visible());
    EXPECT_TRUE(profe->ListCues->Visible());
    EXPECT_FALSE(profe->ListSel->Visible());
    EXPECT_EQ(profe->LabelFrase0->Caption(), UI[639].str());
    EXPECT_EQ(profe->LabelFrase->Caption(), c.texto);
  }
  // Dropping one of the four in the list lets the pupil go on.
  Pulsa(profe->ListCues, 0);
  profe->BotFraSig->Click();
  EXPECT_EQ(profe->PaginaActual, 1);
}

// A pupil who picks no phrase, or one with no profession, sees no profession
// of the pupil before, and none is printed under the new name.
TEST_F(VentanaProfesiones, ResultsWithoutAPhraseShowNothingOfTheLastPupil) {
  HastaResultados({5}, 0);
  ASSERT_GT(profe->ListResulProf->Items.Count(), 1);
  profe->ListResulProfMouseMove(profe->ListResulProf, 0, 10, 19 + 5);
  profe->ListResulActMouseMove(profe->ListResulAct, 0, 10, 19 + 5);
  const std::string antes = profe->ListResulProf->Items[1];

  profe->BotCuestioClick(profe);
  EXPECT_FALSE(profe->PanelResul->Visible());
  HastaResultados({5}, -1);
  EXPECT_TRUE(profe->PanelResul->Visible());
  EXPECT_EQ(profe->ListResulProf->Items.Count(), 0);
  EXPECT_EQ(profe->ListTit->LineCount(), 0);
  EXPECT_EQ(profe->ListResProf->Items.Count(), 0);
  EXPECT_EQ(profe->LabelTit3->Caption(), "");
  testsupport::FixtureFolder salida;
  {
    auto r = Responde(true, "Otro Alumno");
    Imprime(salida.PathOf("otro.pdf"));
  }
  for (int i = 0; i <= ImpCountCuestionario; ++i) EXPECT_NE(ImpBuffer[i].str(), antes) << i;
}

TEST_F(VentanaProfesiones, FinishAsksAndReturnsToWhereTheWindowWasOpenedFrom) {
  struct Caso {
    const char* nombre;
    bool desdeAsistente;
    bool desdeEstudios;
    bool cierre;     // the close box rather than the button
    int respuesta;   // 1 yes, 0 no, -1 not asked
    platform::Form* destino;  // nullptr: the window stays
  };
  const Caso casos[] = {
      {"button, No", false, false, false, 0, nullptr},
      {"button, Yes", false, false, false, 1, form0},
      {"close box, No", false, false, true, 0, nullptr},
      {"close box, Yes", false, false, true, 1, form0},
      {"studies pane, Yes", false, true, false, 1, form0},
      {"from the assistant, button", true, false, false, -1, asistente_},
      {"from the assistant, close box", true, false, true, -1, asistente_},
      {"from the assistant, studies pane, No", true, true, false, 0, nullptr},
      {"from the assistant, studies pane, Yes", true, true, false, 1, asistente_},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    form0->Hide();
    asistente_->Hide();
    profe->Show();
    DesdeAsistente = c.desdeAsistente;
    bool segunda = false;
    std::unique_ptr<RespuestaModal> r;
    if (c.respuesta >= 0)
      r = std::make_unique<RespuestaModal>(Form4, [&c, &segunda] {
        segunda = Form4->LabelNombre2->Visible() && Form4->LabelNombre2->Caption() == UI[650].str();
        EXPECT_EQ(Form4->LabelNombre->Caption(), UI[649].str());
        EXPECT_FALSE(Form4->EditNombre->Visible());
        (c.respuesta == 1 ? Form4->ShadowSi : Form4->ShadowNo)->Click();
      });
    if (c.desdeEstudios)
      profe->ListTitMouseDown(profe->ListTit, platform::TMouseButton::mbLeft, 0, 1, 1);
    else if (c.cierre)
      profe->Close();
    else
      profe->BotAcabar->Click();
    if (r) {
      EXPECT_TRUE(r->Respondida());
    }
    EXPECT_EQ(segunda, c.desdeEstudios);
    EXPECT_FALSE(Form4->LabelNombre2->Visible());
    EXPECT_EQ(profe->Visible(), c.destino == nullptr);
    if (c.destino) {
      EXPECT_TRUE(c.destino->Visible());
    }
    EXPECT_FALSE(profe->PreguntaDesdeEstudios);
  }
}


// The pages' heading stands where its slide ends on every page, and so it
// does when the pupil comes back from the final list before the final list's
// heading has ended its slide.
TEST_F(VentanaProfesiones, ThePagesHeadingStandsInOnePlaceOnEveryPage) {
  Contesta({3, 5});
  profe->BotFraSig->Click();
  ASSERT_EQ(profe->Paginas.count, 4);
  for (int i = 0; i < 200 && profe->TimerAyu0->Enabled(); ++i) profe->TimerAyu0->Tick();
  const int sitio = profe->LabelTit0->Left();
  EXPECT_EQ(sitio, profesion::SitioTituloPaginas(profe->PanelSelTit0->Width()));
  EXPECT_LT(sitio, 81);
  struct Paso {
    const char* nombre;
    platform::BitBtn* boton;
    int ticks;  // heading ticks before it is looked at
  };
  const Paso pasos[] = {
      {"page 2", profe->BotFraSig, 0},   {"page 3", profe->BotFraSig, 0}, {"page 4", profe->BotFraSig, 0},
      {"final list", profe->BotFraSig, 3}, {"back to page 4", profe->BotFraRet, 0},
      {"page 3 again", profe->BotFraRet, 0}, {"page 4 again", profe->BotFraSig, 0},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.nombre);
    Pulsa(profe->ListSel, 0);
    p.boton->Click();
    for (int i = 0; i < p.ticks; ++i) profe->TimerAyu0->Tick();
    if (profe->EnListaFinal) {
      EXPECT_EQ(profe->LabelTit0->Caption(), UI[630].str());
      continue;  // the final list's own heading is sliding in
    }
    EXPECT_EQ(profe->LabelTit0->Caption(), UI[629].str());
    EXPECT_EQ(profe->LabelTit0->Left(), sitio);
    for (int i = 0; i < 5; ++i) profe->TimerAyu0->Tick();
    EXPECT_EQ(profe->LabelTit0->Left(), sitio);
  }
}

// In every language the results headings read whole inside the results panel
// from where they start their slide, and the pages' headings inside theirs
// from where they stand.
class ProfesionesIdiomas : public VentanaProfesiones, public ::testing::WithParamInterface<const char*> {
 protected:
  static void SetUpTestSuite() {}
  static void TearDownTestSuite() {}
  void SetUp() override {
    ArrancaMuestra({"N", GetParam()});
    Crea(form0);
    Crea(Form1);
    Crea(Form4);
    Crea(profe);
    VentanaProfesiones::SetUp();
  }
  void TearDown() override {
    profe->Hide();
    TerminaMuestra();
  }
};

TEST_P(ProfesionesIdiomas, TheHeadingsReadWholeInTheirPanels) {
  HastaResultados({5}, 0);
  ASSERT_TRUE(profe->PanelResul->Visible());
  const auto cabe = [](const platform::Label* l, const platform::Panel* panel, int desde) {
    platform::Canvas medida;
    medida.Font = l->Font;
    EXPECT_LE(desde + medida.TextWidth(l->Caption()), panel->Width() - panel->BevelWidth()) << l->Caption();
  };
  // Where the slide starts: the activities' heading waits there a while.
  EXPECT_EQ(profe->LabelActi->Left(), profe->PanelResul->Width() / 2);
  cabe(profe->LabelActi, profe->PanelResul, profe->LabelActi->Left());
  cabe(profe->LabelTit1, profe->PanelResul, profe->PanelResul->Width() / 3);
  Retrata(profe, std::string("profe_titulos_") + GetParam());
  const int sitio = profesion::SitioTituloPaginas(profe->PanelSelTit0->Width());
  for (int n : {629, 630}) {
    profe->LabelTit0->SetCaption(UI[n].str());
    cabe(profe->LabelTit0, profe->PanelSelTit0, sitio);
  }
}

INSTANTIATE_TEST_SUITE_P(CuatroIdiomas, ProfesionesIdiomas, ::testing::Values("0", "1", "2", "3"));

}  // namespace
