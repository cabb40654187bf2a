/*
 * Asks the route under test for the point nearest to this object in each frame and draws a line to
 * it. It changes nothing on the route.
 */
#include "game/world/navigation/way_point_ai_unit_test.h"

#include <limits>

#include "engine/math/color.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/field_codec.h"
#include "game/world/navigation/waypoint_ai.h"

namespace game {

void WayPointAIUnitTest::Describe(engine::Type<WayPointAIUnitTest>& type) {
  type.Field("testTarget", &WayPointAIUnitTest::testTarget);
}
REGISTER_COMPONENT(WayPointAIUnitTest, engine::Component);

void WayPointAIUnitTest::Update() {
  const WaypointAI* route = testTarget.TryGet();
  if (!route) return;
  const glm::vec3 from = object().position();
  // When there is no such point, all three components hold the largest float, so testing x is
  // enough. That also covers a route without waypoints.
  const glm::vec3 to = route->GetClosestPointOnPath(from);
  // A route of one waypoint has no leg to point at.
  if (to.x == std::numeric_limits<float>::max()) return;
  engine::DebugLines::Line(from, to, engine::Color::green);
}

}  // namespace game
