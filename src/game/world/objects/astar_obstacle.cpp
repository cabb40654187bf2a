#include "game/world/objects/astar_obstacle.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/field_codec.h"

namespace game {

void AstarObstacle::Describe(engine::Type<AstarObstacle>&) {}
REGISTER_COMPONENT(AstarObstacle, engine::Component);

void AstarObstacle::OnCreate() { m_collider = GetComponent<engine::Collider>(); }

void AstarObstacle::Update() {
  const engine::Collider* collider = m_collider.TryGet();
  engine::Navigation* navigation = engine::Navigation::TryGet();
  if (!collider || !navigation) return;
  // The graphs under an obstacle that has not moved already hold it; rebuilding them every
  // frame would only keep the graph updates busy with tiles that come out the same.
  const engine::Bounds bounds = collider->bounds();
  if (m_updatedBounds == bounds) return;
  m_updatedBounds = bounds;
  navigation->UpdateGraphs(bounds);
}

}  // namespace game
