/*
 * Covered here are the hull colour, the cargo bar and the low-cargo warning. The colour is a plain
 * function of health and needs no scene. The other two run in a shared scene where a test sets a
 * level on the ship or the mission, ticks, and reads what is displayed. The warning depends on an
 * object named MissionManager, so renaming that object stands for a level with no convoy.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/ui/cargo/cargo_level_bar_linear.h"
#include "game/ui/cargo/destructible_object_health_widget_colour.h"
#include "game/world/enablers/linear_enabler.h"
#include "game/world/ships/cargo_ship.h"

namespace game {
namespace {

// The lower edge belongs to the medium colour: 60 is still medium and 59.9 is already critical.
// CriticalDamageThreshold is 25 here and does not move that switch.
TEST(CargoShipHud, TheHullColourIsHealthyOnlyAtFullHealth) {
  DestructibleObjectHealthWidgetColour colour;
  colour.MediumDamageThreshold = 60;
  colour.CriticalDamageThreshold = 25;
  const struct {
    float health;
    engine::Color expected;
  } cases[] = {{100, colour.NoDamageColour},
               {99.9f, colour.MediumDamageColour},
               {60, colour.MediumDamageColour},
               {59.9f, colour.CriticalDamageColour},
               {0, colour.CriticalDamageColour}};
  for (const auto& c : cases) EXPECT_EQ(colour.ColourFor(c.health).r, c.expected.r) << c.health;
}

// A level's escort mission and its ship, without the level around them.
class CargoShipHudTest : public ::testing::Test {
 protected:
  // The warning component sits on the parent of the Sign it hides, so it stays active and can show
  // the sign again.
  engine::TestScene scene{R"(
    - name: MissionManager
      components: [PirateAttackMission: {cargoLevelCriticalThreshold: 20}]
    - name: Ship
      components: [CargoShip: {}]
    - name: Bar
      components:
        - LinearEnabler: {gameObjects: [A, B, C, D]}
        - CargoLevelBarLinear: {}
      children: [{name: A}, {name: B}, {name: C}, {name: D}]
    - name: Warning
      components: [CargoLevelCriticalHud: {hudObject: Sign, counterLabel: Sign/Level}]
      children:
        - name: Sign
          children: [{name: Level, components: [UILabel: {}]}]
  )"};
};

TEST_F(CargoShipHudTest, TheShipsCargoIsShownRoundedHalvesToEven) {
  auto* ship = scene["Ship"].GetComponent<CargoShip>();
  auto* bar = scene["Bar"].GetComponent<CargoLevelBarLinear>();
  // Both halves are exact as floats, so the ties are real: 42.5 goes down to 42 and 43.5 up to 44.
  // Rounding halves up would give 43 for the first.
  for (auto [level, shown] : {std::pair{42.5f, 42}, {43.5f, 44}, {100.0f, 100}}) {
    ship->cargoLevel = level;
    bar->SetCargoShip(ship);
    scene.RunTicks(1);
    EXPECT_EQ(bar->CurrentDisplayValue(), shown) << level;
  }
}

TEST_F(CargoShipHudTest, TheWarningShowsOnlyBelowTheThresholdAndOutlivesALevelWithoutConvoy) {
  auto* mission = scene["MissionManager"].GetComponent<PirateAttackMission>();
  mission->currentCargoLevel = 19.9f;
  scene.RunTicks(1);
  EXPECT_TRUE(scene["Warning/Sign"].activeSelf());
  // The fraction is cut off. Rounding 19.9 would print 20 %, the very threshold at which the sign
  // hides.
  EXPECT_EQ(scene["Warning/Sign/Level"].GetComponent<engine::UILabel>()->text(), "19 %");
  mission->currentCargoLevel = 20;
  scene.RunTicks(1);
  EXPECT_FALSE(scene["Warning/Sign"].activeSelf());

  scene["MissionManager"].SetName("Elsewhere");  // a level without a convoy
  scene.RunTicks(1);
  EXPECT_TRUE(scene["Warning"].activeSelf()) << "only the warning hides";
  // Renaming does not destroy the object, so the mission pointer taken at the start still holds.
  scene["Elsewhere"].SetName("MissionManager");
  mission->currentCargoLevel = 10;
  scene.RunTicks(1);
  EXPECT_TRUE(scene["Warning/Sign"].activeSelf());
}

TEST_F(CargoShipHudTest, TheWarningFindsAConvoyThatComesAfterTheLevelBegan) {
  scene["MissionManager"].SetName("Elsewhere");
  scene.RunTicks(2);
  EXPECT_FALSE(scene["Warning/Sign"].activeSelf());
  scene["Elsewhere"].SetName("MissionManager");
  scene["MissionManager"].GetComponent<PirateAttackMission>()->currentCargoLevel = 10;
  // The sign gets up to 1.1 seconds, not a single tick, so a convoy that comes late need not be
  // noticed in the next frame.
  EXPECT_TRUE(scene.Eventually(1.1f, [&] { return scene["Warning/Sign"].activeSelf(); }));
  EXPECT_EQ(scene["Warning/Sign/Level"].GetComponent<engine::UILabel>()->text(), "10 %");
}

}  // namespace
}  // namespace game
