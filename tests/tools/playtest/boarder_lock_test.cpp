// A skiff alongside the cargo ship, met as a person meets it: the helicopter comes over to her
// side, or over the ship, her bow or her far side, and hangs there, and the player points at the
// skiff below. Pointing at it must lock the guns on it, and firing must sink it within seconds,
// with no round spent on the ship, from the heights and ranges a player keeps by a ship whose
// decks stand high over the sea.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "game/enemies/boats/boarding_objective.h"
#include "game/player/flight/player_forward_follow_script.h"
#include "game/player/targeting/player_targeting.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/player/weapons/weapon_launcher_projectile.h"
#include "game/ui/hud/hud_projection.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/pilot.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

// Where the helicopter hangs: this far out from the skiff (on the open side, or, below zero,
// across the ship), this high, and this far ahead of her along the ship's course.
struct Hover {
  float out;
  float height;
  FlightHands::Device device;
  float ahead = 0;
};

void PrintTo(const Hover& hover, std::ostream* out) {
  *out << hover.out << " out, " << hover.height << " up, " << hover.ahead << " ahead, "
       << (hover.device == FlightHands::Device::Pad ? "pad" : "keys");
}

struct Watch {
  engine::Ref<engine::SceneObject> skiff;
  bool placed = false;
  int ticksThere = 0;
  int ticksToLock = -1;
  bool sunk = false;
  int roundsOnTheSkiff = 0;
  int roundsOnTheShip = 0;  // her hull or the crates on her deck
  // Each round by the point it last struck: a pooled round is counted again when it strikes anew.
  std::map<engine::Ref<engine::SceneObject>, glm::vec3> struck;
};

constexpr int kDeckLayer = 9;

// Counts the gun's rounds that have struck something since the last look, by what they struck.
void CountRounds(engine::World& world, Watch& watch) {
  for (auto* round : world.FindObjectsOfType<game::WeaponLauncherProjectile>(true)) {
    if (round->m_projectileHasNotHitAnything) continue;
    const engine::Ref<engine::SceneObject> key(round->object());
    auto seen = watch.struck.find(key);
    if (seen != watch.struck.end() && seen->second == round->hitInfo.point) continue;
    watch.struck[key] = round->hitInfo.point;
    const engine::Collider* collider = round->hitInfo.collider.TryGet();
    if (!collider) continue;
    const engine::SceneObject& hit = collider->object();
    if (hit.layer() == kDeckLayer) ++watch.roundsOnTheShip;
    if (hit.parent() == watch.skiff.TryGet()) ++watch.roundsOnTheSkiff;
  }
}

// Once the helicopter is by the skiff, it keeps its hands on it: the aim on the skiff where the
// view shows it, the speed held back, and the trigger down while the sights hold it.
class PointingPilot : public Pilot {
 public:
  PointingPilot(FlightHands::Device device, Watch& watch) : Pilot(device), watch_(watch) {}
  void Fly(Cockpit& cockpit) override {
    if (!cockpit.inLevelPlay()) return GetThroughMenus(cockpit);
    engine::SceneObject* skiff = watch_.skiff.TryGet();
    engine::Camera* camera = game::HudProjection::HudCamera();
    if (!watch_.placed || !skiff || !camera) return;
    grip().Steer(cockpit.hands(), glm::vec2(camera->WorldToViewportPoint(skiff->position())));
    grip().Throttle(cockpit.hands(), -1);
    grip().Fire(cockpit.hands(), cockpit.LockedOn(*skiff));
  }

 private:
  Watch& watch_;
};

engine::SceneObject* Helicopter(engine::World& world) {
  auto* targeting = world.FindObjectOfType<game::PlayerTargeting>();
  return targeting ? &targeting->object() : nullptr;
}

// Puts the helicopter out from the skiff on the ship's open side, nose to the skiff, at rest.
void PlaceBy(engine::SceneObject& helicopter, const engine::SceneObject& skiff,
             const engine::SceneObject& ship, const Hover& hover) {
  const glm::vec3 across =
      ship.right() * glm::dot(skiff.position() - ship.position(), ship.right());
  const glm::vec3 at = skiff.position() + glm::normalize(across) * hover.out +
                       ship.forward() * hover.ahead + glm::vec3(0, hover.height, 0);
  helicopter.SetPosition(at);
  helicopter.LookAt({skiff.position().x, at.y, skiff.position().z}, {0, 1, 0});
  if (auto* body = helicopter.GetComponent<engine::RigidBody>()) body->SetVelocity(glm::vec3(0));
  if (auto* flight = helicopter.GetComponent<game::PlayerForwardFollowScript>())
    flight->ResetController();
}

Watch FlyBy(const Hover& hover, const std::string& name) {
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.seconds = 200;
  options.hands = hover.device == FlightHands::Device::Pad ? "pad" : "keys";
  options.dataDir = (engine::DataFolder() / name).string();
  Watch watch;
  PlaytestSession session(options);
  session.UsePilot(std::make_unique<PointingPilot>(hover.device, watch));
  session.afterTick = [&](engine::World& world) {
    if (watch.sunk) return;
    if (!watch.skiff) {
      for (game::BoardingObjective* boat : world.FindObjectsOfType<game::BoardingObjective>())
        if (boat->unitObjectiveState == game::ObjectiveState::InProgress)
          watch.skiff = &boat->object();
      return;
    }
    engine::SceneObject* skiff = watch.skiff.TryGet();
    engine::SceneObject* helicopter = Helicopter(world);
    engine::SceneObject* ship = world.Find("CargoShip");
    if (!helicopter || !ship) return;
    if (!skiff || !skiff->active()) {
      watch.sunk = watch.placed;
      return;
    }
    if (!watch.placed) {
      PlaceBy(*helicopter, *skiff, *ship, hover);
      watch.placed = true;
      return;
    }
    ++watch.ticksThere;
    CountRounds(world, watch);
    const auto* sights = helicopter->GetComponent<game::PlayerTargeting>();
    const auto* locked = sights->targetProperties.TryGet();
    if (watch.ticksToLock < 0 && sights->targetLock && locked && &locked->object() == skiff)
      watch.ticksToLock = watch.ticksThere;
  };
  session.Run([](const LevelReport&) {});
  return watch;
}

class BoarderLock : public ::testing::TestWithParam<Hover> {};

// From beside her, over the ship's deck, ahead of her bow or her far side, the rounds pass
// through the ship to the skiff.
TEST_P(BoarderLock, PointingAtASkiffAlongsideLocksOnItAndSinksItWithinThreeSeconds) {
  constexpr int kLockTicks = 3 * 60;  // a person's look and a turn of the hand
  constexpr int kSinkTicks = 3 * 60;  // from the first look: three rounds, and a little lead
  const Hover& hover = GetParam();
  const Watch watch = FlyBy(hover, "alongside");
  ASSERT_TRUE(watch.placed) << "no skiff came alongside";
  EXPECT_GE(watch.ticksToLock, 0) << "the guns never locked on the skiff";
  EXPECT_LT(watch.ticksToLock, kLockTicks);
  EXPECT_TRUE(watch.sunk) << "the skiff was not sunk in " << watch.ticksThere << " ticks";
  EXPECT_LT(watch.ticksThere, kSinkTicks) << "the skiff took too long to sink";
  EXPECT_GE(watch.roundsOnTheSkiff, 1);
  EXPECT_EQ(watch.roundsOnTheShip, 0) << "rounds spent on the ship she was sent to guard";
}

using Device = FlightHands::Device;

std::string HoverName(const ::testing::TestParamInfo<Hover>& info) {
  auto whole = [](float value) {
    return (value < 0 ? "Minus" : "") + std::to_string(static_cast<int>(std::abs(value)));
  };
  return whole(info.param.out) + "Out" + whole(info.param.height) + "Up" +
         (info.param.ahead != 0 ? whole(info.param.ahead) + "Ahead" : "") +
         (info.param.device == Device::Pad ? "Pad" : "Keys");
}

INSTANTIATE_TEST_SUITE_P(ByTheShip, BoarderLock,
                         ::testing::Values(Hover{120, 60, Device::KeysAndMouse},
                                           Hover{200, 40, Device::KeysAndMouse},
                                           Hover{160, 100, Device::KeysAndMouse},
                                           Hover{150, 70, Device::Pad}),
                         HoverName);

INSTANTIATE_TEST_SUITE_P(
    AcrossAndAhead, BoarderLock,
    ::testing::Values(Hover{50, 20, Device::KeysAndMouse}, Hover{250, 60, Device::KeysAndMouse},
                      Hover{-31, 40, Device::KeysAndMouse}, Hover{-31, 60, Device::Pad, -100},
                      Hover{-31, 40, Device::KeysAndMouse, 250},
                      Hover{10, 30, Device::KeysAndMouse, 150},
                      Hover{-140, 40, Device::KeysAndMouse}, Hover{-260, 60, Device::Pad}),
    HoverName);

}  // namespace
}  // namespace playtest
