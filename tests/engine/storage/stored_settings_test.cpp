/*
 * Checks that settings held in memory reach a text file and come back from it unchanged. The tests
 * set values, then flush, save or destroy the object, and open a second StoredSettings on the same
 * path, which knows just what is on the disk. Nothing here starts the write queue's thread, so a
 * test can look at the file right after a flush. A log capture counts and matches what the
 * settings report while it is alive.
 */
#include "engine/storage/stored_settings.h"

#include <gtest/gtest.h>

#include "engine/testing/expected_errors.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "temporary_data_folder.h"

namespace engine {
namespace {

// Gathers what is logged while it lives.
class LogCapture {
 public:
  // The sink holds this object's address, so a capture must stay where it was made. lines is
  // declared before id_ and so already exists when the sink is added.
  LogCapture()
      : id_(log::AddSink([this](log::Level level, std::string_view message) {
          lines.emplace_back(level, std::string(message));
        })) {}
  // This body runs before the members are destroyed, so the sink is removed while lines still
  // exists.
  ~LogCapture() { log::RemoveSink(id_); }

  bool Has(log::Level level, std::string_view part) const {
    for (const auto& [lineLevel, text] : lines) {
      if (lineLevel == level && text.find(part) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  std::vector<std::pair<log::Level, std::string>> lines;

 private:
  log::SinkId id_;
};

class StoredSettingsTest : public TemporaryDataFolder {
 protected:
  std::filesystem::path file() const { return folder() / "settings.txt"; }
};

TEST_F(StoredSettingsTest, OddKeysAndValuesSurviveAKillAfterTheTick) {
  // Quotes, line ends, a NUL, invalid UTF-8 and text that looks like lines of the settings file
  // must each stay inside one entry. The NUL case gives its length, 8, because a plain literal
  // would end at "with".
  const std::vector<std::string> odd = {
      "",
      "plain",
      "with \"quotes\" and \\backslashes\\",
      "two\nlines\r\nand\ttabs",
      "controls.\xc3\xa9l\xc3\xa9vation \xe2\x9c\x88 \xf0\x9f\x9a\x81",
      "\x01\x02\x1f\x7f binary-looking \xff\xfe",
      std::string("with\0nul", 8),
      "int \"x\" 5\nstring \"y\" \"z\"",
  };
  {
    StoredSettings settings(file());
    for (std::size_t i = 0; i < odd.size(); ++i) {
      // Each text serves as a value and as part of two keys; the prefixes keep the string and the
      // int from replacing each other. The ints run from -3 to 4.
      settings.SetString("s:" + odd[i], odd[i]);
      settings.SetInt("i:" + odd[i], static_cast<int>(i) - 3);
    }
    settings.SetInt("int.min", std::numeric_limits<int>::min());
    settings.SetFloat("float.third", 1.0f / 3.0f);
    settings.SetFloat("float.tiny", std::numeric_limits<float>::denorm_min());
    settings.SetFloat("float.infinite", -std::numeric_limits<float>::infinity());
    // settings stays alive during the checks below, so it is this flush, not the destructor, that
    // must have written the values.
    settings.FlushIfChanged();
    // Read back from the disk alone, as after a kill: nothing more is written.
    StoredSettings fromDisk(file());
    for (std::size_t i = 0; i < odd.size(); ++i) {
      EXPECT_EQ(fromDisk.GetString("s:" + odd[i], "missing"), odd[i]) << i;
      EXPECT_EQ(fromDisk.GetInt("i:" + odd[i], 99), static_cast<int>(i) - 3) << i;
    }
    EXPECT_EQ(fromDisk.GetInt("int.min"), std::numeric_limits<int>::min());
    // The comparison is exact, so the file must hold enough digits to give back the same float, up
    // to nine significant ones.
    EXPECT_EQ(fromDisk.GetFloat("float.third"), 1.0f / 3.0f);
    EXPECT_EQ(fromDisk.GetFloat("float.tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(fromDisk.GetFloat("float.infinite"), -std::numeric_limits<float>::infinity());
  }
}

TEST_F(StoredSettingsTest, TheFileIsTheSameWhateverOrderTheKeysWereSetIn) {
  std::filesystem::path other = folder() / "other.txt";
  {
    // Neither object is flushed or saved here; leaving the block destroys both, and that writes
    // their files.
    StoredSettings forwards(file());
    forwards.SetInt("b", 2);
    forwards.SetString("a", "1");
    forwards.SetFloat("c", 0.5f);
    StoredSettings backwards(other);
    backwards.SetFloat("c", 0.5f);
    backwards.SetString("a", "1");
    backwards.SetInt("b", 2);
  }
  std::string text = ReadFile(file()).bytes;
  EXPECT_EQ(text, ReadFile(other).bytes);
  // a holds a string, b an int and c a float, so the order goes by key and not by type.
  EXPECT_LT(text.find("\"a\""), text.find("\"b\""));
  EXPECT_LT(text.find("\"b\""), text.find("\"c\""));
}

TEST_F(StoredSettingsTest, WritesOnlyWhenSomethingChanged) {
  StoredSettings settings(file());
  settings.FlushIfChanged();
  EXPECT_FALSE(FileExists(file())) << "nothing was set";

  settings.SetInt("volume", 7);
  settings.FlushIfChanged();
  ASSERT_TRUE(FileExists(file()));
  // Gone from the disk behind the game's back: only a real change writes it again.
  ASSERT_EQ(DeleteFile(file()), FileError::None);
  // Setting the same value again is no change, so the write that follows is owed to the NaN alone.
  settings.SetInt("volume", 7);
  settings.SetFloat("nan", std::nanf(""));
  settings.FlushIfChanged();
  EXPECT_TRUE(FileExists(file())) << "the NaN was new";
  ASSERT_EQ(DeleteFile(file()), FileError::None);
  // NaN is not equal to itself: a plain comparison would see a change here and write the file
  // again.
  settings.SetFloat("nan", std::nanf(""));
  settings.FlushIfChanged();
  EXPECT_FALSE(FileExists(file()));

  settings.DeleteKey("absent");
  settings.FlushIfChanged();
  EXPECT_FALSE(FileExists(file()));
  settings.DeleteKey("volume");
  settings.FlushIfChanged();
  EXPECT_FALSE(StoredSettings(file()).HasKey("volume"));
  EXPECT_TRUE(StoredSettings(file()).HasKey("nan"));
  settings.DeleteAll();
  EXPECT_TRUE(settings.Save());
  EXPECT_FALSE(StoredSettings(file()).HasKey("nan"));
}

TEST_F(StoredSettingsTest, ADamagedFileIsSetAsideReportedAndReadAsEmpty) {
  engine::ExpectErrorLog("was damaged; it is kept as");
  // The cases include a number above the int limit (99999999999 against 2147483647) and a key
  // given twice, which is refused rather than letting either line win. A file that exists but is
  // empty counts as damaged too.
  const std::vector<std::string> damaged = {
      "",
      std::string("\0\0\0\0", 4),
      "vantorr settings 1\nint \"a\" 5",  // cut in the middle of a line
      "vantorr settings 1\nint \"a\" 5x\n",
      "vantorr settings 1\nint \"a\" 99999999999\n",
      "vantorr settings 1\nfloat \"a\" \n",
      "vantorr settings 1\nstring \"a\" \"open\n",
      "vantorr settings 1\nstring \"a\" \"bad \\q escape\"\n",
      "vantorr settings 1\nbool \"a\" true\n",
      "vantorr settings 1\nint \"a\" 1\nint \"a\" 2\n",
      "{\"json\": true}\n",
  };
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    std::filesystem::path name = folder() / ("settings-" + std::to_string(i) + ".txt");
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the settings open it. Binary mode keeps them as given.
    std::ofstream(name, std::ios::binary) << damaged[i];
    LogCapture log;

    StoredSettings settings(name);

    // One bad line refuses the whole file: where a is given twice, even the well-formed first line
    // leaves no value.
    EXPECT_FALSE(settings.HasKey("a")) << i;
    EXPECT_EQ(settings.GetInt("a", 42), 42) << i;
    EXPECT_FALSE(FileExists(name)) << i;
    std::filesystem::path aside = name;
    // This extends the file name itself, giving settings-0.txt.damaged-1 for the first case. Each
    // case has its own name, so the number stays 1.
    aside += ".damaged-1";
    EXPECT_EQ(ReadFile(aside).bytes, damaged[i]) << i;
    EXPECT_TRUE(log.Has(log::Level::Error, name.string())) << i;
  }
}

TEST_F(StoredSettingsTest, AnotherTypeGivesTheDefaultAndOneWarning) {
  StoredSettings settings(file());
  settings.SetInt("volume", 7);
  settings.SetString("name", "Ann");
  LogCapture log;

  EXPECT_EQ(settings.GetFloat("volume", 0.25f), 0.25f);
  EXPECT_EQ(settings.GetFloat("volume", 0.25f), 0.25f);
  EXPECT_EQ(settings.GetString("volume", "none"), "none");
  EXPECT_EQ(settings.GetInt("name", -1), -1);
  EXPECT_EQ(settings.GetInt("absent", -1), -1);
  // Three reads of volume as another type make one warning, and the read of name makes the second.
  EXPECT_EQ(log.lines.size(), 2u) << "one warning a key, none for an absent key";
  EXPECT_TRUE(log.Has(log::Level::Warning, "volume"));

  settings.SetFloat("volume", 0.5f);
  EXPECT_EQ(settings.GetFloat("volume"), 0.5f) << "a new value takes the new type";
  // The stored 0.5 is not converted to an int. SetFloat made volume count as not yet warned about,
  // so this read logs the third line.
  EXPECT_EQ(settings.GetInt("volume", 3), 3);
  EXPECT_EQ(log.lines.size(), 3u) << "a new value is warned about afresh";
}

TEST_F(StoredSettingsTest, AFailedWriteIsReportedOnceAndKeepsTheChanges) {
  engine::ExpectErrorLog("Cannot write the settings file");
  // The folder "later" does not exist yet and the settings do not create it, so writes fail until
  // the test makes it.
  std::filesystem::path later = folder() / "later" / "settings.txt";
  StoredSettings settings(later);
  LogCapture log;

  settings.SetInt("volume", 7);
  settings.FlushIfChanged();
  settings.FlushIfChanged();
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(log.Has(log::Level::Error, later.string()));
  EXPECT_FALSE(settings.Save());

  ASSERT_EQ(MakeFolders(later.parent_path()), FileError::None);
  // Nothing is set again after the failures, so the 7 read back below comes from the change kept
  // in memory.
  EXPECT_TRUE(settings.Save());
  EXPECT_EQ(StoredSettings(later).GetInt("volume"), 7);
}

TEST_F(StoredSettingsTest, TheInstanceKeepsItsFileInTheDataFolder) {
  StoredSettings& settings = StoredSettings::Instance();
  EXPECT_EQ(&settings, &StoredSettings::Instance());
  EXPECT_EQ(settings.file().parent_path(), folder());
  settings.SetString("pilot", "Ann");
  settings.FlushIfChanged();
  // A separate object opens the path, so the value comes from the disk and not from the instance's
  // memory.
  EXPECT_EQ(StoredSettings(settings.file()).GetString("pilot"), "Ann");
}

}  // namespace
}  // namespace engine
