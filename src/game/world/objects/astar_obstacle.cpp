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
  if (collider && navigation) navigation->UpdateGraphs(collider->bounds());
}

}  // namespace game
