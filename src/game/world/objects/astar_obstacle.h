#pragma once

// A moving obstacle that the pirates' path finding must route round: every frame that it has
// moved, it has the navigation graphs refreshed inside its collider's bounds. Costly while it
// moves; only for the few obstacles that do. At rest it costs nothing: the graphs round it are
// already those of where it lies.

#include <optional>

#include "engine/math/bounds.h"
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
  std::optional<engine::Bounds> m_updatedBounds;  // world bounds of the last update asked for
};

}  // namespace game
