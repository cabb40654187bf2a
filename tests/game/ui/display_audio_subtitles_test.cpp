/*
 * Subtitle timing is tested in two parts: the parsing of timing strings, and lines shown against a
 * playing voice. For the second, the fixture fills the text database, adds a label template and
 * opens audio with no output device. A test activates Radio, plays the clip and steps through
 * time, reading the line that appears under Hud.
 */
#include "game/ui/texts/display_audio_subtitles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/content/resources.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "game/core/text/text_database.h"

namespace game {
namespace {

// Fields count from the left as hours, minutes and seconds, so 0:05 is five minutes, or 300
// seconds. Comma and point both mark decimals. Without exactly one arrow both halves are zero,
// while an unreadable half is zero on its own and leaves the other intact.
TEST(DisplayAudioSubtitles, ReadsBothHalvesOfATimingAndZeroForAnyOtherShape) {
  struct Case {
    const char* timing;
    float show, hide;
  };
  for (Case c :
       {Case{"00:00:01,500 --> 00:00:04,000", 1.5f, 4.0f},
        Case{" 00:01:02.25-->01:00:00 ", 62.25f, 3600.0f}, Case{"0:05 --> 0:06", 300.0f, 360.0f},
        Case{"00:00:01,500", 0, 0}, Case{"00:00:01 --> 00:00:02 --> 00:00:03", 0, 0},
        Case{"soon --> 00:00:02", 0, 2.0f}}) {
    EXPECT_FLOAT_EQ(DisplayAudioSubtitles::ReadTiming(c.timing, 0), c.show) << c.timing;
    EXPECT_FLOAT_EQ(DisplayAudioSubtitles::ReadTiming(c.timing, 1), c.hide) << c.timing;
  }
}

TEST(DisplayAudioSubtitles, WaitsQuietlyForTheSoundWhileThereIsNoAudioYet) {
  engine::TestScene scene(R"(
    name: Radio
    components: [InstantiateIngameTextBase: {}, DisplayAudioSubtitles: {audioItemEnum: TutorialAudio}]
  )");
  scene.RunTicks(10);  // an error log would fail the test
  EXPECT_EQ(scene["Radio"].GetComponent<DisplayAudioSubtitles>()->state,
            DisplayAudioSubtitles::State::WaitingToDisplay);
}

// Two subtitle lines timed against the dispatcher's voice, played to no device.
class SubtitlesTest : public ::testing::Test {
 protected:
  SubtitlesTest() {
    auto texts = std::make_shared<TextDatabase>();
    TextDatabaseData row;
    // This id must match the subtitleText in the scene below. Its two English lines pair up by
    // position with the two srtTimings.
    row.FieldID = "Radio_Dispatch";
    row.English = {"Tower to trainee.", "You are cleared."};
    texts->dataArray.push_back(row);
    TextDatabase::Instance = texts;
    TextDatabase::state = TextDatabase::State::Ready;
    scene.AddTemplate("Text", R"({name: Text, components: [UILabel: {}, IngameText: {}]})");
    audio = std::make_unique<engine::Audio>(scene.world(), engine::Audio::Output::None);
    audio->Load(*engine::Assets::Load<engine::AudioItemTable>("audio/items"));
  }
  // Gives an empty string when Hud has no children, and otherwise the text of the first one only.
  std::string Shown() {
    const auto& lines = scene["Hud"].children();
    return lines.empty() ? "" : lines.front()->GetComponent<engine::UILabel>()->text();
  }
  DisplayAudioSubtitles& subtitles() {
    return *scene["Radio"].GetComponent<DisplayAudioSubtitles>();
  }

  // Radio starts inactive, so its components do not run until the texts, template and audio are
  // ready and the test switches it on.
  engine::TestScene scene{R"(
    - {name: Hud}
    - name: Radio
      active: false
      components:
        - InstantiateIngameTextBase: {inGameTextPrefab: {template: Text}, uiRootParentName: Hud}
        - DisplayAudioSubtitles:
            audioItemEnum: TutorialAudio
            subtitleText: {FieldID: Radio_Dispatch}
            srtTimings: ["00:00:00,200 --> 00:00:00,700", "00:00:01.000 --> 00:00:01,500"]
  )"};
  // Declared after the scene, so it is destroyed first, while the world it was built on still
  // exists.
  std::unique_ptr<engine::Audio> audio;
};

TEST_F(SubtitlesTest, ShowsEachLineFromItsShowTimeToItsHideTimeAndThenFinishes) {
  // The steps below add up to 1.7 seconds, so the clip outlasts them and the lines end by their
  // own timings, not because the voice stops.
  ASSERT_GT(audio->ClipLength("TutorialAudioDispatch"), 2.0);
  scene["Radio"].SetActive(true);
  scene.RunTicks(3);
  EXPECT_EQ(subtitles().state, DisplayAudioSubtitles::State::WaitingToDisplay) << "no voice yet";
  audio->Play("TutorialAudioDispatch");

  scene.RunSeconds(0.1f);
  EXPECT_EQ(Shown(), "");
  scene.RunSeconds(0.3f);
  EXPECT_EQ(Shown(), "Tower to trainee.");
  EXPECT_EQ(subtitles().state, DisplayAudioSubtitles::State::Displaying);
  // This reaches 0.85 seconds, between the first line's end at 0.7 and the second's start at 1.0.
  // The next step reaches 1.2, inside the second line.
  scene.RunSeconds(0.45f);
  EXPECT_EQ(Shown(), "") << "hidden at its own end, before the next line is due";
  scene.RunSeconds(0.35f);
  EXPECT_EQ(Shown(), "You are cleared.");
  scene.RunSeconds(0.5f);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(subtitles().state, DisplayAudioSubtitles::State::FinishedDisplaying);
}

TEST_F(SubtitlesTest, AVoiceCutShortTakesItsLineAwayAndSkipsTheRest) {
  scene["Radio"].SetActive(true);
  audio->Play("TutorialAudioDispatch");
  scene.RunSeconds(0.4f);
  ASSERT_EQ(Shown(), "Tower to trainee.");
  audio->Stop("TutorialAudioDispatch");
  // Only 0.6 seconds have passed, and the line was due to stay until 0.7, so its absence comes
  // from the stopped voice.
  scene.RunSeconds(0.2f);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(subtitles().state, DisplayAudioSubtitles::State::FinishedDisplaying);
  scene.RunSeconds(1.5f);
  EXPECT_EQ(Shown(), "") << "no later line without its voice";
}

}  // namespace
}  // namespace game
