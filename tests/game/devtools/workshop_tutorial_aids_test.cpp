// Plays the workshop level of the flight school's helpers as it is written in the content folder:
// the take-off shot's configured call, the lead's marker status and countdown, and the practice
// buoy that the idle tender switches on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_item_table.h"
#include "engine/scene/asset.h"
#include "engine/scene/world.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "game/core/text/text_database.h"
#include "game/level/cutscenes/ingame_cutscene.h"
#include "game/level/flow/level_manager.h"
#include "game/level/tutorial/follow_me_checker_indicator_based.h"
#include "game/player/player_script.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/ui/texts/ingame_text.h"
#include "game/ui/texts/instantiate_ingame_text.h"
#include "workshop_scene.h"

namespace game {
namespace {

TEST(WorkshopScenes, TheFlightSchoolHelpersSetTheCallMarkTheLeadAndWakeTheBuoy) {
  WorkshopLevel level("LevelTutorialAids.yaml");
  engine::TestScene& scene = level.scene;
  // The game's sounds are there before the level starts, as in the game: the call has a voice.
  engine::Audio audio(engine::World::Get(), engine::Audio::Output::None);
  ASSERT_TRUE(audio.Load(*engine::Assets::Load<engine::AudioItemTable>("audio/items")));
  ASSERT_TRUE(level.Up());
  const LevelManager& manager = *scene["LevelSystems/LevelManager"].GetComponent<LevelManager>();

  // The idle tender lay in its berth from the start: the buoy can be locked on to.
  EXPECT_TRUE(
      scene["LevelObjects/PracticeBuoy"].GetComponent<TargetingProperties>()->targetIsActive);

  // The take-off shot speaks the configured call for the configured time, not its stand-in.
  ASSERT_TRUE(scene.Eventually(10, [] { return IngameText::existingInstances.TryGet(); }));
  const auto& call = *scene.world().Find("TakeOffShot/Call")->GetComponent<InstantiateIngameText>();
  EXPECT_EQ(call.fieldID, "Radio_Tutorial_Welcome");
  EXPECT_EQ(call.displayTime, 2);
  EXPECT_EQ(IngameText::existingInstances->text,
            TextDatabase::Instance->GetLocalizedText("Radio_Tutorial_Welcome"));
  const auto& shot = *scene["TakeOffShot"].GetComponent<IngameCutscene>();
  ASSERT_TRUE(scene.Eventually(5, [&] { return shot.hasFinished; }));
  ASSERT_TRUE(level.InPlay(5));

  // The lead's status follows the helicopter's distance from it, band by band.
  engine::SceneObject& helicopter = *PlayerScript::CurrentPlayerVehicleObject();
  const auto& checker =
      *scene["LevelObjects/LeadMarker"].GetComponent<FollowMeCheckerIndicatorBased>();
  const glm::vec3 lead = scene["LevelObjects/Lead"].position();
  struct Band {
    float distance;
    FollowMeState state;
    const char* text;
  };
  for (const Band& band : {Band{30, FollowMeState::TooClose, "Slow down, too close!!"},
                           Band{200, FollowMeState::GoodDistance, "Follow Me"},
                           Band{500, FollowMeState::TooFarAway, "You are falling behind!"}}) {
    helicopter.SetPosition(lead + glm::vec3(band.distance, 40, 0));
    scene.RunTicks(2);
    EXPECT_EQ(checker.state, band.state) << band.distance;
    EXPECT_EQ(checker.labelText, band.text) << band.distance;
  }
  EXPECT_EQ(manager.levelState, LevelState::Ingame);

  // Too far for too long: the countdown runs on the label, and the level fails at its end.
  helicopter.SetPosition(lead + glm::vec3(900, 40, 0));
  scene.RunSeconds(1.2f);
  const auto& countdown =
      *scene["LevelObjects/LeadMarker/Countdown"].GetComponent<engine::UILabel>();
  EXPECT_EQ(countdown.text(), "Disqualification in 1");
  EXPECT_EQ(manager.levelState, LevelState::Ingame);
  EXPECT_TRUE(scene.Eventually(3, [&] { return manager.levelState == LevelState::Failed; }));
  EXPECT_EQ(countdown.text(), "Disqualification in 0");
}

}  // namespace
}  // namespace game
