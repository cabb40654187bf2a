/*
 * Turns a trigger entry into one spawn and then starts the cool-down routine. The flag which that
 * routine holds is what turns away further entries.
 */
#include "game/world/objects/instantiate_level_object_trigger.h"

#include "engine/scene/field_codec.h"
#include "game/world/objects/level_object_base_class.h"

namespace game {

void InstantiateLevelObjectTrigger::Describe(engine::Type<InstantiateLevelObjectTrigger>& type) {
  type.Field("prefab", &InstantiateLevelObjectTrigger::prefab)
      .Field("coolDownDuration", &InstantiateLevelObjectTrigger::coolDownDuration, "game seconds")
      .Field("singleUse", &InstantiateLevelObjectTrigger::singleUse);
}
REGISTER_COMPONENT(InstantiateLevelObjectTrigger, engine::Component);

void InstantiateLevelObjectTrigger::OnTriggerEnter(engine::Collider&) {
  if (_coolDownInProgress) return;
  if (engine::SceneObject* spawned = prefab.TryGet())
    LevelObjectBaseClass::InstantiateLevelObject(*spawned, glm::vec3(0), glm::quat(1, 0, 0, 0));
  // Runs even when prefab is empty, so such an entry still starts the cool-down.
  StartRoutine(CoolDown());
}

engine::Routine InstantiateLevelObjectTrigger::CoolDown() {
  _coolDownInProgress = true;
  co_await engine::Seconds(coolDownDuration);
  // With singleUse the flag stays set, so OnTriggerEnter returns early on every later entry.
  if (!singleUse) _coolDownInProgress = false;
}

}  // namespace game
