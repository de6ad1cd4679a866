// What may leave the program through the shell: web addresses and the PDF
// documents of the data folder only; what cannot be opened is said.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <filesystem>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/reset.h"
#include "platform/shell.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class ShellTest : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    previous_ = SetShellService(std::make_unique<RecordingShell>());
    shell_ = static_cast<RecordingShell*>(&Shell());
  }
  void TearDown() override {
    SetShellService(std::move(previous_));
    CleanStateTest::TearDown();
  }

  RecordingShell* shell_ = nullptr;
  std::unique_ptr<ShellService> previous_;
};

TEST_F(ShellTest, OnlyWebAddressesAndPdfDocumentsOfTheDataFolderAreOpened) {
  testsupport::FixtureFolder root;
  const std::string data = root.PathOf("datos/");
  const std::string pdf = root.WriteBytes("datos/pdf/notas.pdf", "%PDF-1.4");
  root.WriteBytes("datos/pdf/leeme.txt", "x");
  const std::string fuera = root.WriteBytes("fuera/secreto.pdf", "%PDF-1.4");
  const std::string vecina = root.WriteBytes("datos_viejos/x.pdf", "%PDF-1.4");  // shares the name's start
  fs::create_symlink(fuera, data + "pdf/enlace_fuera.pdf");
  fs::create_symlink(pdf, data + "pdf/enlace_dentro.pdf");
  fs::create_symlink(data + "pdf/leeme.txt", data + "pdf/texto.pdf");
  fs::create_directories(data + "pdf/carpeta.pdf");
  SetDocumentFolder(data);

  const struct {
    std::string target;
    bool accepted;
  } cases[] = {
      {"https://www.educacion.gob.es/ruct/", true},
      {"http://example.org/a b", true},
      {pdf, true},
      {"file://" + pdf, true},
      {data + "pdf/enlace_dentro.pdf", true},   // a link that ends inside
      {data + "pdf/enlace_fuera.pdf", false},   // a link that ends outside
      {data + "pdf/texto.pdf", false},          // a link to a text file
      {data + "pdf/carpeta.pdf", false},        // a folder
      {data + "pdf/../../fuera/secreto.pdf", false},
      {fuera, false},
      {vecina, false},
      {"file://" + vecina, false},
      {"file:///bin/sh", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org/x", false},
      {"https://", false},
      {data + "pdf/leeme.txt", false},
      {data + "pdf/falta.pdf", false},
      {"/bin/sh", false},
      {"notepad.exe", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const std::size_t before = shell_->Opened.size();
    EXPECT_EQ(ShellOpen(c.target), c.accepted);
    EXPECT_EQ(shell_->Opened.size(), before + (c.accepted ? 1u : 0u));
  }
  EXPECT_EQ(shell_->Opened[0], "https://www.educacion.gob.es/ruct/");
  EXPECT_EQ(shell_->Opened[1], "http://example.org/a%20b");
  EXPECT_EQ(shell_->Opened[2], "file://" + pdf);
  EXPECT_EQ(shell_->Opened[4], "file://" + pdf);  // the file the link ends at
  EXPECT_EQ(RefusedShellTargets().back(), "");

  SetDocumentFolder("");  // no data folder yet: no document opens
  EXPECT_FALSE(ShellOpen(pdf));

  PlaySoundFile("motor.wav");
  MessageBeep();
  EXPECT_EQ(shell_->Sounds, (std::vector<std::string>{"motor.wav"}));
  EXPECT_EQ(shell_->Beeps, 1);
}

// A refused address, or one the desktop cannot open, is said, naming it: in
// the run's language where the program's texts have the words.
TEST_F(ShellTest, WhatCannotBeOpenedIsSaidNamingTheAddress) {
  testsupport::FixtureFolder root;
  const std::string pdf = root.WriteBytes("datos/pdf/Polit\xC3\xA8" "cnica.pdf", "%PDF-1.4");
  SetDocumentFolder(root.PathOf("datos"));

  EXPECT_FALSE(ShellOpen("ftp://example.org/x"));
  EXPECT_FALSE(ShellOpen(root.PathOf("datos/pdf/Falta\xC3\xA8.pdf")));
  shell_->CanOpen = false;  // no browser, no viewer
  EXPECT_FALSE(ShellOpen("https://www.sepe.es/certificados"));
  EXPECT_FALSE(ShellOpen(pdf));
  SetShellTexts({"Para abrir os PDF precisas un lector de PDF.", "Non se pode abrir"});
  EXPECT_FALSE(ShellOpen(pdf));
  EXPECT_FALSE(ShellOpen("javascript:alert(1)"));

  const std::string texto = root.PathOf("datos/pdf/Polit\xE8" "cnica.pdf");
  EXPECT_EQ(shell_->Reports, (std::vector<std::string>{
                                 "No se puede abrir ftp://example.org/x",
                                 "No se puede abrir " + root.PathOf("datos/pdf/Falta\xE8.pdf"),
                                 "No se puede abrir https://www.sepe.es/certificados",
                                 "Para abrir los PDF necesitas un lector de PDF.\n" + texto,
                                 "Para abrir os PDF precisas un lector de PDF.\n" + texto,
                                 "Non se pode abrir javascript:alert(1)",
                             }));
}

// The desktop's opener runs apart from the program: when it ends saying it
// found nothing to open the address with, the user is told.
TEST(DesktopShell, AnOpenerThatFindsNoViewerIsReported) {
  ResetRegisteredState();
  testsupport::FixtureFolder root;
  const std::string recibido = root.PathOf("recibido");
  root.WriteBytes("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + recibido + "'\nexit 3\n");
  fs::permissions(root.PathOf("bin/xdg-open"), fs::perms::owner_all);
  struct Restore {
    QByteArray path = qgetenv("PATH");
    std::unique_ptr<ShellService> previous = SetShellService(nullptr);  // the desktop's own
    ~Restore() {
      SetShellService(std::move(previous));
      qputenv("PATH", path);
      ResetRegisteredState();
    }
  } restore;
  qputenv("PATH", QByteArray::fromStdString(root.PathOf("bin")) + ":" + restore.path);
  ScopedScriptedDialogs dialogs;

  EXPECT_TRUE(ShellOpen("https://www.sepe.es/a b"));
  // The opener ends at once: if nothing is said, the test fails here rather
  // than hang the run.
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.start(5000);
  while (dialogs->Messages.empty() && deadline.isActive())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  ASSERT_EQ(dialogs->Messages.size(), 1u) << "nothing said within 5 s";
  EXPECT_EQ(dialogs->Messages[0].Text, "No se puede abrir https://www.sepe.es/a b");
  EXPECT_EQ(ReadAllTextLines(recibido), std::vector<std::string>{"https://www.sepe.es/a%20b"});
}

}  // namespace
