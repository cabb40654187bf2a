// Stored settings after a write that failed once.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "temporary_data_folder.h"

namespace engine {
namespace {

using ReviewStoredSettings = TemporaryDataFolder;

// The tick's flush is what makes settings survive a kill; once the folder can be written again,
// a change that failed to be written must reach the file without a further change or a Save.
TEST_F(ReviewStoredSettings, AChangeThatFailedToBeWrittenIsWrittenByALaterFlush) {
  ExpectErrorLog("Cannot write the settings file");
  const std::filesystem::path later = folder() / "later" / "settings.txt";
  StoredSettings settings(later);
  settings.SetInt("volume", 7);
  settings.FlushIfChanged();
  ASSERT_EQ(MakeFolders(later.parent_path()), FileError::None);
  settings.FlushIfChanged();
  EXPECT_EQ(StoredSettings(later).GetInt("volume", 0), 7);
}

}  // namespace
}  // namespace engine
