#pragma once

// `Audio` plays the game's sounds. A sound is played by the name of an audio item (a clip, a
// category, a volume, a pitch, whether it loops and whether it sits in the world), authored in
// the audio item table (audio_item_table.h) together with the categories, which nest.
//
// Everything a level script can observe is counted in ticks: a sound's position, its end, fades
// (real time, so they run at time scale 0 too). It is the same with no sound device and when
// muted; the device, when there is one, only follows. A device that goes away is given up and
// looked for again now and then, and the game goes on silent meanwhile.
//
// Per category: a set volume, a mute flag and a fade gain, kept apart and all readable. Pausing
// holds the sounds then playing in the category and its sub-categories; stopping also ends
// paused ones. Pause-all is a layer of its own: resuming it leaves paused categories paused.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_item_table.h"
#include "engine/audio/sound_handle.h"
#include "engine/scene/ref.h"

namespace engine {

class AudioClip;
class AudioDevice;
class SceneObject;
class World;

struct PlayOptions {
  float volume = 1;     ///< Times the item's.
  float delay = 0;      ///< Real seconds before it starts; it reads as playing meanwhile.
  float startTime = 0;  ///< Seconds into the clip.
  std::optional<glm::vec3> at;
  Ref<SceneObject> attachTo;  ///< Followed while it lives; it may be pooled meanwhile.
};

struct PlayingSound {
  std::string item;
  double time = 0;  ///< Seconds into the clip.
  bool paused = false;
  SoundHandle handle;
};

class Audio {
 public:
  enum class Output {
    Default,   ///< The system's sound card, or silence when there is none.
    None,      ///< Silence, for tools and tests of what does not need hearing.
    Loopback,  ///< Mixed into memory on `Render`, for tests that listen.
  };
  static constexpr int kLoopbackRate = 48000;
  static constexpr const char* kRootCategory = "Master";

  explicit Audio(World& world, Output output = Output::Default);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  static Audio& Get();
  static bool Exists();

  // --- items and categories -------------------------------------------------------------------
  /// Takes the categories and items of a table; false (logged) when a category's parent is
  /// missing.
  bool Load(const AudioItemTable& table);
  /// A category under `parent` (the root when empty); the parent must exist.
  bool AddCategory(std::string_view name, std::string_view parent = {});
  /// Adds an item, or replaces the one of that name.
  void AddItem(AudioItem item);
  bool HasCategory(std::string_view name) const;
  /// The clip's length in seconds; 0 for an unknown item or a clip that cannot be read.
  double ClipLength(std::string_view name);

  // --- playing --------------------------------------------------------------------------------
  /// An empty handle, and nothing played, for an unknown or empty name.
  SoundHandle Play(std::string_view name, const PlayOptions& options = {});
  SoundHandle PlayAt(std::string_view item, glm::vec3 point, float volume = 1);
  SoundHandle PlayAttached(std::string_view item, SceneObject& object, float volume = 1);
  bool IsPlaying(std::string_view item) const;
  /// Stops every sound of that item; stopping what is not playing does nothing.
  void Stop(std::string_view item, float fadeSeconds = 0);
  /// Every sound not yet ended, paused ones included, in start order.
  std::vector<PlayingSound> playing() const;

  // --- the music channel ----------------------------------------------------------------------
  /// Replaces what the channel plays; the old piece fades out over `fadeSeconds`.
  SoundHandle PlayMusic(std::string_view item, float fadeSeconds = 0);
  void StopMusic(float fadeSeconds = 0);
  void PauseMusic(float fadeSeconds = 0);
  void ResumeMusic(float fadeSeconds = 0);
  SoundHandle music() const;

  // --- categories -----------------------------------------------------------------------------
  /// The set volume, 0..1, apart from mute and fades.
  float volume(std::string_view name) const;
  void SetVolume(std::string_view name, float volume);
  /// What the category plays at now: set volume, mute and fade, and its parents'.
  float currentVolume(std::string_view name) const;
  void Mute(std::string_view name, float fadeSeconds = 0);
  void Unmute(std::string_view name, float fadeSeconds = 0);
  bool muted(std::string_view name) const;
  void FadeOut(std::string_view name, float seconds);
  /// Cancels a fade-out.
  void FadeIn(std::string_view name, float seconds);
  void Pause(std::string_view name, float fadeSeconds = 0);
  /// Also cancels a pause still fading out.
  void Unpause(std::string_view name, float fadeSeconds = 0);
  bool paused(std::string_view name) const;
  void StopCategory(std::string_view name, float fadeSeconds = 0);
  void PauseAll(float fadeSeconds = 0);
  void ResumeAll(float fadeSeconds = 0);
  bool allPaused() const;

  // --- the device -----------------------------------------------------------------------------
  bool hasDevice() const;
  /// Mixes `frames` stereo frames of a loopback device; silence for any other.
  std::vector<float> Render(int frames);
  /// Where sound is heard from now.
  glm::vec3 listenerPosition() const;

 private:
  friend struct AudioVoiceLookup;
  struct State;
  void Tick();

  World& world_;
  std::unique_ptr<State> state_;
  int hook_ = 0;
};

}  // namespace engine
