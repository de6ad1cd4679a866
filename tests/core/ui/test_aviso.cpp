// The notice dialog: Enter answers Yes, Esc and the close box No, and every
// question starts plain whatever the previous caller left visible.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <functional>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/aviso.h"
#include "core/ui/ventanas.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/timer.h"
#include "respuesta_modal.h"
#include "support/clean_state.h"
#include "support/screenshot.h"

namespace {

// A key as the keyboard gives it: to the control with the focus.
void Tecla(platform::Form& f, int key) {
  QWidget* ventana = f.Handle();
  QWidget* destino = ventana->focusWidget() ? ventana->focusWidget() : ventana;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(destino, &press);
}

using testsupport::RespuestaModal;

class AvisoTest : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    enlace::InitPaleta();
    enlace::NombreCentro = "IES Sierra Nevada";
    enlace::UI[140] = "No";
    enlace::UI[141] = "S\xED";
    enlace::UI[49] = "\xBFQuieres salir del programa?";
    platform::Application::CreateForm(Form4);
    ASSERT_NE(Form4, nullptr);
  }
  void TearDown() override {
    // A handler that raised would have shown its error here.
    for (const platform::MessageRequest& m : dialogs->Messages) ADD_FAILURE() << "message: " << m.Text;
    delete Form4;
    Form4 = nullptr;
    platform::Application::ResetForTests();
    CleanStateTest::TearDown();
  }
  // Never a real dialog: one would wait for a click that never comes.
  platform::ScopedScriptedDialogs dialogs;
};

TEST_F(AvisoTest, CreationDressesTheDialog) {
  EXPECT_EQ(Form4->Caption(), "IES Sierra Nevada");
  EXPECT_EQ(Form4->Color(), 0xE1FFFF);
  EXPECT_EQ(Form4->ShadowSi->Caption(), "S\xED");
  EXPECT_EQ(Form4->ShadowNo->Caption(), "No");
  EXPECT_EQ(Form4->LabelNombre->Font.Name, "Arial");
  EXPECT_TRUE(Form4->LabelNombre->Font.Style & platform::fsBold);
  EXPECT_EQ(Form4->ClientRect().Width(), 382);
  EXPECT_EQ(Form4->ClientRect().Height(), 144);
}

TEST_F(AvisoTest, EnterIsYesEscAndTheCloseBoxAreNo) {
  {
    RespuestaModal r(Form4, [] { Tecla(*Form4, Qt::Key_Return); });
    EXPECT_TRUE(aviso::PreguntarSiNo(enlace::UI[49]));
    EXPECT_EQ(Form4->LabelNombre->Caption(), enlace::UI[49].str());
  }
  struct Caso {
    std::function<void()> respuesta;
    int resultado;
  };
  const Caso casos[] = {{[] { Tecla(*Form4, Qt::Key_Escape); }, 2},
                        {[] { Form4->Close(); }, 2},
                        {[] { Form4->ShadowNo->Click(); }, 2},
                        {[] { Form4->ShadowSi->Click(); }, 6}};
  for (const Caso& c : casos) {
    RespuestaModal r(Form4, c.respuesta);
    EXPECT_EQ(Form4->ShowModal(), c.resultado);
    EXPECT_TRUE(r.Respondida());
  }
}

TEST_F(AvisoTest, NamePromptLeavesTheNextQuestionPlain) {
  Form4->LabelNombre->SetCaption("Escribe tu nombre");
  Form4->EditNombre->Show();
  Form4->EditNombre->SetText("");
  Form4->LabelNombre2->SetCaption("segunda l\xEDnea");
  Form4->LabelNombre2->Show();
  Form4->ShadowNo->Hide();
  {
    RespuestaModal r(Form4, [] {
      Form4->EditNombre->SetText("Luc\xED" "a");
      testsupport::SaveScreenshot(Form4->Handle(), "aviso_nombre");
      Form4->ShadowSi->Click();
    });
    ASSERT_EQ(Form4->ShowModal(), 6);
  }
  EXPECT_EQ(Form4->EditNombre->Text(), "Luc\xED" "a");
  // The caller does not hide anything: the dialog did when it closed.
  EXPECT_FALSE(Form4->EditNombre->Visible());
  EXPECT_FALSE(Form4->LabelNombre2->Visible());
  EXPECT_TRUE(Form4->ShadowNo->Visible());

  bool visto = false;
  RespuestaModal r(Form4, [&visto] {
    visto = !Form4->EditNombre->Visible() && !Form4->LabelNombre2->Visible() && Form4->ShadowNo->Visible();
    testsupport::SaveScreenshot(Form4->Handle(), "aviso_pregunta");
    Form4->ShadowNo->Click();
  });
  EXPECT_FALSE(aviso::PreguntarSiNo(enlace::UI[49]));
  EXPECT_TRUE(visto);
}

TEST_F(AvisoTest, AQuestionFromATimerNeverLetsThatTimerInAgain) {
  platform::Form ventana;
  auto* timer = new platform::Timer(&ventana);
  timer->SetInterval(1000000);  // ticks come from the test only
  int entradas = 0;
  int respuestas = 0;
  ventanas::ConectarTimer(timer, [&](platform::Component*) {
    ++entradas;
    RespuestaModal r(Form4, [timer] {
      // The timer keeps ticking while the question waits for its answer.
      timer->Tick();
      timer->Tick();
      Form4->ShadowNo->Click();
    });
    if (!aviso::PreguntarSiNo("\xBFSeguro?")) ++respuestas;
  });
  timer->Tick();
  EXPECT_EQ(entradas, 1);
  EXPECT_EQ(respuestas, 1);
  // Once the handler is over, the next tick runs it again.
  timer->Tick();
  EXPECT_EQ(entradas, 2);
  EXPECT_EQ(respuestas, 2);
}

TEST(AvisoSinDialogo, BeforeItsCreationEveryQuestionIsNo) {
  ASSERT_EQ(Form4, nullptr);
  EXPECT_FALSE(aviso::PreguntarSiNo("\xBFSalir?"));
}

}  // namespace
