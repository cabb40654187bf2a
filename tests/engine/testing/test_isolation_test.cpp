#include "engine/testing/test_isolation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/data_folder.h"
#include "engine/storage/stored_settings.h"

namespace engine {
namespace {

// Class-wide state as a module keeps it: every test must meet it as the program began.
int laps = 0;
const bool kLapsKeptApart = (TestIsolation::Keep(laps), true);

TEST(TestIsolation, EveryTestMeetsKeptStateAsTheProgramBegan) {
  EXPECT_EQ(laps, 0) << "left by an earlier test";
  laps = 3;
  TestIsolation::Begin();
  laps = 7;
  TestIsolation::End();
  EXPECT_EQ(laps, 3);
}

TEST(TestIsolation, EachTestStartsWithAnEmptyDataFolderNoSettingsAndItsOwnContent) {
  const std::filesystem::path data = DataFolder();
  const std::filesystem::path content = ContentFolder();
  std::filesystem::create_directories(data / "saves");
  std::ofstream(data / "saves/PLAYER.dat") << "left behind";
  // Set but not yet written: the flush of a later tick must not carry it into the next test.
  StoredSettings::Instance().SetString("PrevPID", "PLAYER");
  SetContentFolder(data / "content");

  TestIsolation::Begin();
  EXPECT_EQ(DataFolder(), data);
  EXPECT_EQ(ContentFolder(), content);
  EXPECT_FALSE(std::filesystem::exists(data / "saves"));
  EXPECT_FALSE(StoredSettings::Instance().HasKey("PrevPID"));
  StoredSettings::Instance().FlushIfChanged();
  EXPECT_FALSE(StoredSettings(StoredSettings::Instance().file()).HasKey("PrevPID"));
  TestIsolation::End();
}

}  // namespace
}  // namespace engine
