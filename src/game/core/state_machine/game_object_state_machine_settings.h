#pragma once

// A preset of a state machine's options, kept as a data asset for authors to copy from; the
// machines themselves do not read it.

#include "engine/scene/data_asset.h"
#include "engine/scene/ref.h"

namespace game {

class GameObjectStateMachineSettings : public engine::DataAsset {
 public:
  bool disableStatesAtAwake = true;
  bool executeDefaultStateOnEnable = false;
  engine::Ref<engine::SceneObject> defaultState;
  bool useStateSequence = false;
  bool disableWhenStateSequenceFinished = false;
  bool loopStateSequence = false;

  static void Describe(engine::Type<GameObjectStateMachineSettings>& type);
};

}  // namespace game
