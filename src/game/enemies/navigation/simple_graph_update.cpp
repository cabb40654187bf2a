/*
 * Asks the navigation system to re-scan the area of this object's collider at a fixed rate while a
 * level is being played.
 */
#include "game/enemies/navigation/simple_graph_update.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"

namespace game {

void SimpleGraphUpdate::Describe(engine::Type<SimpleGraphUpdate>& type) {
  type.Field("frequency", &SimpleGraphUpdate::frequency, "updates per second");
}
REGISTER_COMPONENT(SimpleGraphUpdate, engine::Component);

void SimpleGraphUpdate::OnEnable() {
  // A frequency of 4 gives 0.25 game seconds. The rate and the presence of "A*" are read here
  // only, so later changes count from the next enabling.
  _interval = 1 / frequency;
  _astarExistsInScene = engine::World::Get().Find("A*") != nullptr;
}

void SimpleGraphUpdate::Update() {
  const double now = engine::Time::gameTime();
  if (!_astarExistsInScene || now <= _lastUpdate + _interval) return;
  // Stamped before the level and collider checks, so a failed check also waits a full interval.
  _lastUpdate = now;
  const LevelManager* level = LevelSystems::LevelManager();
  if (!level || level->levelState != LevelState::Ingame) return;
  const engine::Collider* collider = GetComponent<engine::Collider>();
  if (!collider) return;
  engine::Navigation::Get().UpdateGraphs(collider->bounds());
  ++_updatesRequested;
}

}  // namespace game
