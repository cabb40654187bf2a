#include "tools/playtest/pilot_goal.h"

#include <glm/geometric.hpp>
#include <limits>
#include <typeinfo>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/enemies/boats/chase_player_objective.h"
#include "game/enemies/units/ai_unit.h"
#include "game/level/registry/level_systems.h"
#include "game/level/spawning/player_spawn_point.h"
#include "game/level/triggers/objective_state.h"
#include "game/level/tutorial/aim_target.h"
#include "game/objectives/kinds/follow_me_objective_target.h"
#include "game/objectives/kinds/land_on_spawnpoint_player_objective_target.h"
#include "game/objectives/kinds/stay_alive_objective.h"
#include "game/objectives/kinds/tag_objective_target.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/world/objects/destructible_object.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/convoy_watch.h"

namespace playtest {

namespace {

constexpr float kSightRange = 2500;  // units: pirates appear this far out
constexpr const char* kTargetTag = "DestructibleObject";
constexpr const char* kPirateTag = "Enemy";
constexpr const char* kShipTag = "CargoShip";
// How much nearer the ship, in units, another pirate must be than the one chased to be chased
// instead.
constexpr float kChaseKept = 60;
constexpr float kShipRange = 10000;  // units: the ship is watched wherever she is

// The goal that one target of an objective in progress asks for; None when it asks for nothing
// that flying can do.
PilotGoal GoalOfTarget(const game::PlayerObjectiveTarget& target) {
  PilotGoal goal;
  goal.target = &target.object();
  if (const auto* lead = dynamic_cast<const game::FollowMeObjectiveTarget*>(&target)) {
    goal.kind = PilotGoal::Kind::Follow;
    goal.nearDistance = lead->tooCloseThreshold;
    goal.farDistance = lead->tooFarAwayThreshold;
  } else if (dynamic_cast<const game::TagObjectiveTarget*>(&target)) {
    goal.kind = PilotGoal::Kind::Tag;
  } else if (const auto* pad =
                 dynamic_cast<const game::LandOnSpawnpointPlayerObjectiveTarget*>(&target)) {
    if (const game::PlayerSpawnPoint* point = pad->spawnPointToCheck.TryGet()) {
      goal.kind = PilotGoal::Kind::Land;
      goal.target = &point->object();
    }
  } else if (typeid(target) == typeid(game::PlayerObjectiveTarget) &&
             !target.object().GetComponent<game::DestructibleObject>()) {
    // A plain target on something that cannot be shot is a place to go: a ring, a gate.
    goal.kind = PilotGoal::Kind::FlyThrough;
  }
  return goal;
}

// The nearest standing practice target or pirate that the lock may take.
const engine::SceneObject* NearestTarget(const Cockpit& cockpit, const engine::SceneObject& from) {
  const engine::SceneObject* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  cockpit.ForEachActive([&](const engine::SceneObject& object) {
    if (!object.CompareTag(kTargetTag)) return;
    const auto* properties = object.GetComponent<game::TargetingProperties>();
    const auto* destructible = object.GetComponent<game::DestructibleObject>();
    if (!properties || !destructible || destructible->isDestroyed()) return;
    if (!properties->targetIsActive || !properties->targetIsDestructible) return;
    const float distance = glm::distance(object.position(), from.position());
    if (distance < best) {
      best = distance;
      nearest = &object;
    }
  });
  return nearest;
}

// The pirate closest to boarding: the one nearest the ship it is after, as a player reads it off
// the radar; with no ship to defend, the one nearest the helicopter.
const engine::SceneObject* NextPirate(const Cockpit& cockpit, const engine::SceneObject& helicopter,
                                      const engine::SceneObject* chased) {
  const engine::SceneObject* ship = cockpit.NearestTagged(kShipTag, helicopter, kShipRange);
  const engine::SceneObject& from = ship ? *ship : helicopter;
  const engine::SceneObject* next = nullptr;
  float best = kSightRange;
  cockpit.ForEachActive([&](const engine::SceneObject& object) {
    if (!object.CompareTag(kPirateTag)) return;
    const auto* properties = object.GetComponent<game::TargetingProperties>();
    if (!properties || !properties->targetIsActive) return;
    float distance = glm::distance(object.position(), from.position());
    if (&object == chased) distance -= kChaseKept;
    if (distance < best) {
      best = distance;
      next = &object;
    }
  });
  return next;
}

// A pirate sent after the helicopter itself circles it at a distance, so it never comes to the
// sights of its own accord: the red marker that follows the helicopter about.
bool KeepsItsDistance(const engine::SceneObject& pirate) {
  const auto* unit = pirate.GetComponent<game::AIUnit>();
  const game::AIObjective* task = unit ? unit->GetObjective() : nullptr;
  return task && dynamic_cast<const game::ChasePlayerObjective*>(task);
}

// With two ships or more to guard, the pirate closest to boarding any of them, and the ship it
// is after; none with fewer ships, where the single ship is guarded as ever.
PilotGoal ConvoyHunt(const Cockpit& cockpit, const engine::SceneObject* chased) {
  std::vector<const engine::SceneObject*> ships;
  std::vector<const engine::SceneObject*> pirates;
  cockpit.ForEachActive([&](const engine::SceneObject& object) {
    if (object.CompareTag(kShipTag)) ships.push_back(&object);
    if (!object.CompareTag(kPirateTag)) return;
    const auto* properties = object.GetComponent<game::TargetingProperties>();
    if (properties && properties->targetIsActive) pirates.push_back(&object);
  });
  if (ships.size() < 2) return {};
  const ConvoyThreat threat = ClosestToBoarding(ships, pirates, chased, kSightRange, kChaseKept);
  if (!threat.pirate) return {};
  PilotGoal hunt{PilotGoal::Kind::Hunt, threat.pirate};
  hunt.guarded = threat.ship;
  hunt.closeIn = KeepsItsDistance(*threat.pirate);
  return hunt;
}

}  // namespace

std::string_view PilotGoal::KindName(Kind kind) {
  switch (kind) {
    case Kind::FlyThrough:
      return "fly through";
    case Kind::Follow:
      return "follow";
    case Kind::Aim:
      return "aim";
    case Kind::Tag:
      return "tag";
    case Kind::Shoot:
      return "shoot";
    case Kind::Land:
      return "land";
    case Kind::Hunt:
      return "hunt";
    case Kind::None:
      break;
  }
  return "none";
}

PilotGoal PilotGoal::Current(const Cockpit& cockpit, const engine::SceneObject* chased) {
  const engine::SceneObject* helicopter = cockpit.helicopter();
  if (!helicopter) return {};
  // A target of the aiming lesson comes first once it may be locked.
  PilotGoal aim;
  cockpit.ForEachActive([&](const engine::SceneObject& object) {
    const auto* lesson = object.GetComponent<game::AimTarget>();
    if (aim.target || !lesson || !lesson->enabled()) return;
    const engine::SceneObject* target = lesson->aimTarget.TryGet();
    const auto* properties = target ? target->GetComponent<game::TargetingProperties>() : nullptr;
    if (target && target->active() && properties && properties->targetIsActive)
      aim = {Kind::Aim, target};
  });
  if (aim.target) return aim;

  if (game::LevelSystems::instance) {
    if (const game::PlayerObjectivesManager* objectives =
            game::LevelSystems::PlayerObjectivesManager()) {
      for (const engine::Ref<game::PlayerObjective>& ref : objectives->playerObjectivesInProgress) {
        const game::PlayerObjective* objective = ref.TryGet();
        if (!objective || dynamic_cast<const game::StayAliveObjective*>(objective)) continue;
        if (objective->state != game::ObjectiveState::InProgress) continue;
        game::PlayerObjective::Targets targets = objective->objectiveTargetsInProgress;
        targets.insert(targets.begin(), objective->currentObjectiveTarget);
        for (const engine::Ref<game::PlayerObjectiveTarget>& targetRef : targets) {
          const game::PlayerObjectiveTarget* target = targetRef.TryGet();
          if (!target || !target->object().active()) continue;
          const PilotGoal goal = GoalOfTarget(*target);
          if (goal.kind != Kind::None) return goal;
        }
      }
    }
  }
  if (const PilotGoal convoy = ConvoyHunt(cockpit, chased); convoy.target) return convoy;
  if (const engine::SceneObject* pirate = NextPirate(cockpit, *helicopter, chased)) {
    PilotGoal hunt{Kind::Hunt, pirate};
    hunt.guarded = cockpit.NearestTagged(kShipTag, *helicopter, kShipRange);
    return hunt;
  }
  // With nothing else asked, whatever is marked as a target on the screen is shot down.
  if (const engine::SceneObject* target = NearestTarget(cockpit, *helicopter))
    return {Kind::Shoot, target};
  return {};
}

}  // namespace playtest
