/*
 * Fills the fleet list from templates and empties it again. SpawnShips calls PlaceShip until the
 * list is long enough or a ship cannot be placed, and PlaceShip asks TestForOverLap whether the
 * new ship is clear of those in `playerShips`. A ship becomes an obstacle for later ones only once
 * SpawnShips has listed it. Random choices come from the world's generator.
 */
#include "game/level/convoy/player_ships.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/math/bounds.h"
#include "engine/physics/collider.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/core/flow/game_manager.h"
#include "game/core/pools/object_pool_manager.h"
#include "game/core/systems/game_systems.h"

namespace game {

namespace {
constexpr int kMaxYawDegrees = 120;  // exclusive

// Looks for a collider on the child named "Collision". Null when either is missing, which
// TestForOverLap takes as nothing to collide with.
const engine::Collider* Footprint(const engine::SceneObject& ship) {
  const engine::SceneObject* collision = ship.FindChild("Collision");
  return collision ? collision->GetComponent<engine::Collider>() : nullptr;
}
}  // namespace

void PlayerShips::Describe(engine::Type<PlayerShips>& type) {
  type.Field("debug", &PlayerShips::debug)
      .Field("centerPoint", &PlayerShips::centerPoint, "centre of the placement circle")
      .Field("maxNumberOfShips", &PlayerShips::maxNumberOfShips)
      .Field("minNumberOfShips", &PlayerShips::minNumberOfShips)
      .Field("radius", &PlayerShips::radius, "units")
      .Field("padding", &PlayerShips::padding, "extra clearance per axis")
      .Field("maxNumberOfAttemptsToPlace", &PlayerShips::maxNumberOfAttemptsToPlace)
      .Field("playerShipPrefabs", &PlayerShips::playerShipPrefabs, "templates to draw from")
      .Field("playerShips", &PlayerShips::playerShips, "the fleet");
}
REGISTER_COMPONENT(PlayerShips, engine::Component);

int PlayerShips::ProceduralGeneratedShipCount() {
  const GameManager* game = GameSystems::GameManager();
  // Whole tens: index 9 gives one ship, 10 gives two, 35 gives five and 40 none. Without a game
  // manager the count is that of the first ten levels.
  const int tens = game ? game->currentLevelIndex / 10 : 0;
  switch (tens) {
    case 0:
      return 1;
    case 1:
      return 2;
    case 2:
      return 3;
    case 3:
      return 5;
    default:
      return 0;
  }
}

void PlayerShips::Refresh() {
  // Empty references must go first, because the second pass dereferences every entry.
  std::erase_if(playerShips, [](const engine::Ref<engine::SceneObject>& ship) { return !ship; });
  std::erase_if(playerShips,
                [](const engine::Ref<engine::SceneObject>& ship) { return !ship->activeSelf(); });
}

void PlayerShips::SpawnNewShips(int numberOfShips) {
  // Keeps empty references from reaching the pool. Switched-off ships are dropped from the list
  // here too, without being given back.
  Refresh();
  for (const engine::Ref<engine::SceneObject>& ship : playerShips)
    ObjectPoolManager::DestroyPooled(ship.TryGet());
  playerShips.clear();
  SpawnShips(numberOfShips);
}

void PlayerShips::SpawnShips(int numberOfShips) {
  engine::SceneObject* convoy = engine::World::Get().Find("Convoy");
  // `numberOfShips` is the size to reach, not the number to add: with two ships listed, a call for
  // five places three, and a call for two places none.
  while (static_cast<int>(playerShips.size()) < numberOfShips) {
    engine::SceneObject* ship = PlaceShip();
    if (!ship) break;
    playerShips.emplace_back(ship);
    if (convoy) ship->SetParent(convoy);
  }
  // Renames the whole list, older ships included, so names match positions counted from 0: the
  // third ship is "Player Ship Nr 2".
  for (std::size_t i = 0; i < playerShips.size(); ++i)
    if (playerShips[i]) playerShips[i]->SetName("Player Ship Nr " + std::to_string(i));
  if (debug)
    engine::log::Debug("PlayerShips: placed {} ships before no more fitted", playerShips.size());
}

engine::SceneObject* PlayerShips::PlaceShip() {
  _passesNeededToPlace = 0;
  if (playerShipPrefabs.empty()) return nullptr;
  engine::Random& random = engine::World::Get().random();
  engine::SceneObject* prefab =
      playerShipPrefabs[random.Range(0, static_cast<int>(playerShipPrefabs.size()))].TryGet();
  if (!prefab) return nullptr;
  const glm::vec3 position = GenerateRandomPosition();
  // Whole degrees from 0 to 119, turned about the vertical axis.
  const float yaw = static_cast<float>(random.Range(0, kMaxYawDegrees));
  const glm::quat rotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
  engine::SceneObject* ship = ObjectPoolManager::CreatePooled(*prefab, position, rotation);
  if (!ship) return nullptr;
  for (int attempt = 0; attempt < maxNumberOfAttemptsToPlace; ++attempt) {
    ++_passesNeededToPlace;
    if (TestForOverLap(*ship)) return ship;
  }
  // A ship that was not accepted goes back to the pool, so the caller only ever receives one it
  // can list. An attempt limit of 0 places nothing.
  ObjectPoolManager::DestroyPooled(ship);
  return nullptr;
}

glm::vec3 PlayerShips::GenerateRandomPosition() {
  const glm::vec2 point = engine::World::Get().random().InsideUnitCircle();
  // The circle lies flat, its second coordinate going to z. With centre (10, 0, 20) and radius 50,
  // the point (0.5, -0.2) gives (35, 0, 10).
  return {centerPoint.x + radius * point.x, centerPoint.y, centerPoint.z + radius * point.y};
}

bool PlayerShips::TestForOverLap(const engine::SceneObject& newShip) const {
  if (playerShips.empty()) return true;
  const engine::Collider* footprint = Footprint(newShip);
  if (!footprint) return true;
  const engine::Bounds mine = footprint->bounds();
  // Only the new ship's box is padded, by half on each side: a padding of 4 on x demands a gap of
  // more than 2 units there.
  const glm::vec3 half = mine.extents + padding * 0.5f;
  const glm::vec3 centre = mine.center;
  for (const engine::Ref<engine::SceneObject>& placed : playerShips) {
    const engine::Collider* other = placed ? Footprint(*placed) : nullptr;
    // A listed ship that is gone or has no footprint blocks nothing.
    if (!other) continue;
    const engine::Bounds theirs = other->bounds();
    const glm::vec3 low = theirs.min();
    const glm::vec3 high = theirs.max();
    // Touching counts as overlapping.
    if (centre.x - half.x <= high.x && centre.x + half.x >= low.x && centre.y - half.y <= high.y &&
        centre.y + half.y >= low.y && centre.z - half.z <= high.z && centre.z + half.z >= low.z)
      return false;
  }
  return true;
}

// Destroys the ships themselves, where SpawnNewShips gives them back to the pool.
void PlayerShips::DestroyShips() {
  engine::log::Warning("Destroying player SHips");
  for (const engine::Ref<engine::SceneObject>& ship : playerShips)
    if (ship) ship->Destroy();
  playerShips.clear();
}

}  // namespace game
