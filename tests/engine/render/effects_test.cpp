// Particles, trails, wakes and timed lines live in game time, with no window at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <ranges>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/debug_lines.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/wake.h"
#include "engine/render/world_vertex.h"
#include "engine/scene/asset.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"

namespace engine {
namespace {

struct EffectsTest : testing::Test {
  World world;
  Scene& scene = world.CreateScene("T");

  // Runs whole ticks at 60 a second. The product is rounded because a float such as 0.8f is not
  // exact, and cutting it off could lose a tick: 0.8 s is 48 ticks.
  void RunSeconds(float seconds) {
    for (long i = 0; i < std::lround(seconds * 60); ++i) world.Tick();
  }
  ParticleSystem& System(const char* name, SceneObject* parent = nullptr) {
    SceneObject& object = world.CreateObject(name, parent);
    return object.AddComponent<ParticleSystem>();
  }
};

TEST_F(EffectsTest, ParticlesLiveTheirLifetimeInGameTime) {
  ParticleSystem& smoke = System("Smoke");
  // With no emission of its own, the system holds only what Emit adds, so the counts are exact.
  smoke.rate = 0;
  smoke.lifetime = 1;
  smoke.Emit(10);
  EXPECT_EQ(smoke.particleCount(), 10);
  // With lifetimes from 0.85 to 1.15 s, all ten are alive after 0.8 s and none after 1.3 s,
  // whatever each one drew.
  RunSeconds(0.8f);
  EXPECT_EQ(smoke.particleCount(), 10);
  RunSeconds(0.5f);  // lifetimes vary by 15% either way
  EXPECT_EQ(smoke.particleCount(), 0);
  // At time scale 0 nothing ages.
  smoke.Emit(5);
  world.SetTimeScale(0);
  RunSeconds(3);
  EXPECT_EQ(smoke.particleCount(), 5);
}

TEST_F(EffectsTest, EmissionFollowsTheRateAndStoppingLetsParticlesFinish) {
  ParticleSystem& spray = System("Spray");
  spray.rate = 30;
  spray.lifetime = 2;
  RunSeconds(1);
  EXPECT_NEAR(spray.particleCount(), 30, 1);
  spray.SetEmission(false);
  // At 1.5 s even the shortest life, 1.7 s, has not run out, so the count stands still. The last
  // particles, emitted at about 1 s, live 2.3 s at most and are gone by the check at 3.5 s.
  RunSeconds(0.5f);
  EXPECT_NEAR(spray.particleCount(), 30, 1);
  RunSeconds(2);
  EXPECT_EQ(spray.particleCount(), 0);
}

TEST_F(EffectsTest, PlayStopAndClearReachChildren) {
  ParticleSystem& fire = System("Fire");
  ParticleSystem& sparks = System("Sparks", &fire.object());
  fire.Stop();
  EXPECT_FALSE(sparks.isPlaying());
  fire.Play();
  EXPECT_TRUE(sparks.isPlaying());
  RunSeconds(0.5f);
  EXPECT_GT(sparks.particleCount(), 0);
  fire.Clear();
  EXPECT_EQ(sparks.particleCount(), 0);
  fire.Stop();
  EXPECT_FALSE(sparks.isPlaying());
  // Both systems were cleared and then stopped with no tick between, so a particle counted after
  // these 180 ticks could only have been emitted by a stopped system.
  RunSeconds(3);
  EXPECT_EQ(fire.particleCount() + sparks.particleCount(), 0);
}

TEST_F(EffectsTest, TheLowestQualityHalvesTheParticleBudget) {
  ParticleSystem& burst = System("Burst");
  burst.maxParticles = 40;
  burst.Emit(100);
  EXPECT_EQ(burst.particleCount(), 40);
  burst.Clear();
  Quality::Set("min");
  // The budget is 40 / 2 = 20 now, although maxParticles itself was not changed.
  burst.Emit(100);
  EXPECT_EQ(burst.particleCount(), 20);
  // The quality level is shared by the whole process and outlives this test, so it is put back.
  // The checks above are EXPECTs, which carry on after a failure and so still reach this line.
  Quality::Set(Quality::kMax);
}

TEST_F(EffectsTest, ParticlesFollowTheObjectsScale) {
  ParticleSystem& small = System("Small");
  ParticleSystem& large = System("Large");
  for (ParticleSystem* s : {&small, &large}) {
    s->rate = 0;
    // Without spread both particles fly the same way, so only the scale can set them apart.
    s->spread = 0;
    s->speed = 10;
    s->Emit(1);
  }
  large.object().SetLocalScale(glm::vec3(3));
  // The particle from the loop was emitted before the object was scaled, so it is replaced by one
  // that starts at the new scale.
  large.Clear();
  large.Emit(1);
  std::vector<WorldVertex> a, b;
  RunSeconds(0.5f);
  small.AppendGeometry(a, {1, 0, 0}, {0, 1, 0});
  large.AppendGeometry(b, {1, 0, 0}, {0, 1, 0});
  // One particle is one billboard of two triangles, six vertices.
  ASSERT_EQ(a.size(), 6u);
  ASSERT_EQ(b.size(), 6u);
  // Both particles start from the origin and the billboards are spread along x and y, so z is the
  // distance flown, and the ratio of the two is the scale.
  EXPECT_NEAR(b[0].position.z / a[0].position.z, 3, 0.2f);
}

// Snow and rain fill the air round the eye: what lies wholly outside the view is not sent to be
// drawn, and what shows is drawn exactly as before, in the same order.
TEST_F(EffectsTest, ParticlesWhollyOutsideTheViewAreLeftOutAndTheRestDrawnAsBefore) {
  ParticleSystem& snow = System("Snow");
  snow.rate = 0;
  snow.spread = 180;
  snow.speed = 30;
  snow.startSize = snow.endSize = 0.5f;
  // The limit is raised to match the burst, so that none of the 400 is cut off and the full list
  // has a known length.
  snow.maxParticles = 400;
  snow.Emit(400);
  RunSeconds(0.5f);
  const glm::mat4 viewProj = glm::perspective(glm::radians(55.0f), 16.0f / 9.0f, 0.5f, 500.0f) *
                             glm::lookAt(glm::vec3(0, 0, -5), glm::vec3(0, 0, 10), {0, 1, 0});
  // GLM stores columns, so the transpose makes the matrix's rows easy to reach. A point is in view
  // when -w <= x <= w, and likewise for y and z, so the last row plus or minus each of the others
  // gives a plane on whose inner side the dot product with the point is positive.
  const glm::mat4 t = glm::transpose(viewProj);
  std::vector<glm::vec4> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                   t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  // Dividing by the length of the normal turns that dot product into a distance in world units,
  // which can be compared with a particle's size.
  for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));

  std::vector<WorldVertex> all, shown;
  snow.AppendGeometry(all, {1, 0, 0}, {0, 1, 0});
  snow.AppendGeometry(shown, {1, 0, 0}, {0, 1, 0}, planes);
  ASSERT_EQ(all.size(), 6u * 400);
  EXPECT_GT(shown.size(), 0u);
  EXPECT_LT(shown.size() * 2, all.size()) << "most of them lie off the view";

  auto same = [](const WorldVertex& a, const WorldVertex& b) {
    return a.position == b.position && a.color == b.color && a.uv == b.uv;
  };
  // Walks both lists side by side: q steps through all billboards, while next moves on only when
  // the culled list holds the same one. If that list had another order or a changed vertex, next
  // would get stuck and the last check would fail.
  std::size_t next = 0;
  for (std::size_t q = 0; q < all.size(); q += 6) {
    // Whether any of the billboard's corners lands in the view.
    bool inView = false;
    for (std::size_t i = q; i < q + 6; ++i) {
      const glm::vec4 clip = viewProj * glm::vec4(all[i].position, 1);
      inView = inView || (std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w &&
                          std::abs(clip.z) <= clip.w);
    }
    const bool kept = next < shown.size() && same(shown[next], all[q]);
    if (kept) {
      for (std::size_t i = 0; i < 6; ++i) EXPECT_TRUE(same(shown[next + i], all[q + i]));
      next += 6;
    } else {
      // Only one direction is an error: a billboard with a corner in view must be kept, while one
      // that is kept without showing is allowed.
      EXPECT_FALSE(inView) << "particle " << q / 6 << " shows, but was left out";
    }
  }
  EXPECT_EQ(next, shown.size()) << "the ones kept are the list's own, in its order";
}

TEST_F(EffectsTest, AParticleTextureIsAnAssetOfTheContentFolder) {
  // The folder must be set before the load, since the texture is found by its name inside it.
  SetContentFolder(GameContentFolder());
  Asset<Texture> smoke = Assets::Load<Texture>("smoke");
  ASSERT_TRUE(smoke);
  EXPECT_GT(smoke->width(), 1);
  EXPECT_EQ(smoke->pixels().size(), static_cast<std::size_t>(smoke->width()) * smoke->height() * 4);
  EXPECT_FALSE(Assets::Exists<Texture>("no_such_texture"));
}

TEST_F(EffectsTest, ATrailKeepsItsTimeAndMinusOneClearsIt) {
  SceneObject& missile = world.CreateObject("Missile");
  TrailRenderer& trail = missile.AddComponent<TrailRenderer>();
  trail.time = 0.5f;
  // Two seconds of flight are four times the trail's time, so its oldest points have long been
  // dropped when it is measured.
  for (int i = 0; i < 120; ++i) {
    missile.Translate({0, 0, 1});  // 60 units a second
    world.Tick();
  }
  // The ribbon the renderer draws spans half a second of a 60-units-a-second flight.
  std::vector<WorldVertex> ribbon;
  trail.AppendGeometry(ribbon, missile.position() + glm::vec3(10, 0, 0));
  ASSERT_FALSE(ribbon.empty());
  const auto [nearest, farthest] = std::ranges::minmax(
      ribbon | std::views::transform([](const WorldVertex& v) { return v.position.z; }));
  // Half a second at 60 units a second is 30 units; the tolerance of 2 is the way flown in two
  // ticks.
  EXPECT_NEAR(farthest - nearest, 30, 2);
  trail.SetTime(-1);
  EXPECT_EQ(trail.pointCount(), 0);
  // The ticks go on with the time still at -1, to show that the trail stays empty and was not just
  // emptied once.
  RunSeconds(0.5f);
  EXPECT_EQ(trail.pointCount(), 0);
  trail.SetTime(1);
  // The missile moves again, so that the trail has a path to record once its time is positive.
  missile.Translate({0, 0, 5});
  RunSeconds(0.1f);
  EXPECT_GT(trail.pointCount(), 0);
}

TEST_F(EffectsTest, AMovingHullLeavesAWakeThatFades) {
  SceneObject& boat = world.CreateObject("Boat");
  Wake& wake = boat.AddComponent<Wake>();
  wake.lifetime = 2;
  for (int i = 0; i < 60; ++i) {
    boat.Translate({0, 0, 0.5f});  // 30 units a second
    world.Tick();
  }
  // Only one second has passed of a lifetime of two, so no foam has had time to fade yet.
  EXPECT_GT(wake.pointCount(), 4);
  RunSeconds(2.5f);  // standing still: the old foam fades away
  EXPECT_EQ(wake.pointCount(), 0);
}

TEST_F(EffectsTest, TimedLinesLastTheirGameSeconds) {
  // The lines are shared by the whole process, so any left by an earlier test would upset the
  // counts.
  DebugLines::Clear();
  DebugLines::Line({0, 0, 0}, {1, 0, 0}, Color::red, 1);
  DebugLines::Box(Bounds{{0, 0, 0}, {1, 1, 1}}, Color::green, 0);
  // One line and the twelve edges of the box.
  EXPECT_EQ(DebugLines::count(), 13u);
  RunSeconds(0.9f);
  // The box had a time of 0 and is gone, while the line has a tenth of a second left.
  EXPECT_EQ(DebugLines::count(), 1u);
  RunSeconds(1.0f);
  EXPECT_EQ(DebugLines::count(), 0u);

  // A lifetime that is not a number is one picture's, not forever.
  DebugLines::Line({0, 0, 0}, {1, 0, 0}, Color::red, std::numeric_limits<float>::quiet_NaN());
  RunSeconds(1.0f);
  // Every ordered comparison with NaN is false, so a line dropped only when its time compares as
  // over would stay for good.
  EXPECT_EQ(DebugLines::count(), 0u);
}

}  // namespace
}  // namespace engine
