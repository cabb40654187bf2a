#include "game/ui/texts/display_audio_subtitles.h"

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"

namespace game {
namespace {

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

}  // namespace
}  // namespace game
