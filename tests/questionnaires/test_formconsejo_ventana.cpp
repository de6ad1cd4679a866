// The questionnaire window on the sample data: a pupil ticks both lists,
// reads the ranked areas and the mean view, opens the studies of an area,
// prints and saves the report; the next pupil starts afresh. Each step is
// rendered to PNG to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <QProcess>

#include "core/data/arranque.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/aviso.h"
#include "core/ui/navegacion.h"
#include "core/ui/principal.h"
#include "core/ui/respuesta_modal.h"
#include "platform/application.h"
#include "platform/codec.h"
#include "platform/dialogs.h"
#include "platform/disco_lleno.h"
#include "platform/printer.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/formconsejo_puntos.h"
#include "support/fixture_folder.h"
#include "support/screenshot.h"
#include "support/ventana_fixture.h"
#include "university/grados.h"

using namespace enlace;
using platform::Application;
using testsupport::RespuestaModal;

namespace {

class VentanaConsejo : public testsupport::VentanaFixture {
 protected:
  static void SetUpTestSuite() {
    ArrancaMuestra();
    Crea(form0);
    Crea(Form1);
    Crea(FormCon);
    Crea(Form4);
  }
  static void TearDownTestSuite() { TerminaMuestra(); }

  // The roll-down and the help run to their end, then the window is drawn.
  static void Mira(const std::string& nombre) {
    for (int i = 0; i < 200 && FormCon->TimerSlide->Enabled(); ++i) FormCon->TimerSlide->Tick();
    for (int i = 0; i < 20 && FormCon->TimerAyuda->Enabled(); ++i) FormCon->TimerAyuda->Tick();
    Retrata(FormCon, nombre);
  }

  static void Marca(platform::ListBox* l, std::initializer_list<int> items) {
    for (int j : items) l->SetSelected(j - 1, true);
  }

  // The pupil answers both lists and opens the mean view.
  static void Contesta() {
    FormCon->Menucua->Click();
    Marca(FormCon->ListCua, {3, 6, 8, 12});
    FormCon->VerResul->Click();
    FormCon->acabarCua->Click();
    FormCon->MenuGus->Click();
    Marca(FormCon->Listint, {1, 2, 5, 9});
    FormCon->VerResul->Click();
    FormCon->acabarCua->Click();
    FormCon->MenuMedia->Click();
  }

  // The name prompt answered with `nombre`.
  static std::unique_ptr<RespuestaModal> Nombre(const std::string& nombre) {
    return std::make_unique<RespuestaModal>(Form4, [nombre] {
      Form4->EditNombre->SetText(nombre);
      Form4->ShadowSi->Click();
    });
  }

  static std::string Lee(const std::string& path) {
    QFile f(QString::fromStdString(platform::cp1252::ToUtf8(path)));
    if (!f.open(QIODevice::ReadOnly)) return "<none>";
    return f.readAll().toStdString();
  }

  static std::string Linea(int topic) { return UI[topic].str().substr(0, 35); }
};

TEST_F(VentanaConsejo, PupilTicksBothListsAndSeesTheMean) {
  FormCon->Show();
  EXPECT_TRUE(FormCon->PanelMenuCon->Visible());
  EXPECT_FALSE(FormCon->ListCua->Visible());
  Mira("consejo_1_menu");

  // The mean view waits for both lists.
  FormCon->MenuMedia->Click();
  EXPECT_FALSE(FormCon->ListResul->Visible());
  EXPECT_EQ(FormCon->AyudaLineas()[2], Linea(415));

  FormCon->Menucua->Click();
  ASSERT_TRUE(FormCon->ListCua->Visible());
  EXPECT_GT(FormCon->ListCua->Items.Count(), 12);
  EXPECT_FALSE(FormCon->MenuGus->Visible());
  Marca(FormCon->ListCua, {3, 6, 8, 12});
  Mira("consejo_2_cualidades");

  FormCon->VerResul->Click();
  EXPECT_TRUE(FormCon->ListResul->Visible());
  EXPECT_EQ(FormCon->ListResul->RowCount(), AreaCount);
  EXPECT_EQ(FormCon->PanelResCon->Caption(), UI[286].str() + "    " + UI[279].str());
  // The grid shows the ranked rows, the best first, with the area of each.
  ASSERT_EQ(FormCon->FilaArea.size(), static_cast<std::size_t>(AreaCount));
  for (int r = 1; r < AreaCount; ++r)
    EXPECT_GE(FormCon->ScoresCua[FormCon->FilaArea[r - 1] - 1], FormCon->ScoresCua[FormCon->FilaArea[r] - 1]);
  EXPECT_EQ(FormCon->ListResul->Cells(1, 0), consejo::TextoPuntos(FormCon->ScoresCua[FormCon->FilaArea[0] - 1]));
  EXPECT_EQ(FormCon->ListResul->Cells(0, 0), consejo::FilaResultado(FormCon->FilaArea[0], 0).substr(0, 55));
  Mira("consejo_3_resultado_cualidades");

  // Back to the list: the ticks are there, and still there after the menu.
  FormCon->revisa->Click();
  EXPECT_TRUE(FormCon->ListCua->Visible());
  FormCon->acabarCua->Click();
  FormCon->Menucua->Click();
  EXPECT_TRUE(FormCon->ListCua->Selected(2));
  EXPECT_TRUE(FormCon->ListCua->Selected(11));
  EXPECT_EQ(FormCon->ListCua->SelCount(), 4);
  FormCon->acabarCua->Click();

  FormCon->MenuGus->Click();
  Marca(FormCon->Listint, {1, 2, 5, 9});
  FormCon->VerResul->Click();
  FormCon->acabarCua->Click();
  FormCon->MenuMedia->Click();
  EXPECT_TRUE(FormCon->ImpResul->Visible());
  EXPECT_TRUE(FormCon->grabar->Visible());
  EXPECT_EQ(FormCon->PanelResCon->Caption(), UI[288].str());
  const int a = FormCon->FilaArea[0];
  const double media = (FormCon->ScoresCua[a - 1] + FormCon->ScoresInt[a - 1]) / 2;
  EXPECT_EQ(FormCon->ListResul->Cells(1, 0), consejo::TextoPuntos(media));
  EXPECT_EQ(ListaTemp[1].str(), consejo::FilaMedia(a, media));
  EXPECT_EQ(FormCon->AyudaLineas()[0], Linea(378));
  Mira("consejo_4_media");

  // A double-click on the sports area lists its fixed lines.
  const auto fila11 = std::find(FormCon->FilaArea.begin(), FormCon->FilaArea.end(), 11) - FormCon->FilaArea.begin();
  FormCon->ListResul->SetRow(static_cast<int>(fila11));
  FormCon->ListResul->OnDblClick(FormCon->ListResul);
  ASSERT_TRUE(FormCon->PanelResul->Visible());
  const auto lineas = FormCon->ListCarreras->Items.Items();
  EXPECT_EQ(lineas.front(), AreaNames[11].str());
  EXPECT_NE(std::find(lineas.begin(), lineas.end(), UI[386].str()), lineas.end());
  EXPECT_NE(std::find(lineas.begin(), lineas.end(), UI[389].str()), lineas.end());
  Mira("consejo_5_estudios");
  FormCon->BotCerrar->Click();
  EXPECT_FALSE(FormCon->PanelResul->Visible());
  FormCon->acabarCua->Click();
}

TEST_F(VentanaConsejo, ReportIsSavedWithoutItsTitleAndReopens) {
  Contesta();
  AlumnoNombre = "Luis";  // the pathways window's pupil
  testsupport::FixtureFolder dir;
  const std::string path = dir.PathOf("informe.TXT");
  (*dialogs_)->SaveAnswers.push_back(path);
  {
    auto r = Nombre("Ana / Ruiz");
    FormCon->grabar->Click();
  }
  const platform::SaveRequest& pedido = (*dialogs_)->SaveRequests.back();
  EXPECT_EQ(pedido.FileName, "Ana  Ruiz");
  EXPECT_EQ(pedido.DefaultExt, "TXT");
  EXPECT_TRUE(pedido.OverwritePrompt);
  EXPECT_EQ(FormCon->AlumnoInforme.str(), "Ana / Ruiz");

  const std::string texto = Lee(path);
  const std::string inicio = UI[596].str() + " " + UI[597].str() + "\r\n\r\n" + std::string(27, ' ') + UI[279].str();
  EXPECT_EQ(texto.substr(0, inicio.size()), inicio);
  EXPECT_EQ(texto.find(UI[284].str()), std::string::npos);
  // The studies follow the closing line of the first listing.
  EXPECT_NE(texto.find(std::string(45, ' ') + UI[598].str() + "\r\n" + UI[340].str() + "\r\n"), std::string::npos);
  EXPECT_NE(texto.find(AreaNames[FormCon->FilaArea[0]].str()), std::string::npos);
  // Every line ends in CR LF.
  std::size_t lf = 0;
  for (std::size_t i = texto.find('\n'); i != std::string::npos; i = texto.find('\n', i + 1), ++lf)
    EXPECT_EQ(texto[i - 1], '\r');
  EXPECT_EQ(static_cast<int>(lf), ListaCount);
  EXPECT_EQ(FormCon->AyudaLineas()[0], Linea(22));
  EXPECT_FALSE(FormCon->ListResul->Visible());

  // The same report again on a full disk: the error shows, the file saved
  // first stays whole, and the mean view comes back with its help.
  (*dialogs_)->SaveAnswers.push_back(path);
  {
    testsupport::DiscoLleno lleno;
    ASSERT_TRUE(lleno.activo());
    const auto antes = (*dialogs_)->Messages.size();
    auto r = Nombre("Ana / Ruiz");
    FormCon->grabar->Click();
    EXPECT_EQ((*dialogs_)->Messages.size(), antes + 1);
  }
  EXPECT_EQ(Lee(path), texto);
  EXPECT_EQ(FormCon->AyudaLineas()[0], Linea(378));
  EXPECT_TRUE(FormCon->ListResul->Visible());

  // The window keeps its own name: the next report asks again, offering it,
  // and the pathways window's name stays as it was.
  EXPECT_EQ(AlumnoNombre.str(), "Luis");
  std::string campo;
  (*dialogs_)->SaveAnswers.push_back(std::nullopt);
  {
    RespuestaModal r(Form4, [&campo] {
      campo = Form4->EditNombre->Text();
      Form4->ShadowSi->Click();
    });
    FormCon->grabar->Click();
    EXPECT_TRUE(r.Respondida());
  }
  EXPECT_EQ(campo, "Ana / Ruiz");
  EXPECT_EQ(FormCon->AlumnoInforme.str(), "Ana / Ruiz");
  EXPECT_EQ(AlumnoNombre.str(), "Luis");
  FormCon->acabarCua->Click();
}

TEST_F(VentanaConsejo, CancelledOrFailedSaveLeavesTheFilesAsTheyWere) {
  Contesta();
  testsupport::FixtureFolder dir;
  FormCon->FillAyudaLineas(6);
  // The save dialog cancelled: nothing is written and the help does not say
  // the report was saved.
  (*dialogs_)->SaveAnswers.push_back(std::nullopt);
  {
    auto r = Nombre("Luis");
    FormCon->grabar->Click();
  }
  EXPECT_EQ(FormCon->AyudaLineas()[0], Linea(364));

  // A file that cannot be written: its error shows, an earlier file stays,
  // and the help is the mean view's.
  const std::string path = dir.PathOf(std::string(250, 'a') + ".TXT");
  dir.WriteBytes(std::string(250, 'a') + ".TXT", "antes\r\n");
  (*dialogs_)->SaveAnswers.push_back(path);
  const auto mensajes = (*dialogs_)->Messages.size();
  {
    auto r = Nombre("Luis");
    FormCon->grabar->Click();
  }
  ASSERT_EQ((*dialogs_)->Messages.size(), mensajes + 1);
  EXPECT_NE((*dialogs_)->Messages.back().Text.find(path), std::string::npos);
  EXPECT_EQ(Lee(path), "antes\r\n");
  EXPECT_EQ(FormCon->AyudaLineas()[0], Linea(378));

  // The name prompt cancelled: no save dialog.
  const auto pedidos = (*dialogs_)->SaveRequests.size();
  {
    RespuestaModal r(Form4, [] { Form4->ShadowNo->Click(); });
    FormCon->grabar->Click();
  }
  EXPECT_EQ((*dialogs_)->SaveRequests.size(), pedidos);
  FormCon->acabarCua->Click();
}

TEST_F(VentanaConsejo, ReportPrintsToPdfThenAsksForTheStudies) {
  Contesta();
  testsupport::FixtureFolder salida;
  const std::string pdf = salida.PathOf("informe.pdf");
  auto previa = platform::SetPrinter(platform::MakePdfPrinter(pdf));
  (*dialogs_)->PrintAnswers.push_back(true);
  (*dialogs_)->Answers.push_back(platform::mrNo);
  {
    auto r = Nombre("Marta");
    FormCon->ImpResul->Click();
  }
  platform::SetPrinter(std::move(previa));
  EXPECT_EQ((*dialogs_)->Messages.back().Text, UI[274].str() + " ??");
  EXPECT_EQ(FormCon->AyudaLineas()[1], Linea(410));
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  QProcess texto;
  texto.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  texto.waitForFinished();
  const std::string t = texto.readAllStandardOutput().toStdString();
  EXPECT_NE(t.find("Marta"), std::string::npos);
  EXPECT_NE(t.find(platform::cp1252::ToUtf8(UI[596].str())), std::string::npos);
  QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", QString::fromStdString(pdf),
                                 QString::fromStdString(std::string(RUMBORA_SCREENSHOT_DIR) + "/consejo_informe")});
  // The second listing is left in the buffer under its own title.
  EXPECT_EQ(ImpBuffer[0].str(), UI[340].str());
  EXPECT_EQ(ImpBuffer[2].str(), AreaNames[FormCon->FilaArea[0]].str());

  // A save hides the grid.
  (*dialogs_)->SaveAnswers.push_back(salida.PathOf("informe.TXT"));
  {
    auto r = Nombre("Marta");
    FormCon->grabar->Click();
  }
  ASSERT_FALSE(FormCon->ListResul->Visible());

  // The report again where the disk takes nothing: the error shows, and the
  // help no longer says a report went to the printer but talks about the
  // grid, which is back on show.
  {
    testsupport::DiscoLleno lleno;
    ASSERT_TRUE(lleno.activo());
    auto impresora = platform::SetPrinter(platform::MakePdfPrinter(salida.PathOf("otro.pdf")));
    (*dialogs_)->PrintAnswers.push_back(true);
    const auto antes = (*dialogs_)->Messages.size();
    {
      auto r = Nombre("Marta");
      FormCon->ImpResul->Click();
    }
    platform::SetPrinter(std::move(impresora));
    ASSERT_EQ((*dialogs_)->Messages.size(), antes + 1);
    EXPECT_NE((*dialogs_)->Messages.back().Text.find("otro.pdf"), std::string::npos);
  }
  EXPECT_EQ(FormCon->AyudaLineas()[0], Linea(378));
  EXPECT_TRUE(FormCon->ListResul->Visible());
  Mira("consejo_impresion_fallida");
  FormCon->acabarCua->Click();
}

// The one-page report printed with pages 2 to 2 chosen in the print
// dialog: nothing is printed, and the pupil is told so. It is a failed
// print: no file, the mean view's help and grid, and no question about the
// studies, whose listing would otherwise be printed whole in its place.
TEST_F(VentanaConsejo, AReportWithNoneOfTheChosenPagesIsAFailedPrint) {
  Contesta();
  testsupport::FixtureFolder salida;
  const std::string pdf = salida.PathOf("informe.pdf");
  auto previa = platform::SetPrinter(platform::MakePdfPrinter(pdf, 300, 2, 2));
  (*dialogs_)->PrintAnswers.push_back(true);
  (*dialogs_)->Answers.push_back(platform::mrYes);  // were the studies asked for
  const auto antes = (*dialogs_)->Messages.size();
  {
    auto r = Nombre("Marta");
    FormCon->ImpResul->Click();
  }
  platform::SetPrinter(std::move(previa));
  ASSERT_EQ((*dialogs_)->Messages.size(), antes + 1) << "a question followed the message";
  EXPECT_EQ((*dialogs_)->Messages.back().Text,
            "Ninguna de las p\xE1ginas elegidas est\xE1 en el listado, que tiene 1 p\xE1gina");
  EXPECT_EQ((*dialogs_)->Answers.size(), 1u) << "the question about the studies was asked";
  EXPECT_TRUE(QDir(QString::fromStdString(salida.path())).isEmpty()) << "a file was written";
  EXPECT_NE(ImpBuffer[0].str(), UI[340].str()) << "the studies' listing was made ready";
  EXPECT_EQ(FormCon->AyudaLineas()[0], Linea(378));
  EXPECT_TRUE(FormCon->ListResul->Visible());
  (*dialogs_)->Answers.clear();
  FormCon->acabarCua->Click();
}

TEST_F(VentanaConsejo, NewPupilStartsWithNoTicksAndNoScores) {
  Contesta();
  FormCon->acabarCua->Click();
  FormCon->Hide();
  // No: everything stays.
  {
    RespuestaModal r(Form4, [] { Form4->ShadowNo->Click(); });
    FormCon->Show();
  }
  EXPECT_TRUE(FormCon->ListaCualidadLlena);
  FormCon->Hide();
  {
    RespuestaModal r(Form4, [] {
      EXPECT_EQ(Form4->LabelNombre->Caption(), UI[329].str());
      Form4->ShadowSi->Click();
    });
    FormCon->Show();
  }
  EXPECT_FALSE(FormCon->ListaCualidadLlena);
  EXPECT_FALSE(FormCon->ListaInteresLlena);
  FormCon->Menucua->Click();
  EXPECT_EQ(FormCon->ListCua->SelCount(), 0);
  FormCon->acabarCua->Click();
  FormCon->MenuGus->Click();
  FormCon->acabarCua->Click();
  // The lists never scored for this pupil show and report every area at 0.
  FormCon->MenuMedia->Click();
  for (int r = 0; r < AreaCount; ++r) EXPECT_EQ(FormCon->ListResul->Cells(1, r), " 0.0");
  for (int i = 1; i <= AreaCount; ++i) EXPECT_EQ(ResultCua[i].str().substr(55), " 0.0");
  EXPECT_EQ(FormCon->FilaArea.front(), 1);
  FormCon->acabarCua->Click();
}

// Opened by the main menu window's door with the last pupil's answers in it,
// the window is on screen before it asks whether a new pupil starts.
TEST_F(VentanaConsejo, TheWindowIsOnScreenWhenItAsksForANewPupil) {
  Contesta();
  FormCon->acabarCua->Click();
  FormCon->Hide();
  form0->Show();
  bool enPantalla = false;
  {
    RespuestaModal r(Form4, [&enPantalla] {
      const QWindow* w = FormCon->Handle()->windowHandle();
      enPantalla = FormCon->Visible() && w && w->isVisible();
      Form4->ShadowNo->Click();
    });
    navegacion::Abrir(navegacion::Destino::Cuestionarios, {}, form0);
    EXPECT_TRUE(r.Respondida());
  }
  EXPECT_TRUE(enPantalla);
  EXPECT_FALSE(form0->Visible());
  EXPECT_TRUE(FormCon->ListaCualidadLlena) << "No keeps the pupil";
  // Shown again while on show: no question.
  FormCon->Show();
}

TEST_F(VentanaConsejo, KeysMoveInTheListAndEnterTicksKeepingTheOtherTicks) {
  {
    // The same pupil goes on.
    RespuestaModal r(Form4, [] { Form4->ShadowNo->Click(); });
    FormCon->Show();
  }
  FormCon->Menucua->Click();
  platform::ListBox* l = FormCon->ListCua;
  for (int i = 0; i < l->Items.Count(); ++i) l->SetSelected(i, false);
  l->SetSelected(0, true);
  l->SetItemIndex(3);
  // The window is the active one, as on the pupil's screen.
  FormCon->Handle()->activateWindow();
  QApplication::setActiveWindow(FormCon->Handle());
  const auto tecla = [l](int key) {
    l->SetFocus();
    QWidget* ventana = FormCon->Handle();
    QWidget* destino = ventana->focusWidget() ? ventana->focusWidget() : l->Handle();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(destino, &press);
  };
  tecla(Qt::Key_Down);
  EXPECT_EQ(l->ItemIndex(), 4);
  tecla(Qt::Key_Return);
  EXPECT_TRUE(l->Selected(4));
  tecla(Qt::Key_Down);
  tecla(Qt::Key_Down);
  tecla(Qt::Key_Return);
  EXPECT_TRUE(l->Selected(6));
  tecla(Qt::Key_Return);
  EXPECT_FALSE(l->Selected(6));
  tecla(Qt::Key_Home);
  EXPECT_EQ(l->ItemIndex(), 0);
  EXPECT_EQ(l->SelCount(), 2);
  EXPECT_TRUE(l->Selected(0));
  FormCon->acabarCua->Click();
  FormCon->Hide();
}

TEST_F(VentanaConsejo, CloseBoxAsksTheQuitQuestion) {
  {
    RespuestaModal r(Form4, [] { Form4->ShadowNo->Click(); });
    FormCon->Show();
  }
  {
    RespuestaModal r(Form4, [] {
      EXPECT_EQ(Form4->LabelNombre->Caption(), UI[49].str());
      Form4->ShadowNo->Click();
    });
    FormCon->Close();
  }
  EXPECT_TRUE(FormCon->Visible());
  FormCon->Hide();
}

}  // namespace
