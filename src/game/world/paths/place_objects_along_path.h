#pragma once

// Spreads a list of objects evenly along a path when enabled, each facing the way of the path:
// buoys along a race line, lamps along a quay. The last stands one step short of the end.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class CameraPath;
}

namespace game {

class PlaceObjectsAlongPath : public engine::Component {
 public:
  engine::Ref<engine::CameraPath> camerPath;
  std::vector<engine::Ref<engine::SceneObject>> objects;

  static void Describe(engine::Type<PlaceObjectsAlongPath>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
