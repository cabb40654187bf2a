#pragma once

// Moves a machine on once an on-the-rails section has finished; it fires once in its lifetime.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class GameObjectStateMachine;
class OnTheRailsSection;

class ChangeStateWhenOnTheRailsIsFinished : public engine::Component {
 public:
  engine::Ref<OnTheRailsSection> onTheRailsSection;        ///< Empty: the one on this object.
  engine::Ref<GameObjectStateMachine> targetStateMachine;  ///< Empty: the nearest one.

  void ChangeState();

  static void Describe(engine::Type<ChangeStateWhenOnTheRailsIsFinished>& type);

 protected:
  void Start() override;
  void Update() override;

 private:
  bool _triggered = false;  // never cleared
};

}  // namespace game
