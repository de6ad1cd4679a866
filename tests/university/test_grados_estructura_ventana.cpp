// The degree-structure animation on the degrees window, started from its
// information submenu and run by its two timers.
#include "core/data/textos.h"
#include "university/grados_estructura_vista.h"
#include "ventana_grados.h"

namespace grados_test {
namespace {

TEST_F(VentanaGrados, DegreeStructureAnimationUncoversTheDiagramStepByStep) {
  Form1->Show();
  // Clicking the information entry shows PanelGradosT and starts Timergrado, which the next two
  // checks confirm before any tick.
  Form1->botinfo1->Click();
  grados::VistaEstructura& v = *Form1->Estructura;
  EXPECT_TRUE(Form1->PanelGradosT->Visible());
  EXPECT_TRUE(Form1->Timergrado->Enabled());
  // The work column reads downwards, one character a line, inside its box.
  platform::Canvas medida;
  medida.Font = v.LabelGT->Font;
  platform::TRect r = platform::Rect(0, 0, v.LabelGT->Width(), 0);
  // With dtCalcRect the text is measured without being drawn; with word break inside the label's
  // width, the height must equal one text line per character of UI[671].
  const int alto = medida.DrawText(r, v.LabelGT->Caption(), platform::dtCalcRect | platform::dtWordBreak);
  EXPECT_EQ(alto, medida.TextHeight("T") * static_cast<int>(enlace::UI[671].str().size()));
  EXPECT_GE(v.LabelGT->Left(), v.Shape5->Left());
  EXPECT_LE(v.LabelGT->Left() + v.LabelGT->Width(), v.Shape5->Left() + v.Shape5->Width());
  // A single tick of Timergrado stops it and shows UI[539]; Timerfrase is then ticked until it
  // stops itself.
  Form1->Timergrado->Tick();
  EXPECT_FALSE(Form1->Timergrado->Enabled());
  EXPECT_EQ(v.LabelGTexto->Caption(), enlace::UI[539].str());
  while (Form1->Timerfrase->Enabled()) Form1->Timerfrase->Tick();
  EXPECT_EQ(v.LabelGTexto->Width(), 602);
  for (int paso = 1; paso <= grados::kUltimoPaso; ++paso) {
    v.BotAvanza->Click();
    // The 1000-tick cap keeps the loop finite should the timer never stop.
    for (int i = 0; i < 1000 && Form1->Timergrado->Enabled(); ++i) Form1->Timergrado->Tick();
    while (Form1->Timerfrase->Enabled()) Form1->Timerfrase->Tick();
    if (paso == 3 || paso == 8) {
      // ProcessMessages lets the window repaint before steps 3 and 8 are saved; an empty path
      // means no screenshot was written.
      Application::ProcessMessages();
      EXPECT_FALSE(testsupport::SaveScreenshot(Form1->Handle(), "estructura_paso_" + std::to_string(paso)).empty());
    }
  }
  for (platform::Panel* p : v.Tapas) EXPECT_FALSE(p->Visible());
  EXPECT_FALSE(v.BotAvanza->Enabled());
  v.BotAcabarG->Click();
  EXPECT_FALSE(Form1->PanelGradosT->Visible());
  // Finishing hides the panel and enables BotAvanza again for a later run.
  EXPECT_TRUE(v.BotAvanza->Enabled());
  Form1->Hide();
}

}  // namespace
}  // namespace grados_test
