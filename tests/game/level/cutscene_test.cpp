// In-game cut-scenes and the script state that plays one.

#include "game/level/cutscenes/ingame_cutscene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/test_scene.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/cutscenes/play_ingame_cutscene_state.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "level_scene_text.h"

namespace game {
namespace {

using engine::TestScene;

// A script whose state "Watch" plays the cut-scene "Intro": three shots of a second each.
constexpr const char* kScript = R"(
    - name: Intro
      active: false
      components:
        - GameObjectStateMachine: {useStateSequence: true, stateSequence: [Wide, Close, Last]}
        - IngameCutscene: {disableOnFinished: true}
      children:
        - name: Wide
          active: false
          components: [ChangeStateTimer: {changeStateAfter: 1, triggerMode: OnEnable}]
        - name: Close
          active: false
          components: [ChangeStateTimer: {changeStateAfter: 1, triggerMode: OnEnable}]
        - name: Last
          active: false
          components: [ChangeStateTimer: {changeStateAfter: 1, triggerMode: OnEnable}]
    - name: Script
      components: [GameObjectStateMachine: {useStateSequence: true, stateSequence: [Watch, After]}]
      children:
        - name: Watch
          active: false
          components: [PlayIngameCutsceneState: {cutsceneGameObject: ../../Intro, skipOnReplay: true}]
        - {name: After, active: false}
)";

class CutsceneTest : public ::testing::Test {
 protected:
  // LevelSceneText puts the script's objects under LevelSystems, so Intro and Script are siblings
  // there. From Watch, "../../Intro" climbs through Script to LevelSystems and down to Intro.
  CutsceneTest() : scene(testing::LevelSceneText(kScript)) { scene.Build(); }
  GameObjectStateMachine& script() {
    return *scene["LevelSystems/Script"].GetComponent<GameObjectStateMachine>();
  }
  IngameCutscene& intro() { return *scene["LevelSystems/Intro"].GetComponent<IngameCutscene>(); }

  TestScene scene;
};

TEST_F(CutsceneTest, PlaysTheCutSceneToItsEndAndThenMovesOn) {
  // The script's sequence has entered no state yet, so this first step enters Watch, which
  // switches Intro on within the same call.
  script().ChangeState();
  EXPECT_TRUE(scene["LevelSystems/Intro"].activeSelf());
  // Three shots of one second end at about 3 s. Watch must still hold at 2.9 s, and the next 0.2 s
  // carries the scene past the end.
  EXPECT_TRUE(scene.Throughout(2.9f, [&] { return script().currentStateName() == "Watch"; }));
  ASSERT_TRUE(scene.Eventually(0.2f, [&] { return script().currentStateName() == "After"; }));
  EXPECT_TRUE(intro().hasFinished);
  EXPECT_FALSE(scene["LevelSystems/Intro"].activeSelf()) << "switched off once finished";
}

TEST_F(CutsceneTest, ASkipJumpsToTheLastShot) {
  script().ChangeState();
  scene.RunSeconds(0.5f);
  // The skip comes half a second into Wide. Last still runs its own full second, so the script
  // moves on within 1.1 s instead of after the 2.5 s that were left.
  scene["LevelSystems/Script/Watch"].Send("Skip");
  EXPECT_EQ(intro().m_gameObjectStateMachine->currentStateName(), "Last");
  ASSERT_TRUE(scene.Eventually(1.1f, [&] { return script().currentStateName() == "After"; }));
}

TEST_F(CutsceneTest, AReplayThatSkipsTheCutSceneMovesOnAfterASecond) {
  // The replay flag has to be set before Watch is entered, because entering it is what would start
  // the cut-scene.
  LevelSystems::LevelManager()->SetIsReplay(true);
  script().ChangeState();
  EXPECT_FALSE(scene["LevelSystems/Intro"].activeSelf());
  // Although nothing is shown, Watch is held for about a second: still there at 0.9 s, gone by 1.1
  // s.
  EXPECT_TRUE(scene.Throughout(0.9f, [&] { return script().currentStateName() == "Watch"; }));
  EXPECT_TRUE(scene.Eventually(0.2f, [&] { return script().currentStateName() == "After"; }));
}

}  // namespace
}  // namespace game
