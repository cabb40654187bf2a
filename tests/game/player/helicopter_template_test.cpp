// The helicopter and the controls as the game ships them: the templates load, the default
// scheme hands its fire button to the helicopter, and the gun fires rounds from the mount.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/physics/box_collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/stored_settings.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"
#include "game/player/controls/control_manager.h"
#include "game/player/firing/auto_fire.h"
#include "game/player/firing/manual_auto_switching_fire_controller.h"
#include "game/player/flight/player_forward_follow_script.h"
#include "game/player/flight/velocity_ai.h"
#include "game/player/schemes/automatic_control_scheme_selector.h"
#include "game/player/schemes/check_game_pad_availability.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/world/camera/camera_rig.h"
#include "input_rig.h"

namespace game {
namespace {

std::string ReadTemplate(std::string_view name) {
  const std::filesystem::path file =
      engine::ContentFolder() / "templates" / "Player" / (std::string(name) + ".yaml");
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct WithoutTexts {
  WithoutTexts() { TextDatabase::state = TextDatabase::State::Loading; }
};

struct HelicopterTemplate : ::testing::Test {
  ~HelicopterTemplate() override { engine::StoredSettings::Instance().Save(); }

  WithoutTexts texts;
  InputRig rig{R"(
- {name: Controls, template: Player/Controls}
- {name: Player, template: Player/Player}
- name: Island
  position: [-3000, 30, 150]
  rotation: [-20, 0, 0]
  components: [BoxCollider: {size: [400, 20, 60]}]
)"};
  bool templates = [this] {
    for (std::string_view name :
         {"Controls", "Player", "PlayerVehicle", "Round", "HeavyRound", "IceRocket", "MuzzleFlash",
          "RoundHit", "RoundSplash", "RocketBlast", "Explosion", "ContactSparks", "ImpactSplatter",
          "TouchAimStick", "TouchMoveStick", "MouseStick"})
      rig.scene.AddTemplate("Player/" + std::string(name), ReadTemplate(name));
    return true;
  }();

  // As the game systems' start-up chain does: the device manager, then a frame later the
  // control manager.
  void StartUp() {
    rig.Frames();
    rig.scene["Controls/InputDeviceManager"].SetActive(true);
    rig.Frames();
    rig.scene["Controls/ControlManager"].SetActive(true);
    rig.Frames();
  }

  void Fly() {
    StartUp();
    rig.scene["Controls/ControlManager"].GetComponent<ControlManager>()->UseDefaultSettings();
    engine::SceneObject& heli = rig.scene["Player/PlayerVehicle"];
    PlayerVehicle& vehicle = *heli.GetComponent<PlayerVehicle>();
    vehicle.ResetVehicle();
    vehicle.SpawnPlayerVehicle({0, 200, 0}, glm::quat(1, 0, 0, 0));
    vehicle.inGameStateSubState = VechicleStateInGameSubstates::UnderPlayerControl;
    vehicle.ChangeState(VehicleState::InGame);
    rig.Frames();
  }

  // A new player's helicopter in flight with the mouse, the pointer settled on its rest in the
  // middle of the view.
  engine::SceneObject& FlyWithThePointerAtRest();

  void Mouse(bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
  }

  int Rounds(std::string_view kind = "Round") {
    int count = 0;
    for (engine::SceneObject* root : rig.scene.scene()->roots())
      if (root->name() == kind && root->active()) ++count;
    return count;
  }
};

TEST_F(HelicopterTemplate, FliesUnderTheDefaultSchemeAndFiresTheGunWithTheMouse) {
  Fly();
  ASSERT_TRUE(rig.scene.loaded());
  engine::SceneObject& heli = rig.scene["Player/PlayerVehicle"];
  PlayerVehicle& vehicle = *heli.GetComponent<PlayerVehicle>();
  ASSERT_EQ(vehicle.weapons.size(), 4u) << "gun, upgrade, ice rockets, both guns";
  EXPECT_TRUE(heli.GetComponent<PlayerForwardFollowScript>()->enabled());
  EXPECT_TRUE(heli.GetComponent<ManualAutoSwitchingFireController>()->enabled())
      << "the keyboard-and-mouse scheme has a fire button";
  EXPECT_FALSE(heli.GetComponent<AutoFire>()->enabled());
  EXPECT_FALSE(rig.scene["Controls/ControlManager/OnScreenDualSticks"].activeSelf())
      << "the phone schemes are put away on the desktop";

  Mouse(true);
  rig.Frames(10);
  EXPECT_GE(Rounds(), 1);
  Mouse(false);
  rig.Frames(120);
  EXPECT_EQ(Rounds(), 0) << "rounds that hit nothing are gone after their life span";
}

// The follow camera as the game ships it, behind a helicopter flying level over the sea. A boat
// the player turns onto ahead must show above the helicopter's body, not behind it, from a little
// way in front of the nose out to the reach of the lock; the sea just under the nose must stay
// in the picture, for a boat followed close below; and the horizon must leave some sky.
TEST_F(HelicopterTemplate, TheCameraShowsTheSeaAheadAboveTheHelicopterAndTheSeaUnderItsNose) {
  engine::SceneObject& heli = rig.scene["Player/PlayerVehicle"];
  engine::SceneObject& view = rig.scene["Player/PlayerCamera"];
  view.GetComponent<CameraRig>()->SetCameraActive(true);
  const engine::Camera& camera = *view.GetComponent<engine::Camera>();
  const engine::BoxCollider& body = *heli.GetComponent<engine::BoxCollider>();
  constexpr float kLockReach = 600;
  struct Case {
    float height;
    float nearestClear;  // the nearest boat ahead that must show above the body
    float underNose;     // a boat this far ahead must still be in the picture
  };
  for (Case c : {Case{30, 140, 5}, Case{45, 185, 15}, Case{60, 230, 25}}) {
    SCOPED_TRACE(c.height);
    heli.SetPosition({0, c.height, 0});
    heli.SetRotation(glm::quat(1, 0, 0, 0));
    rig.Frames();
    float bodyTop = 0;
    for (float x : {-0.5f, 0.5f})
      for (float y : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f}) {
          const glm::vec3 corner =
              heli.TransformPoint(body.center + body.size * glm::vec3(x, y, z));
          bodyTop = std::max(bodyTop, camera.WorldToViewportPoint(corner).y);
        }
    for (float ahead : {c.nearestClear, 300.0f, kLockReach}) {
      const glm::vec3 boat = camera.WorldToViewportPoint({0, 0, ahead});
      EXPECT_GT(boat.y, bodyTop) << "a boat " << ahead << " ahead is hidden by the helicopter";
      EXPECT_LT(boat.y, 1) << "a boat " << ahead << " ahead is out of the picture";
    }
    EXPECT_GT(camera.WorldToViewportPoint({0, 0, c.underNose}).y, 0)
        << "a boat " << c.underNose << " ahead, close under the nose, is out of the picture";
    const glm::vec3 eye = view.position();
    EXPECT_LT(camera.WorldToViewportPoint({eye.x, eye.y, eye.z + 5000}).y, 0.86f)
        << "the horizon leaves a strip of sky";
  }
}

// A quick click, down and up before the next tick, is what a tap on a touch pad or an eager
// finger gives: it fires one round, and the next click another.
TEST_F(HelicopterTemplate, EachTapOfTheFireButtonFiresARoundAtOnce) {
  Fly();
  for (int tap = 1; tap <= 2; ++tap) {
    SCOPED_TRACE(tap);
    Mouse(true);
    Mouse(false);
    rig.Frames(6);
    EXPECT_EQ(Rounds(), 1) << "a round within a tenth of a second of the click";
    rig.Frames(120);
    ASSERT_EQ(Rounds(), 0);
  }
}

TEST_F(HelicopterTemplate, UpgradedToTheTwinGunsItFiresLightAndHeavyRoundsTogether) {
  Fly();
  engine::SceneObject& heli = rig.scene["Player/PlayerVehicle"];
  heli.GetComponent<ManualAutoSwitchingFireController>()->TemporaryWeaponsUpgrade(3, 5);
  Mouse(true);
  rig.Frames(10);
  EXPECT_GE(Rounds("Round"), 1);
  EXPECT_GE(Rounds("HeavyRound"), 1);
  Mouse(false);
  rig.scene.RunSeconds(6);
  Mouse(true);
  rig.Frames(10);
  EXPECT_EQ(Rounds("HeavyRound"), 0) << "the crate's time is up: the light gun alone";
  EXPECT_GE(Rounds("Round"), 1);
}

TEST_F(HelicopterTemplate, ASpeedBoostRaisesItsThrustForAWhile) {
  Fly();
  engine::SceneObject& heli = rig.scene["Player/PlayerVehicle"];
  const VelocityMovementController& speed =
      heli.GetComponent<PlayerForwardFollowScript>()->velocityController;
  rig.scene.RunSeconds(3);
  const float cruising = speed.minimumBoosterMultiplier;
  ASSERT_NEAR(speed.currentVelocity, cruising, 0.01f);
  heli.GetComponent<VelocityAI>()->TemporaryBoost(0.5f, 2);
  rig.scene.RunSeconds(1.5f);
  EXPECT_NEAR(speed.currentVelocity, cruising + 0.5f, 0.02f);
  rig.scene.RunSeconds(3);
  EXPECT_NEAR(speed.currentVelocity, cruising, 0.01f) << "back to cruising once it is over";
}

TEST_F(HelicopterTemplate, AsksTheLevelToPoolEveryWeaponsRoundsAndItsEffects) {
  StartUp();
  std::vector<std::string> needs;
  for (const SpawnObjectData& need : rig.scene["Player/PlayerVehicle"]
                                         .GetComponent<PlayerVehicle>()
                                         ->LevelObjectPoolRequirements())
    needs.push_back(need.prefab->name() + " " + std::to_string(need.count));
  for (const char* expected : {"Explosion 1", "ContactSparks 1", "Round 20", "HeavyRound 30",
                               "IceRocket 2", "RoundHit 1", "RoundSplash 1", "RocketBlast 1"})
    EXPECT_NE(std::find(needs.begin(), needs.end(), expected), needs.end()) << expected;
}

TEST_F(HelicopterTemplate, FlownWithTheKeysAloneItFiresWithSpace) {
  Fly();
  ControlManager& controls = *rig.scene["Controls/ControlManager"].GetComponent<ControlManager>();
  ASSERT_TRUE(controls.SelectControlScheme(ControlSchemeID::KeyboardOnly));
  rig.Frames();
  engine::SceneObject& heli = rig.scene["Player/PlayerVehicle"];
  EXPECT_TRUE(heli.GetComponent<ManualAutoSwitchingFireController>()->enabled());
  EXPECT_FALSE(heli.GetComponent<AutoFire>()->enabled());
  rig.Key(SDLK_SPACE, true);
  rig.Frames(10);
  EXPECT_GE(Rounds(), 1);
  rig.Key(SDLK_SPACE, false);
  rig.Frames(120);
  EXPECT_EQ(Rounds(), 0);
}

TEST_F(HelicopterTemplate, WatchesForAPadAndLeavesTheChoiceOfSchemeToThePlayer) {
  StartUp();
  GameSystems::isReady = true;  // as at the end of the start-up chain
  const engine::SceneObject& manager = rig.scene["Controls/ControlManager"];
  EXPECT_FALSE(manager.GetComponent<AutomaticControlSchemeSelector>()->enabled())
      << "the desktop does not choose by itself";
  const auto& watch =
      *rig.scene["Controls/ControlManager/XboxController"].GetComponent<CheckGamePadAvailability>();
  rig.Frames(25);
  EXPECT_FALSE(watch.isAvailable);
  rig.PlugPad("Workshop Pad");
  rig.Frames(45);
  EXPECT_TRUE(watch.isAvailable);
}

// The heading of the helicopter about the vertical, in degrees.
float Heading(const engine::SceneObject& heli) {
  const glm::vec3 f = heli.forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

TEST_F(HelicopterTemplate, OnTheKeyboardATapTurnsALittleAndALetGoKeyEndsTheTurn) {
  Fly();
  ControlManager& controls = *rig.scene["Controls/ControlManager"].GetComponent<ControlManager>();
  ASSERT_TRUE(controls.SelectControlScheme(ControlSchemeID::KeyboardOnly));
  engine::SceneObject& heli = rig.scene["Player/PlayerVehicle"];
  heli.GetComponent<PlayerForwardFollowScript>()->SetInputSensivity(0.5f);  // a new player's
  rig.Frames(60);

  struct Turn {
    float whileHeld, afterRelease;
  };
  auto turnRight = [&](int ticks) {
    const float start = Heading(heli);
    rig.Key(SDLK_RIGHT, true);
    rig.Frames(ticks);
    const float released = Heading(heli);
    rig.Key(SDLK_RIGHT, false);
    rig.Frames(60);
    return Turn{released - start, Heading(heli) - released};
  };
  const Turn tap = turnRight(6);
  const Turn hold = turnRight(60);
  EXPECT_GT(tap.whileHeld, 0.3f);
  EXPECT_LT(tap.whileHeld + tap.afterRelease, 3.0f) << "a tenth of a second is a nudge";
  EXPECT_GT(hold.whileHeld, 45.0f) << "a second's hold is a real turn";
  EXPECT_LT(hold.afterRelease, 2.0f) << "and it ends with the key";

  // Up held on, right let go: the turn still ends.
  rig.Key(SDLK_UP, true);
  const Turn climbing = turnRight(30);
  rig.Key(SDLK_UP, false);
  EXPECT_LT(climbing.afterRelease, 2.0f);
}

// The pointer, in pixels of the input's own view of 1280 x 720 from its top left.
void PointerAt(glm::vec2 pixels) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = static_cast<int>(pixels.x);
  motion.motion.y = static_cast<int>(pixels.y);
  SDL_PushEvent(&motion);
}

const glm::vec2 kPointerRest(640, 360);

engine::SceneObject& HelicopterTemplate::FlyWithThePointerAtRest() {
  Fly();
  engine::SceneObject& heli = rig.scene["Player/PlayerVehicle"];
  heli.GetComponent<PlayerForwardFollowScript>()->SetInputSensivity(0.5f);  // a new player's
  PointerAt(kPointerRest);
  rig.Frames(30);
  return heli;
}

TEST_F(HelicopterTemplate, WithTheMouseASmallMoveTurnsGentlyAndBackOnTheRestTheTurnEnds) {
  engine::SceneObject& heli = FlyWithThePointerAtRest();
  const glm::vec2 rest = kPointerRest;

  struct Turn {
    float perSecond, afterBack;
  };
  auto turnRight = [&](float pixels) {
    const float start = Heading(heli);
    PointerAt(rest + glm::vec2(pixels, 0));
    rig.Frames(60);
    const float held = Heading(heli);
    PointerAt(rest);
    rig.Frames(60);
    return Turn{held - start, Heading(heli) - held};
  };
  // Measured as the game first shipped the mouse (its reach half the height, no curve): 8, 24
  // and 53 degrees in the second for 40, 120 and 260 pixels.
  const Turn nudge = turnRight(40);
  const Turn middle = turnRight(120);
  const Turn far = turnRight(260);
  EXPECT_GT(nudge.perSecond, 1.0f);
  EXPECT_LT(nudge.perSecond, 6.0f) << "a small move lines up on a ring";
  EXPECT_LT(middle.perSecond, 30.0f);
  EXPECT_GT(far.perSecond, 45.0f) << "the rim still turns hard";
  EXPECT_LT(far.perSecond, 80.0f) << "a half circle takes two and a half seconds or more";
  for (const Turn& turn : {nudge, middle, far})
    EXPECT_LT(turn.afterBack, 3.0f) << "back on the rest, the turn ends";
}

// How steeply the helicopter's nose points above the horizon, in degrees.
float Pitch(const engine::SceneObject& heli) { return glm::degrees(std::asin(heli.forward().y)); }

// Low over the sea, the helicopter grazes the slope of an island (the "Island" of the scene) and
// is thrown up and nose-up; the stick is left in the middle. It comes back to the flight it had,
// low and level, and does not climb away on the pitch the bump gave it.
TEST_F(HelicopterTemplate, ThrownByABumpWithTheStickLetGoItComesBackToTheFlightItHad) {
  for (ControlSchemeID scheme : {ControlSchemeID::KeyboardOnly, ControlSchemeID::KeyboardMouse,
                                 ControlSchemeID::XboxController}) {
    SCOPED_TRACE(static_cast<int>(scheme));
    Fly();
    if (scheme == ControlSchemeID::XboxController) rig.PlugPad("Workshop Pad");
    rig.Frames(30);
    ControlManager& controls = *rig.scene["Controls/ControlManager"].GetComponent<ControlManager>();
    ASSERT_TRUE(controls.SelectControlScheme(scheme));
    PointerAt(glm::vec2(640, 360));  // the mouse on its rest
    engine::SceneObject& heli = rig.scene["Player/PlayerVehicle"];
    PlayerVehicle& vehicle = *heli.GetComponent<PlayerVehicle>();
    vehicle.ResetVehicle();
    constexpr float kHeight = 37;
    vehicle.SpawnPlayerVehicle({-3000, kHeight, 0}, glm::quat(1, 0, 0, 0));
    vehicle.inGameStateSubState = VechicleStateInGameSubstates::UnderPlayerControl;
    vehicle.ChangeState(VehicleState::InGame);
    ASSERT_TRUE(rig.scene.Eventually(10, [&] { return vehicle.currentHealthPoints < 1000; }))
        << "it reaches the island";
    float highest = 0, steepest = 0;
    for (int tick = 0; tick < 60 * 10; ++tick) {
      rig.Frames();
      highest = std::max(highest, heli.position().y);
      steepest = std::max(steepest, Pitch(heli));
    }
    EXPECT_GT(highest, kHeight + 10) << "the bump throws it";
    EXPECT_LT(highest, kHeight + 35);
    EXPECT_LT(steepest, 6.0f);
    EXPECT_NEAR(Pitch(heli), 0, 4) << "ten seconds on it flies about level";
    EXPECT_NEAR(heli.position().y, kHeight, 10) << "at about the height it had";
  }
}

// How a turn ends once the input comes back to rest: the heading it still gains, and how long it
// goes on gaining more than a twentieth of a degree a tick.
struct TurnEnd {
  float degrees = 0;
  float seconds = 0;
};

TurnEnd AfterRest(InputRig& rig, const engine::SceneObject& heli) {
  TurnEnd end;
  float last = Heading(heli);
  const float start = last;
  for (int tick = 1; tick <= 90; ++tick) {
    rig.Frames();
    const float now = Heading(heli);
    if (std::fabs(now - last) > 0.05f) end.seconds = tick / 60.0f;
    last = now;
  }
  end.degrees = last - start;
  return end;
}

TEST_F(HelicopterTemplate, AHeldTurnEndsWithinAFifthOfASecondOfTheInputComingBackToRest) {
  for (ControlSchemeID scheme : {ControlSchemeID::KeyboardMouse, ControlSchemeID::KeyboardOnly,
                                 ControlSchemeID::XboxController}) {
    SCOPED_TRACE(static_cast<int>(scheme));
    Fly();
    SDL_Joystick* pad = nullptr;
    if (scheme == ControlSchemeID::XboxController) pad = rig.PlugPad("Workshop Pad");
    rig.Frames(30);
    ControlManager& controls = *rig.scene["Controls/ControlManager"].GetComponent<ControlManager>();
    ASSERT_TRUE(controls.SelectControlScheme(scheme));
    engine::SceneObject& heli = rig.scene["Player/PlayerVehicle"];
    heli.GetComponent<PlayerForwardFollowScript>()->SetInputSensivity(0.5f);  // a new player's
    const glm::vec2 rest = glm::vec2(640, 360);
    PointerAt(rest);
    rig.Frames(30);

    auto push = [&](float amount) {
      if (scheme == ControlSchemeID::KeyboardMouse) PointerAt(rest + glm::vec2(216 * amount, 0));
      if (scheme == ControlSchemeID::KeyboardOnly) rig.Key(SDLK_RIGHT, amount != 0);
      if (pad)
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX,
                                   static_cast<Sint16>(32767 * amount));
    };
    const float start = Heading(heli);
    push(1);
    rig.Frames(60);
    const float held = Heading(heli) - start;
    push(0);
    const TurnEnd end = AfterRest(rig, heli);
    // As tuned, 60 degrees in the second on the keys, 73 with the mouse or a pad.
    EXPECT_GT(held, 55.0f) << "a second's full input is a real turn";
    EXPECT_LT(end.degrees, 3.0f) << "and it stops soon after the input does";
    EXPECT_LE(end.seconds, 0.2f);
    if (pad) rig.UnplugPad(pad);
  }
}

TEST_F(HelicopterTemplate, WithTheMouseAShortMoveLinesUpWithoutSwingingPast) {
  engine::SceneObject& heli = FlyWithThePointerAtRest();
  const glm::vec2 rest = kPointerRest;
  // The pointer's move as a share of the stick's reach (216 pixels of a 720 high view), and the
  // most it may turn in a second held there. As first tuned, 8 and 24 degrees.
  const struct {
    float reach, mostDegrees;
  } moves[] = {{0.25f, 6.0f}, {0.5f, 21.0f}};
  for (const auto& move : moves) {
    SCOPED_TRACE(move.reach);
    const float start = Heading(heli);
    PointerAt(rest + glm::vec2(216 * move.reach, 0));
    rig.Frames(60);
    const float held = Heading(heli) - start;
    PointerAt(rest);
    const TurnEnd end = AfterRest(rig, heli);
    EXPECT_GT(held, 1.0f) << "it still turns";
    EXPECT_LT(held, move.mostDegrees);
    EXPECT_LT(end.degrees, 1.0f);
  }
}

// A full push of the mouse above or below the sight pitches the nose quickly, but only to a
// gentle slope: the follow camera pitches with the helicopter and already looks down past its
// nose, so a steep dive would fill the picture with sea. Back on the rest the pitch stops
// changing at once and holds, as the card says, and a push the other way takes it back.
TEST_F(HelicopterTemplate, WithTheMouseAClimbOrDiveStopsAtAGentleSlopeAndHoldsBackOnTheRest) {
  engine::SceneObject& heli = FlyWithThePointerAtRest();
  engine::SceneObject& view = rig.scene["Player/PlayerCamera"];
  view.GetComponent<CameraRig>()->SetCameraActive(true);
  heli.SetPosition({0, 150, 0});
  rig.Frames(30);
  auto viewPitch = [&] { return glm::degrees(std::asin(view.forward().y)); };
  const float level = viewPitch();
  for (float push : {1.0f, -1.0f}) {  // down on the screen dives
    SCOPED_TRACE(push);
    PointerAt(kPointerRest + glm::vec2(0, 216 * push));
    float steepest = 0, lowestView = 0;
    for (int tick = 1; tick <= 90; ++tick) {
      rig.Frames();
      if (tick == 60) EXPECT_GT(std::fabs(Pitch(heli)), 10.0f) << "a second's push is a real slope";
      steepest = std::max(steepest, std::fabs(Pitch(heli)));
      lowestView = std::min(lowestView, viewPitch() - level);
    }
    EXPECT_LT(steepest, 13.0f);
    EXPECT_GT(lowestView, -13.0f) << "the view dips no more than the nose";
    PointerAt(kPointerRest);
    rig.Frames(12);
    const float settled = Pitch(heli);
    EXPECT_NEAR(std::fabs(settled), 12, 1.5f);
    rig.Frames(60);
    EXPECT_NEAR(Pitch(heli), settled, 0.5f) << "back on the rest the slope holds";
  }
}

// Ice is as hard as rock: flown straight at a berg built from its model, the helicopter as the
// game ships it is stopped at the berg's face and hurt, not let through into the ice.
TEST_F(HelicopterTemplate, FlownAtABergItIsStoppedAtTheIceAndHurt) {
  Fly();
  engine::SceneObject& heli = rig.scene["Player/PlayerVehicle"];
  PlayerVehicle& vehicle = *heli.GetComponent<PlayerVehicle>();
  engine::SceneObject& berg = rig.scene.world().CreateObject("Berg", nullptr);
  berg.SetPosition({0, 195, 250});
  berg.AddComponent<engine::MeshCollider>().SetMesh(engine::CollisionMesh::LoadModel(
      engine::ContentFolder() / "models" / "coast" / "iceberg_a.glb"));
  const float face = 250 - 16.7f;  // the berg's widest reach toward the helicopter
  float nearest = 0;
  for (int i = 0; i < 120; ++i) {
    rig.Frames(5);
    nearest = std::max(nearest, heli.position().z);
  }
  EXPECT_GT(nearest, face - 30) << "it reached the berg";
  EXPECT_LT(nearest, face) << "but never got into it";
  EXPECT_LT(vehicle.currentHealthPoints, vehicle.maximumHealthPoints) << "and the ice hurt it";
}

}  // namespace
}  // namespace game
