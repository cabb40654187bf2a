// A level that a script of its own fails (the flight school's distance check ends the follow
// lesson) shows on its failed screen the objectives already completed as done, in the colour of
// success, and those it did not reach as failed.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/ui_label.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/flow/level_manager.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/ui/results/display_objective_record.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

std::string TutorialState() {
  if (!game::LevelSystems::instance || !game::LevelSystems::MissionManager()) return "";
  const auto* machine =
      game::LevelSystems::MissionManager()->object().GetComponent<game::GameObjectStateMachine>();
  return machine ? machine->currentStateName() : "";
}

struct Row {
  std::string rating;
  bool failColour = false;
};

TEST(FailedResult, ALevelFailedByItsOwnScriptListsTheObjectivesAlreadyCompletedAsDone) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "ace";
  options.seconds = 120;
  options.dataDir = (engine::DataFolder() / "failed-result").string();
  PlaytestSession session(options);
  bool failed = false;
  std::map<std::string, Row> rows;  // by the objective's name, as the screen last showed it
  long shownFor = 0;
  session.afterTick = [&](engine::World& world) {
    if (!failed && TutorialState() == "FollowLead") {
      failed = true;
      game::LevelSystems::LevelManager()->LevelFailed();
    }
    for (const game::DisplayObjectiveRecord* row :
         world.FindObjectsOfType<game::DisplayObjectiveRecord>()) {
      const engine::SceneObject* rating = row->object().FindChild("ScoreRatingLabel");
      const auto* label = rating ? rating->GetComponent<engine::UILabel>() : nullptr;
      if (!label || row->playerObjectiveRecord.name.empty()) continue;
      rows[row->playerObjectiveRecord.name] = {label->text(), label->color == row->failColour};
    }
    if (!rows.empty() && ++shownFor > 30) world.RequestQuit();
  };
  session.Run([](const LevelReport&) {});

  ASSERT_TRUE(failed) << "the follow lesson never began";
  ASSERT_TRUE(rows.count("Fly through the rings")) << "no row for the ring course";
  EXPECT_EQ(rows["Fly through the rings"].rating, "100%");
  EXPECT_FALSE(rows["Fly through the rings"].failColour) << "the course flown reads as failed";
  ASSERT_TRUE(rows.count("Follow the launch round the point"));
  EXPECT_TRUE(rows["Follow the launch round the point"].failColour);
}

}  // namespace
}  // namespace playtest
