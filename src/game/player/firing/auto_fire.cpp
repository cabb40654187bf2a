#include "game/player/firing/auto_fire.h"

#include "engine/scene/field_codec.h"
#include "game/player/targeting/player_targeting.h"
#include "game/player/targeting/targeting_properties.h"

namespace game {

void AutoFire::DecideFire() {
  PlayerTargeting* targeting = _playerTargeting.TryGet();
  if (!Flown() || !targeting || !targeting->targetLock) {
    ReleaseBoth();
    return;
  }
  // A lock on something that cannot be destroyed leaves the triggers as they are.
  TargetingProperties* target = targeting->targetProperties.TryGet();
  if (target && target->targetIsDestructible) Press(SlotFor(target), target, true);
}

void AutoFire::Describe(engine::Type<AutoFire>& type) { type.Field("debug", &AutoFire::debug); }
REGISTER_COMPONENT(AutoFire, PlayerFireController);

}  // namespace game
