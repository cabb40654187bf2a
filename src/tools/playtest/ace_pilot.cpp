#include "tools/playtest/ace_pilot.h"

#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "game/enemies/boats/boarding_objective.h"
#include "game/enemies/units/ai_unit.h"
#include "game/frontend/controls/select_control_scheme_button.h"
#include "game/player/schemes/control_scheme.h"
#include "game/player/targeting/player_targeting.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/ui/hud/destroyed_pooled_on_recieving_input.h"
#include "game/world/objects/destructible_object.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/gun_line.h"

namespace playtest {

namespace {

constexpr float kLockRange = 600;  // units, as far as the helicopter's lock reaches
constexpr const char* kPirateTag = "Enemy";
constexpr const char* kShipTag = "CargoShip";
// Closer than this the ace eases off, farther it opens the throttle; units.
constexpr float kNearRange = 150;
constexpr float kFarRange = 350;
constexpr float kSeaNearRange = 200;
constexpr float kSeaFarRange = 400;
// Over a field of small bergs the ace stands off farther, where the sights reach the back row
// from its low height and swing from berg to berg with a small turn.
constexpr float kIceFieldNearRange = 330;
constexpr float kIceFieldFarRange = 470;
constexpr float kLowTargetHeight = 20;  // units above the sea
constexpr float kSeaAimHeight = 12;
// Height, in units, kept above a lead boat or a pad on the way to it.
constexpr float kFollowHeight = 35;
constexpr float kApproachHeight = 30;
// A turn this large, in radians, puts the aim at the edge; the nose is on a target within the
// smaller one.
constexpr float kFullAimRadians = 0.6f;
constexpr float kOnTargetRadians = 0.05f;
// How far off the middle the aim goes to try the steering out (share of the view).
constexpr float kTryOutSteer = 0.3f;
// Ticks between two presses on a pop-up: as long as a button's own answer takes.
constexpr long kPopUpPressInterval = 20;

// A pirate this close to the ship, in units, lies alongside her: from her far side her hull hides
// it from the sights, so the ace comes round to its open side first.
constexpr float kAlongside = 150;
// Alongside her anywhere from bow to stern, in units from her middle; and the layers that stop a
// round on her way: her hull's and her deck cargo's.
constexpr float kAlongsideEnds = 300;
constexpr std::uint32_t kHullLayers = (1u << 0) | (1u << 9);
// Closer to a pirate than this (units) the nose cannot come down onto it: the ace opens out to
// the farther range, off its open side, and turns in again from there.
constexpr float kTooClose = 100;
constexpr float kOpenOutRange = 320;

// A crew that is still this far from the ship it means to board (units) is let come: the ace
// keeps by the ship, out towards it at the guard range, rather than chase it to its cove while
// another crew comes alongside from the other side.
constexpr float kGuardLeash = 900;
constexpr float kGuardRange = 300;

// Against a gun that stands still: how far above it the ace holds, how far from its hold point
// it may be and still shoot, and how far inside the hold range it turns and runs (units).
constexpr float kStandOffHeight = 40;
constexpr float kHoldSlack = 120;
constexpr float kDeepInReach = 110;

// A great berg stands taller than the height the ace hunts and follows at: one in the way, this
// far ahead along the line to where it is going (units), is climbed over, aiming this far above
// the helicopter, rather than flown into. The cast is this wide (units) so the rotor clears it.
constexpr float kIceLookAhead = 300;
constexpr float kIceClimb = 60;
constexpr float kIceClearance = 12;
constexpr std::uint32_t kIceLayers = 1u << 10;
constexpr float kIceOwnRadius = 60;

glm::vec2 Flat(glm::vec3 point) { return {point.x, point.z}; }

// A berg stands level with the helicopter on its way to the point, close ahead; not the berg that
// the point lies on, which is being shot.
bool IceAhead(const engine::SceneObject& helicopter, glm::vec3 point) {
  glm::vec3 ahead = point - helicopter.position();
  ahead.y = 0;
  const float reach = std::min(glm::length(ahead), kIceLookAhead);
  if (reach < 1) return false;
  const std::optional<engine::RaycastHit> hit =
      engine::Physics::SphereCast(helicopter.position(), kIceClearance, glm::normalize(ahead),
                                  reach, kIceLayers, engine::QueryTriggers::Ignore);
  if (!hit) return false;
  const auto* ice = hit->object().GetComponentInParent<game::DestructibleObject>();
  if (!ice || ice->subType != game::DestructibleObject::SubType::Iceberg) return false;
  return glm::distance(Flat(ice->object().position()), Flat(point)) > kIceOwnRadius;
}

// Part of the ship: her hull, her deck cargo, her bridge.
bool OnBoard(const engine::SceneObject& part, const engine::SceneObject& ship) {
  for (const engine::SceneObject* each = &part; each; each = each->parent())
    if (each == &ship) return true;
  return false;
}

// The ship lies between the helicopter and a pirate alongside her: the pirate is by her
// midships on her far side, or, with `byTheLine`, her hull or cargo stands in the line to it, as
// the rounds that strike her show.
bool HullInTheWay(const engine::SceneObject& helicopter, const engine::SceneObject& pirate,
                  const engine::SceneObject& ship, bool byTheLine) {
  const glm::vec2 outwards = Flat(pirate.position()) - Flat(ship.position());
  if (byTheLine && glm::length(outwards) <= kAlongsideEnds) {
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::Linecast(helicopter.position(), pirate.position(), kHullLayers);
    if (hit && OnBoard(hit->object(), ship)) return true;
  }
  if (glm::length(outwards) > kAlongside) return false;
  return glm::dot(Flat(helicopter.position()) - Flat(pirate.position()), outwards) < 0;
}

// Off the pirate's open side, away from the ship, at a good range for the sights.
glm::vec3 OpenSideOf(const engine::SceneObject& pirate, const engine::SceneObject& ship,
                     float range) {
  glm::vec2 outwards = Flat(pirate.position()) - Flat(ship.position());
  outwards = glm::length(outwards) > 0 ? glm::normalize(outwards) : glm::vec2(1, 0);
  const glm::vec2 point = Flat(pirate.position()) + outwards * range;
  return {point.x, kFollowHeight, point.y};
}

// The ship the pirate is making for to board her, while it is still far from her; none for a
// pirate on any other errand, or one already close.
const engine::SceneObject* BoardingFromAfar(const engine::SceneObject& pirate) {
  const auto* unit = pirate.GetComponent<game::AIUnit>();
  const game::AIObjective* task = unit ? unit->GetObjective() : nullptr;
  if (!task || !dynamic_cast<const game::BoardingObjective*>(task)) return nullptr;
  const engine::SceneObject* ship = task->objectiveTargetGameObject.TryGet();
  if (!ship || glm::distance(Flat(pirate.position()), Flat(ship->position())) <= kGuardLeash)
    return nullptr;
  return ship;
}

// By the ship, on the side the pirate comes from.
glm::vec3 GuardPoint(const engine::SceneObject& ship, const engine::SceneObject& pirate) {
  glm::vec2 towards = Flat(pirate.position()) - Flat(ship.position());
  towards = glm::length(towards) > 0 ? glm::normalize(towards) : glm::vec2(0, 1);
  const glm::vec2 point = Flat(ship.position()) + towards * kGuardRange;
  return {point.x, kFollowHeight, point.y};
}

int ThrottleFor(float distance, float nearRange, float farRange) {
  if (distance > farRange) return 1;
  if (distance < nearRange) return -1;
  return 0;
}

// Where the nose goes to lock on: the bull's-eye, or, for a mark or a boat on the sea, a point
// low in its tall lock volume, which the nose can come down onto from the lowest height it flies
// at; once locked, the guns find the boat themselves.
glm::vec3 AimPoint(const engine::SceneObject& target) {
  glm::vec3 point = target.position();
  if (point.y < kLowTargetHeight) return {point.x, kSeaAimHeight, point.z};
  if (const auto* properties = target.GetComponent<game::TargetingProperties>())
    point += properties->BullsEyeOffset;
  return point;
}

// The sights hold a lock: the box is drawn round something that may be shot.
bool SightsLocked(const engine::SceneObject& helicopter) {
  const auto* sights = helicopter.GetComponent<game::PlayerTargeting>();
  return sights && sights->targetLock && sights->targetProperties;
}

// A single ship to keep, as in an escort: in a fleet the ships lie far apart and pirates come
// at each from every side, so there the ace goes to whichever is nearest to boarding.
bool OneShipToKeep(const Cockpit& cockpit) {
  int ships = 0;
  cockpit.ForEachActive([&](const engine::SceneObject& object) {
    if (object.CompareTag(kShipTag)) ++ships;
  });
  return ships == 1;
}

// The sights hold a lock on a pirate.
bool PirateLocked(const engine::SceneObject& helicopter) {
  const auto* sights = helicopter.GetComponent<game::PlayerTargeting>();
  const game::TargetingProperties* locked =
      sights && sights->targetLock ? sights->targetProperties.TryGet() : nullptr;
  return locked && locked->object().CompareTag(kPirateTag);
}

}  // namespace

void AcePilot::Fly(Cockpit& cockpit) {
  VirtualDevices& hands = cockpit.hands();
  grip().BeginPicture(hands, cockpit.ticks());
  if (!cockpit.inLevelPlay()) {
    grip().Release(hands);
    GetThroughMenus(cockpit);
    return;
  }
  const Asked asked = AnswerPopUps(cockpit);
  const engine::SceneObject* helicopter = cockpit.helicopter();
  if (asked == Asked::Choice || !helicopter) {
    grip().Release(hands);
    return;
  }
  const PilotGoal goal = PilotGoal::Current(cockpit, chased_);
  chased_ = goal.kind == PilotGoal::Kind::Hunt ? goal.target : nullptr;
  FlyGoal(cockpit, *helicopter, goal, asked);
}

AcePilot::Asked AcePilot::AnswerPopUps(Cockpit& cockpit) {
  const long now = cockpit.ticks();
  // The question of which controls to fly with: the ones in hand.
  if (const engine::SceneObject* focus = cockpit.selectedWidget(); focus && focus->active()) {
    if (const auto* choice = focus->GetComponent<game::SelectControlSchemeButton>()) {
      if (now >= nextPopUpPress_) {
        nextPopUpPress_ = now + kPopUpPressInterval;
        const game::ControlSchemeID wanted = grip().onPad() ? game::ControlSchemeID::XboxController
                                                            : game::ControlSchemeID::KeyboardMouse;
        if (choice->controlSchemeID == wanted) {
          grip().Submit(cockpit.hands(), now);
        } else {
          grip().FocusNext(cockpit.hands(), now);
        }
      }
      return Asked::Choice;
    }
  }
  using Input = game::DestroyedPooledOnRecievingInput::InputToCheck;
  Asked asked = Asked::Nothing;
  cockpit.ForEachActive([&](const engine::SceneObject& object) {
    const auto* help = object.GetComponent<game::DestroyedPooledOnRecievingInput>();
    if (!help || !help->enabled() || !help->isDestructible()) return;
    if (help->inputToCheck == Input::generalSubmit) asked = Asked::Submit;
    if (help->inputToCheck == Input::aimInputDevice) asked = Asked::Aim;
    if (help->inputToCheck == Input::adhocInputDevice) asked = Asked::Speed;
  });
  if (asked == Asked::Submit && now >= nextPopUpPress_) {
    nextPopUpPress_ = now + kPopUpPressInterval;
    grip().Submit(cockpit.hands(), now);
  }
  return asked;
}

bool AcePilot::SteerTowards(Cockpit& cockpit, const engine::SceneObject& helicopter,
                            glm::vec3 point) {
  if (IceAhead(helicopter, point)) {
    // Up over it, nose high: a point close ahead and well above.
    glm::vec3 ahead = point - helicopter.position();
    ahead.y = 0;
    point = helicopter.position() + glm::normalize(ahead) * (kIceLookAhead / 2) +
            glm::vec3(0, kIceClimb, 0);
  }
  // The nose is put on the point, as a player puts the sights on it: the turn still to make,
  // sideways and up or down, sets how far the aim goes from the middle.
  const glm::vec3 local = glm::inverse(helicopter.rotation()) * (point - helicopter.position());
  const float yaw = std::atan2(local.x, local.z);
  const float pitch = std::atan2(local.y, std::hypot(local.x, local.z));
  // Firm on small errors, as a player nudges the aim onto a mark.
  const auto push = [](float angle) {
    return std::copysign(std::sqrt(std::min(std::abs(angle) / kFullAimRadians, 1.0f)), angle);
  };
  const glm::vec2 stick(push(yaw), push(pitch));
  grip().SteerStick(cockpit.hands(), glm::vec2(0.5f) + stick * 0.5f);
  return std::abs(yaw) < kOnTargetRadians && std::abs(pitch) < kOnTargetRadians;
}

int AcePilot::Race(Cockpit& cockpit, const engine::SceneObject& helicopter,
                   const engine::SceneObject& gate) {
  // The middle of the opening, as the eye finds it between the pylons and under the banner.
  const auto* opening = gate.GetComponent<engine::BoxCollider>();
  const glm::vec3 point = opening ? gate.TransformPoint(opening->center) : gate.position();
  SteerTowards(cockpit, helicopter, point);
  return 1;
}

int AcePilot::RoundHouse(Cockpit& cockpit, const engine::SceneObject& helicopter,
                         const engine::SceneObject& hoop) {
  // Through the middle of the hoop, flat out: the next one has to come within seconds.
  const auto* opening = hoop.GetComponent<engine::BoxCollider>();
  SteerTowards(cockpit, helicopter,
               opening ? hoop.TransformPoint(opening->center) : hoop.position());
  return 1;
}

void AcePilot::FlyGoal(Cockpit& cockpit, const engine::SceneObject& helicopter,
                       const PilotGoal& goal, Asked asked) {
  VirtualDevices& hands = cockpit.hands();
  if (goal.kind == PilotGoal::Kind::None || !goal.target) {
    // Nothing to fly to: a card that waits for the controls gets a turn or a push on the speed.
    if (asked == Asked::Aim) {
      grip().SteerStick(hands, {0.5f + kTryOutSteer, 0.5f});
    } else {
      grip().CentreStick(hands);
    }
    grip().Fire(hands, false);
    grip().Throttle(hands, asked == Asked::Speed ? 1 : 0);
    return;
  }
  const engine::SceneObject& target = *goal.target;
  const float distance = glm::distance(target.position(), helicopter.position());
  bool fire = false;
  int throttle = 0;
  bool loneShip = false;
  switch (goal.kind) {
    case PilotGoal::Kind::FlyThrough:
      SteerTowards(cockpit, helicopter, target.position());
      throttle = distance > kFarRange ? 1 : 0;
      break;
    case PilotGoal::Kind::Follow: {
      SteerTowards(cockpit, helicopter, target.position() + glm::vec3(0, kFollowHeight, 0));
      const float good = (goal.nearDistance + goal.farDistance) / 2;
      throttle = ThrottleFor(distance, goal.nearDistance * 1.5f, good);
      break;
    }
    case PilotGoal::Kind::Collect:
      // Straight through it at the height it floats, easing off close by so as not to overfly.
      SteerTowards(cockpit, helicopter, target.position());
      throttle = distance > kFarRange ? 1 : 0;
      break;
    case PilotGoal::Kind::Land: {
      const glm::vec3 approach = target.position() + glm::vec3(0, kApproachHeight, 0);
      SteerTowards(cockpit, helicopter, approach);
      throttle = distance > kFarRange ? 1 : 0;
      break;
    }
    case PilotGoal::Kind::Hunt:
      if (distance < kTooClose) openingOut_ = true;
      if (distance > kSeaFarRange * 0.65f) openingOut_ = false;
      loneShip = goal.guarded && OneShipToKeep(cockpit);
      if (const engine::SceneObject* boarded = loneShip ? BoardingFromAfar(target) : nullptr) {
        const glm::vec3 guard = GuardPoint(*boarded, target);
        SteerTowards(cockpit, helicopter, guard);
        throttle = ThrottleFor(glm::distance(guard, helicopter.position()), kTooClose, kNearRange);
        break;
      }
      if (goal.guarded &&
          (openingOut_ || HullInTheWay(helicopter, target, *goal.guarded, loneShip))) {
        const float range = openingOut_ ? kOpenOutRange : kSeaNearRange;
        SteerTowards(cockpit, helicopter, OpenSideOf(target, *goal.guarded, range));
        throttle = 1;
        break;
      }
      [[fallthrough]];
    case PilotGoal::Kind::Aim:
    case PilotGoal::Kind::Tag:
    case PilotGoal::Kind::Shoot: {
      const bool onTarget = SteerTowards(cockpit, helicopter, AimPoint(target));
      // Something on the sea is kept at a distance, where the sights can come down onto it
      // from the lowest height the helicopter flies at.
      const bool onTheSea = target.position().y < kLowTargetHeight;
      throttle = ThrottleFor(distance, onTheSea ? kSeaNearRange : kNearRange,
                             onTheSea ? kSeaFarRange : kFarRange);
      // One that keeps its distance is run down until it is close.
      if (goal.closeIn && distance > kTooClose) throttle = 1;
      // Marks are held in the sights without a shot: they are to be tagged, not sunk.
      const bool shoots = goal.kind == PilotGoal::Kind::Shoot || goal.kind == PilotGoal::Kind::Hunt;
      fire = shoots && (onTarget || cockpit.LockedOn(target)) && distance <= kLockRange;
      // Keeping a lone ship, the pirate the box is drawn round gets a burst too: among boats
      // alongside her, the one chased is often not the one in the sights.
      if (loneShip && PirateLocked(helicopter)) fire = true;
      break;
    }
    case PilotGoal::Kind::StandOff:
      fire = StandOff(cockpit, helicopter, target, throttle);
      break;
    case PilotGoal::Kind::BreakIce:
      fire = BreakIce(cockpit, helicopter, target, distance, throttle);
      break;
    case PilotGoal::Kind::Race:
      throttle = Race(cockpit, helicopter, target);
      // Whatever the sights lock on the way gets a burst; the line is not left for it.
      fire = SightsLocked(helicopter);
      break;
    case PilotGoal::Kind::RoundHouse:
      throttle = RoundHouse(cockpit, helicopter, target);
      break;
    case PilotGoal::Kind::None:
      break;
  }
  // A card that waits for the controls gets a clear turn or push on the speed.
  if (asked == Asked::Aim) grip().SteerStick(hands, {0.5f + kTryOutSteer, 0.5f});
  if (asked == Asked::Speed && throttle == 0) throttle = 1;
  grip().Fire(hands, fire);
  grip().Throttle(hands, throttle);
}

bool AcePilot::BreakIce(Cockpit& cockpit, const engine::SceneObject& helicopter,
                        const engine::SceneObject& berg, float distance, int& throttle) {
  const bool onTarget = SteerTowards(cockpit, helicopter, AimPoint(berg));
  throttle = ThrottleFor(distance, kIceFieldNearRange, kIceFieldFarRange);
  return (onTarget || cockpit.LockedOn(berg)) && distance <= kLockRange;
}

bool AcePilot::StandOff(Cockpit& cockpit, const engine::SceneObject& helicopter,
                        const engine::SceneObject& gun, int& throttle) {
  const GunLine guns = GunLine::Read(cockpit);
  const glm::vec3 hold = guns.HoldPoint(gun, helicopter.position(), kStandOffHeight);
  const float distance = glm::distance(gun.position(), helicopter.position());
  const float holdRange = guns.HoldRange(gun);
  const engine::SceneObject* threat = guns.Threatening(helicopter.position());
  const bool deepInReach = distance < holdRange - kDeepInReach;
  if ((threat && threat != &gun) || deepInReach ||
      glm::distance(Flat(hold), Flat(helicopter.position())) > kHoldSlack) {
    // Round to the hold point at full speed, out of every other gun's reach.
    SteerTowards(cockpit, helicopter, hold);
    throttle = 1;
    return false;
  }
  // Near the hold point the nose stays on the gun and the range is held gently, since a turn
  // away and back would take the helicopter through the gun's reach: backing off when the gun
  // comes near its reach, drifting in when it slips towards the edge of the lock.
  const bool onTarget = SteerTowards(cockpit, helicopter, AimPoint(gun));
  if (distance > GunLine::kLockRange) {
    throttle = 1;
  } else {
    throttle = distance > holdRange ? 0 : -1;
  }
  return (onTarget || cockpit.LockedOn(gun)) && distance <= GunLine::kLockRange;
}

}  // namespace playtest
