#pragma once

// Lets the tests of one program also pass run as one process: before each test the data folder
// is emptied, the stored settings forgotten, and what the game keeps class-wide put back as a new
// process has it. A test program includes this header in one file of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "engine/storage/data_folder.h"
#include "engine/storage/stored_settings.h"
#include "game/core/pools/object_pool_manager.h"
#include "game/core/pools/ql_object_pool_manager_base_class.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"
#include "game/level/registry/level_systems.h"
#include "game/services/country/country_locator.h"
#include "game/services/ql_ad_manager.h"
#include "game/world/audio/sound_director_extensions.h"

namespace game::test_support {

class FreshTestState : public ::testing::EmptyTestEventListener {
 public:
  static constexpr const char* kSettingsFile = "settings.txt";

  void OnTestStart(const ::testing::TestInfo&) override {
    engine::StoredSettings& settings = engine::StoredSettings::Instance();
    settings.DeleteAll();
    settings.Save();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder(), ignored))
      if (entry.path().filename() != kSettingsFile) std::filesystem::remove_all(entry, ignored);
    engine::SetContentFolder({});
    GameSystems::isReady = false;
    GameSystems::startGameLoop = true;
    GameSystems::m_quitting = false;
    GameSystems::m_applicationIsAboutToTerminate = false;
    GameSystems::startupFailed = false;
    GameSystems::HasFocus = true;
    GameSystems::OnGameSystemsAreReady.Clear();
    LevelSystems::isReady = false;
    TextDatabase::Instance.reset();
    TextDatabase::state = TextDatabase::State::NotLoaded;
    QLAdManager::DisplayingAD = false;
    CountryLocator::systemCountryCode.clear();
    CountryLocator::webCountryCode.clear();
    // A world that ends shuts the pools down for good; a new process starts them afresh.
    ObjectPoolManager::disablePooling = false;
    ObjectPoolManager::isShuttingDown = false;
    QLObjectPoolManagerBaseClass::isShuttingDown = false;
    SoundDirectorExtensions::unMutedCategoryVolume.clear();
  }
};

/// Adds the listener once the program starts; `Installed()` in a static initialiser.
inline bool Installed() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshTestState);
  return true;
}

}  // namespace game::test_support
