/*
 * Plays texts on the mission banner and checks its panel's alpha, its labels and the target it
 * listens to. Display starts a fade in, a hold and a fade out; Hide cuts that short, with or
 * without a fade, and Reset also drops the target. The objective side is driven by hand, through
 * the banner's target-changed handler and the targets' own header-text event, because the targets
 * sit under an inactive object.
 */
#include "game/ui/banner/mission_objective_widget.h"

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {
namespace {

using Mode = PlayerObjectiveTarget::ObjectiveWidgetDisplayMode;

// The banner with its two labels, and an objective with two targets kept inactive, so that only
// the banner acts on them.
class MissionObjectiveWidgetTest : public ::testing::Test {
 protected:
  // The objective and its targets are reached by path although their root is inactive, and the
  // pointers stay good as long as the scene member lives.
  MissionObjectiveWidgetTest() {
    banner = scene["Banner"].GetComponent<MissionObjectiveWidget>();
    objective = scene["Objectives/Escort"].GetComponent<PlayerObjective>();
    first = scene["Objectives/Escort/Follow"].GetComponent<PlayerObjectiveTarget>();
    second = scene["Objectives/Escort/Guard"].GetComponent<PlayerObjectiveTarget>();
  }
  float Alpha() { return scene["Banner"].GetComponent<engine::UIPanel>()->alpha; }
  engine::UILabel& Label(const char* name) {
    return *scene[std::string("Banner/") + name].GetComponent<engine::UILabel>();
  }

  engine::TestScene scene{R"(
    - name: Banner
      components:
        - UIPanel: {}
        - MissionObjectiveWidget: {headerLabel: Header, textLabel: Text}
      children:
        - {name: Header, components: [UILabel: {text: OBJECTIVE, color: [1, 1, 1, 1]}]}
        - {name: Text, components: [UILabel: {}]}
    - name: Objectives
      active: false
      children:
        - name: Escort
          components: [PlayerObjective: {}]
          children:
            - {name: Follow, components: [PlayerObjectiveTarget: {}]}
            - {name: Guard, components: [PlayerObjectiveTarget: {}]}
  )"};
  MissionObjectiveWidget* banner = nullptr;
  PlayerObjective* objective = nullptr;
  PlayerObjectiveTarget* first = nullptr;
  PlayerObjectiveTarget* second = nullptr;
};

TEST_F(MissionObjectiveWidgetTest, ATextFadesInHoldsAtLeastTheMinimumAndFadesOut) {
  EXPECT_EQ(Alpha(), 0) << "hidden from the start";
  // Asks for 0.5 s, which is below the minimum hold. The alpha is full at 1.05 s and must stay so
  // until 3.95 s; at 4.45 s the text is part way out and at 7.45 s it is gone. A hold of 0.5 s
  // would have begun to fade long before 3.95 s.
  banner->Display("Follow the ship", 0.5f);
  EXPECT_EQ(Label("Text").text(), "Follow the ship");
  scene.RunSeconds(1.05f);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_TRUE(scene.Throughout(2.9f, [&] { return Alpha() == 1; })) << "held for 3 s, not 0.5";
  scene.RunSeconds(0.5f);
  EXPECT_LT(Alpha(), 1);
  EXPECT_GT(Alpha(), 0);
  scene.RunSeconds(3);
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(MissionObjectiveWidgetTest, HidingWithoutTweenIsAtOnceAndCallsBack) {
  banner->Display("Land on the pad", 2);
  scene.RunSeconds(1.5f);
  int called = 0;
  // Without a tween the callback runs inside the call, so both checks come before any tick.
  banner->Hide(false, [&] { ++called; });
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(called, 1);
  scene.RunSeconds(6);
  EXPECT_EQ(Alpha(), 0) << "the cancelled fade does not come back";

  banner->Display("Land on the pad", 2);
  scene.RunSeconds(1.5f);
  // With a tween the callback waits for the fade to end: the count is still 1 right after the call
  // and 2 only after the seconds that follow.
  banner->Hide(true, [&] { ++called; });
  EXPECT_EQ(called, 1);
  scene.RunSeconds(3.1f);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(called, 2);
}

TEST_F(MissionObjectiveWidgetTest, ANewTargetTakesOverTheLiveText) {
  first->localizedHeaderText.FieldID = "Follow";
  first->objectiveHeaderDisplayMode = Mode::Always;
  // The arguments are the new target and then the previous one, which is null for the first.
  banner->OnPlayerObjectiveTargetOnObjectiveHasChanged(first, nullptr);
  banner->OnPlayerObjectiveTargetOnObjectiveHasChanged(second, first);
  EXPECT_EQ(banner->displayedTarget(), second);

  // Both targets still send their texts, so the banner must have stopped listening to the first
  // when it took the second.
  first->SendOnHeaderTextUpdated("0:10");
  EXPECT_NE(Label("Text").text(), "0:10") << "the old target no longer writes the banner";
  second->SendOnHeaderTextUpdated("0:09");
  EXPECT_EQ(Label("Text").text(), "0:09");
}

TEST_F(MissionObjectiveWidgetTest, AnObjectiveNotShownBeforeIsShownByItsTargetsMode) {
  EXPECT_FALSE(banner->ShouldDisplayObjective(nullptr));
  EXPECT_FALSE(banner->ShouldDisplayObjective(objective)) << "no current target";
  objective->currentObjectiveTarget = first;
  // The objective has never been shown, so FirstTime passes just as Always and AlwaysAfterCoolDown
  // do, while the two modes that involve Critical do not. One objective serves all six cases, so
  // asking must not count as showing.
  const struct {
    Mode mode;
    bool shown;
  } cases[] = {{Mode::DontDisplay, false},
               {Mode::FirstTime, true},
               {Mode::Always, true},
               {Mode::Critical, false},
               {Mode::FirstTimeAndCritical, false},
               {Mode::AlwaysAfterCoolDown, true}};
  for (const auto& c : cases) {
    first->objectiveHeaderDisplayMode = c.mode;
    EXPECT_EQ(banner->ShouldDisplayObjective(objective), c.shown) << engine::EnumName(c.mode);
  }
}

TEST_F(MissionObjectiveWidgetTest, ResetHidesForgetsAndRestoresTheColour) {
  banner->Display("Tag the boats", 2);
  banner->OnPlayerObjectiveTargetOnObjectiveHasChanged(first, nullptr);
  // The header is authored white, with green at 1. Red sets green to 0, so the green channel alone
  // tells whether Reset brought the colour back.
  Label("Header").SetColor(engine::Color{1, 0, 0, 1});
  scene.RunSeconds(1);
  banner->Reset();
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(banner->displayedTarget(), nullptr);
  EXPECT_EQ(Label("Header").color.g, 1);
}

}  // namespace
}  // namespace game
