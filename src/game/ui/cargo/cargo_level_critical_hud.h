#pragma once

// The warning that the convoy has lost too much cargo: shown, with the level left, while the
// cargo is below the mission's critical threshold.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
}

namespace game {

class CargoLevelCriticalHud : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> hudObject;  ///< Shown while critical.
  engine::Ref<engine::UILabel> counterLabel;   ///< "19 %".

  static void Describe(engine::Type<CargoLevelCriticalHud>& type);

 protected:
  void Update() override;
};

}  // namespace game
