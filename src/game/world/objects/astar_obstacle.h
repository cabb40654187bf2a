#pragma once

// A moving obstacle that the pirates' path finding must route round: every frame it has the
// navigation graphs refreshed inside its collider's bounds. Costly; only for the few obstacles
// that move.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
}

namespace game {

class AstarObstacle : public engine::Component {
 public:
  static void Describe(engine::Type<AstarObstacle>& type);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  engine::Ref<engine::Collider> m_collider;
};

}  // namespace game
