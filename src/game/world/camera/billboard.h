#pragma once

// Turns its object toward the in-game camera every frame: labels, flares and sprites that must
// face the player.
//
// | operation (by name) | effect                                 |
// |---------------------|----------------------------------------|
// | AssignInGameCamera  | faces the in-game camera from now on   |

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace game {

enum class BillboaringMode { BillBoard = 0, Horizontal = 1, Vertical = 2, Never = 3 };
ENUM_NAMES(BillboaringMode, BillBoard, Horizontal, Vertical, Never);

class Billboard : public engine::Component {
 public:
  BillboaringMode billboardingMode = BillboaringMode::BillBoard;

  void AssignInGameCamera();

  static void Describe(engine::Type<Billboard>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::Camera> m_worldCamera;
};

}  // namespace game
