/*
 * Drives three HUD button components through their entry points and reads the outcome from static
 * events or from the button's enabled flag. Each scene holds one object; presses arrive as a
 * direct OnPress call or as a sent message, and credits arrive by raising the scoring event by
 * hand, with no scoring system in the scene.
 */
#include <gtest/gtest.h>

#include "engine/scene/value.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_button.h"
#include "game/core/config/game_events.h"
#include "game/progress/scoring_system.h"
#include "game/ui/buttons/player_camera_position_button.h"
#include "game/ui/input/ui_event_bridge.h"

namespace game {
namespace {

TEST(PlayerCameraPositionButton, TwoPressesWithinTheCoolDownSwitchOnce) {
  engine::TestScene scene("{name: Camera2, components: [PlayerCameraPositionButton: {index: 2}]}");
  std::vector<int> switched;
  GameEvents::InGameUI::OnChangeCameraPos.Add([&](int index) { switched.push_back(index); });
  auto* button = scene["Camera2"].GetComponent<PlayerCameraPositionButton>();
  scene.RunTicks(1);
  button->OnPress(true);
  // The second call comes 0.2 s after the first and must add nothing. The one made a further
  // second later must report index 2 again.
  scene.RunSeconds(0.2f);
  button->OnPress(false);
  EXPECT_EQ(switched, std::vector<int>{2});
  scene.RunSeconds(1);
  button->OnPress(true);
  EXPECT_EQ(switched, (std::vector<int>{2, 2}));
}

TEST(UpgradeButton, CanBePressedOnlyWhileTheCreditsCoverItsCost) {
  engine::TestScene scene(R"(
    name: Upgrade
    components: [UIButton: {}, UpgradeButton: {cost: 50, debug: false}]
  )");
  auto* button = scene["Upgrade"].GetComponent<engine::UIButton>();
  // No credits have been reported yet, so the button starts disabled. At a cost of 50, exactly 50
  // enables it and 49 disables it again.
  EXPECT_FALSE(button->isEnabled);
  ScoringSystem::OnPlayerCreditsUpdated.Raise(50);
  EXPECT_TRUE(button->isEnabled);
  ScoringSystem::OnPlayerCreditsUpdated.Raise(49);
  EXPECT_FALSE(button->isEnabled);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(UIEventBridge, AFireButtonTellsWhenItIsHeldAndLetGo) {
  engine::TestScene scene("{name: Fire, components: [UIEventBridge: {weaponNumber: 1}]}");
  std::vector<std::pair<int, bool>> heard;
  UIEventBridge::FireButtonStatus.Add(
      [&](int weapon, bool down) { heard.emplace_back(weapon, down); });
  scene["Fire"].Send("OnPress", engine::Value(true));
  scene["Fire"].Send("OnPress", engine::Value(false));
  EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{1, true}, {1, false}}));
}

}  // namespace
}  // namespace game
