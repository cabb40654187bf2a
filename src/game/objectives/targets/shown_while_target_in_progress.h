#pragma once

// Shows parts of an objective target, the ring of a course say, only while that target is the
// one in progress: before its turn comes and once it is done they are switched off, so that the
// target to make for stands alone in the view. Switching off a trigger volume among the parts
// keeps a target that is not yet in play from being met by chance.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerObjectiveTarget;

class ShownWhileTargetInProgress : public engine::Component {
 public:
  engine::Ref<PlayerObjectiveTarget>
      target;  ///< The target watched; the one on this object if none.
  std::vector<engine::Ref<engine::SceneObject>>
      parts;  ///< Switched on only while it is in progress.

  static void Describe(engine::Type<ShownWhileTargetInProgress>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ShowParts();
};

}  // namespace game
