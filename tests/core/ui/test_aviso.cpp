// The notice dialog: Enter answers Yes, Esc and the close box No, and every
// question starts plain whatever the previous caller left visible.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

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

// Letters typed as the keyboard gives them: to the control with the focus.
void Teclea(platform::Form& f, const std::string& texto) {
  for (char letra : texto) {
    QWidget* ventana = f.Handle();
    QWidget* destino = ventana->focusWidget() ? ventana->focusWidget() : ventana;
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(letra)));
    QApplication::sendEvent(destino, &press);
  }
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

// Answers the name prompt once per entry, in order: the name typed, or No
// (nullopt); a prompt past the last entry is answered No. Records what the
// field held each time the prompt came up.
class RespuestasNombre {
 public:
  explicit RespuestasNombre(std::vector<std::optional<std::string>> respuestas) : respuestas_(std::move(respuestas)) {
    Siguiente();
  }
  std::vector<std::string> campos;  // the field as each prompt opened
  bool promptCompleto = true;       // every prompt showed UI text 339, field and no second line

 private:
  void Siguiente() {
    const std::size_t i = esperas_.size();
    if (i > respuestas_.size()) return;
    esperas_.push_back(std::make_unique<RespuestaModal>(Form4, [this, i] {
      campos.push_back(Form4->EditNombre->Text());
      promptCompleto = promptCompleto && Form4->LabelNombre->Caption() == enlace::UI[339].str() &&
                       Form4->EditNombre->Visible() && !Form4->LabelNombre2->Visible();
      const std::optional<std::string> r = i < respuestas_.size() ? respuestas_[i] : std::nullopt;
      if (r) {
        Form4->EditNombre->SetText(*r);
        Form4->ShadowSi->Click();
      } else {
        Form4->ShadowNo->Click();
      }
      Siguiente();  // the prompt that may come next
    }));
  }
  std::vector<std::optional<std::string>> respuestas_;
  std::vector<std::unique_ptr<RespuestaModal>> esperas_;
};

// Each window's way of asking the pupil's name: when it asks, what the field
// offers, what it keeps, and that giving up keeps the name it had.
TEST_F(AvisoTest, NamePromptAsksAndKeepsAsEachWindowWants) {
  enlace::UI[339] = "Escribe tu nombre";
  const std::string largo(60, 'n');
  struct Caso {
    const char* nombre;
    bool soloSiFalta, proponeGuardado, conCurso;
    std::string antes;
    std::vector<std::optional<std::string>> respuestas;
    bool resultado;
    std::vector<std::string> campos;  // what the field offered, prompt by prompt
    std::string despues;
  };
  const Caso casos[] = {
      {"questionnaire window: every report, its own last name offered", false, true, false, "Ana", {"Ana Ruiz"},
       true, {"Ana"}, "Ana Ruiz"},
      {"questionnaire window: the name offered can be kept as it is", false, true, false, "Ana", {"Ana"}, true,
       {"Ana"}, "Ana"},
      {"pathways: asked while there is no name, kept with the course", true, false, true, "", {"  Luis "}, true,
       {""}, "Luis  -  4\xBA de ESO"},
      {"pathways: a pupil with a name is not asked again", true, false, true, "Luis  -  4\xBA de ESO", {}, true,
       {}, "Luis  -  4\xBA de ESO"},
      {"professions: asked while there is no name", true, false, false, "", {"Marta"}, true, {""}, "Marta"},
      {"professions: a pupil with a name is not asked again", true, false, false, "Marta", {}, true, {}, "Marta"},
      {"FP Grado Medio: asked every time, the field empty", false, false, false, "Marta", {"Lucia"}, true, {""},
       "Lucia"},
      {"a blank name asks again", false, false, false, "", {"", "   ", "Lucia"}, true, {"", "", ""}, "Lucia"},
      {"No gives up and keeps the name", false, true, false, "Ana", {std::nullopt}, false, {"Ana"}, "Ana"},
      {"No after a blank name gives up", true, false, true, "", {"", std::nullopt}, false, {"", ""}, ""},
      {"a long name is cut to what the name holds", false, false, false, "", {largo}, true, {""},
       largo.substr(0, 45)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    aviso::PeticionNombre como{c.soloSiFalta, c.proponeGuardado, nullptr};
    if (c.conCurso) como.compone = [](const std::string& n) { return n + "  -  4\xBA de ESO"; };
    enlace::Str45 guardado = c.antes;
    Form4->LabelNombre2->Show();
    bool resultado = false;
    std::vector<std::string> campos;
    bool completo = false;
    {
      RespuestasNombre r(c.respuestas);
      resultado = aviso::PedirNombre(guardado, como);
      campos = r.campos;
      completo = r.promptCompleto;
    }
    EXPECT_EQ(resultado, c.resultado);
    EXPECT_EQ(campos, c.campos);
    EXPECT_TRUE(completo);
    EXPECT_EQ(guardado.str(), c.despues);
    EXPECT_FALSE(Form4->EditNombre->Visible());
  }
}

// The pupil types the name straight away, every time the prompt comes up,
// whatever the dialog was last used for.
TEST_F(AvisoTest, TheNameIsTypedWithoutClickingTheField) {
  const std::string nombres[] = {"Ana", "Luis", "Marta"};
  for (int vez = 0; vez < 3; ++vez) {
    SCOPED_TRACE(vez);
    enlace::Str45 nombre;
    {
      RespuestaModal r(Form4, [&] {
        Teclea(*Form4, nombres[vez]);
        Tecla(*Form4, Qt::Key_Return);
      });
      EXPECT_TRUE(aviso::PedirNombre(nombre, {}));
    }
    EXPECT_EQ(nombre.str(), nombres[vez]);
    // A yes/no question in between, answered with the keyboard.
    RespuestaModal r(Form4, [] { Tecla(*Form4, Qt::Key_Return); });
    EXPECT_TRUE(aviso::PreguntarSiNo(enlace::UI[49]));
  }
}

TEST(AvisoSinDialogo, BeforeItsCreationEveryQuestionIsNo) {
  ASSERT_EQ(Form4, nullptr);
  EXPECT_FALSE(aviso::PreguntarSiNo("\xBFSalir?"));
  // A name not yet asked cannot be given; one already kept needs no dialog.
  enlace::Str45 nombre;
  EXPECT_FALSE(aviso::PedirNombre(nombre, {}));
  nombre = "Ana";
  EXPECT_FALSE(aviso::PedirNombre(nombre, {}));
  EXPECT_TRUE(aviso::PedirNombre(nombre, {true, false, nullptr}));
  EXPECT_EQ(nombre.str(), "Ana");
}

}  // namespace
