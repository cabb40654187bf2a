#include "game/level/states/setup_state.h"

#include <string>

#include "engine/scene/field_codec.h"
#include "game/core/config/ql_config.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/flow/level_manager.h"
#include "game/level/objects/level_object_factory.h"
#include "game/level/objects/level_objects_hierarchy.h"
#include "game/level/registry/level_systems.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/progress/player_manager.h"
#include "game/ui/gui_element_factory.h"
#include "game/ui/gui_system.h"

namespace game {

void SetupState::Describe(engine::Type<SetupState>& type) {
  type.Field("respawnPlayer", &SetupState::respawnPlayer,
             "wait for a start pad before the level is ready");
}
REGISTER_COMPONENT(SetupState, LevelStateObject);

void SetupState::OnEnable() {
  LevelStateObject::OnEnable();
  StartRoutine(CR_SetupState());
}

engine::Routine SetupState::CR_SetupState() {
  // The machine announces "Setup" after this state's enable handler; wait for that, so that
  // "LevelReady" can never be announced before it.
  co_await engine::EndOfFrame();
  // The helicopter's pool needs come from the player, whom the player manager knows.
  co_await engine::Until([] { return bool(PlayerManager::instance); });
  LevelManager* manager = Manager();
  if (!manager) co_return;
  PreBuildPools();
  manager->FindSpawnPointsInLevel();
  if (respawnPlayer) {
    manager->currentSectionNumber = 1;
    if (!manager->playerSpawnPointTransform) manager->FindPlayerSpawnPoint();
    // Nothing searches again: a pad that appears later is not seen.
    co_await engine::Until([manager] { return bool(manager->playerSpawnPointTransform); });
    manager->SetIsReady(true);
  }
  manager->levelState = LevelState::LevelReady;
  if (manager->levelStateFSM) manager->levelStateFSM->ChangeState(std::string("LevelReady"));
}

void SetupState::PreBuildPools() {
  LevelObjectsHierarchy* hierarchy = LevelSystems::LevelObjectsHierarchy();
  if (!LevelSystems::instance) return;
  LevelObjectFactory* factory = LevelSystems::LevelObjectFactory();
  if (QLConfig::PreBuildLevelObjectPools && factory) {
    // The helicopter's missiles and effects first, then the level's own needs.
    if (const PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle())
      factory->PreBuildPool(vehicle->LevelObjectPoolRequirements());
    factory->PreBuildPool(LevelSystems::instance->ExtractLevelObjectPoolRequirements());
    if (hierarchy) factory->PreBuildPool(hierarchy->ExtractLevelObjectPoolRequirements());
  }
  GUIElementFactory* interface = GUISystem::GUIElementFactory();
  if (QLConfig::PreBuildUIPools && interface) {
    interface->PreBuildPool(LevelSystems::instance->ExtractUIElementObjectPoolRequirements());
    if (hierarchy) interface->PreBuildPool(hierarchy->ExtractUIElementObjectPoolRequirements());
  }
}

}  // namespace game
