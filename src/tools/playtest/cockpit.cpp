/*
 * Answers the pilot's questions about the running game from the world and the game's systems,
 * giving null, false or an empty string where the system asked is not there yet. Searches over the
 * scene go through ForEachActive, which walks the scenes afresh or, while a Glance lives, reads
 * the list that Glance filled.
 */
#include "tools/playtest/cockpit.h"

#include <glm/geometric.hpp>
#include <limits>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_event_system.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/player/player_script.h"
#include "game/player/targeting/player_targeting.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/progress/player_manager.h"
#include "game/ui/screen_manager.h"

namespace playtest {

namespace {

// Keeps the pilot's numbers apart from the game's, which start from the same seed.
constexpr std::uint64_t kPilotSeedSalt = 0x9E3779B97F4A7C15ULL;

// An inactive object hides its whole subtree, even children that are active themselves.
template <typename Visit>
void EachActive(const engine::SceneObject& object, const Visit& visit) {
  if (!object.active()) return;
  visit(object);
  for (const engine::SceneObject* child : object.children()) EachActive(*child, visit);
}

}  // namespace

// The same seed gives the same pilot each run. The world and the devices are held by reference and
// must outlive the cockpit.
Cockpit::Cockpit(engine::World& world, VirtualDevices& hands, std::uint64_t seed)
    : world_(world), hands_(hands), random_(seed ^ kPilotSeedSalt) {}

std::int64_t Cockpit::ticks() const { return world_.clock().ticks; }

bool Cockpit::inLevelPlay() const {
  if (!game::LevelSystems::instance) return false;
  const game::LevelManager* manager = game::LevelSystems::LevelManager();
  return manager && manager->levelState == game::LevelState::Ingame;
}

std::string Cockpit::screenName() const {
  const game::ScreenManager* screens = game::GameSystems::ScreenManager();
  if (!screens) return "";
  return std::string(engine::EnumName(screens->currentScreenType));
}

engine::SceneObject* Cockpit::selectedWidget() const {
  if (!engine::UiEventSystem::Exists()) return nullptr;
  return engine::UiEventSystem::Get().selected();
}

// Null as well while the player has a vehicle that is not active.
engine::SceneObject* Cockpit::helicopter() const {
  const game::PlayerManager* players = game::GameSystems::PlayerManager();
  if (!players || !players->currentPlayer) return nullptr;
  const game::PlayerScript& player = *players->currentPlayer;
  if (!player.currentVehicle) return nullptr;
  engine::SceneObject& vehicle = *player.currentVehicle;
  return vehicle.active() ? &vehicle : nullptr;
}

engine::SceneObject* Cockpit::NearestTagged(const std::string& tag, const engine::SceneObject& from,
                                            float range) const {
  const glm::vec3 origin = from.position();
  engine::SceneObject* nearest = nullptr;
  // Distances are compared squared, which spares the roots: a range of 10 starts best at 100. An
  // object exactly at the range is not found, and of two equally near the first visited wins.
  float best = range * range;
  ForEachActive([&](const engine::SceneObject& object) {
    if (!object.CompareTag(tag)) return;
    const glm::vec3 d = object.position() - origin;
    const float distance = glm::dot(d, d);
    if (distance < best) {
      best = distance;
      nearest = const_cast<engine::SceneObject*>(&object);
    }
  });
  return nearest;
}

// Climbs from the target through its parents, so a lock on a ship counts for a gun mounted on her,
// but a lock on the gun does not count for the ship.
bool Cockpit::LockedOn(const engine::SceneObject& target) const {
  const engine::SceneObject* vehicle = helicopter();
  const auto* sights = vehicle ? vehicle->GetComponent<game::PlayerTargeting>() : nullptr;
  if (!sights || !sights->targetLock) return false;
  const game::TargetingProperties* locked = sights->targetProperties.TryGet();
  if (!locked) return false;
  for (const engine::SceneObject* part = &target; part; part = part->parent())
    if (part == &locked->object()) return true;
  return false;
}

Cockpit::Glance::Glance(Cockpit& cockpit) : cockpit_(cockpit) {
  // Only the outermost Glance walks the scene; nested ones share its list.
  if (cockpit_.glances_++ > 0) return;
  cockpit_.glanced_.clear();
  // Calls WalkActive directly, because the count is already raised and ForEachActive would read
  // the very list being filled.
  cockpit_.WalkActive(
      [this](const engine::SceneObject& object) { cockpit_.glanced_.push_back(&object); });
}

// The list stays behind but is not read once the count is back at 0, so its pointers may go stale.
Cockpit::Glance::~Glance() { --cockpit_.glances_; }

void Cockpit::WalkActive(const std::function<void(const engine::SceneObject&)>& visit) const {
  for (engine::Scene* scene : world_.scenes()) {
    for (engine::SceneObject* root : scene->roots()) EachActive(*root, visit);
  }
}

}  // namespace playtest
