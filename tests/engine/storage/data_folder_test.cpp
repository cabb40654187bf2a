/*
 * Checks how the data, content and desktop folders are found, with each test building a small tree
 * under the fixture's folder(). For the data folder an explicit choice wins over the environment,
 * and XDG_DATA_HOME over a path below HOME. ScopedEnvironment changes a variable for the length of
 * a block, so the lookup has to be called while the object is alive. Failures are counted through
 * a log sink, because DataFolder returns the path even when the folder cannot be made.
 */
#include "engine/storage/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/storage/log.h"
#include "engine/testing/expected_errors.h"
#include "temporary_data_folder.h"

namespace engine {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The old value is copied before Set runs, because setenv may invalidate the pointer that
    // getenv returned. A variable that was not set leaves old_ empty, and the destructor then
    // unsets it again.
    if (const char* old = getenv(name)) {
      old_ = old;
    }
    Set(value);
  }
  ~ScopedEnvironment() { Set(old_); }

 private:
  // An empty string and nullopt differ here: the first sets the variable to nothing, the second
  // removes it.
  void Set(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

using Folders = TemporaryDataFolder;

TEST_F(Folders, TheDataFolderFollowsTheEnvironmentUnlessSetAndIsMade) {
  // An empty path drops the explicit choice; otherwise the variables set below would not decide
  // the result.
  SetDataFolder({});
  ScopedEnvironment home("HOME", (folder() / "home").string());
  {
    ScopedEnvironment data("XDG_DATA_HOME", (folder() / "xdg").string());
    EXPECT_EQ(DataFolder(), folder() / "xdg" / "vantorr");
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "xdg" / "vantorr"));
  }
  for (const char* ignored : {"", "relative/path"}) {
    ScopedEnvironment data("XDG_DATA_HOME", ignored);
    EXPECT_EQ(DataFolder(), folder() / "home" / ".local" / "share" / "vantorr") << ignored;
  }

  SetDataFolder(folder() / "chosen");
  EXPECT_EQ(DataFolder(), folder() / "chosen");
  EXPECT_TRUE(std::filesystem::is_directory(folder() / "chosen"));
}

TEST_F(Folders, ADataFolderThatCannotBeMadeIsReportedOnceUntilItCanBe) {
  ExpectErrorLog("Cannot make the data folder");
  const std::filesystem::path blocker = folder() / "a-file";
  std::ofstream(blocker) << "in the way";
  // The parent is a regular file, so making the folder fails even for root, whom permissions would
  // not stop.
  SetDataFolder(blocker / "vantorr");
  int errors = 0;
  const log::SinkId sink = log::AddSink(
      [&](log::Level level, std::string_view) { errors += level == log::Level::Error; });
  for (int call = 0; call < 3; ++call) EXPECT_EQ(DataFolder(), blocker / "vantorr");
  EXPECT_EQ(errors, 1);

  std::filesystem::remove(blocker);
  EXPECT_TRUE(std::filesystem::is_directory(DataFolder()));
  // The call above turned the blocker into a folder, which has to go with its contents before a
  // file can take the name again.
  std::filesystem::remove_all(blocker);
  std::ofstream(blocker) << "in the way again";
  DataFolder();
  EXPECT_EQ(errors, 2) << "a new failure after a success is said again";
  log::RemoveSink(sink);
}

TEST_F(Folders, TheContentFolderIsTheNearestOneAbove) {
  std::filesystem::create_directories(folder() / "game" / "content" / "scenes");
  std::filesystem::create_directories(folder() / "game" / "build" / "release" / "content.txt");
  // The build folder of the content tool, with no scenes in it.
  std::filesystem::create_directories(folder() / "game" / "build" / "release" / "content");
  std::filesystem::create_directories(folder() / "game" / "build" / "release" / "bin");

  // The search climbs from bin, passes release/content because it has no scenes, and ends at
  // game/content. The next check starts in game itself, so the starting folder counts too.
  EXPECT_EQ(FindContentFolderAbove(folder() / "game" / "build" / "release" / "bin"),
            folder() / "game" / "content");
  EXPECT_EQ(FindContentFolderAbove(folder() / "game"), folder() / "game" / "content");

  SetContentFolder(folder() / "elsewhere");
  EXPECT_EQ(ContentFolder(), folder() / "elsewhere");
}

TEST_F(Folders, AnInstalledGameReadsTheContentOfItsOwnPrefix) {
  const std::filesystem::path prefix = folder() / "home" / "games";
  std::filesystem::create_directories(prefix / "bin");
  EXPECT_EQ(FindContentFolderFor(prefix / "bin"), std::nullopt);

  // A content folder above the prefix (the player's own checkout, say) is not the installed one.
  std::filesystem::create_directories(folder() / "home" / "content" / "scenes");
  std::filesystem::create_directories(prefix / "share" / "vantorr" / "content" / "scenes");
  // Climbing from bin would also reach home/content; the prefix's share folder must be tried
  // first.
  EXPECT_EQ(FindContentFolderFor(prefix / "bin"), prefix / "share" / "vantorr" / "content");

  // A build folder has no share/ beside it and finds the repository's content above.
  std::filesystem::create_directories(folder() / "home" / "build" / "release");
  EXPECT_EQ(FindContentFolderFor(folder() / "home" / "build" / "release"),
            folder() / "home" / "content");
}

TEST_F(Folders, TheDesktopIsTheUsersChoiceOrTheUsualOne) {
  ScopedEnvironment home("HOME", (folder() / "home").string());
  {
    ScopedEnvironment desktop("XDG_DESKTOP_DIR", (folder() / "Schreibtisch").string());
    EXPECT_EQ(DesktopFolder(), folder() / "Schreibtisch");
  }
  ScopedEnvironment desktop("XDG_DESKTOP_DIR", std::nullopt);
  EXPECT_EQ(DesktopFolder(), folder() / "home" / "Desktop");
}

}  // namespace
}  // namespace engine
