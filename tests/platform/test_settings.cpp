// The settings store: one INI file of named values.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/settings.h"
#include "support/fixture_folder.h"

namespace {

TEST(Settings, ValuesSurviveASaveAndALoad) {
  testsupport::FixtureFolder dir;
  const std::string path = dir.PathOf("config/sub/rumbora.ini");  // folders are created
  {
    platform::SettingsStore s(path);
    EXPECT_FALSE(s.Exists());
    s.SetIntValue("idioma", 3);
    s.SetBoolValue("animacion", false);
    s.SetValue("centro", "IES Peñalara; \"Ávila\" = sí");
    ASSERT_TRUE(s.Save());
  }
  platform::SettingsStore s(path);
  EXPECT_TRUE(s.Exists());
  ASSERT_TRUE(s.Load());
  EXPECT_EQ(s.IntValue("idioma", -1), 3);
  EXPECT_FALSE(s.BoolValue("animacion", true));
  EXPECT_EQ(s.Value("centro"), "IES Peñalara; \"Ávila\" = sí");
  EXPECT_FALSE(s.Contains("otro"));
  EXPECT_EQ(s.Value("otro", "x"), "x");
  EXPECT_EQ(s.IntValue("centro", 7), 7);  // not a number: the fallback
}

TEST(Settings, SavingKeepsTheValuesItDidNotChange) {
  testsupport::FixtureFolder dir;
  const std::string path = dir.Write("rumbora.ini", "[web]\nministerio=https://example.org\n[General]\nidioma=1\n");
  platform::SettingsStore s(path);
  ASSERT_TRUE(s.Load());
  EXPECT_EQ(s.IntValue("idioma", -1), 1);
  s.SetIntValue("idioma", 2);
  ASSERT_TRUE(s.Save());
  platform::SettingsStore t(path);
  ASSERT_TRUE(t.Load());
  EXPECT_EQ(t.IntValue("idioma", -1), 2);
  EXPECT_EQ(t.Value("web/ministerio"), "https://example.org");
}

// A centre name typed into the file by hand may hold commas without quotes;
// it is still one text, not lost.
TEST(Settings, HandWrittenValuesWithCommasStayWhole) {
  testsupport::FixtureFolder dir;
  const std::string path = dir.Write("rumbora.ini", "[General]\ncentro=IES Cervantes, Madrid\nidioma=1\n");
  platform::SettingsStore s(path);
  ASSERT_TRUE(s.Load());
  EXPECT_EQ(s.Value("centro"), "IES Cervantes, Madrid");
  s.SetIntValue("idioma", 2);
  ASSERT_TRUE(s.Save());
  platform::SettingsStore t(path);
  ASSERT_TRUE(t.Load());
  EXPECT_EQ(t.Value("centro"), "IES Cervantes, Madrid");
  EXPECT_EQ(t.IntValue("idioma", -1), 2);
}

TEST(Settings, FailuresAreReportedAndLeaveTheFileAlone) {
  testsupport::FixtureFolder dir;
  // Loading: a missing file, and a folder where the file should be.
  EXPECT_FALSE(platform::SettingsStore(dir.PathOf("no_esta.ini")).Load());
  std::filesystem::create_directories(dir.PathOf("carpeta.ini"));
  EXPECT_FALSE(platform::SettingsStore(dir.PathOf("carpeta.ini")).Load());
  // Saving below a file cannot work.
  dir.Write("fichero", "x");
  platform::SettingsStore s(dir.PathOf("fichero/rumbora.ini"));
  s.SetIntValue("idioma", 1);
  EXPECT_FALSE(s.Save());
  EXPECT_FALSE(std::filesystem::exists(dir.PathOf("fichero/rumbora.ini")));
}

}  // namespace
