/*
 * Checks the game's sound layer against a real audio manager that has no output device. The tests
 * build a scene, put a Sounds on top of it, and then mute, store, play or pause through the game's
 * components while reading the result from the manager. Two volumes matter throughout: the one
 * chosen for a category and the one currently heard, which differ while a mute or a fade is in
 * force. Stored settings and the table of muted volumes are shared between scenes, so their
 * contents carry over from one block to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/test_scene.h"
#include "game/world/audio/audio_wrapper.h"
#include "game/world/audio/sound_director_extensions.h"
#include "game/world/audio/sound_director_play_music.h"
#include "game/world/audio/sound_director_remote.h"
#include "game/world/audio/sound_kit_audio_source.h"

namespace game {
namespace {

using engine::TestScene;

// A silent audio manager with the in-game and menu categories and a few items of `seconds` each.
struct Sounds {
  // The manager is built on the scene's world, so a Sounds has to be declared after its TestScene.
  // It is then destroyed first, while that world still exists.
  explicit Sounds(TestScene& scene) : audio(scene.world(), engine::Audio::Output::None) {
    audio.AddCategory("IngameAudio");
    audio.AddCategory("IngameMusic");
    audio.AddCategory("MenuAudio");
    audio.AddCategory("MenuMusic");
    Add("Horn", "IngameAudio");
    Add("Engine", "IngameAudio", true);
    Add("Theme", "IngameMusic");
  }
  void Add(const std::string& name, const std::string& category, bool loop = false) {
    // 48000 × 4 mono samples at 48000 a second make a clip of four seconds, longer than the tests
    // let a sound run, so it does not end by itself before it is checked.
    std::vector<std::int16_t> samples(48000 * 4);
    for (std::size_t i = 0; i < samples.size(); ++i)
      samples[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.05));
    engine::AudioItem item;
    item.name = name;
    // The samples are moved into the clip, so the vector must not be read after this.
    item.clip = engine::Asset<engine::AudioClip>(
        engine::AudioClip::FromSamples(std::move(samples), 1, 48000), name);
    item.category = category;
    item.loop = loop;
    audio.AddItem(item);
  }
  engine::Audio audio;
};

TEST(SoundDirectorSaveToSettingsTest, StoresTheVolumesOnAFirstRunAndRestoresThemLater) {
  // Both blocks use this one settings object: what the first stores is what the second restores.
  // The first block needs it to hold no volumes yet, or they would replace the ones it sets.
  engine::StoredSettings& settings = engine::StoredSettings::Instance();
  {
    TestScene scene(R"({name: Main, active: false, components: [SoundDirectorSaveToSettings]})");
    Sounds sounds(scene);
    sounds.audio.SetVolume("IngameAudio", 0.8f);
    sounds.audio.SetVolume("IngameMusic", 0.4f);
    // The object is inactive in the scene text so that the volumes can be set first. Enabling it
    // is the moment at which they are stored or restored.
    scene["Main"].SetActive(true);
    EXPECT_FLOAT_EQ(settings.GetFloat("IngameAudio"), 0.8f);
    EXPECT_FLOAT_EQ(settings.GetFloat("IngameMusic"), 0.4f);

    // Muted for a moment when the game leaves: the chosen volume is what is kept.
    sounds.audio.SetVolume("IngameMusic", 0.3f);
    SoundDirectorExtensions::MuteCategory("IngameMusic", 1);
    EXPECT_FLOAT_EQ(sounds.audio.volume("IngameMusic"), 0);
    // The category's volume reads 0 here, so saving that figure would leave the music silent on
    // the next run. The value remembered by the mute, 0.3, is written instead.
    scene["Main"].SetActive(false);
    EXPECT_FLOAT_EQ(settings.GetFloat("IngameMusic"), 0.3f);
    // The table of muted volumes is static and outlives this scene. Left in place, its entry would
    // make IngameMusic count as muted in the next block.
    SoundDirectorExtensions::unMutedCategoryVolume.clear();
  }
  {
    TestScene scene(R"({name: Main, active: false, components: [SoundDirectorSaveToSettings]})");
    Sounds sounds(scene);
    scene["Main"].SetActive(true);
    EXPECT_FLOAT_EQ(sounds.audio.volume("IngameAudio"), 0.8f);
    EXPECT_FLOAT_EQ(sounds.audio.volume("IngameMusic"), 0.3f);
    // Nothing in this test sets a menu volume: 0.8 is taken from IngameAudio and 0.3 from
    // IngameMusic.
    EXPECT_FLOAT_EQ(sounds.audio.volume("MenuAudio"), 0.8f) << "the menus follow from the start";
    EXPECT_FLOAT_EQ(sounds.audio.volume("MenuMusic"), 0.3f);
  }
}

TEST(SoundDirectorExtensionsTest, UnMutingWhatWasNeverMutedChangesNothing) {
  TestScene scene(R"({name: Main})");
  Sounds sounds(scene);
  sounds.audio.SetVolume("IngameAudio", 0.6f);
  // There is no remembered volume to return to, and the category must keep its 0.6 rather than
  // drop to a default.
  SoundDirectorExtensions::UnMuteCategory("IngameAudio", 0);
  EXPECT_FLOAT_EQ(sounds.audio.volume("IngameAudio"), 0.6f);
  EXPECT_FALSE(SoundDirectorExtensions::IsCategoryMuted("IngameAudio"));
  SoundDirectorExtensions::MuteCategory("IngameAudio", 0);
  EXPECT_TRUE(SoundDirectorExtensions::IsCategoryMuted("IngameAudio"));
  EXPECT_FLOAT_EQ(SoundDirectorExtensions::GetUnmutedCategoryVolume("IngameAudio"), 0.6f);
  SoundDirectorExtensions::UnMuteCategory("IngameAudio", 0);
  EXPECT_FLOAT_EQ(sounds.audio.volume("IngameAudio"), 0.6f);
  // A category that was never added reads as 0.
  EXPECT_EQ(SoundDirectorExtensions::GetUnmutedCategoryVolume("Nowhere"), 0);
}

TEST(AudioWrapperTest, FadesAMutedCategoryOutAndBackInKeepingItsVolume) {
  TestScene scene(R"({name: Main})");
  Sounds sounds(scene);
  AudioWrapper wrapper;
  engine::Task<bool> init = wrapper.Init({});
  // Init finishes without a tick being run, and the result may be read just because the task is
  // known to be done.
  ASSERT_TRUE(init.done());
  EXPECT_TRUE(init.result());
  EXPECT_TRUE(wrapper.Initialized());

  wrapper.SetCategoryVolume("IngameAudio", 0.6f);
  wrapper.UnMuteCategory("IngameAudio", 0);  // never muted: nothing to bring back
  EXPECT_FALSE(wrapper.IsCategoryMuted("IngameAudio"));
  // This fade goes straight to the manager, so the wrapper has no mute of its own to undo and must
  // leave the category silent.
  sounds.audio.FadeOut("MenuAudio", 0);
  wrapper.UnMuteCategory("MenuAudio", 0);
  scene.RunTicks(1);
  EXPECT_EQ(sounds.audio.currentVolume("MenuAudio"), 0) << "a fade of someone else's stays";

  wrapper.MuteCategory("IngameAudio", 1);
  // Half way through a one-second fade from 0.6 a straight line would give 0.3. The wide bounds
  // rule out a sudden cut and a fade that has not begun, without fixing the curve.
  scene.RunSeconds(0.5f);
  EXPECT_GT(sounds.audio.currentVolume("IngameAudio"), 0.05f) << "fading, not cut";
  EXPECT_LT(sounds.audio.currentVolume("IngameAudio"), 0.55f);
  scene.RunSeconds(0.6f);
  EXPECT_EQ(sounds.audio.currentVolume("IngameAudio"), 0);
  EXPECT_TRUE(wrapper.IsCategoryMuted("IngameAudio"));
  // The chosen volume stays at 0.6 while the heard one is 0, and this is what lets the fade back
  // in find its target.
  EXPECT_FLOAT_EQ(wrapper.GetCategoryVolume("IngameAudio"), 0.6f);

  wrapper.UnMuteCategory("IngameAudio", 0.5f);
  scene.RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(sounds.audio.currentVolume("IngameAudio"), 0.6f);
}

TEST(SoundKitAudioSourceTest, PlaysAndStopsWithItsObjectOrStartsASoundWhenDisabled) {
  TestScene scene(R"(
- name: Engine
  active: false
  components: [SoundKitAudioSource: {nameOfAudioItem: Engine, playBackControl: PlayAndDisableWithObject}]
- name: Door
  components: [SoundKitAudioSource: {nameOfAudioItem: Horn, playBackControl: PlayOnDisable}]
- name: Buoy
  position: [30, 0, 0]
  components:
    - SoundKitAudioSource: {nameOfAudioItem: Horn, useWorldSpacePosition: true, overrideVolume: true,
                            volume: 0.5}
)");
  Sounds sounds(scene);
  auto& buoy = *scene["Buoy"].GetComponent<SoundKitAudioSource>();
  buoy.Stop();  // never played: nothing to stop
  EXPECT_FALSE(sounds.audio.IsPlaying("Horn"));

  scene["Engine"].SetActive(true);
  EXPECT_TRUE(sounds.audio.IsPlaying("Engine"));
  scene["Engine"].SetActive(false);
  // A start is visible at once, but a stop is given two ticks to take effect.
  scene.RunTicks(2);
  EXPECT_FALSE(sounds.audio.IsPlaying("Engine"));

  scene["Door"].SetActive(false);
  EXPECT_TRUE(sounds.audio.IsPlaying("Horn"));
  // A sound started on disable has to go on without its object, so the component keeps no handle
  // to it.
  EXPECT_TRUE(scene["Door"].GetComponent<SoundKitAudioSource>()->audioObject().empty());

  buoy.Play();
  // The door's horn may still be sounding, so asking the manager about "Horn" would prove nothing
  // here. The buoy's own handle does.
  EXPECT_FALSE(buoy.audioObject().empty());
  EXPECT_TRUE(buoy.audioObject().playing());
}

TEST(SoundDirectorMusicTest, StartsMusicOnceAndTheRemotePausesAndStopsIt) {
  TestScene scene(R"(
- {name: Music, active: false, components: [SoundDirectorPlayMusic: {nameOfSong: Theme}]}
- name: Remote
  active: false
  components: [SoundDirectorRemote: {nameOfAudioItem: Theme, type: Music, function: Pause}]
)");
  Sounds sounds(scene);
  scene["Music"].SetActive(true);
  // The handle is kept from before the object is switched off and on. An equal handle with more
  // than 0.4 seconds played, after 30 ticks or half a second, shows that the song ran on.
  const engine::SoundHandle first = sounds.audio.music();
  scene.RunTicks(30);
  scene["Music"].SetActive(false);
  scene["Music"].SetActive(true);  // already playing: not started again
  EXPECT_EQ(sounds.audio.music(), first);
  EXPECT_GT(first.time(), 0.4);

  scene["Remote"].SetActive(true);
  scene.RunTicks(2);
  EXPECT_TRUE(sounds.audio.music().paused());
  auto& remote = *scene["Remote"].GetComponent<SoundDirectorRemote>();
  // Stop works when called directly, whatever function the remote is set to perform on activation,
  // and also on music that is paused.
  remote.Stop();
  scene.RunTicks(2);
  EXPECT_FALSE(sounds.audio.IsPlaying("Theme"));
}

}  // namespace
}  // namespace game
