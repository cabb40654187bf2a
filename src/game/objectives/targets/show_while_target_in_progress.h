#pragma once

// Shows an object of the world only while an objective target is the one to reach now: the
// flight school's marks on a course ring stand while it is the next ring to fly through, and
// are gone before its turn and once it is flown.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerObjectiveTarget;

class ShowWhileTargetInProgress : public engine::Component {
 public:
  engine::Ref<PlayerObjectiveTarget> target;
  engine::Ref<engine::SceneObject> shown;  ///< Switched on and off; not this component's object.

  static void Describe(engine::Type<ShowWhileTargetInProgress>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Show();
};

}  // namespace game
