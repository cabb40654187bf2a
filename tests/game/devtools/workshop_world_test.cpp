// Plays the workshop scenes of the world's cameras, effects and scene helpers as they are written
// in the content folder, and checks that every component there did its job.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/path_animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_item_table.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/asset.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "engine/testing/test_scene.h"
#include "game/core/systems/game_systems.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/world/camera/audio_listener_controller.h"
#include "game/world/camera/camera_splatter_effect.h"
#include "game/world/camera/event_camera_trigger.h"
#include "game/world/camera/fix_positioned_follow_camera_rig.h"
#include "game/world/effects/particle_system_realtime_optimizer.h"
#include "game/world/effects/place_ice_decals_bounds.h"
#include "game/world/effects/place_ice_decals_physics_grid_cast.h"
#include "game/world/navigation/simple_propulsion.h"
#include "game/world/paths/custom_camera_path_animator.h"
#include "game/world/rendering/apply_cube_reflection_from_scene.h"
#include "game/world/scene/audio_listener_finder.h"
#include "game/world/scene/load_level_by_index.h"
#include "game/world/ships/cargo_ship.h"
#include "game/world/ships/collision_based_velocity_controller.h"
#include "game/world/ships/waypoint_ai_path_scanner.h"
#include "game/world/transforms/speedo_meter.h"
#include "workshop_scene.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// The component of type T on the object at `path`; the test fails when there is none.
template <typename T>
T& Get(TestScene& scene, std::string_view path) {
  // GetComponent is expected to give null when the object has no such component. The pointer is
  // tested once here, so callers can bind the result to a reference and use it without a check of
  // their own.
  T* component = scene[path].GetComponent<T>();
  // The ASSERT macros work by returning from a void function, which this is not. It throws
  // instead, and GoogleTest by default records the exception as a failure of the running test,
  // with the path in its message.
  if (!component) throw std::runtime_error(std::string(path) + " has no such component");
  return *component;
}

// Colours as a picture holds them: the same to within half a step of a byte.
void ExpectSameToTheByte(engine::Color actual, engine::Color expected) {
  // The margin is about 0.00196 in each channel. A byte of 217 is 0.85098 as a fraction, so values
  // from about 0.8490 to 0.8529 pass for it, while its neighbours 216 and 218 do not.
  constexpr float kHalfByte = 0.5f / 255.0f;
  EXPECT_NEAR(actual.r, expected.r, kHalfByte);
  EXPECT_NEAR(actual.g, expected.g, kHalfByte);
  EXPECT_NEAR(actual.b, expected.b, kHalfByte);
  EXPECT_NEAR(actual.a, expected.a, kHalfByte);
}

// The checks follow one running clock: one tick, then about 1.5, 2.2 and 3.5 seconds. At each stop
// one listener is expected on and the others that are checked off, so changing a single run length
// moves every later check to another moment of the handover.
TEST(WorkshopScenes, TheCameraRigsHandTheViewAndTheListenerFromScreenToScreen) {
  TestScene scene(Workshop("CameraRigs.yaml"));
  scene.RunTicks(1);
  ASSERT_TRUE(scene.loaded());
  auto& menu = Get<engine::AudioListener>(scene, "Listeners/Menu");
  auto& harbourEar = Get<engine::AudioListener>(scene, "HarbourRig/Camera");
  auto& orbitEar = Get<engine::AudioListener>(scene, "OrbitRig/Camera");
  auto& harbour = Get<engine::Camera>(scene, "HarbourRig/Camera");
  auto& orbit = Get<engine::Camera>(scene, "OrbitRig/Camera");

  // The list is read after a single tick, before either rig's camera has come on. Its one entry is
  // compared by address, so it has to be the menu's listener itself.
  const auto& found = Get<AudioListenerFinder>(scene, "ListenerCheck").audioListeners;
  ASSERT_EQ(found.size(), 1u) << "the rigs keep their listeners off until their cameras come on";
  EXPECT_EQ(found[0].TryGet(), &menu);
  EXPECT_FALSE(harbour.enabled()) << "not ready yet";

  scene.RunSeconds(1.5f);
  ASSERT_TRUE(harbour.enabled());
  // The expected far clip is 3000 * 3.33 = 9990.
  EXPECT_FLOAT_EQ(harbour.farClip, 3000 * 3.33f) << "the fog's end, times the rig's factor";
  EXPECT_TRUE(harbourEar.enabled());
  EXPECT_FALSE(menu.enabled());
  EXPECT_EQ(AudioListenerController::currentAudioListener.TryGet(), &harbourEar);
  EXPECT_NEAR(scene["HarbourRig"].position().z, -190, 0.5f) << "a second along the quay";
  EXPECT_FLOAT_EQ(harbour.CullDistance(4), 600) << "the later entry for a layer wins";
  EXPECT_FLOAT_EQ(harbour.CullDistance(9), 300);
  EXPECT_FLOAT_EQ(harbour.CullDistance(0), 0);
  EXPECT_NE(harbour.fullScreenPass, nullptr);

  const auto& lookout = Get<engine::Camera>(scene, "Lookout");
  const auto& far = Get<engine::Camera>(scene, "Lookout/Far");
  // The near camera ends at 3000 and the far one starts there and reaches 15000, so the two ranges
  // meet with neither a gap nor an overlap between them.
  EXPECT_FLOAT_EQ(lookout.farClip, 3000);
  EXPECT_FLOAT_EQ(far.nearClip, 3000);
  EXPECT_FLOAT_EQ(far.farClip, 15000);
  EXPECT_FLOAT_EQ(far.depth, 1);
  EXPECT_FLOAT_EQ(far.fieldOfView, 50);
  // Both vectors have length one, so their dot product is the cosine of the angle between them. A
  // margin of 1e-4 lets the sign face at most about 0.8 degrees away from the lookout.
  const glm::vec3 toLookout =
      glm::normalize(scene["Lookout"].position() - scene["Sign"].position());
  EXPECT_NEAR(glm::dot(scene["Sign"].forward(), toLookout), 1, 1e-4);

  scene.RunSeconds(0.7f);  // the harbour screen has gone, the orbit's has not come yet
  EXPECT_FALSE(harbour.enabled());
  EXPECT_TRUE(menu.enabled());
  EXPECT_FALSE(harbourEar.enabled());
  // With both rigs off, the shared current listener has to fall back to the menu's rather than
  // stay on the harbour's, which has just been switched off.
  EXPECT_EQ(AudioListenerController::currentAudioListener.TryGet(), &menu);

  scene.RunSeconds(1.3f);
  ASSERT_TRUE(orbit.enabled());
  EXPECT_TRUE(orbitEar.enabled());
  EXPECT_FALSE(menu.enabled());
  // The band is 980000 wide, so halfway up it is 20000 + 490000 = 510000.
  EXPECT_FLOAT_EQ(orbit.farClip, 20000 + (1000000 - 20000) * 0.5f) << "halfway up the band";
  // The orbit is checked in two parts: the distance in the flat x and z plane is the radius of
  // 400, and y is the height of 750. The rig looks at the world's origin, so the direction it
  // should face is simply its own position negated.
  const glm::vec3 at = scene["OrbitRig"].position();
  EXPECT_NEAR(glm::length(glm::vec2(at.x, at.z)), 400, 0.01f);
  EXPECT_NEAR(at.y, 750, 1e-3f);
  EXPECT_LT(at.z, -50) << "it has circled some way round";
  EXPECT_NEAR(glm::dot(scene["OrbitRig"].forward(), glm::normalize(-at)), 1, 1e-3);
  const auto& spray = Get<CameraSplatterEffect>(scene, "OrbitRig");
  EXPECT_TRUE(spray.isEmittingSplatter());
  // The count is given as a range because the moment at which the orbit's camera came on is known
  // only roughly. Four drops a second over about a second can have produced three or four by now.
  EXPECT_GE(spray.emittedSplatter.size(), 3u) << "four drops a second for about a second";
  EXPECT_LE(spray.emittedSplatter.size(), 4u);
}

TEST(WorkshopScenes, TheCameraPathsCarryTheirObjectsAndSetOffTogether) {
  TestScene scene(Workshop("CameraPaths.yaml"));
  scene.RunSeconds(0.5f);
  ASSERT_TRUE(scene.loaded());
  EXPECT_FLOAT_EQ(Get<CustomCameraPathAnimator>(scene, "FlyBy").deltaTime(), 1.0f / 60)
      << "advanced in the physics step";
  EXPECT_NEAR(scene["Camera"].position().z, 5, 0.3f);
  EXPECT_TRUE(Get<engine::PathAnimator>(scene, "Chase").playing()) << "set off with its master";
  EXPECT_GT(scene["ChaseBoat"].position().z, 1);
  // The three boats stand a third of 100 apart, at 0, 33.33 and 66.67. The last is therefore one
  // whole gap short of 100 instead of on the end itself.
  EXPECT_NEAR(scene["B0"].position().z, 0, 1e-2f);
  EXPECT_NEAR(scene["B1"].position().z, 100.0f / 3, 1e-2f);
  EXPECT_NEAR(scene["B2"].position().z, 200.0f / 3, 1e-2f) << "short of the path's end";
  // Making a vec2 of a position keeps its x and y and drops z. This checks the boat's sideways
  // place and height, while the line above has already checked how far along it is.
  EXPECT_NEAR(glm::distance(glm::vec2(scene["B2"].position()), glm::vec2(-15, 0)), 0, 1e-3f);
  EXPECT_FALSE(Get<engine::PathAnimator>(scene, "Ferry").playing()) << "its switch is still off";
  // Exact equality is fair here, since nothing may have moved the boat yet. One second later the
  // same ferry has to be playing and under way.
  EXPECT_EQ(scene["FerryBoat"].position(), glm::vec3(-50, 0, 0));

  scene.RunSeconds(1);
  EXPECT_TRUE(Get<engine::PathAnimator>(scene, "Ferry").playing());
  EXPECT_GT(scene["FerryBoat"].position().z, 1);
  EXPECT_NEAR(scene["Heli"].position().x, 60, 1e-3f) << "the take-off carries the helicopter";
  EXPECT_NEAR(scene["Heli"].position().y, 15, 0.5f);

  // The life boat stands where the copy's boat stands, seen from the ship, wherever she is.
  const SceneObject& ship = scene["Ship"];
  // The ship is moving, so the two boats cannot be compared in world space. The life boat's place
  // is turned into the ship's own space and set against the local position of the boat in the
  // launch copy.
  const glm::vec3 aboard = ship.InverseTransformPoint(scene["LifeBoat"].position());
  const glm::vec3 onCopy = scene["LaunchProxy/Boat"].localPosition();
  EXPECT_NEAR(glm::distance(aboard, onCopy), 0, 1e-3f);
  // Without this check the match above could also hold for a launch that never began. The copy's
  // boat has to be more than one unit away from (8, 6, 0).
  EXPECT_GT(glm::length(onCopy - glm::vec3(8, 6, 0)), 1) << "the launch is under way";
  EXPECT_GT(ship.position().x, 5) << "the ship has steamed on";
}

TEST(WorkshopScenes, TheSignalStationSwitchesItsPartsByTimersMessagesAndWatches) {
  // The log listener is made before the scene, so that it already exists when the scene is built
  // and runs its first tick, which is where the warning about Crew is expected.
  LogLines log;
  TestScene scene(Workshop("WorldSignals.yaml"));
  scene.RunTicks(1);
  ASSERT_TRUE(scene.loaded());
  EXPECT_TRUE(scene["Lamps/L1"].activeSelf());
  EXPECT_FALSE(scene["Barrier"].activeSelf()) << "the open quay keeps its barrier down";
  EXPECT_FALSE(scene["FlagPole"].activeSelf());
  EXPECT_TRUE(
      log.Has("DontDestroyOnLoadScript on Crew will not execute as it's not in the "
              "scene root, it is a child of : Keeper"));

  scene.RunSeconds(0.6f);
  ASSERT_TRUE(scene["FlagPole"].activeSelf());
  EXPECT_TRUE(scene["FlagPole/F1"].activeSelf()) << "the first hoist shows the first flag";
  EXPECT_FALSE(scene["FlagPole/F2"].activeSelf());
  EXPECT_FALSE(scene["FlagPole/F3"].activeSelf());
  EXPECT_TRUE(scene["Lamps/L3"].activeSelf()) << "the crates have not come yet";
  // About 1.2 units in 0.6 seconds is a drift of 2 units a second, if it starts from the sea at 0.
  // The later marker checks rest on this rate.
  EXPECT_NEAR(scene["Marker"].position().y, 1.2f, 0.1f) << "drifting up";

  scene.RunSeconds(0.6f);
  EXPECT_EQ(scene.Find("Crate1"), nullptr);
  EXPECT_EQ(scene.Find("Crate2"), nullptr);
  for (const char* lamp : {"Lamps/L1", "Lamps/L2", "Lamps/L3"})
    EXPECT_FALSE(scene[lamp].activeSelf()) << lamp << ": both crates are gone";
  // Left alone, the marker would be near 2.4 by now, at 1.2 seconds. Put back at about one second,
  // it has had only 0.2 seconds to rise again and stands near 0.4.
  EXPECT_LT(scene["Marker"].position().y, 0.6f) << "put back on the sea at about one second";

  scene.RunSeconds(0.4f);
  EXPECT_FALSE(scene["FlagPole"].activeSelf()) << "lowered at 1.5 s";
  // At 1.6 seconds the marker has drifted for about 0.6 seconds since it was put back, which makes
  // about 1.2. A second reset shortly before this would leave it under 1.
  EXPECT_GT(scene["Marker"].position().y, 1.0f) << "the horn sounds once only";

  scene.RunSeconds(0.5f);
  ASSERT_TRUE(scene["FlagPole"].activeSelf()) << "hoisted again at 2 s";
  EXPECT_FALSE(scene["FlagPole/F1"].activeSelf());
  // Two bools that differ mean that exactly one of these flags is up. The check does not say
  // which, so either choice passes, but both or neither fails.
  EXPECT_NE(scene["FlagPole/F2"].activeSelf(), scene["FlagPole/F3"].activeSelf())
      << "one of the other two flags";
  EXPECT_FALSE(scene["Quay"].activeSelf());
  EXPECT_TRUE(scene["Barrier"].activeSelf()) << "the closed quay shows its barrier again";
  EXPECT_EQ(scene["Windsock"].position(), glm::vec3(0, 10, 20));

  // The keeper loads the first flight-school level in place of the station, and stays.
  SceneObject& keeper = scene["Keeper"];
  // The reference to the keeper is taken before the load and used after it. That works only
  // because the keeper outlives the scene it came from.
  keeper.GetComponent<LoadLevelByIndex>()->LoadLevel(2);
  EXPECT_TRUE(log.Has("LoadLevelByIndex: 2"));
  scene.RunTicks(3);
  // From here on the world is asked instead of the test scene, because the station's scene has
  // been replaced as the active one.
  engine::World& world = engine::World::Get();
  ASSERT_NE(world.activeScene(), nullptr);
  EXPECT_EQ(world.activeScene()->name(), "TUTORIAL");
  EXPECT_EQ(world.Find("Lamps"), nullptr) << "the station's scene is gone";
  // The address is compared, not just the name, so a new object called Keeper in the loaded level
  // would not pass for the one that was carried over.
  EXPECT_EQ(world.Find("Keeper"), &keeper);
  EXPECT_NE(world.Find("LevelSystems"), nullptr);
}

TEST(WorkshopScenes, TheQuayPropsFollowCentreSinkAndComeBackFromTheirPool) {
  GameSystems::isReady = true;  // opened beside a running game, as the quay lamp expects
  TestScene scene(Workshop("WorldProps.yaml"));
  scene.RunTicks(1);
  ASSERT_TRUE(scene.loaded());
  // All three places are world positions. They would show it if moving the raft had carried its
  // children along, since the pontoon has to share the raft's point and the flag has to stand 3
  // above it.
  EXPECT_NEAR(glm::distance(scene["Raft"].position(), glm::vec3(6, 0, 30)), 0, 1e-4f)
      << "over its pontoon";
  EXPECT_NEAR(glm::distance(scene["Raft/Pontoon"].position(), glm::vec3(6, 0, 30)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(scene["Raft/Flag"].position(), glm::vec3(6, 3, 30)), 0, 1e-4f);
  EXPECT_NEAR(scene["Crate"].position().z, 5, 1e-3f) << "five units on from where it stood";
  const float firstSize = scene["Crate"].localScale().x;
  EXPECT_GE(firstSize, 1);
  EXPECT_LE(firstSize, 3);

  scene.RunSeconds(0.8f);
  EXPECT_NEAR(Get<SpeedoMeter>(scene, "Tug").scalarVelocity(), 4, 1e-3f);
  EXPECT_NEAR(glm::distance(scene["TugMark"].position(), scene["Tug"].position()), 0, 1e-4f);
  EXPECT_NEAR(glm::dot(scene["TugMark"].forward(), scene["Tug"].forward()), 1, 1e-5f);
  EXPECT_GT(scene["Crate"].position().y, 5) << "thrown up as it came out";

  // The lamp stands at the point of the turned quay nearest the helicopter.
  const SceneObject& quay = scene["Quay"];
  // A box is lined up with the axes only in its own space, so the nearest point is found there by
  // clamping and then turned back into world space. For example, a local point (30, 15, 0) is
  // clamped to (20, 2, 0), an edge of the box.
  const glm::vec3 local = quay.InverseTransformPoint(scene["Heli"].position());
  const glm::vec3 nearest =
      quay.TransformPoint(glm::clamp(local, glm::vec3(-20, -2, -2), glm::vec3(20, 2, 2)));
  EXPECT_NEAR(glm::distance(scene["QuayLamp"].position(), nearest), 0, 0.5f);
  EXPECT_NE(scene.Find("Setup/ConstraintProxy for QuayLamp"), nullptr);

  // The waypoint marker: float at the helicopter's height, foot on the shoal, pole between.
  const float height = scene["Heli"].position().y;
  EXPECT_NEAR(glm::distance(scene["Waypoint/Float"].position(), glm::vec3(60, height, -20)), 0,
              1e-3f);
  EXPECT_NEAR(glm::distance(scene["Waypoint/Foot"].position(), glm::vec3(60, -3, -20)), 0, 1e-3f);
  const SceneObject& pole = scene["Waypoint/Pole"];
  // The foot is at -3, so the middle of the pole is (height - 3) / 2 and its length height + 3.
  // With the helicopter at 15 the pole would be centred at 6 and be 18 long.
  EXPECT_NEAR(glm::distance(pole.position(), glm::vec3(60, (height - 3) / 2, -20)), 0, 1e-3f);
  EXPECT_NEAR(pole.forward().y, 1, 1e-4f) << "stood up between its ends";
  EXPECT_NEAR(pole.GetComponent<engine::ModelRenderer>()->worldBounds().size().y, height + 3, 0.05f)
      << "stretched from the foot to the float";

  scene.RunSeconds(0.5f);
  EXPECT_FALSE(scene["Crate"].activeSelf()) << "back in its pool";
  // While it was out, the crate had a size between 1 and 3. Going back to the pool has to undo
  // that, or each new use would start from the size of the last one.
  EXPECT_EQ(scene["Crate"].localScale(), glm::vec3(2)) << "at its authored size";
  EXPECT_FALSE(scene["Float"].activeSelf()) << "gone under";
  EXPECT_LT(scene["Float"].position().y, -3);
  const glm::vec3 centre = scene["Flotilla"].position();
  // The centre is the mean of the two boats: x is (20 - 10) / 2 = 5 and z is (60 + 70) / 2 = 65.
  // The boats' own world positions are checked next, so centring the parent must not shift them.
  EXPECT_NEAR(glm::distance(centre, glm::vec3(5, 0, 65)), 0, 0.01f) << "amid its boats";
  EXPECT_NEAR(glm::distance(scene["Flotilla/A"].position(), glm::vec3(20, 0, 60)), 0, 1e-3f);
  EXPECT_NEAR(glm::distance(scene["Flotilla/B"].position(), glm::vec3(-10, 0, 70)), 0, 1e-3f);

  ASSERT_TRUE(scene.Eventually(0.5f, [&] { return scene["Crate"].activeSelf(); })) << "out again";
  scene.RunTicks(1);
  // The crate comes out five units on from its starting place. Had it started from where it last
  // came out, at 5, it would stand at 10 now.
  EXPECT_NEAR(scene["Crate"].position().z, 5, 1e-3f)
      << "from its authored place, not from the last";
  EXPECT_LT(scene["Crate"].position().y, 1);
  const glm::vec3 size = scene["Crate"].localScale();
  EXPECT_GE(size.x, 1);
  EXPECT_LE(size.x, 3);
  // Equality is exact because both axes are expected to take the same number, not two drawn
  // separately from the same range.
  EXPECT_EQ(size.x, size.z);
}

TEST(WorkshopScenes, TheHarbourSoundsStartMuteAndStopByCategory) {
  LogLines log;
  TestScene scene(Workshop("WorldSounds.yaml"));
  // The game's own audio manager with the game's items, silent.
  engine::Audio audio(scene.world(), engine::Audio::Output::None);
  const auto items = engine::Assets::Load<engine::AudioItemTable>("audio/items");
  ASSERT_TRUE(items);
  // Without the item table none of the sounds below could be found by name, so the test stops here
  // instead of failing at every later check.
  ASSERT_TRUE(audio.Load(*items));
  scene.RunTicks(1);
  ASSERT_TRUE(scene.loaded());
  EXPECT_FALSE(audio.IsPlaying("BoatEngineLoop"));
  scene.RunSeconds(0.3f);
  EXPECT_TRUE(audio.IsPlaying("BoatEngineLoop"));
  EXPECT_FALSE(audio.IsPlaying("MainMenuMusic")) << "the song waits half a second";

  scene.RunSeconds(0.3f);
  ASSERT_TRUE(audio.IsPlaying("MainMenuMusic"));
  // The handle is kept so that the later checks ask about this one song, whatever the manager may
  // hold as its current music by then.
  const engine::SoundHandle song = audio.music();
  EXPECT_FALSE(song.empty());
  EXPECT_FALSE(audio.muted("MenuMusic"));

  scene.RunSeconds(0.5f);
  // The mute is bracketed by the checks on either side: off at 0.6 seconds, on at 1.1 and off
  // again at 1.6.
  EXPECT_TRUE(audio.muted("MenuMusic"));
  scene.RunSeconds(0.5f);
  EXPECT_FALSE(audio.muted("MenuMusic"));
  EXPECT_TRUE(song.playing()) << "muting does not stop the song";

  EXPECT_TRUE(audio.IsPlaying("BoatEngineLoop"));
  scene.RunSeconds(0.6f);
  // The loop still sounds at 2.2 seconds and is silent at 2.6. With a fade of half a second, the
  // cut itself has to fall between about 1.7 and 2.1 seconds.
  EXPECT_TRUE(audio.IsPlaying("BoatEngineLoop")) << "fading out";
  scene.RunSeconds(0.4f);
  EXPECT_FALSE(audio.IsPlaying("BoatEngineLoop")) << "cut with half a second's fade";
  EXPECT_TRUE(song.playing());

  scene.RunSeconds(0.7f);
  // The song was muted under MenuMusic but is stopped through MenuAudio, so stopping a category
  // has to reach the categories inside it as well.
  EXPECT_FALSE(song.playing()) << "the menus' category holds the menu music";
  EXPECT_TRUE(log.Has("StopPlayingAudioCategory : MenuAudio"));
}

// The renderer's material named `name`, or null.
std::shared_ptr<engine::Material> MaterialNamed(engine::ModelRenderer& renderer,
                                                std::string_view name) {
  // Names are matched by their beginning, so "glass" also finds a material with something added
  // after that word. Empty slots are skipped and the first match in slot order wins.
  for (const auto& material : renderer.sharedMaterials())
    if (material && material->name().starts_with(name)) return material;
  // Callers test for null before they use the result, because a renderer without such a material
  // is a failure of the scene and not of this lookup.
  return nullptr;
}

TEST(WorkshopScenes, TheDuskHarbourPlacesItsSunAndItsGlassReflectsTheSky) {
  TestScene scene(Workshop("SkyAndReflections.yaml"));
  scene.RunSeconds(1);
  ASSERT_TRUE(scene.loaded());
  const engine::RenderSettings& render = engine::RenderSettings::Active();
  ASSERT_NE(render.skyMaterial, nullptr);
  // The sky's texture pointer is kept and compared with those on the ship and the lighthouse, so
  // they have to share this very cube map and not merely one that looks the same.
  const std::shared_ptr<engine::Texture> cube = render.skyMaterial->GetTexture("_Tex");
  ASSERT_NE(cube, nullptr);
  EXPECT_TRUE(cube->isCubeMap());
  // The sun is given by a compass angle of 250 degrees and a height of 20 degrees. Turned into a
  // direction of length one, that is about (-0.321, 0.342, -0.883), with 0 as the fourth number.
  const float d = glm::radians(250.0f), e = glm::radians(20.0f);
  const glm::vec4 sun = render.skyMaterial->GetVector("_SunPosition");
  EXPECT_NEAR(glm::distance(sun, glm::vec4(std::cos(d) * std::cos(e), std::sin(e),
                                           std::sin(d) * std::cos(e), 0)),
              0, 1e-5f);
  EXPECT_FLOAT_EQ(render.skyMaterial->GetFloat("_SunSize"), 0.06f);
  EXPECT_FLOAT_EQ(render.skyMaterial->GetFloat("_SunHardness"), 0.4f);

  auto& ship = Get<engine::ModelRenderer>(scene, "Ship");
  const auto glass = MaterialNamed(ship, "glass");
  ASSERT_NE(glass, nullptr);
  EXPECT_EQ(glass->GetTexture("_Cube"), cube) << "the ship's glass reflects the dusk";
  const auto paint = MaterialNamed(ship, "paint");
  ASSERT_NE(paint, nullptr);
  EXPECT_FALSE(paint->HasProperty("_Cube")) << "paint is left as it is";

  // The lighthouse's renderer leads with paint, which has no slot for a reflection.
  EXPECT_EQ(Get<ApplyCubeReflectionFromScene>(scene, "Lighthouse").cubeMap, cube);
  auto& tower = Get<engine::ModelRenderer>(scene, "Lighthouse/Tower");
  // The lighthouse found the cube map, as checked above, yet its leading material must not have
  // gained the property. Finding a reflection and applying it are separate steps.
  EXPECT_FALSE(tower.sharedMaterials().front()->HasProperty("_Cube"));

  const engine::Color fog = *engine::Color::TryParseHex("#D9A27A");
  for (const auto& material : Get<engine::ModelRenderer>(scene, "Headland").materials()) {
    // The colours are compared inside a helper, so a failure alone would point at the helper's
    // lines. The trace adds the name of the material that was being checked.
    SCOPED_TRACE(material->name());
    ExpectSameToTheByte(material->GetColor("_Color"), fog);
  }
  ExpectSameToTheByte(
      Get<engine::ModelRenderer>(scene, "Hut").sharedMaterials().front()->GetColor("_Emission"),
      *engine::Color::TryParseHex("#FFB04A"));

  const glm::vec3 heli = scene["Heli"].position();
  EXPECT_GT(heli.z, -90) << "the helicopter has flown on";
  // Only x and z are taken from the helicopter. The height is expected to stay at -20 however high
  // it flies.
  EXPECT_NEAR(glm::distance(scene["SkyDome"].position(), glm::vec3(heli.x, -20, heli.z)), 0, 1e-3f)
      << "the dome goes with the helicopter at its horizon";
}

// The roots of the scene whose names start with `name`.
int RootsNamed(TestScene& scene, std::string_view name) {
  // Only roots are counted, so an effect parented under another object is not seen. Matching the
  // start of the name also counts copies whose names have something added at the end.
  int count = 0;
  for (const SceneObject* root : scene.scene()->roots())
    if (root->name().starts_with(name)) ++count;
  return count;
}

TEST(WorkshopScenes, TheDebrisFliesSplashesAndTrailsAsTheEffectsAreMeantTo) {
  TestScene scene(Workshop("EffectsDebris.yaml"));
  scene.RunTicks(1);
  ASSERT_TRUE(scene.loaded());
  // The count before anything has landed serves as the baseline, because the scene may already
  // hold roots whose names begin with Splash. Later checks ask for exactly one more.
  const int splashes = RootsNamed(scene, "Splash");
  // The return type is written out because a lambda would otherwise return the object by value.
  // For "Wreck" and 2 the path is Wreck/P2/Piece.
  auto pieceOf = [&](const char* wreck, int i) -> SceneObject& {
    return scene[std::string(wreck) + "/P" + std::to_string(i) + "/Piece"];
  };
  scene.RunSeconds(0.6f);
  for (int i = 0; i < 4; ++i)
    EXPECT_GT(glm::length(pieceOf("Wreck", i).localPosition()), 0.01f) << "piece " << i;
  auto& trail = Get<engine::TrailRenderer>(scene, "Flare");
  EXPECT_GT(trail.pointCount(), 5) << "the flare has drawn a trail";
  EXPECT_EQ(RootsNamed(scene, "Splash"), splashes) << "the crate is still falling";

  // The two waits must stay in this order. The flare is lit to begin with, so waiting for it to be
  // active first would succeed at once and the trail would be read before it was relit.
  ASSERT_TRUE(scene.Eventually(1, [&] { return !scene["Flare"].activeSelf(); }));
  ASSERT_TRUE(scene.Eventually(1, [&] { return scene["Flare"].activeSelf(); }));
  EXPECT_LE(trail.pointCount(), 2) << "lit again with a fresh trail";

  for (int i = 0; i < 2; ++i) {
    auto& body = *pieceOf("CloseWreck", i).GetComponent<engine::RigidBody>();
    // Gravity coming on marks the moment at which the piece's place is read, so the check does not
    // depend on how long its flight took.
    ASSERT_TRUE(scene.Eventually(2, [&] { return body.useGravity; })) << "piece " << i;
    EXPECT_LT(pieceOf("CloseWreck", i).position().z, -95) << "it flew past the camera";
  }

  EXPECT_TRUE(scene.Eventually(2, [&] { return RootsNamed(scene, "Splash") == splashes + 1; }))
      << "the crate knocks on the ice";
  // The wait above ends as soon as the first splash appears. This extra half second gives a second
  // one the chance to show itself.
  scene.RunSeconds(0.5f);
  EXPECT_EQ(RootsNamed(scene, "Splash"), splashes + 1) << "once only";

  EXPECT_EQ(Get<ParticleSystemRealtimeOptimizer>(scene, "BeaconFire").state,
            ParticleSystemRealtimeOptimizerState::CulledNotIngame);
  EXPECT_TRUE(Get<engine::ParticleSystem>(scene, "BeaconFire/Smoke").emitting)
      << "outside a level the fire is left alone";
}

TEST(WorkshopScenes, TheIceFieldsStrewTheirRowsAndTheShoal) {
  TestScene scene(Workshop("EffectsIceField.yaml"));
  scene.RunTicks(1);
  ASSERT_TRUE(scene.loaded());
  const auto& channel = Get<PlaceIceDecalsBounds>(scene, "Channel");
  // Counting the group's children below as well ties the reported number to objects that really
  // stand in the scene.
  EXPECT_EQ(channel.objectsPlaced(), 8) << "four rows of two";
  ASSERT_NE(channel.group(), nullptr);
  EXPECT_EQ(channel.group()->parent(), &scene["Environment"]);
  EXPECT_EQ(channel.group()->childCount(), 8u);

  const auto& bay = Get<PlaceIceDecalsPhysicsGridCast>(scene, "Bay");
  // Reading zero after the first tick shows that the placing is delayed. The single prefab found
  // later therefore came during the 0.6 seconds in between.
  EXPECT_EQ(bay.prefabsPlaced(), 0) << "not yet";
  scene.RunSeconds(0.6f);
  EXPECT_EQ(bay.prefabsPlaced(), 1) << "only the cell over the shoal";
}

TEST(WorkshopScenes, TheConvoysOrdersRadarDeckCargoAndHarbourObjectsDoTheirPart) {
  TestScene scene(Workshop("WorldConvoy.yaml"));
  scene.RunTicks(1);
  ASSERT_TRUE(scene.loaded());
  auto& ship = Get<CargoShip>(scene, "Convoy/Ship");
  // The starting states are checked first, so that the opposite states after 0.7 seconds can only
  // be the work of the orders.
  EXPECT_TRUE(scene["Convoy/Ship/Wakes"].activeSelf()) << "as authored, before the orders";
  EXPECT_FALSE(
      Get<WaypointAIPathScanner>(scene, "Convoy/Ship/Systems/PathScanner").scanningEnabled);

  scene.RunSeconds(0.7f);
  EXPECT_FALSE(scene["Convoy/Ship/Wakes"].activeSelf());
  EXPECT_TRUE(scene["Convoy/Ship/Lanterns"].activeSelf());
  EXPECT_FALSE(Get<SimplePropulsion>(scene, "Convoy/Ship").enabled()) << "engine stopped";
  EXPECT_FALSE(Get<CollisionBasedVelocityController>(scene, "Convoy/Ship").enabled());
  EXPECT_FALSE(ship.displayGUIWidget);
  EXPECT_TRUE(Get<WaypointAIPathScanner>(scene, "Convoy/Ship/Systems/PathScanner").scanningEnabled);
  EXPECT_EQ(Get<PlayerObjectiveTarget>(scene, "Targets/NearWreck").priority, 1)
      << "the radar meets the near wreck first";
  EXPECT_EQ(Get<PlayerObjectiveTarget>(scene, "Targets/FarWreck").priority, 2);

  EXPECT_EQ(scene.Find("Notice"), nullptr) << "no longer at the root";
  EXPECT_NE(scene.Find("LevelObjects/Notifications/Notice"), nullptr);
  SceneObject& crane = scene["LevelObjects/Enemies/Crane"];
  EXPECT_NEAR(glm::distance(crane.position(), glm::vec3(-200, 0, 150)), 0, 1e-3f);
  EXPECT_NEAR(crane.eulerAngles().y, 45, 1e-3f);

  for (const char* crate : {"D0", "D1", "D2", "D3", "D4"})
    EXPECT_TRUE(scene[std::string("Convoy/Ship/DeckCargo/") + crate].activeSelf()) << crate;
  // Two unloaded slots bring the cargo level from 100 to 80, ten for each. Five deck crates stand
  // for twenty each, so 80 leaves four of them and D4 is the one to go.
  ASSERT_NE(ship.UnloadCargoObjectFromSlot(scene["Convoy/Ship/LoadingSlots/S0"]), nullptr);
  ASSERT_NE(ship.UnloadCargoObjectFromSlot(scene["Convoy/Ship/LoadingSlots/S1"]), nullptr);
  scene.RunTicks(1);
  EXPECT_FLOAT_EQ(ship.cargoLevel, 80);
  EXPECT_FALSE(scene["Convoy/Ship/DeckCargo/D4"].activeSelf()) << "a fifth lost: the back one goes";
  EXPECT_TRUE(scene["Convoy/Ship/DeckCargo/D3"].activeSelf());

  SceneObject& effects = scene["LevelObjects/VFX"];
  // The group may already hold effects, so the gate is judged by one child more than before. The
  // count is first awaited and then has to hold for two more seconds, which would show a second
  // triggering.
  const std::size_t before = effects.childCount();
  ASSERT_TRUE(scene.Eventually(3, [&] { return effects.childCount() == before + 1; }))
      << "the skiff runs through the gate";
  EXPECT_TRUE(scene.Throughout(2, [&] { return effects.childCount() == before + 1; }))
      << "once only";
}

TEST(WorkshopScenes, TheIntroShotHoldsTheHelicopterAndHandsTheViewBack) {
  TestScene scene(Workshop("CameraIntroShot.yaml"));
  scene.RunTicks(1);
  ASSERT_TRUE(scene.loaded());
  auto& heli = Get<PlayerVehicle>(scene, "Heli");
  // The state is set by hand because the shot is expected to pause the helicopter and later return
  // it to play, and the check after two seconds looks for this very value.
  heli.vehicleState = VehicleState::InGame;  // the helicopter is in play
  auto& rig = Get<FixPositionedFollowCameraRig>(scene, "IntroCamera");
  // The camera has to stay off for 2.9 seconds and be on at 3.1, which places its start at about
  // three seconds without depending on the exact tick.
  EXPECT_TRUE(scene.Throughout(2.9f, [&] { return !scene["IntroCamera"].activeSelf(); }));

  scene.RunSeconds(0.2f);
  ASSERT_TRUE(scene["IntroCamera"].activeSelf());
  EXPECT_EQ(rig.lookAtObject.TryGet(), &scene["Lighthouse"]);
  EXPECT_FALSE(scene["PlayerCamera"].activeSelf()) << "the shot has the view";
  EXPECT_EQ(heli.vehicleState, VehicleState::Paused);

  scene.RunSeconds(2);
  // Letting go of the helicopter and handing back the view are separate steps. At about 5.1
  // seconds it is in play again while the intro camera still has the view, and by 5.6 seconds the
  // view has gone back too.
  EXPECT_EQ(heli.vehicleState, VehicleState::InGame) << "let go after two seconds";
  EXPECT_TRUE(scene["IntroCamera"].activeSelf());
  EXPECT_FALSE(scene["PlayerCamera"].activeSelf());

  scene.RunSeconds(0.5f);
  EXPECT_FALSE(scene["IntroCamera"].activeSelf());
  EXPECT_EQ(rig.lookAtObject.TryGet(), nullptr);
  EXPECT_TRUE(scene["PlayerCamera"].activeSelf()) << "the shot is over";
}

}  // namespace
}  // namespace game
