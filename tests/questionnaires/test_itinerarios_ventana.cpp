// The pathways window on the sample data: its creation, the openers, a pupil
// taking the first part and going on with the rest, the advice bands met by
// the same pupil twice, the studies of a category, printing and saving the
// report, and the quit question. Each step is rendered to PNG to be looked at.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include "core/data/arranque.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/aviso.h"
#include "core/ui/principal.h"
#include "core/ui/respuesta_modal.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/codec.h"
#include "platform/dialogs.h"
#include "platform/disco_lleno.h"
#include "platform/printer.h"
#include "questionnaires/itinerarios.h"
#include "support/fixture_folder.h"
#include "support/screenshot.h"
#include "support/ventana_fixture.h"
#include "university/grados.h"

using namespace enlace;
using platform::Application;
using testsupport::RespuestaModal;

namespace {

class VentanaItinerarios : public testsupport::VentanaFixture {
 protected:
  static void SetUpTestSuite() {
    ArrancaMuestra();
    Crea(form0);
    Crea(Form1);
    Crea(Form2);
    Crea(Form4);
  }
  static void TearDownTestSuite() { TerminaMuestra(); }

  void SetUp() override {
    navegacion::Entrada e;
    e.cuestionario = true;
    navegacion::Abrir(navegacion::Destino::Itinerarios, e, form0);
  }
  void TearDown() override {
    if (Form2->AcabarCues->Visible()) Form2->AcabarCues->Click();
    Form2->Hide();
  }

  static void Mira(const std::string& nombre) {
    for (int i = 0; i < 200 && Form2->TimerSlide->Enabled(); ++i) Form2->TimerSlide->Tick();
    for (int i = 0; i < 20 && Form2->TimerAyuda->Enabled(); ++i) Form2->TimerAyuda->Tick();
    Retrata(Form2, nombre);
  }

  // Presses row q of the grid n times.
  static void Pulsa(int q, int n = 1) {
    for (int i = 0; i < n; ++i) {
      Form2->Gcuestio->SetRow(q);
      Form2->GcuestioResponde(Form2->Gcuestio);
    }
  }

  // Every question of rows desde..hasta at its best-scoring option.
  static void MejorRespuesta(int desde, int hasta) {
    for (int q = desde; q <= hasta; ++q) {
      const auto& p = Form2->Preguntas[static_cast<std::size_t>(q) - 1];
      int mejor = 1;
      for (int o = 1; o <= itinerario::OpcionesTipo(p.tipo); ++o)
        if (itinerario::PuntosRespuesta(o, p.peso, p.tipo) > itinerario::PuntosRespuesta(mejor, p.peso, p.tipo))
          mejor = o;
      Pulsa(q, mejor - 1);
    }
  }

  static std::vector<std::string> Lineas() {
    std::vector<std::string> l;
    for (int i = 0; i < Form2->ListresCues->Items.Count(); ++i) l.push_back(Form2->ListresCues->Items[i]);
    return l;
  }

  static std::unique_ptr<RespuestaModal> Responde(bool si, const std::string& nombre = "") {
    return std::make_unique<RespuestaModal>(Form4, [si, nombre] {
      if (!nombre.empty()) Form4->EditNombre->SetText(nombre);
      (si ? Form4->ShadowSi : Form4->ShadowNo)->Click();
    });
  }

  static std::string Lee(const std::string& path) {
    QFile f(QString::fromStdString(platform::cp1252::ToUtf8(path)));
    if (!f.open(QIODevice::ReadOnly)) return "<none>";
    return f.readAll().toStdString();
  }

  // A new pupil: the question after an ended questionnaire answered Yes.
  static void NuevoAlumno(platform::Button* entrada) {
    auto r = Responde(true);
    entrada->Click();
  }
};

TEST_F(VentanaItinerarios, CreationLoadsTheQuestionnaireAndTheGradoMedioCatalogue) {
  EXPECT_GT(Form2->PreguntasCount, itinerario::kPreguntasParte);
  EXPECT_EQ(Form2->ItinerarCount, 20);
  EXPECT_EQ(AreaNames[1].size(), 54u);
  EXPECT_EQ(ModalidadesNames[1].size(), 35u);
  EXPECT_EQ(ModalidadesNames[1].str(), AreaNames[21].str().substr(0, 35));
  EXPECT_FALSE(itinerario::TextosItinerario[1].empty());
  EXPECT_GT(enlace::CuesgmCount, 0);
  EXPECT_EQ(static_cast<int>(Form2->CuesgmCodigo1.size()), enlace::CuesgmCount);
  EXPECT_FALSE(CuesgmTitulos[11].empty());
  EXPECT_GT(TitulosFPGMCount, 0);
  EXPECT_EQ(FamiliasFPGMLinea[static_cast<std::size_t>(FamiliasFPGMCount) + 1], TitulosFPGMCount + 1);
  EXPECT_NE(BmpItin2, nullptr);
  EXPECT_EQ(DatosFPGM[2][1], 35);  // line 2 of "datfpmphp"
  int ofertas = 0;
  for (const TablaOferta* t : {&OfertaGM1, &OfertaGM2, &OfertaGM3, &OfertaGM4})
    for (const OfertaCentro& centro : *t) ofertas += centro[0];
  EXPECT_GT(ofertas, 0);
  EXPECT_FALSE(FaltanFicheros);

  struct Caso {
    int largo;
    int tamano;
  };
  for (const Caso& c : {Caso{30, 20}, Caso{25, 22}, Caso{46, 16}, Caso{36, 18}, Caso{35, 20}, Caso{0, 0}}) {
    SCOPED_TRACE(c.largo);
    EXPECT_EQ(TForm2::TamanoNombreCentro(std::string(static_cast<std::size_t>(c.largo), 'x')), c.tamano);
  }
}

TEST_F(VentanaItinerarios, OpenersShowTheirMenuButtons) {
  struct Caso {
    const char* nombre;
    navegacion::Entrada entrada;
    bool lomce;
    bool cuestio;
  };
  navegacion::Entrada lomce, cuestionario, asistente;
  lomce.lomce = true;
  cuestionario.cuestionario = true;
  asistente.conCuestionario = true;
  const Caso casos[] = {
      {"pathways door", lomce, true, false},
      {"the assistant's Bachillerato button keeps BotLOMCE", asistente, true, true},
      {"questionnaires door", cuestionario, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    navegacion::Abrir(navegacion::Destino::Itinerarios, c.entrada, form0);
    EXPECT_TRUE(Form2->Visible());
    EXPECT_EQ(Form2->BotLOMCE->Visible(), c.lomce);
    EXPECT_EQ(Form2->botCuestio->Visible(), c.cuestio);
  }
  Mira("itinerarios_1_menu");
}

TEST_F(VentanaItinerarios, FirstPartPassedGoesOnWithTheRest) {
  NuevoAlumno(Form2->BotCuestio3);
  ASSERT_TRUE(Form2->Gcuestio->Visible());
  EXPECT_EQ(Form2->Gcuestio->RowCount(), itinerario::kPreguntasParte + 1);
  EXPECT_EQ(Form2->Gcuestio->Cells(0, 1), PreguntasTexto[1].str());
  EXPECT_EQ(Form2->AyudaLineas()[0], UI[207].str().substr(0, 35));
  // A first press shows the second option.
  Pulsa(1);
  EXPECT_FALSE(Form2->Gcuestio->Cells(1, 1).empty());
  Pulsa(1, itinerario::OpcionesTipo(Form2->Preguntas[0].tipo) - 1);
  EXPECT_EQ(Form2->Preguntas[0].respuesta, 1);
  MejorRespuesta(1, itinerario::kPreguntasParte);
  Mira("itinerarios_2_primera_parte");

  Form2->BotResCues->Click();
  EXPECT_GT(Form2->Nota, 9.9);
  EXPECT_TRUE(Form2->PrimeraParteAprobada);
  const std::vector<std::string> l = Lineas();
  ASSERT_EQ(l.size(), 13u);
  EXPECT_EQ(l[3], UI[142].str());
  EXPECT_EQ(l[12], UI[201].str());
  EXPECT_TRUE(Form2->BotContinuar->Visible());
  EXPECT_EQ(Form2->BotContinuar->Left(), Form2->AcabarCues->Left() + Form2->AcabarCues->Width() + 10);
  EXPECT_FALSE(Form2->grabar->Visible());
  EXPECT_FALSE(Form2->ImpResul->Visible());
  Mira("itinerarios_3_consejo_primera_parte");

  // Going on: the rest of the questions follow the kept answers.
  Form2->BotContinuar->Click();
  EXPECT_EQ(Form2->Gcuestio->RowCount(), Form2->PreguntasCount + 1);
  EXPECT_EQ(Form2->Gcuestio->Cells(0, 36), PreguntasTexto[36].str());
  EXPECT_FALSE(Form2->Gcuestio->Cells(1, 2).empty());
  EXPECT_TRUE(Form2->Gcuestio->Cells(1, 36).empty());
  MejorRespuesta(36, Form2->PreguntasCount / 2);
  Form2->BotResCues->Click();
  EXPECT_TRUE(Form2->grabar->Visible());
  const std::vector<std::string> r = Lineas();
  ASSERT_GE(r.size(), 37u);
  EXPECT_EQ(r[8], UI[153].str());
  EXPECT_EQ(ImpCountCuestionario, static_cast<int>(r.size()));
  EXPECT_EQ(Form2->AyudaLineas()[0], UI[213].str().substr(0, 35));
  Mira("itinerarios_4_resultados");
  // The icons of the advised modality (line 10) and of the six ranked areas
  // (lines 17 to 22) keep their see-through corners: no black squares.
  {
    Form2->ListresCues->SetTopIndex(0);
    const QImage lista = Form2->ListresCues->Handle()->grab().toImage();
    const int alto = Form2->ListresCues->ItemHeight();
    // The icon's box: x from x0 to x1 on its line.
    auto negros = [&](int x0, int x1, int linea) {
      int n = 0;
      for (int y = (linea - 1) * alto; y < linea * alto + 2; ++y)
        for (int x = x0; x < x1 + 2; ++x)
          if (lista.valid(x, y) && (lista.pixel(x, y) & 0xFFFFFF) == 0) ++n;
      return n;
    };
    EXPECT_EQ(negros(50, 75, 10), 0);
    for (int linea = 17; linea <= 22; ++linea) EXPECT_EQ(negros(0, 20, linea), 0) << linea;
  }

  // The hint shows over the six ranked lines only, and goes with the list.
  Form2->ListresCuesMouseMove(Form2->ListresCues, 0, 40, 16 * 20 + 5);
  EXPECT_TRUE(Form2->LabelAviso->Visible());
  Form2->ListresCuesMouseMove(Form2->ListresCues, 0, 40, 5);
  EXPECT_FALSE(Form2->LabelAviso->Visible());
  // A wheel turn brings other lines under a pointer that has not moved, and
  // a pointer that leaves the list names no line: the hint goes either way.
  {
    QWidget* vista = static_cast<QAbstractScrollArea*>(Form2->ListresCues->Handle())->viewport();
    const QPoint sobre(40, 16 * 20 + 5);
    Form2->ListresCuesMouseMove(Form2->ListresCues, 0, sobre.x(), sobre.y());
    ASSERT_TRUE(Form2->LabelAviso->Visible());
    QWheelEvent rueda(sobre, vista->mapToGlobal(sobre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(vista, &rueda);
    EXPECT_GT(Form2->ListresCues->TopIndex(), 0);
    EXPECT_FALSE(Form2->LabelAviso->Visible());
    Form2->ListresCuesMouseMove(Form2->ListresCues, 0, 40, (16 - Form2->ListresCues->TopIndex()) * 20 + 5);
    ASSERT_TRUE(Form2->LabelAviso->Visible());
    QEvent fuera(QEvent::Leave);
    QCoreApplication::sendEvent(vista, &fuera);
    EXPECT_FALSE(Form2->LabelAviso->Visible());
    Form2->ListresCues->SetTopIndex(0);
  }
  Form2->ListresCuesMouseMove(Form2->ListresCues, 0, 40, 21 * 20 + 5);
  Form2->BotResCues->Click();
  EXPECT_FALSE(Form2->LabelAviso->Visible());
  Form2->BotResCues->Click();

  // A ranked category opens its studies; Esc closes them.
  Form2->ListresCues->SetItemIndex(16);
  Form2->ListresCues->Click();
  ASSERT_TRUE(Form2->PanelCar->Visible());
  EXPECT_EQ(Form2->ListCar->Items[0], "   " + AreaNames[Form2->Resultados.OrdenCategorias[0]].str());
  Mira("itinerarios_5_estudios");
  int esc = platform::VK_ESCAPE;
  Form2->OnKeyDown(Form2, esc, 0);
  EXPECT_FALSE(Form2->PanelCar->Visible());
}

// ">>" acts on the mark of the results on screen: back at the questions it
// goes, and the corrected answers' results bring it back with their gate.
TEST_F(VentanaItinerarios, BackToTheQuestionsTheGateWaitsForTheNewResults) {
  NuevoAlumno(Form2->BotCuestio3);
  Form2->BotResCues->Click();
  ASSERT_LT(Form2->Nota, 5.0);
  EXPECT_TRUE(Form2->BotContinuar->Visible());
  Form2->BotResCues->Click();
  EXPECT_TRUE(Form2->Gcuestio->Visible());
  EXPECT_FALSE(Form2->BotContinuar->Visible());
  Mira("itinerarios_7_vuelta_preguntas");

  MejorRespuesta(1, itinerario::kPreguntasParte);
  Form2->BotResCues->Click();
  EXPECT_GE(Form2->Nota, 5.0);
  ASSERT_TRUE(Form2->BotContinuar->Visible());
  DesdeCuestionarioGM = false;
  Form2->BotContinuar->Click();
  EXPECT_FALSE(DesdeCuestionarioGM);
  EXPECT_TRUE(Form2->Gcuestio->Visible());
  EXPECT_EQ(Form2->Gcuestio->RowCount(), Form2->PreguntasCount + 1);
}

TEST_F(VentanaItinerarios, KeepingThePupilAfterTheFirstPartReadsTheRest) {
  NuevoAlumno(Form2->BotCuestio3);
  MejorRespuesta(1, 10);
  Form2->AcabarCues->Click();
  {
    auto r = Responde(false);
    Form2->BotCuestio3->Click();
  }
  EXPECT_FALSE(Form2->ModoPrimeraParte);
  EXPECT_EQ(Form2->Gcuestio->RowCount(), Form2->PreguntasCount + 1);
  // Every row has its question and can be answered; rows 1..35 keep theirs.
  for (int q = 1; q <= Form2->PreguntasCount; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(Form2->Gcuestio->Cells(0, q), PreguntasTexto[q].str());
    EXPECT_GE(itinerario::OpcionesTipo(Form2->Preguntas[static_cast<std::size_t>(q) - 1].tipo), 2);
  }
  EXPECT_FALSE(Form2->Gcuestio->Cells(1, 2).empty());
  // The rest answered at best: a category of questions past the first part
  // reaches its full mark.
  MejorRespuesta(36, Form2->PreguntasCount);
  Form2->BotResCues->Click();
  double mejor2 = 0;
  for (int c = 1; c <= 13; ++c)
    mejor2 = std::max(mejor2, itinerario::NotasCompletas(PerfilesESO[c], Form2->Preguntas).nota2);
  EXPECT_GT(mejor2, 9.9);
}

// The question comes from the window's own menu, with the window on screen.
TEST_F(VentanaItinerarios, TheWindowIsOnScreenWhenItAsksForANewPupil) {
  NuevoAlumno(Form2->BotCuestio3);
  Form2->AcabarCues->Click();
  bool enPantalla = false;
  {
    RespuestaModal r(Form4, [&enPantalla] {
      EXPECT_EQ(Form4->LabelNombre->Caption(), UI[329].str());
      const QWindow* w = Form2->Handle()->windowHandle();
      enPantalla = Form2->Visible() && w && w->isVisible();
      Form4->ShadowSi->Click();
    });
    Form2->BotCuestio1->Click();
    EXPECT_TRUE(r.Respondida());
  }
  EXPECT_TRUE(enPantalla);
  EXPECT_FALSE(form0->Visible());
}

TEST_F(VentanaItinerarios, ExtendedAdviceOnceThenTheGateToGradoMedio) {
  NuevoAlumno(Form2->BotCuestio3);
  // Answers raised step by step until the mark is in the extended band.
  bool enBanda = false;
  for (int q = 1; q <= itinerario::kPreguntasParte && !enBanda; ++q) {
    const auto& p = Form2->Preguntas[static_cast<std::size_t>(q) - 1];
    for (int o = 1; o < itinerario::OpcionesTipo(p.tipo) && !enBanda; ++o) {
      if (itinerario::PuntosRespuesta(o + 1, p.peso, p.tipo) < itinerario::PuntosRespuesta(o, p.peso, p.tipo)) break;
      Pulsa(q);
      const double n = itinerario::NotaGlobal(Form2->Preguntas);
      enBanda = n >= 4.4 && n < 5.0;
    }
  }
  ASSERT_TRUE(enBanda);
  Form2->BotResCues->Click();
  EXPECT_EQ(Lineas()[3], UI[146].str());
  EXPECT_EQ(Lineas()[6], UI[149].str());
  EXPECT_FALSE(Form2->PrimeraParteAprobada);
  Mira("itinerarios_6_consejo_ampliado");
  // Only this band fills line 7: the red frame's bottom edge runs below its
  // letters, not through their descenders.
  {
    platform::Bitmap hoja;
    hoja.SetSize(800, 60);
    platform::Canvas& c = hoja.Canvas();
    c.Font = Form2->ListresCues->Font;
    c.Font.Color = platform::clBlack;
    c.Brush.Color = platform::clWhite;
    c.FillRect(platform::TRect{0, 0, hoja.Width(), hoja.Height()});
    c.TextOut(0, 0, Lineas()[6]);
    int letras = -1;
    for (int y = 0; y < hoja.Height(); ++y)
      for (int x = 0; x < hoja.Width(); ++x)
        if (c.Pixel(x, y) != platform::clWhite) letras = y;
    ASSERT_GT(letras, 0);
    letras += 6 * 20 + 2;  // where line 7 is written
    const QImage lista = static_cast<QAbstractScrollArea*>(Form2->ListresCues->Handle())->viewport()->grab().toImage();
    const int x = Form2->ListresCues->Width() - 50;  // the edge's straight part, right of the text
    int borde = -1;
    for (int y = 100; y < 170 && borde < 0; ++y) {
      const QColor p = lista.pixelColor(x, y);
      if (p.red() > 90 && p.green() < 50 && p.blue() < 50) borde = y;
    }
    EXPECT_GT(borde, letras);
    EXPECT_LT(borde, 8 * 20);
  }
  // The same pupil again: the below-5.0 advice.
  Form2->BotResCues->Click();
  Form2->BotResCues->Click();
  EXPECT_EQ(Lineas()[3], UI[150].str());
  EXPECT_EQ(Lineas()[12], UI[202].str());

  // The gate sends the pupil to the FP Grado Medio questionnaire.
  DesdeCuestionarioGM = false;
  Form2->BotContinuar->Click();
  EXPECT_TRUE(DesdeCuestionarioGM);
  EXPECT_FALSE(Form2->PanelCuestio->Visible());
  EXPECT_TRUE(Form2->CuestionarioTerminado);
}

TEST_F(VentanaItinerarios, ReportIsSavedUnderThePupilsNameAndPrinted) {
  NuevoAlumno(Form2->BotCuestio1);
  MejorRespuesta(1, 20);
  Form2->BotResCues->Click();
  testsupport::FixtureFolder dir;
  const std::string path = dir.PathOf("informe.TXT");
  (*dialogs_)->SaveAnswers.push_back(path);
  {
    auto r = Responde(true, "Ana / Ruiz");
    Form2->grabar->Click();
  }
  const platform::SaveRequest& pedido = (*dialogs_)->SaveRequests.back();
  EXPECT_EQ(pedido.FileName, "Ana  Ruiz  -  4\xBA de ESO");
  EXPECT_EQ(pedido.DefaultExt, "TXT");
  EXPECT_TRUE(pedido.OverwritePrompt);
  const std::string texto = Lee(path);
  const std::string inicio = "Ana / Ruiz  -  4\xBA de ESO\r\n\r\n       " + ModalidadesNames[1].str() + "\r\n\r\n" +
                             UI[124].str() + "\r\n";
  EXPECT_EQ(texto.substr(0, inicio.size()), inicio);
  EXPECT_EQ(texto.substr(texto.size() - 2), "\r\n");
  EXPECT_EQ(Form2->AyudaLineas()[0], UI[22].str().substr(0, 35));

  // The same report again on a full disk: the error shows, the file saved
  // first stays whole, and the help is the results' again, not "saved".
  (*dialogs_)->SaveAnswers.push_back(path);
  {
    testsupport::DiscoLleno lleno;
    ASSERT_TRUE(lleno.activo());
    const auto antes = (*dialogs_)->Messages.size();
    Form2->grabar->Click();
    EXPECT_EQ((*dialogs_)->Messages.size(), antes + 1);
  }
  EXPECT_EQ(Lee(path), texto);
  EXPECT_EQ(Form2->AyudaLineas()[0], UI[213].str().substr(0, 35));

  // The name is asked once per pupil; a failed save leaves the earlier file.
  const std::string malo = dir.PathOf(std::string(250, 'a') + ".TXT");
  dir.WriteBytes(std::string(250, 'a') + ".TXT", "antes\r\n");
  (*dialogs_)->SaveAnswers.push_back(malo);
  const auto mensajes = (*dialogs_)->Messages.size();
  Form2->grabar->Click();
  ASSERT_EQ((*dialogs_)->Messages.size(), mensajes + 1);
  EXPECT_EQ(Lee(malo), "antes\r\n");

  // Printed to PDF: the name line and the headings.
  testsupport::FixtureFolder salida;
  const std::string pdf = salida.PathOf("informe.pdf");
  auto previa = platform::SetPrinter(platform::MakePdfPrinter(pdf));
  (*dialogs_)->PrintAnswers.push_back(true);
  Form2->ImpResul->Click();
  Form2->ListresCues->SetItemIndex(16);
  Form2->ListresCues->Click();
  const std::string pdf2 = salida.PathOf("estudios.pdf");
  platform::SetPrinter(platform::MakePdfPrinter(pdf2));
  (*dialogs_)->PrintAnswers.push_back(true);
  Form2->BotImpTit->Click();
  platform::SetPrinter(std::move(previa));
  for (const std::string& f : {pdf, pdf2}) {
    SCOPED_TRACE(f);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(f)));
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(f), "-"});
    p.waitForFinished();
    const std::string t = p.readAllStandardOutput().toStdString();
    EXPECT_NE(t.find(f == pdf ? "Ana / Ruiz" : platform::cp1252::ToUtf8(UI[190].str())), std::string::npos);
  }

  // A new pupil is asked for the name again.
  Form2->AcabarCues->Click();
  NuevoAlumno(Form2->BotCuestio1);
  EXPECT_TRUE(AlumnoNombre.empty());
}

TEST_F(VentanaItinerarios, CloseBoxAsksTheQuitQuestion) {
  {
    auto r = Responde(false);
    Form2->Close();
    EXPECT_TRUE(r->Respondida());
  }
  EXPECT_TRUE(Form2->Visible());
  EXPECT_EQ(Form4->LabelNombre->Caption(), UI[49].str());
}

}  // namespace
