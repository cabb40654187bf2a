/*
 * Completes the target after an unbroken weapon lock of the required length. The routine adds up
 * frame time in currentTime while the player's targeting holds this object's own targeting
 * properties, and sets time and progress back to zero on any frame without the lock.
 */
#include "game/objectives/kinds/tag_objective_target.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/objectives/kinds/target_lock.h"
#include "game/player/targeting/player_targeting.h"
#include "game/player/targeting/targeting_properties.h"

namespace game {

void TagObjectiveTarget::Describe(engine::Type<TagObjectiveTarget>&) {}
REGISTER_COMPONENT(TagObjectiveTarget, PlayerObjectiveTarget);

void TagObjectiveTarget::CustomInitialization() {
  PlayerObjectiveTarget::CustomInitialization();
  _playerTargetingSystem = CurrentPlayerTargeting();
  _targetingProperties = object().GetComponent<TargetingProperties>();
}

engine::Routine TagObjectiveTarget::UpdateInProgressCustomCompletion() {
  while (objectiveTargetState == ObjectiveState::InProgress && !_alreadyTargeted) {
    // The helicopter may have been chosen after this target was enabled.
    if (!_playerTargetingSystem) _playerTargetingSystem = CurrentPlayerTargeting();
    const TargetingProperties* own = _targetingProperties.TryGet();
    // An object whose targeting is switched off counts as not locked, so the hold starts over.
    if (own && own->targetIsActive && IsLockedOn(_playerTargetingSystem.TryGet(), own)) {
      isBeingTargetted = true;
      currentTime += engine::Time::frameTime();
      // This equals currentTime / objectiveCompletionTime: 0.75 seconds of a 3-second hold give 1
      // - 2.25 / 3 = 0.25.
      progress = 1 - (objectiveCompletionTime - currentTime) / objectiveCompletionTime;
      if (currentTime > objectiveCompletionTime) {
        // Ends the loop, and keeps a later run of this routine from completing the target again.
        _alreadyTargeted = true;
        Completed();
      }
    } else {
      isBeingTargetted = false;
      currentTime = 0;
      progress = 0;
    }
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

}  // namespace game
