/*
 * Checks small HUD components one at a time, each in a scene of its own: two that correct their
 * transform every frame, a hover fade, a health counter and the player's health bar. The transform
 * and fade tests run a frame and read the result, while the health tests call methods or raise the
 * hit event and expect the value to change without another frame.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_progress_bar.h"
#include "engine/widgets/widget.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/ui/hud/health_bar_script.h"

namespace game {
namespace {

TEST(HudHelpers, KeepRotationUndoesItsParentsTurn) {
  engine::TestScene scene(R"(
    name: Marker
    rotation: [0, 0, 30]
    children: [{name: Label, components: [KeepRotation: {}]}]
  )");
  scene.RunTicks(1);
  glm::vec3 world = scene["Marker/Label"].eulerAngles();
  // Adding 360 before the remainder makes a full turn count the same as no turn.
  EXPECT_NEAR(std::fmod(world.z + 360.0f, 360.0f), 0, 0.01f);
}

TEST(HudHelpers, ConstraintKeepsAnObjectBelowItsTarget) {
  engine::TestScene scene(R"(
    name: Sea
    children:
      - {name: Ship, position: [5, 10, 0]}
      - name: Tag
        components: [ConstraintRelativePosition: {constraintTarget: ../Ship, distance: 3}]
  )");
  // The tag takes the ship's x of 5 unchanged and hangs 3 below its y: 10 - 3 = 7.
  scene.RunTicks(1);
  EXPECT_NEAR(scene["Sea/Tag"].localPosition().x, 5, 1e-4f);
  EXPECT_NEAR(scene["Sea/Tag"].localPosition().y, 7, 1e-4f);
}

TEST(HudHelpers, AHoveredWidgetFadesInATenthOfTheWayEachFrame) {
  engine::TestScene scene(R"(
    name: Item
    components: [WidgetHoveredObject: {alwaysHoverOverride: true, widget: Glow}]
    children: [{name: Glow, components: [Widget: {}]}]
  )");
  engine::Widget& glow = *scene["Item/Glow"].GetComponent<engine::Widget>();
  scene.RunTicks(1);
  float before = glow.alpha();
  EXPECT_LT(before, 0.2f) << "not faded in from nothing";
  scene.RunTicks(1);
  // The fade covers a tenth of what is left, not a fixed step: from 0.1 it would go to 0.1 + 0.9 *
  // 0.1 = 0.19.
  EXPECT_NEAR(glow.alpha(), before + (1 - before) * 0.1f, 1e-5f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(HealthBarScript, RepairsStopAtTheMostAndHitsMayGoBelowZero) {
  engine::TestScene scene(
      "{name: Health, components: [HealthBarScript: {maximumHealthPoints: 100}]}");
  scene.RunTicks(1);
  auto* health = scene["Health"].GetComponent<HealthBarScript>();
  health->currentHealthPoints = 90;
  // 90 + 20 is held at the maximum of 100. The hit then takes 120 from that 100, with no lower
  // limit, and leaves -20.
  health->IncreaseHealth(20);
  EXPECT_EQ(health->currentHealthPoints, 100);
  health->DecreaseHealth(120);
  EXPECT_EQ(health->currentHealthPoints, -20);
}

TEST(PlayerHealthBarEventListener, StartsFullWithoutAHelicopterAndFollowsEveryHit) {
  engine::TestScene scene(R"(
    name: Bar
    components: [UIProgressBar: {value: 0.2}, PlayerHealthBarEventListener: {}]
  )");
  auto* bar = scene["Bar"].GetComponent<engine::UIProgressBar>();
  EXPECT_FLOAT_EQ(bar->value(), 1) << "not the last level's damage";
  // The event carries the points left and then the maximum, so the bar shows 30 / 120 = 0.25.
  PlayerVehicle::OnPlayerVehicleHit.Raise(30, 120);
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
}

}  // namespace
}  // namespace game
