// Saving a chosen file: whole or not at all, an earlier file kept on failure.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDevice>

#include <cerrno>
#include <filesystem>

#include "disco_lleno.h"
#include "platform/files.h"
#include "platform/guardar.h"
#include "platform/reset.h"
#include "support/fixture_folder.h"

namespace {

std::string Lee(const std::string& path) {
  QFile f(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!f.open(QIODevice::ReadOnly)) return "<none>";
  return f.readAll().toStdString();
}

TEST(Guardar, WritesAndReplacesTheWholeFile) {
  testsupport::FixtureFolder dir;
  // A name with an accented letter, as the save dialog gives it (the
  // system's bytes).
  const std::string path = dir.PathOf("Mar\xC3\xADn.TXT");
  platform::GuardarFichero(path, "uno\r\ndos\r\n");
  EXPECT_EQ(Lee(path), "uno\r\ndos\r\n");
  platform::GuardarFichero(path, "\xF1\r\n");
  EXPECT_EQ(Lee(path), "\xF1\r\n");
}

TEST(Guardar, AFailedSaveReportsTheFileAndKeepsTheEarlierOne) {
  testsupport::FixtureFolder dir;
  // A name the file system takes, but not with the temporary file's
  // suffix: the save fails after the earlier file was found in place.
  const std::string path = dir.PathOf(std::string(250, 'a') + ".TXT");
  platform::GuardarFichero(path, "antes\r\n");
  try {
    platform::GuardarFichero(path, "despues\r\n");
    ADD_FAILURE() << "the save did not fail";
  } catch (const platform::EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
  }
  EXPECT_EQ(Lee(path), "antes\r\n");

  EXPECT_THROW(platform::GuardarFichero(dir.PathOf("no/hay/carpeta.TXT"), "x"), platform::EInOutError);
}

// A full disk: the save says why, names the file, and the earlier report is
// left as it was. A short report only fills a buffer before the disk is
// asked, a long one goes to the disk at once; a disk with a little room
// left takes part of either before it refuses the rest.
TEST(Guardar, AFullDiskRaisesAndLeavesTheEarlierFileAsItWas) {
  const struct {
    const char* what;
    std::size_t size;
    bool earlier;
    rlim_t room;  // bytes the disk still takes
  } cases[] = {
      {"short report over an earlier one", 300, true, 0},
      {"long report over an earlier one", 200000, true, 0},
      {"short report, no earlier one", 300, false, 0},
      {"short report, some room left", 3000, true, 1000},
      {"long report, some room left", 200000, true, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::FixtureFolder dir;
    const std::string path = dir.PathOf("Alumno 4B.TXT");
    if (c.earlier) platform::GuardarFichero(path, "antes\r\n");
    std::string error;
    {
      testsupport::DiscoLleno lleno(c.room);
      ASSERT_TRUE(lleno.activo());
      try {
        platform::GuardarFichero(path, std::string(c.size, 'x'));
      } catch (const platform::EInOutError& e) {
        error = e.what();
      }
    }
    EXPECT_EQ(error, "No se puede escribir el fichero " + path + " (" + platform::SystemReason(EFBIG) + ")");
    EXPECT_EQ(Lee(path), c.earlier ? "antes\r\n" : "<none>");
    // No temporary file is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, c.earlier ? 1 : 0);
  }
}

// The failure speaks the run's language, the system's reason as the system
// gives it; the platform's reset brings back its first words.
TEST(Guardar, AFailedSaveSpeaksTheLanguageOfTheRun) {
  testsupport::FixtureFolder dir;
  const std::string path = dir.PathOf("Alumno 4B.TXT");
  const auto error = [&] {
    testsupport::DiscoLleno lleno;
    EXPECT_TRUE(lleno.activo());
    try {
      platform::GuardarFichero(path, "Informe\r\n");
    } catch (const platform::EInOutError& e) {
      return std::string(e.what());
    }
    return std::string("<saved>");
  };
  const std::string reason = " (" + platform::SystemReason(EFBIG) + ")";
  platform::SetFileTexts({"Ezin da fitxategi hau idatzi:"});
  EXPECT_EQ(error(), "Ezin da fitxategi hau idatzi: " + path + reason);
  platform::ResetRegisteredState();
  EXPECT_EQ(error(), "No se puede escribir el fichero " + path + reason);
}

}  // namespace
