// What may leave the program through the shell: web addresses and local PDF
// documents only.
#include <gtest/gtest.h>

#include "platform/shell.h"
#include "support/fixture_folder.h"

using namespace platform;

TEST(Shell, OnlyWebAddressesAndLocalPdfDocumentsAreOpened) {
  testsupport::FixtureFolder dir;
  const std::string pdf = dir.WriteBytes("pdf/notas.pdf", "%PDF-1.4");
  dir.WriteBytes("pdf/leeme.txt", "x");
  auto previous = SetShellService(std::make_unique<RecordingShell>());
  auto& shell = static_cast<RecordingShell&>(Shell());

  const struct {
    std::string target;
    bool accepted;
  } cases[] = {
      {"https://www.educacion.gob.es/ruct/", true},
      {"http://example.org/a b", true},
      {pdf, true},
      {"file://" + pdf, true},
      {"file:///bin/sh", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org/x", false},
      {"https://", false},
      {dir.PathOf("pdf/leeme.txt"), false},
      {dir.PathOf("pdf/falta.pdf"), false},
      {"/bin/sh", false},
      {"notepad.exe", false},
      {"", false},
  };
  for (const auto& c : cases) {
    const std::size_t before = shell.Opened.size();
    EXPECT_EQ(ShellOpen(c.target), c.accepted) << c.target;
    EXPECT_EQ(shell.Opened.size(), before + (c.accepted ? 1u : 0u)) << c.target;
  }
  EXPECT_EQ(shell.Opened[0], "https://www.educacion.gob.es/ruct/");
  EXPECT_EQ(shell.Opened[1], "http://example.org/a%20b");
  EXPECT_EQ(shell.Opened[2].rfind("file://", 0), 0u);
  EXPECT_EQ(RefusedShellTargets().back(), "");

  PlaySoundFile("motor.wav");
  MessageBeep();
  EXPECT_EQ(shell.Sounds, (std::vector<std::string>{"motor.wav"}));
  EXPECT_EQ(shell.Beeps, 1);
  SetShellService(std::move(previous));
}
