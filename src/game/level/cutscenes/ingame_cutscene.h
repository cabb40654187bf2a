#pragma once

// A cut-scene played inside a level, driven by its own state machine of child state objects.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class GameObjectStateMachine;

class IngameCutscene : public engine::Component {
 public:
  engine::Ref<GameObjectStateMachine> m_gameObjectStateMachine;
  bool hasFinished = false;
};

}  // namespace game
