/*
 * Looks up the level's PirateAttackMission beside the registered mission manager or, when none is
 * registered, on the scene object named MissionManager.
 */
#include "game/ui/cargo/cargo_hud_mission.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/level/registry/level_systems.h"

namespace game {

PirateAttackMission* CargoHudMission::Find() {
  // A registered manager settles the search: if it has no such mission the result is null, and the
  // name is not tried.
  if (MissionManager* manager = LevelSystems::MissionManager())
    return manager->GetComponent<PirateAttackMission>();
  engine::SceneObject* named = engine::World::Get().Find("MissionManager");
  return named ? named->GetComponent<PirateAttackMission>() : nullptr;
}

}  // namespace game
