#pragma once

// A developer's probe for a route: each frame it draws a green line from where it stands to the
// nearest point of the route of its `WaypointAI`, to check the route's geometry by eye.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class WaypointAI;

class WayPointAIUnitTest : public engine::Component {
 public:
  engine::Ref<WaypointAI> testTarget;

  static void Describe(engine::Type<WayPointAIUnitTest>& type);

 protected:
  void Update() override;
};

}  // namespace game
