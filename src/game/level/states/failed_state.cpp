#include "game/level/states/failed_state.h"

#include "game/level/flow/level_time_scale.h"

namespace game {

void FailedState::Describe(engine::Type<FailedState>&) {}
REGISTER_COMPONENT(FailedState, LevelStateObject);

void FailedState::OnEnable() {
  LevelStateObject::OnEnable();
  LevelTimeScale::Set(0);
}

void FailedState::OnDisable() {
  LevelStateObject::OnDisable();
  LevelTimeScale::Set(1);
}

}  // namespace game
