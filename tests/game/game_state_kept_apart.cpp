// The game's process-wide state, put back after every test of every game test program, so that a
// test meets the game as a fresh start does: the services newly made as at first use, nothing a
// test swapped in, no subsystem reported ready, no ad showing, the configuration as shipped.
// Class-wide references need no entry: they go dead with the test's objects.

#include "engine/render/quality.h"
#include "engine/testing/test_isolation.h"
#include "game/core/config/ql_config.h"
#include "game/core/flow/game_loader_v2.h"
#include "game/core/pools/object_pool_manager.h"
#include "game/core/pools/ql_object_pool_manager_base_class.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/core/systems/resource_manager.h"
#include "game/core/text/text_database.h"
#include "game/devtools/scratch/master_config.h"
#include "game/frontend/loading/tip_view.h"
#include "game/level/loading/level_loader.h"
#include "game/level/rails/on_the_rails_section.h"
#include "game/level/registry/level_systems.h"
#include "game/player/controls/ql_input_device_base_class.h"
#include "game/player/flight/ql_vehicle_controller.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/services/country/country_locator.h"
#include "game/services/ql_ad_manager.h"
#include "game/world/audio/audio_wrapper.h"
#include "game/world/audio/sound_director_extensions.h"

namespace game {
namespace {

using engine::TestIsolation;

bool KeepGameStateApart() {
  // Fresh services for each test, as at a start of the game; what a test registers goes after.
  TestIsolation::Add([] {
    DependencyLocator::RemakeStartupServices();
    return [services = DependencyLocator::Entries()]() mutable {
      DependencyLocator::RestoreEntries(std::move(services));
    };
  });
  TestIsolation::Keep(GameSystems::isReady);
  TestIsolation::Keep(GameSystems::startGameLoop);
  TestIsolation::Keep(GameSystems::m_quitting);
  TestIsolation::Keep(GameSystems::m_applicationIsAboutToTerminate);
  TestIsolation::Keep(GameSystems::startupFailed);
  TestIsolation::Keep(GameSystems::HasFocus);
  TestIsolation::Keep(GameLoaderV2::launchOptionsRequested);
  TestIsolation::Keep(ResourceManager::m_isReady);
  TestIsolation::Keep(TextDatabase::Instance);
  TestIsolation::Keep(TextDatabase::state);
  TestIsolation::Keep(QLConfig::UsingNativeAchivementPopups);
  TestIsolation::Keep(QLConfig::AllowOpenNativeSocialPlatformUI);
  TestIsolation::Keep(QLConfig::UseDeviceNotifications);
  TestIsolation::Keep(ObjectPoolManager::disablePooling);
  TestIsolation::Keep(ObjectPoolManager::isShuttingDown);
  TestIsolation::Keep(QLObjectPoolManagerBaseClass::isShuttingDown);
  TestIsolation::Keep(MasterConfig::m_initialize);
  TestIsolation::Keep(MasterConfig::m_currentPlatform);
  TestIsolation::Keep(LevelSystems::isReady);
  TestIsolation::Keep(LevelLoader::loadingProgress);
  TestIsolation::Keep(OnTheRailsSection::debug);
  TestIsolation::Keep(QLAdManager::DisplayingAD);
  TestIsolation::Keep(CountryLocator::systemCountryCode);
  TestIsolation::Keep(CountryLocator::webCountryCode);
  TestIsolation::Keep(CountryLocator::lookupsRunning);
  TestIsolation::Keep(TipView::staticShownAdInfo);
  TestIsolation::Keep(SoundDirectorExtensions::unMutedCategoryVolume);
  TestIsolation::Keep(AudioWrapper::_unMutedCategoryVolume);
  TestIsolation::Keep(QLInputDeviceBaseClass::numberOfInputDevices);
  TestIsolation::Keep(QLVehicleController::userInverseControllerOption);
  TestIsolation::Keep(PlayerVehicle::numberOfPlayerVehicles);
  TestIsolation::Keep(PlayerVehicle::playerVehicles());
  // The picture's quality level, which the stored setting selects.
  TestIsolation::Add([] {
    return [level = engine::Quality::level()] { engine::Quality::Set(level); };
  });
  return true;
}

const bool kGameStateKeptApart = KeepGameStateApart();

}  // namespace
}  // namespace game
