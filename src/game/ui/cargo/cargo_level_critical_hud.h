#pragma once

// The warning that the convoy has lost too much cargo: shown, with the level left, while the
// cargo is below the mission's critical threshold.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
}

namespace game {

class LevelSystems;
class PirateAttackMission;

class CargoLevelCriticalHud : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> hudObject;  ///< Shown while critical.
  engine::Ref<engine::UILabel> counterLabel;   ///< "19 %".

  static void Describe(engine::Type<CargoLevelCriticalHud>& type);

 protected:
  void Update() override;

 private:
  /// The mission of the level in play: looked up again for a new level, and while none is
  /// found at most once a second, as a level without a convoy has none.
  PirateAttackMission* Mission();

  engine::Ref<PirateAttackMission> mission_;
  engine::Ref<LevelSystems> searchedLevel_;
  bool searched_ = false;
  double nextSearchTime_ = 0;  ///< Real seconds.
  int shownLevel_ = -1;        ///< The percentage on the label; -1 before any.
};

}  // namespace game
