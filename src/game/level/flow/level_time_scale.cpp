/*
 * Looks up the world's TimeManager on every call and hands it the time scale, so no pointer is
 * kept between calls.
 */
#include "game/level/flow/level_time_scale.h"

#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/core/systems/time_manager.h"

namespace game {

void LevelTimeScale::Set(float timeScale) {
  TimeManager* timeManager = engine::World::Get().FindObjectOfType<TimeManager>();
  if (!timeManager) {
    engine::log::Warning("The level found no TimeManager to set the time scale {}", timeScale);
    return;
  }
  timeManager->SetTimeScale(timeScale);
}

}  // namespace game
