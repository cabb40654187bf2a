// A subtitle that follows the position of the voice clip it belongs to.

#include "game/level/scripting/display_audio_sync_text_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/state_machine/game_object_state_machine.h"

namespace game {
namespace {

using engine::TestScene;
using Shown = DisplayAudioSyncTextState::State;

// In the state sequence After follows Line, so reaching After tells that the text was hidden and
// changeStateOnHide took effect.
class AudioSyncText : public ::testing::Test {
 protected:
  AudioSyncText()
      : scene(R"(
name: Script
components: [GameObjectStateMachine: {useStateSequence: true, stateSequence: [Line, After]}]
children:
  - name: Line
    active: false
    components:
      - InstantiateIngameText
      - DisplayAudioSyncTextState: {audioItemEnum: TutorialAudio, showTime: 2, hideTime: 5, changeStateOnHide: true}
  - {name: After, active: false}
)"),
        audio(scene.world(), engine::Audio::Output::None) {
    // The clip is 48000 * 8 mono samples at 48000 a second, thus 8 seconds long: it is still
    // playing when hideTime comes at 5. Its name begins with the audioItemEnum value given to the
    // text.
    engine::AudioItem voice;
    voice.name = "TutorialAudio_Lesson1";
    voice.clip = engine::Asset<engine::AudioClip>(
        engine::AudioClip::FromSamples(std::vector<std::int16_t>(48000 * 8, 1000), 1, 48000),
        voice.name);
    audio.AddItem(voice);
  }
  DisplayAudioSyncTextState& text() {
    return *scene["Script/Line"].GetComponent<DisplayAudioSyncTextState>();
  }
  GameObjectStateMachine& machine() {
    return *scene["Script"].GetComponent<GameObjectStateMachine>();
  }

  // Must stay declared before audio, which is built on this scene's world and has to be destroyed
  // first.
  TestScene scene;
  engine::Audio audio;
};

TEST_F(AudioSyncText, ShowsAndHidesAtTheClipsPositionsAndHoldsWhileItIsPaused) {
  audio.Play("TutorialAudio_Lesson1");
  machine().ChangeState();
  scene.RunSeconds(1.9f);
  // The text's own template is not part of this scene: showing it says so.
  engine::ExpectErrorLog("Cant initialize text prefab");
  EXPECT_EQ(text().state, Shown::WaitingToDisplay);
  // The clip goes from 1.9 to 2.1 seconds, past the showTime of 2.
  scene.RunSeconds(0.2f);
  EXPECT_EQ(text().state, Shown::Displaying);

  audio.PauseAll();
  // Five seconds of pause would carry a plain timer beyond hideTime; the clip stays at about 2.1.
  EXPECT_TRUE(scene.Throughout(5, [&] { return text().state == Shown::Displaying; }));
  audio.ResumeAll();
  // 2.1 + 2.8 = 4.9, just short of 5; the wait below reaches 5.2 at most.
  scene.RunSeconds(2.8f);
  EXPECT_EQ(text().state, Shown::Displaying);
  ASSERT_TRUE(scene.Eventually(0.3f, [&] { return machine().currentStateName() == "After"; }));
  EXPECT_EQ(text().state, Shown::FinishedDisplaying);
}

TEST_F(AudioSyncText, AClipThatHasEndedCountsAsPastBothTimes) {
  engine::SoundHandle voice = audio.Play("TutorialAudio_Lesson1");
  machine().ChangeState();
  // The voice must be found while it plays, so that stopping it counts as its end.
  scene.RunTicks(2);  // found
  engine::ExpectErrorLog("Cant initialize text prefab");
  voice.Stop();
  ASSERT_TRUE(scene.Eventually(0.2f, [&] { return machine().currentStateName() == "After"; }));
}

}  // namespace
}  // namespace game
