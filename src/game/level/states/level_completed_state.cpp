#include "game/level/states/level_completed_state.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/level/flow/level_time_scale.h"

namespace game {

void LevelCompletedState::Describe(engine::Type<LevelCompletedState>& type) {
  type.Field("m_alreadyEnabled", &LevelCompletedState::m_alreadyEnabled,
             "the win has been counted");
}
REGISTER_COMPONENT(LevelCompletedState, LevelStateObject);

void LevelCompletedState::OnEnable() {
  LevelStateObject::OnEnable();
  if (m_alreadyEnabled) {
    engine::log::Error("LevelCompletedState executed twice");
    return;
  }
  LevelTimeScale::Set(0);
  m_alreadyEnabled = true;
}

void LevelCompletedState::OnDisable() {
  LevelStateObject::OnDisable();
  LevelTimeScale::Set(1);
}

}  // namespace game
