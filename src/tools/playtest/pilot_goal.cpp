#include "tools/playtest/pilot_goal.h"

#include <glm/geometric.hpp>
#include <limits>
#include <typeinfo>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/enemies/boats/chase_player_objective.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/enemies/units/ai_unit.h"
#include "game/level/registry/level_systems.h"
#include "game/level/spawning/player_spawn_point.h"
#include "game/level/triggers/objective_state.h"
#include "game/level/tutorial/aim_target.h"
#include "game/objectives/challenges/round_house_checkpoint.h"
#include "game/objectives/challenges/round_house_objective_target.h"
#include "game/objectives/kinds/follow_me_objective_target.h"
#include "game/objectives/kinds/land_on_spawnpoint_player_objective_target.h"
#include "game/objectives/kinds/stay_alive_objective.h"
#include "game/objectives/kinds/stay_in_area_objective.h"
#include "game/objectives/kinds/stay_in_area_objective_target.h"
#include "game/objectives/kinds/stop_boarding_objective_target.h"
#include "game/objectives/kinds/tag_objective_target.h"
#include "game/objectives/kinds/target_lock_send_message.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/objectives/race/race_checkpoint.h"
#include "game/objectives/race/race_objective_target.h"
#include "game/objectives/race/start_race_objective_target.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/progress/scoring/game_play_stats_script.h"
#include "game/world/objects/destructible_object.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/convoy_watch.h"
#include "tools/playtest/gun_line.h"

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
// Pick-ups are gathered only this close to the ship, in units, so that the ace never leaves her
// for long.
constexpr float kPickupRange = 900;

// In a race, the start ring while the race waits for the helicopter to line up, then the gate
// that is lit as the next one; None while no gate is lit.
PilotGoal RaceGoal(const game::PlayerObjectiveTarget& target) {
  PilotGoal goal;
  if (dynamic_cast<const game::StartRaceObjectiveTarget*>(&target)) {
    goal = {PilotGoal::Kind::Race, &target.object()};
  } else if (const auto* race = dynamic_cast<const game::RaceObjectiveTarget*>(&target)) {
    for (const auto& ref : race->m_checkpoints) {
      const game::RaceCheckpoint* gate = ref.TryGet();
      if (gate && gate->isActive && gate->object().active()) {
        goal = {PilotGoal::Kind::Race, &gate->object()};
        break;
      }
    }
  }
  return goal;
}

// The goal that one target of an objective in progress asks for; None when it asks for nothing
// that flying can do.
PilotGoal GoalOfTarget(const game::PlayerObjectiveTarget& target) {
  if (const PilotGoal race = RaceGoal(target); race.kind != PilotGoal::Kind::None) return race;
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

// The pirate nearest `from` that the lock may take, the one already chased counting a little
// nearer.
const engine::SceneObject* NearestPirateTo(const Cockpit& cockpit, const engine::SceneObject& from,
                                           const engine::SceneObject* chased,
                                           float range = kSightRange) {
  const engine::SceneObject* next = nullptr;
  float best = range;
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

// The pirate closest to boarding: the one nearest the ship it is after, as a player reads it off
// the radar; with no ship to defend, the one nearest the helicopter.
const engine::SceneObject* NextPirate(const Cockpit& cockpit, const engine::SceneObject& helicopter,
                                      const engine::SceneObject* chased) {
  const engine::SceneObject* ship = cockpit.NearestTagged(kShipTag, helicopter, kShipRange);
  return NearestPirateTo(cockpit, ship ? *ship : helicopter, chased);
}

// The ship whose boarding the screen counts down closest to its end, as its stop-boarding header
// shows it; none while no crew is boarding.
const engine::SceneObject* ShipClosestToBeingBoarded(const Cockpit& cockpit) {
  const engine::SceneObject* boarded = nullptr;
  float least = std::numeric_limits<float>::max();
  cockpit.ForEachActive([&](const engine::SceneObject& object) {
    const auto* watch = object.GetComponent<game::StopBoardingObjectiveTarget>();
    if (!watch || watch->objectiveTargetState != game::ObjectiveState::InProgress) return;
    const game::BoardingObjectiveTarget* crews = watch->aiBoardingObjectiveTarget.TryGet();
    if (!crews || watch->remainingTimeUntilBoarded >= least) return;
    least = watch->remainingTimeUntilBoarded;
    boarded = &crews->object();
  });
  return boarded;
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

// Icebergs this close to one another, in units, make a field; this many at least.
constexpr float kIceFieldSpan = 200;
constexpr int kIceFieldSize = 3;

bool IsIceberg(const engine::SceneObject& object) {
  const auto* ice = object.GetComponent<game::DestructibleObject>();
  return ice && ice->subType == game::DestructibleSubType::Iceberg;
}

// Within these distances, in units, the helicopter keeps over what an area objective asks it to
// stay with: close above it, well inside the area round it.
constexpr float kOverNear = 60;
constexpr float kOverFar = 240;
// While staying, pirates this close to what is stayed with, in units, are fought.
constexpr float kStayFight = 450;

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
    case Kind::StandOff:
      return "stand off";
    case Kind::Collect:
      return "collect";
    case Kind::Race:
      return "race";
    case Kind::RoundHouse:
      return "round house";
    case Kind::BreakIce:
      return "break ice";
    case Kind::None:
      break;
  }
  return "none";
}

namespace {

constexpr float kRingSightRange = 1500;  // units: a ring of hoops this near is seen for one

// A hoop that is drawn, on itself or a child, so that a player sees where to fly.
bool Drawn(const engine::SceneObject& hoop) {
  if (hoop.GetComponent<engine::ModelRenderer>()) return true;
  for (const engine::SceneObject* child : hoop.children())
    if (child->active() && child->GetComponent<engine::ModelRenderer>()) return true;
  return false;
}

// The hoop after the first one flown: of its two neighbours, the one more ahead of the nose.
const engine::SceneObject* SecondHoop(const game::RoundHouseObjectiveTarget& ring,
                                      const game::RoundHouseCheckpoint& first,
                                      const engine::SceneObject& helicopter) {
  const int count = static_cast<int>(ring.checkpoints.size());
  const engine::SceneObject* best = nullptr;
  float ahead = -std::numeric_limits<float>::max();
  for (int step : {1, count - 1}) {
    const game::RoundHouseCheckpoint* hoop =
        ring.checkpoints[(first.index + step) % count].TryGet();
    if (!hoop) continue;
    const glm::vec3 way = hoop->object().position() - helicopter.position();
    const float along = glm::dot(glm::normalize(way), helicopter.forward());
    if (along > ahead) {
      ahead = along;
      best = &hoop->object();
    }
  }
  return best;
}

// The hoop nearest the helicopter, other than the one just flown through.
const engine::SceneObject* NearestHoop(const game::RoundHouseObjectiveTarget& ring,
                                       const engine::SceneObject& helicopter) {
  const game::RoundHouseCheckpoint* last = ring._preivouslyTriggeredCheckPoint.TryGet();
  const engine::SceneObject* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const auto& ref : ring.checkpoints) {
    const game::RoundHouseCheckpoint* hoop = ref.TryGet();
    if (!hoop || hoop == last) continue;
    const float distance = glm::distance(hoop->object().position(), helicopter.position());
    if (distance < best) {
      best = distance;
      nearest = &hoop->object();
    }
  }
  return nearest;
}

}  // namespace

PilotGoal PilotGoal::RoundHouse(const Cockpit& cockpit, const engine::SceneObject& helicopter) {
  if (NearestPirateTo(cockpit, helicopter, nullptr)) return {};
  const game::RoundHouseObjectiveTarget* ring = nullptr;
  cockpit.ForEachActive([&](const engine::SceneObject& object) {
    const auto* candidate = object.GetComponent<game::RoundHouseObjectiveTarget>();
    if (ring || !candidate || candidate->_completedBefore || candidate->checkpoints.empty()) return;
    const game::RoundHouseCheckpoint* hoop = candidate->checkpoints.front().TryGet();
    if (!hoop || !hoop->object().active() || !Drawn(hoop->object())) return;
    if (glm::distance(hoop->object().position(), helicopter.position()) > kRingSightRange) return;
    ring = candidate;
  });
  if (!ring) return {};
  using game::ObjectiveState;
  const engine::SceneObject* next = nullptr;
  const game::RoundHouseCheckpoint* last = ring->_preivouslyTriggeredCheckPoint.TryGet();
  if (ring->objectiveTargetState == ObjectiveState::InProgress &&
      !ring->_remainingCompletionSequence.empty()) {
    const game::RoundHouseCheckpoint* head = ring->_remainingCompletionSequence.front().TryGet();
    next = head ? &head->object() : nullptr;
  } else if (ring->objectiveTargetState == ObjectiveState::Starting && last) {
    next = SecondHoop(*ring, *last, helicopter);
  } else {
    next = NearestHoop(*ring, helicopter);
  }
  if (!next) return {};
  return {Kind::RoundHouse, next};
}

PilotGoal PilotGoal::RepelBoarding(const Cockpit& cockpit, const engine::SceneObject& helicopter,
                                   const engine::SceneObject* chased) {
  const engine::SceneObject* boarded = ShipClosestToBeingBoarded(cockpit);
  if (!boarded || boarded == cockpit.NearestTagged(kShipTag, helicopter, kShipRange)) return {};
  PilotGoal repel{Kind::Hunt, NearestPirateTo(cockpit, *boarded, chased)};
  if (repel.target) repel.guarded = boarded;
  return repel;
}

namespace {

// A target of the aiming lesson that may be locked now.
PilotGoal AimLesson(const Cockpit& cockpit) {
  PilotGoal aim;
  cockpit.ForEachActive([&](const engine::SceneObject& object) {
    const auto* lesson = object.GetComponent<game::AimTarget>();
    if (aim.target || !lesson || !lesson->enabled()) return;
    const engine::SceneObject* target = lesson->aimTarget.TryGet();
    const auto* properties = target ? target->GetComponent<game::TargetingProperties>() : nullptr;
    if (target && target->active() && properties && properties->targetIsActive)
      aim = {PilotGoal::Kind::Aim, target};
  });
  return aim;
}

// The first target of an objective in progress that the pilot knows how to meet, other than
// staying alive; or the gun in the way to it, silenced first from beyond its reach.
PilotGoal ObjectiveInProgress(const game::PlayerObjectivesManager& objectives, const GunLine& guns,
                              const engine::SceneObject& helicopter) {
  for (const engine::Ref<game::PlayerObjective>& ref : objectives.playerObjectivesInProgress) {
    const game::PlayerObjective* objective = ref.TryGet();
    if (!objective || dynamic_cast<const game::StayAliveObjective*>(objective)) continue;
    if (objective->state != game::ObjectiveState::InProgress) continue;
    game::PlayerObjective::Targets targets = objective->objectiveTargetsInProgress;
    targets.insert(targets.begin(), objective->currentObjectiveTarget);
    for (const engine::Ref<game::PlayerObjectiveTarget>& targetRef : targets) {
      const game::PlayerObjectiveTarget* target = targetRef.TryGet();
      if (!target || !target->object().active()) continue;
      const PilotGoal goal = GoalOfTarget(*target);
      if (goal.kind == PilotGoal::Kind::None) continue;
      if (const engine::SceneObject* gun =
              guns.Blocking(helicopter.position(), goal.target->position()))
        return {PilotGoal::Kind::StandOff, gun};
      return goal;
    }
  }
  return {};
}

}  // namespace

PilotGoal PilotGoal::Current(const Cockpit& cockpit, const engine::SceneObject* chased) {
  const engine::SceneObject* helicopter = cockpit.helicopter();
  if (!helicopter) return {};
  // A target of the aiming lesson comes first once it may be locked.
  if (const PilotGoal aim = AimLesson(cockpit); aim.target) return aim;
  if (const engine::SceneObject* mark = MarkToLock(cockpit)) return {Kind::Aim, mark};

  // Inside a gun's reach, nothing matters more than getting out of it.
  const GunLine guns = GunLine::Read(cockpit);
  if (const engine::SceneObject* gun = guns.Threatening(helicopter->position()))
    if (guns.CanBeOutranged(*gun)) return {Kind::StandOff, gun};

  if (const PilotGoal ring = RoundHouse(cockpit, *helicopter); ring.target) return ring;

  const game::PlayerObjectivesManager* objectives =
      game::LevelSystems::instance ? game::LevelSystems::PlayerObjectivesManager() : nullptr;
  if (objectives) {
    // Out of an area the level asks to stay in, getting back comes first.
    if (const PilotGoal back = AreaToKeep(*objectives, true); back.target) return back;
    if (const PilotGoal goal = ObjectiveInProgress(*objectives, guns, *helicopter);
        goal.kind != Kind::None)
      return goal;
    // Asked to stay with something, the helicopter does so, and fights only what comes close to
    // it, rather than going after targets.
    if (const PilotGoal stay = AreaToKeep(*objectives, false); stay.target) {
      const engine::SceneObject* pirate =
          NearestPirateTo(cockpit, *stay.target, chased, kStayFight);
      if (!pirate) return stay;
      PilotGoal hunt{Kind::Hunt, pirate};
      hunt.guarded = cockpit.NearestTagged(kShipTag, *helicopter, kShipRange);
      return hunt;
    }
  }
  if (const PilotGoal repel = RepelBoarding(cockpit, *helicopter, chased); repel.target)
    return repel;
  if (const PilotGoal convoy = ConvoyHunt(cockpit, chased); convoy.target) {
    if (guns.CanBeOutranged(*convoy.target)) return {Kind::StandOff, convoy.target};
    return convoy;
  }
  if (const engine::SceneObject* pirate = NextPirate(cockpit, *helicopter, chased)) {
    if (guns.CanBeOutranged(*pirate)) return {Kind::StandOff, pirate};
    PilotGoal hunt{Kind::Hunt, pirate};
    hunt.guarded = cockpit.NearestTagged(kShipTag, *helicopter, kShipRange);
    return hunt;
  }
  // With nothing else asked, whatever is marked as a target on the screen is shot down.
  if (const engine::SceneObject* target = NearestTarget(cockpit, *helicopter))
    return {InIceField(cockpit, *target) ? Kind::BreakIce : Kind::Shoot, target};
  // With nothing to fight, whatever floats near the ship is gathered.
  const engine::SceneObject* ship = cockpit.NearestTagged(kShipTag, *helicopter, kShipRange);
  if (const engine::SceneObject* pickup =
          NearestPickup(cockpit, ship ? *ship : *helicopter, kPickupRange))
    return {Kind::Collect, pickup};
  const PilotGoal afield = Afield(cockpit, *helicopter, chased);
  if (afield.target && guns.CanBeOutranged(*afield.target)) return {Kind::StandOff, afield.target};
  return afield;
}

PilotGoal PilotGoal::Afield(const Cockpit& cockpit, const engine::SceneObject& helicopter,
                            const engine::SceneObject* chased) {
  if (cockpit.NearestTagged(kShipTag, helicopter, kShipRange)) return {};
  const engine::SceneObject* pirate =
      NearestPirateTo(cockpit, helicopter, chased, std::numeric_limits<float>::max());
  if (!pirate) return {};
  return {Kind::Hunt, pirate};
}

// A mark that asks for the lock to be held on it, once it may be locked: its practice-target
// marker is on the screen and the radio says to lock it.
const engine::SceneObject* PilotGoal::MarkToLock(const Cockpit& cockpit) {
  const engine::SceneObject* mark = nullptr;
  cockpit.ForEachActive([&](const engine::SceneObject& object) {
    const auto* lock = object.GetComponent<game::TargetLockSendMessage>();
    if (mark || !lock || !lock->enabled()) return;
    const auto* properties = object.GetComponent<game::TargetingProperties>();
    if (properties && properties->targetIsActive) mark = &object;
  });
  return mark;
}

// The target is one of a field of bergs still standing: a chance to break them all in quick
// succession, which the achievements reward.
bool PilotGoal::InIceField(const Cockpit& cockpit, const engine::SceneObject& target) {
  if (!IsIceberg(target)) return false;
  int standing = 0;
  cockpit.ForEachActive([&](const engine::SceneObject& object) {
    if (!object.CompareTag(kTargetTag) || !IsIceberg(object)) return;
    const auto* ice = object.GetComponent<game::DestructibleObject>();
    const auto* properties = object.GetComponent<game::TargetingProperties>();
    if (ice->isDestroyed() || !properties || !properties->targetIsActive) return;
    if (glm::distance(object.position(), target.position()) <= kIceFieldSpan) ++standing;
  });
  return standing >= kIceFieldSize;
}

// An area that the level asks the helicopter to stay in, as the radio and, once it is left, the
// countdown on the screen say: what the area is round (a ship), kept to closely. `outside` tells
// whether only an area that the helicopter has already left counts.
PilotGoal PilotGoal::AreaToKeep(const game::PlayerObjectivesManager& objectives, bool outside) {
  for (const engine::Ref<game::PlayerObjective>& ref : objectives.allObjectives) {
    const auto* area = dynamic_cast<const game::StayInAreaObjective*>(ref.TryGet());
    if (!area || area->state == game::ObjectiveState::Failed) continue;
    for (const engine::Ref<game::PlayerObjectiveTarget>& targetRef : area->objectiveTargets) {
      const auto* target = dynamic_cast<const game::StayInAreaObjectiveTarget*>(targetRef.TryGet());
      const engine::Collider* bounds = target ? target->boundingCollider.TryGet() : nullptr;
      if (!bounds || !bounds->object().active()) continue;
      if (outside && target->objectiveTargetState != game::ObjectiveState::InProgress) continue;
      const engine::SceneObject* round = bounds->object().parent();
      PilotGoal keep{Kind::Follow, round ? round : &bounds->object()};
      keep.nearDistance = kOverNear;
      keep.farDistance = kOverFar;
      return keep;
    }
  }
  return {};
}

const engine::SceneObject* PilotGoal::NearestPickup(const Cockpit& cockpit,
                                                    const engine::SceneObject& from, float range) {
  using Type = game::LevelObjectType;
  const engine::SceneObject* nearest = nullptr;
  float best = range;
  cockpit.ForEachActive([&](const engine::SceneObject& object) {
    const auto* stats = object.GetComponent<game::GamePlayStatsScript>();
    if (!stats || !stats->enabled()) return;
    if (stats->type != Type::Credit && stats->type != Type::Upgrade) return;
    const float distance = glm::distance(object.position(), from.position());
    if (distance <= best) {
      best = distance;
      nearest = &object;
    }
  });
  return nearest;
}

}  // namespace playtest
