/*
 * Registers the preset's options under the same field names that the state machine component uses,
 * which lets values be matched one to one; the state node and the sequence itself have no field
 * here.
 */
#include "game/core/state_machine/game_object_state_machine_settings.h"

#include "engine/scene/field_codec.h"

namespace game {

void GameObjectStateMachineSettings::Describe(engine::Type<GameObjectStateMachineSettings>& type) {
  using S = GameObjectStateMachineSettings;
  type.Field("disableStatesAtAwake", &S::disableStatesAtAwake)
      .Field("executeDefaultStateOnEnable", &S::executeDefaultStateOnEnable)
      .Field("defaultState", &S::defaultState)
      .Field("useStateSequence", &S::useStateSequence)
      .Field("disableWhenStateSequenceFinished", &S::disableWhenStateSequenceFinished)
      .Field("loopStateSequence", &S::loopStateSequence);
}
REGISTER_DATA_ASSET(GameObjectStateMachineSettings, engine::DataAsset);

}  // namespace game
