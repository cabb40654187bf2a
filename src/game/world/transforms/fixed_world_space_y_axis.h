#pragma once

// Holds its object at one world height, once when enabled or every frame: a shadow or a marker
// that stays on the sea whatever its parent does.
//
// | operation (by name) | effect                 |
// |---------------------|------------------------|
// | SetPos              | puts it at that height |

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace game {

class FixedWorldSpaceYAxis : public engine::Component {
 public:
  bool updateOnce = false;
  float yAxisValue = 1;  ///< World height.

  void SetPos();

  static void Describe(engine::Type<FixedWorldSpaceYAxis>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  glm::vec3 _position{0};
};

}  // namespace game
