// Saving a chosen file: whole or not at all, an earlier file kept on failure.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDevice>

#include "platform/files.h"
#include "platform/guardar.h"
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

}  // namespace
