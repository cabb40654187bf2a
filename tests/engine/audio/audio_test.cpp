// What level scripts and menus observe of sound: handles, the playing list, categories with
// mute, pause, stop and fades, the music channel, and what a loopback device really mixes.

#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/content/content_library.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"

using namespace engine;

namespace {

// Found beside this source file through __FILE__, so the source tree must be reachable at that
// path when the tests run.
const std::filesystem::path kTone = std::filesystem::path(__FILE__).parent_path() / "tone.ogg";

constexpr int kRate = 48000;

// A steady mono tone at half of full scale, `seconds` long.
std::shared_ptr<AudioClip> Tone(double seconds) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
  // A 440 Hz sine. A clip of one second holds 440 whole waves, so a looping one joins end to start
  // without a jump.
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(16000 * std::sin(i * 2 * 3.14159265 * 440 / kRate));
  return AudioClip::FromSamples(std::move(samples), 1, kRate);
}

// Root mean square of the samples. The divisor is at least 1, so an empty buffer gives 0 instead
// of a division by zero.
float Loudness(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += double(s) * s;
  return static_cast<float>(std::sqrt(sum / std::max<std::size_t>(1, samples.size())));
}

// Fixture with two category trees: Effects under IngameAudio, and Music by itself. Horn and Engine
// last one second and Engine loops; Theme and Menu last two. Without an output device these tests
// see only the bookkeeping, which moves on with the world's ticks.
struct AudioTest : ::testing::Test {
  explicit AudioTest(Audio::Output output = Audio::Output::None) : audio(world, output) {
    audio.AddCategory("IngameAudio");
    audio.AddCategory("Effects", "IngameAudio");
    audio.AddCategory("Music");
    Add("Horn", "Effects", 1.0);
    Add("Engine", "Effects", 1.0, true);
    Add("Theme", "Music", 2.0);
    Add("Menu", "Music", 2.0);
    world.CreateScene("Test");
  }
  void Add(std::string name, std::string category, double seconds, bool loop = false) {
    Add(std::move(name), std::move(category), Tone(seconds), loop);
  }
  void Add(std::string name, std::string category, std::shared_ptr<AudioClip> clip, bool loop) {
    AudioItem item;
    // The asset takes a copy of the name, so this must come before the next line moves the name
    // away.
    item.clip = Asset<AudioClip>(std::move(clip), name);
    item.name = std::move(name);
    item.category = std::move(category);
    item.loop = loop;
    audio.AddItem(item);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) world.Tick();
  }

  // Declared before audio because members are built in this order and audio is constructed with
  // the world. It also outlives audio on destruction.
  World world;
  Audio audio;
};

struct LoopbackTest : AudioTest {
  LoopbackTest() : AudioTest(Audio::Output::Loopback) {}
  // Mixes the next 2400 frames, 50 milliseconds or three ticks, and measures them. Each call takes
  // the mix further, so calling it and dropping the result skips past a start or a gain change.
  float Heard() { return Loudness(audio.Render(kRate / 20)); }
};

TEST_F(AudioTest, AHandleReadsAsPlayingFromTheCallUntilItsClipEndsInTicks) {
  SoundHandle horn = audio.Play("Horn");
  ASSERT_FALSE(horn.empty());
  EXPECT_TRUE(horn.playing());
  EXPECT_TRUE(audio.IsPlaying("Horn"));
  Ticks(30);
  EXPECT_NEAR(horn.time(), 0.5, 1e-3);
  // The clip is 60 ticks long: still playing after 59, over after one more.
  Ticks(29);
  EXPECT_TRUE(horn.playing());
  Ticks(1);
  EXPECT_FALSE(horn.playing());
  EXPECT_FALSE(audio.IsPlaying("Horn"));
  horn.Stop();  // a finished handle is safe to use
  horn.SetPitch(2);
  EXPECT_NE(audio.Play("Horn").id(), horn.id()) << "handles are never reused";
}

TEST_F(AudioTest, ADelayedSoundReadsAsPlayingAndStartsWhereAsked) {
  PlayOptions options;
  // The delay is 30 ticks. During it the time stands at the start offset of 0.25, and six ticks
  // later it reads 0.35.
  options.delay = 0.5f;
  options.startTime = 0.25f;
  SoundHandle horn = audio.Play("Horn", options);
  Ticks(30);
  EXPECT_TRUE(horn.playing());
  EXPECT_EQ(horn.time(), 0.25);
  Ticks(6);
  EXPECT_NEAR(horn.time(), 0.35, 1e-3);
  SoundHandle later = audio.Play("Horn", options);
  // The one second fade is not waited for, as nothing can be heard yet.
  later.Stop(1.0f);
  EXPECT_FALSE(later.playing()) << "a sound not yet started ends at once";
}

TEST_F(AudioTest, UnknownOrEmptyNamesPlayNothing) {
  EXPECT_TRUE(audio.Play("").empty());
  EXPECT_TRUE(audio.Play("Nothing").empty());
  EXPECT_TRUE(audio.playing().empty());
  audio.Stop("Nothing", 1);  // stopping what is not playing does nothing
  EXPECT_EQ(audio.ClipLength("Nothing"), 0);
  EXPECT_DOUBLE_EQ(audio.ClipLength("Theme"), 2.0);
}

TEST_F(AudioTest, ThePlayingListKeepsStartOrderAndPausedSounds) {
  audio.Play("Theme");
  Ticks(6);
  audio.Play("Horn");
  // Theme has played six ticks when its category is held; Horn then plays six of its own. Both
  // read 0.1, and the paused Theme stays first in the list.
  audio.Pause("Music");
  Ticks(6);
  const std::vector<PlayingSound> list = audio.playing();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].item, "Theme");
  EXPECT_TRUE(list[0].paused);
  EXPECT_NEAR(list[0].time, 0.1, 1e-4) << "time stands still while paused";
  EXPECT_EQ(list[1].item, "Horn");
  EXPECT_NEAR(list[1].time, 0.1, 1e-4);
}

TEST_F(AudioTest, MuteIsAFlagApartFromTheVolume) {
  audio.SetVolume("IngameAudio", 0.6f);
  audio.Mute("IngameAudio");
  // Muting twice is undone by the single Unmute below, because mute is a flag and not a count.
  audio.Mute("IngameAudio");
  audio.SetVolume("IngameAudio", 0.5f);  // setting it while muted does not un-mute
  EXPECT_TRUE(audio.muted("IngameAudio"));
  EXPECT_EQ(audio.currentVolume("Effects"), 0.0f);
  audio.Unmute("IngameAudio");
  EXPECT_FALSE(audio.muted("IngameAudio"));
  EXPECT_FLOAT_EQ(audio.volume("IngameAudio"), 0.5f);
  // Effects keeps its own full volume, so its current volume is the parent's 0.5 alone.
  EXPECT_FLOAT_EQ(audio.currentVolume("Effects"), 0.5f);
}

TEST_F(AudioTest, AVolumeThatIsNotANumberIsSilenceAndOthersAreKeptWithinBounds) {
  // NaN needs a case of its own: comparisons with it are false, so an ordinary clamp would hand it
  // through and spoil the volume of the child categories too.
  for (const auto& [given, kept] : {std::pair{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                    std::pair{-1.0f, 0.0f}, std::pair{3.0f, 1.0f}}) {
    audio.SetVolume("IngameAudio", given);
    EXPECT_EQ(audio.volume("IngameAudio"), kept) << given;
    EXPECT_FALSE(std::isnan(audio.currentVolume("Effects")));
  }
}

TEST_F(AudioTest, AMuteFadeRunsInRealTimeAndReachesExactlyZero) {
  audio.Mute("IngameAudio", 0.5f);
  EXPECT_TRUE(audio.muted("IngameAudio")) << "muted from the call";
  // With game time stopped only real time can move the fade. 15 ticks are half of its 0.5 seconds,
  // and the next 15 must end on exactly 0, not on a small remainder.
  world.SetTimeScale(0);
  Ticks(15);
  EXPECT_NEAR(audio.currentVolume("IngameAudio"), 0.5f, 0.02f);
  Ticks(15);
  EXPECT_EQ(audio.currentVolume("IngameAudio"), 0.0f);
}

TEST_F(AudioTest, PausingHoldsOnlyTheSoundsThenPlayingAndStopAlsoEndsPausedOnes) {
  SoundHandle before = audio.Play("Engine");
  audio.Pause("IngameAudio", 0.2f);
  audio.Pause("IngameAudio");  // twice needs one un-pause
  Ticks(12);
  // Started after the pause, so it plays on in a paused category; a category pause holds the
  // sounds it finds and not later ones.
  SoundHandle after = audio.Play("Horn");
  Ticks(3);
  EXPECT_TRUE(before.paused());
  EXPECT_FALSE(after.paused());
  const double held = before.time();
  Ticks(10);
  EXPECT_EQ(before.time(), held);

  audio.Unpause("IngameAudio");
  Ticks(2);
  EXPECT_FALSE(before.paused());
  EXPECT_GT(before.time(), held);

  audio.Pause("Effects");
  // A held sound would not come to the end of a one second fade, so it is ended without one.
  audio.StopCategory("IngameAudio", 1.0f);
  EXPECT_FALSE(before.playing()) << "a paused sound ends at once";
  EXPECT_TRUE(after.paused() || !after.playing());
  EXPECT_TRUE(audio.paused("Effects")) << "stopping never un-pauses";
}

TEST_F(AudioTest, UnpausingCancelsAPauseStillFading) {
  SoundHandle engine = audio.Play("Engine");
  audio.Pause("Effects", 1.0f);
  Ticks(30);
  audio.Unpause("Effects");
  // The pause fade would have been complete 30 ticks from here. Running 60 shows that it was
  // dropped and not merely put off.
  Ticks(60);
  EXPECT_FALSE(engine.paused());
}

TEST_F(AudioTest, ResumingAllLeavesPausedCategoriesPaused) {
  SoundHandle theme = audio.Play("Theme");
  SoundHandle engine = audio.Play("Engine");
  audio.Pause("Music");
  // Theme is now held twice, by its category and by the pause of everything, and ResumeAll lifts
  // only the second. Unlike a category pause, this one also holds sounds started later.
  audio.PauseAll();
  SoundHandle horn = audio.Play("Horn");
  EXPECT_TRUE(horn.paused()) << "a sound started under pause-all waits for the resume";
  audio.ResumeAll();
  Ticks(1);
  EXPECT_TRUE(theme.paused());
  EXPECT_FALSE(engine.paused());
  EXPECT_FALSE(horn.paused());
}

TEST_F(AudioTest, TheMusicChannelPlaysOnePieceAtATime) {
  SoundHandle theme = audio.PlayMusic("Theme");
  SoundHandle menu = audio.PlayMusic("Menu", 0.5f);
  EXPECT_EQ(audio.music(), menu);
  // One tick more than the half second fade. Theme is two seconds long, so it can only have ended
  // through the fade.
  Ticks(31);
  EXPECT_FALSE(theme.playing()) << "the old piece fades out and ends";
  audio.PauseMusic();
  EXPECT_TRUE(menu.paused());
  audio.ResumeMusic();
  audio.StopMusic();
  EXPECT_FALSE(menu.playing());
  EXPECT_TRUE(audio.music().empty());
}

TEST_F(AudioTest, AnAttachedSoundFollowsItsObjectAndOutlivesIt) {
  SceneObject& boat = world.CreateObject("Boat");
  boat.SetPosition({5, 0, 0});
  SoundHandle horn = audio.PlayAttached("Horn", boat);
  boat.SetActive(false);  // pooled
  boat.SetPosition({7, 0, 0});
  Ticks(1);
  // The sound is one second long and only two ticks have passed, so it must survive both the
  // switch-off and the loss of the object it was following.
  boat.DestroyImmediate();
  Ticks(1);
  EXPECT_TRUE(horn.playing());
}

TEST_F(AudioTest, SoundIsHeardFromTheFirstEnabledListenerOrElseFromTheLastPose) {
  SceneObject& camera = world.CreateObject("Camera");
  AudioListener& ears = camera.AddComponent<AudioListener>();
  SceneObject& other = world.CreateObject("Other");
  other.AddComponent<AudioListener>();
  other.SetPosition({0, 50, 0});
  camera.SetPosition({1, 2, 3});
  Ticks(1);
  EXPECT_EQ(audio.listenerPosition(), glm::vec3(1, 2, 3));
  // With the first listener disabled the second one takes over on the next tick.
  ears.SetEnabled(false);
  Ticks(1);
  EXPECT_EQ(audio.listenerPosition(), glm::vec3(0, 50, 0));
  other.SetActive(false);
  // The last listener is inactive when it moves, so its new place must not be read and the earlier
  // pose stays.
  other.SetPosition({9, 9, 9});
  Ticks(1);
  EXPECT_EQ(audio.listenerPosition(), glm::vec3(0, 50, 0));
}

TEST_F(AudioTest, ItemsAndNestedCategoriesComeFromTheContentFolder) {
  const std::filesystem::path folder = DataFolder() / "content";
  std::filesystem::create_directories(folder / "data" / "audio");
  std::filesystem::create_directories(folder / "sounds" / "ui");
  // copy_file throws if its target exists, so the data folder must not hold an earlier click.ogg.
  std::filesystem::copy_file(kTone, folder / "sounds" / "ui" / "click.ogg");
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded. Buttons is listed ahead of its parent Interface, so the order of categories must not
  // matter.
  std::ofstream(folder / "data" / "audio" / "items.yaml") << R"(
type: AudioItemTable
categories: [{name: Buttons, parent: Interface}, {name: Interface}]
items:
  - {name: Click, clip: ui/click, category: Buttons, volume: 0.5}
)";
  SetContentFolder(folder);
  ContentLibrary library(folder);
  Asset<AudioItemTable> table = Assets::Load<AudioItemTable>("audio/items");
  ASSERT_TRUE(table);
  ASSERT_TRUE(audio.Load(*table));
  EXPECT_TRUE(audio.HasCategory("Buttons"));
  EXPECT_NEAR(audio.ClipLength("Click"), 0.5, 0.01);
  audio.Mute("Interface");
  EXPECT_EQ(audio.currentVolume("Buttons"), 0.0f);
  // A muted category silences a sound but does not keep it from playing.
  EXPECT_TRUE(audio.Play("Click").playing());
}

TEST(AudioClip, DecodesOggVorbisAndRefusesOtherFiles) {
  std::string error;
  std::shared_ptr<AudioClip> clip = AudioClip::Load(kTone, error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->sampleRate(), 48000);
  EXPECT_NEAR(clip->seconds(), 0.5, 1e-3) << "known from the header, before any decoding";
  const std::size_t frames = clip->frames();
  EXPECT_EQ(clip->samples().size(), frames * clip->channels()) << "decoded when first asked";
  EXPECT_EQ(clip->frames(), frames);
  // This source file exists and can be read, so the refusal comes from its content, and the error
  // must name the format that was expected.
  EXPECT_FALSE(AudioClip::Load(__FILE__, error));
  EXPECT_NE(error.find("Ogg Vorbis"), std::string::npos);
}

TEST_F(LoopbackTest, APlayedClipIsHeardAndAMutedCategoryIsSilent) {
  ASSERT_TRUE(audio.hasDevice());
  EXPECT_LT(Heard(), 1e-4f);
  audio.Play("Engine");
  Ticks(1);
  EXPECT_GT(Heard(), 0.1f);
  audio.Mute("IngameAudio");
  Ticks(1);
  Heard();  // OpenAL smooths gain changes over a few milliseconds
  EXPECT_LT(Heard(), 1e-4f);
}

TEST_F(LoopbackTest, AStopFadeGoesQuieterUntilNothingIsHeard) {
  SoundHandle engine = audio.Play("Engine");
  Ticks(1);
  Heard();  // the source starts within the first mix
  const float full = Heard();
  engine.Stop(0.5f);
  // Half of the fade, then 16 ticks to pass its end by one. The bounds of a quarter and three
  // quarters allow for the shape of the fade.
  Ticks(15);
  const float half = Heard();
  Ticks(16);
  EXPECT_FALSE(engine.playing());
  Heard();
  EXPECT_LT(half, full * 0.75f);
  EXPECT_GT(half, full * 0.25f);
  EXPECT_LT(Heard(), 1e-4f);
}

TEST_F(LoopbackTest, ALongClipIsStreamedAndLoopsWithoutFallingSilent) {
  std::string error;
  // The last argument is a length limit in seconds: this half second clip lies above it, so it is
  // streamed and offers no decoded samples.
  std::shared_ptr<AudioClip> streamed = AudioClip::Load(kTone, error, 0.1);
  ASSERT_TRUE(streamed) << error;
  ASSERT_TRUE(streamed->streamed());
  EXPECT_TRUE(streamed->samples().empty());
  EXPECT_NEAR(streamed->seconds(), 0.5, 1e-3);
  Add("Engine", "Effects", streamed, true);
  SoundHandle engine = audio.Play("Engine");
  float quietest = 1;
  for (int picture = 0; picture < 40; ++picture) {  // two seconds: four times round the clip
    // Three ticks are as long as the 50 milliseconds that Heard mixes, so world time and mixed
    // sound stay in step.
    Ticks(3);
    const float heard = Heard();
    // The first stretch is left out because the source only starts within it. A gap at any later
    // loop point would pull the minimum down.
    if (picture > 0) quietest = std::min(quietest, heard);
  }
  EXPECT_GT(quietest, 0.1f);
  engine.Stop();
  Ticks(1);
  Heard();
  EXPECT_LT(Heard(), 1e-4f);
}

TEST_F(LoopbackTest, APausedSoundIsSilentAndResumes) {
  audio.Play("Engine");
  Ticks(1);
  audio.Pause("Effects");
  Ticks(1);
  Heard();
  EXPECT_LT(Heard(), 1e-4f);
  audio.Unpause("Effects");
  Ticks(1);
  EXPECT_GT(Heard(), 0.1f);
}

TEST_F(LoopbackTest, ASoundAtTheGunsReachIsStillHeardAndOneCloseByIsAtFullLoudness) {
  AudioItem hit;
  hit.clip = Asset<AudioClip>(Tone(1.0), "Hit");
  hit.name = "Hit";
  hit.category = "Effects";
  hit.loop = true;
  hit.spatial = true;
  audio.AddItem(hit);
  // Measures one placed sound by itself. The sound is stopped and its remainder mixed away before
  // returning, so that it does not add to the next measurement.
  auto heardAt = [&](glm::vec3 point) {
    SoundHandle sound = audio.PlayAt("Hit", point);
    Ticks(1);
    Heard();  // the source starts within the first mix
    const float heard = Heard();
    sound.Stop();
    Ticks(1);
    Heard();
    return heard;
  };
  // Engine is not placed in space and has the same tone, so it gives the loudness to compare with.
  // It is stopped before the placed sounds are measured.
  audio.Play("Engine");
  Ticks(1);
  Heard();
  const float beside = Heard();
  audio.Stop("Engine");
  Ticks(1);
  Heard();
  // Panning spreads a placed sound over both ears, so "full" is measured against one in front.
  const float near = heardAt({0, 0, 30});
  const float far = heardAt({0, 0, 600});
  EXPECT_GT(near, beside * 0.5f) << "a boat's length away is not yet quieter";
  EXPECT_GT(far, near * 0.1f) << "a hit at the lock's reach must be heard";
  EXPECT_LT(far, near * 0.3f) << "yet farther is quieter";
}

TEST(AudioDevice, AClipMadeAtAFreedClipsAddressPlaysItsOwnSamples) {
  std::unique_ptr<AudioDevice> device = AudioDevice::OpenLoopback(kRate);
  ASSERT_TRUE(device);
  auto heard = [&] {
    device->Render(kRate / 100);  // a source starts within the first mix
    return Loudness(device->Render(kRate / 20));
  };
  std::shared_ptr<AudioClip> tone = Tone(1.0);
  // Kept only to compare addresses and never dereferenced, since the clip is destroyed further
  // down.
  const AudioClip* freedAt = tone.get();
  AudioDevice::Source source = device->Start(*tone, true, 0);
  ASSERT_GT(heard(), 0.1f);
  device->Stop(source);
  tone.reset();

  // The allocator hands a freed block of the same size out again; keep trying until it does.
  std::vector<std::shared_ptr<AudioClip>> made;
  std::shared_ptr<AudioClip> silence;
  for (int attempt = 0; attempt < 64 && !silence; ++attempt) {
    // Every attempt stays in `made`, so its block is not freed and the allocator has to hand out
    // another one next time.
    made.push_back(AudioClip::FromSamples(std::vector<std::int16_t>(kRate, 0), 1, kRate));
    if (made.back().get() == freedAt) silence = made.back();
  }
  // If no attempt landed on the old address, the last clip is played instead; it must be silent
  // all the same.
  if (!silence) silence = made.back();
  device->Start(*silence, true, 0);
  // A device that knew clips by address alone would play the tone's samples here and be heard
  // above 0.1.
  EXPECT_LT(heard(), 1e-4f);
}

}  // namespace
