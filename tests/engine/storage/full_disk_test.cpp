// The player's files on a disk that is full or read-only: a failed write says so and keeps the
// old file whole; the changes are written once there is room again. The folder is a tiny tmpfs,
// which only root may mount; elsewhere these tests are skipped.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"

namespace engine {
namespace {

constexpr const char* kDiskSize = "size=64k";

class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantorr-disk-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    if (mount("tmpfs", folder_.c_str(), "tmpfs", 0, kDiskSize) != 0) {
      GTEST_SKIP() << "cannot mount a small disk here (needs root)";
    }
    mounted_ = true;
  }
  void TearDown() override {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Takes every byte that is left.
  void Fill() {
    std::ofstream filler(folder_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
    filler.close();
    std::ofstream last(folder_ / "filler-tail", std::ios::binary);
    while (last.put('x') && last.flush()) {
    }
  }
  void MakeRoom() {
    std::filesystem::remove(folder_ / "filler");
    std::filesystem::remove(folder_ / "filler-tail");
  }
  void MakeReadOnly() {
    ASSERT_EQ(mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  }
  // The names in the folder other than the ones given.
  std::vector<std::string> OtherNames(std::initializer_list<std::string> known) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      if (std::find(known.begin(), known.end(), name) == known.end()) names.push_back(name);
    }
    return names;
  }

  std::filesystem::path folder_;
  bool mounted_ = false;
};

TEST_F(FullDisk, ASaveThatDoesNotFitFailsKeepsTheOldFileAndLeavesNoTemporary) {
  const std::filesystem::path save = folder_ / "DEFAULT_PLAYER.dat";
  ASSERT_EQ(WriteFileAtomic(save, "the old record"), FileError::None);
  Fill();

  EXPECT_EQ(WriteFileAtomic(save, std::string(32 * 1024, 'n')), FileError::WriteFailed);
  EXPECT_EQ(ReadFile(save).bytes, "the old record");
  EXPECT_TRUE(OtherNames({"DEFAULT_PLAYER.dat", "filler", "filler-tail"}).empty());

  MakeRoom();
  EXPECT_EQ(WriteFileAtomic(save, std::string(32 * 1024, 'n')), FileError::None);
  EXPECT_EQ(ReadFile(save).bytes.size(), 32u * 1024);
}

TEST_F(FullDisk, SettingsThatCannotBeWrittenAreKeptAndWrittenOnceThereIsRoom) {
  ExpectErrorLog("Cannot write the settings file");
  const std::filesystem::path file = folder_ / "settings.txt";
  {
    StoredSettings settings(file);
    settings.SetString("languagePref", "French");
    ASSERT_TRUE(settings.Save());
  }
  StoredSettings settings(file);
  Fill();
  settings.SetString("languagePref", std::string(16 * 1024, 'G'));
  EXPECT_FALSE(settings.Save());
  settings.FlushIfChanged();  // tried again, not reported again
  EXPECT_EQ(StoredSettings(file).GetString("languagePref"), "French");

  MakeRoom();
  settings.FlushIfChanged();
  EXPECT_EQ(StoredSettings(file).GetString("languagePref"), std::string(16 * 1024, 'G'));
  const std::vector<std::string> expected = {};
  EXPECT_EQ(OtherNames({"settings.txt"}), expected);
}

TEST_F(FullDisk, AReadOnlyFolderStillReadsAndSaysWhatCannotBeDone) {
  ExpectErrorLog("Cannot write the settings file");
  ExpectErrorLog("could not be moved aside");
  const std::filesystem::path file = folder_ / "settings.txt";
  {
    StoredSettings settings(file);
    settings.SetInt("QUALITY_LEVEL", 1);
  }
  std::ofstream(folder_ / "damaged.txt") << "vantorr settings 1\nint \"cut";
  MakeReadOnly();

  StoredSettings settings(file);
  EXPECT_EQ(settings.GetInt("QUALITY_LEVEL"), 1);
  settings.SetInt("QUALITY_LEVEL", 0);
  EXPECT_FALSE(settings.Save());
  EXPECT_EQ(StoredSettings(file).GetInt("QUALITY_LEVEL"), 1);
  EXPECT_EQ(WriteFileAtomic(folder_ / "HighScoreData.dat", "scores"), FileError::WriteFailed);

  // A damaged file that cannot be moved aside is read as no settings, and stays as it was.
  StoredSettings damaged(folder_ / "damaged.txt");
  EXPECT_FALSE(damaged.HasKey("cut"));
  EXPECT_TRUE(FileExists(folder_ / "damaged.txt"));
}

}  // namespace
}  // namespace engine
