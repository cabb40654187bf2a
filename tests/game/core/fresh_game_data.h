// A test that starts from a device the game has never run on: an empty data folder of its own and
// no stored settings. Everything a test leaves there ("PrevPID", saved records, set-aside files)
// goes with it, and the services it registers are replaced by those there before, so that the
// tests of one program pass alike whether each runs in a process of its own or all run in one.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/data_folder.h"
#include "engine/storage/stored_settings.h"
#include "game/core/services/dependency_locator.h"

namespace game {

class FreshGameData : public ::testing::Test {
 protected:
  FreshGameData() : previous_(engine::DataFolder()), services_(DependencyLocator::Entries()) {
    // First, so that the settings keep living in the program's own folder, which outlasts ours.
    engine::StoredSettings::Instance().DeleteAll();
    std::string pattern = (std::filesystem::temp_directory_path() / "vantorr-data-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    EXPECT_FALSE(folder_.empty()) << "no temporary data folder";
    if (!folder_.empty()) engine::SetDataFolder(folder_);
  }

  ~FreshGameData() override {
    DependencyLocator::RestoreEntries(std::move(services_));
    engine::StoredSettings::Instance().DeleteAll();
    engine::StoredSettings::Instance().Save();
    engine::SetDataFolder(previous_);
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path previous_;
  DependencyLocator::Table services_;
  std::filesystem::path folder_;
};

}  // namespace game
