/*
 * Listens to the static enemies-added event of LevelStats while enabled and turns it into a pooled
 * notification widget. The handler filters by mission state and enemy count, Notify filters by
 * cool-down, and the CoolDown routine holds the flag that Notify checks.
 */
#include "game/level/scripts/mission_notifications.h"

#include "engine/scene/field_codec.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"
#include "game/ui/gui_element_factory.h"
#include "game/ui/gui_system.h"

namespace game {

void MissionNotifications::Describe(engine::Type<MissionNotifications>& type) {
  type.Field("SendEnemiesPresent", &MissionNotifications::SendEnemiesPresent)
      .Field("notificationPrefab", &MissionNotifications::notificationPrefab)
      .Field("coolDown", &MissionNotifications::coolDown, "game seconds between two notices");
}
REGISTER_COMPONENT(MissionNotifications, engine::Component);

void MissionNotifications::OnEnable() {
  if (SendEnemiesPresent)
    LevelStats::OnEnemiesAddedToTheLevel.Add(this, &MissionNotifications::OnEnemiesAddedToTheLevel);
}

void MissionNotifications::OnDisable() {
  // Removed without looking at SendEnemiesPresent, so the subscription goes even if the field was
  // changed after enabling. The event is static and would otherwise keep a handler to this
  // component.
  LevelStats::OnEnemiesAddedToTheLevel.Remove(this,
                                              &MissionNotifications::OnEnemiesAddedToTheLevel);
}

void MissionNotifications::OnEnemiesAddedToTheLevel() {
  const MissionManager* missions = LevelSystems::MissionManager();
  const LevelStats* stats = LevelSystems::LevelStats();
  // Going from 0 to 1 active enemies passes and going from 1 to 2 does not. The count has to drop
  // to zero before another arrival can pass.
  if (missions && stats && missions->state == MissionManager::State::InProgress &&
      stats->numberOfActiveEnemies == 1)
    Notify();
}

void MissionNotifications::Notify() {
  if (_coolDownInProgress) return;
  if (GUIElementFactory* factory = GUISystem::GUIElementFactory(); factory && notificationPrefab)
    factory->CreatePooled(*notificationPrefab);
  // The cool-down starts even if there was no factory or template and so nothing was shown.
  StartRoutine(CoolDown());
}

engine::Routine MissionNotifications::CoolDown() {
  _coolDownInProgress = true;
  // With the default of 20, a notice at second 100 of game time blocks further ones until about
  // second 120.
  co_await engine::Seconds(coolDown);
  _coolDownInProgress = false;
}

}  // namespace game
