// The test's own data folder, so that no test reads or writes the player's files. The test
// programs empty it before each test, so it holds nothing that another test left.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/data_folder.h"

namespace engine {

class TemporaryDataFolder : public ::testing::Test {
 protected:
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_ = DataFolder();
};

}  // namespace engine
