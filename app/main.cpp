// Rumbora: guidance for secondary-school pupils choosing their studies.
#include <QApplication>

#include "platform/application.h"
#include "platform/forms.h"

int main(int argc, char** argv) {
  QApplication qtApp(argc, argv);
  platform::Application::Initialize();
  // The start-up sequence takes over here as the windows are built; until
  // then the program opens its bare main window.
  platform::Form* mainForm = nullptr;
  platform::Application::CreateForm(mainForm);
  if (mainForm) {
    mainForm->SetCaption("Rumbora");
    mainForm->SetClientSize(1024, 720);
    mainForm->Position = platform::TPosition::poScreenCenter;
  }
  return platform::Application::Run();
}
