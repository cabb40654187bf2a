/*
 * Keeps a list of voices with their own clocks and mirrors it onto a sound device when there is
 * one. Playing, pausing and fading change only the list; `Tick`, hooked after the late update,
 * steps the fades, advances and ends voices, then sends the results to the device. An immediate
 * stop also silences its device source at once. Because clip time is counted here, sounds end
 * without a device too, and go on mid-clip when one returns. Handles hold an id that is looked up
 * at each use, so one whose sound has ended finds nothing.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace engine {

namespace {

// The latest `Audio` constructed; `Get` and the sound handles go through it.
Audio* current = nullptr;

// Fades and clip clocks advance by this fixed amount in each `Tick`, not by a measured frame time.
constexpr float kTick = Time::kTickSeconds;
// Ticks between attempts to find a sound device again after it went away.
constexpr int kDeviceRetryTicks = 5 * 60;

// Who holds a voice paused, besides its categories (which hold it by their index).
constexpr int kHeldByPauseAll = -2;
// Holders are negative so that they never equal a category index; -1 already means "no category".
constexpr int kHeldByMusicPause = -3;

// A gain that moves to its target at a steady rate in real time.
struct Fader {
  float value = 1;
  float target = 1;
  float rate = 0;  // per second

  // The rate comes from the distance left, so a new target in mid-fade causes no jump: from 0.5 to
  // 0 over 2 seconds moves 0.25 per second. Zero or negative seconds jump at once.
  void To(float goal, float seconds) {
    target = goal;
    if (seconds <= 0) {
      value = goal;
      rate = 0;
    } else {
      rate = std::fabs(goal - value) / seconds;
    }
  }
  // The min and max make the value land exactly on its target, which the tests for a finished fade
  // rely on.
  void Step(float dt) {
    if (value < target)
      value = std::min(target, value + rate * dt);
    else if (value > target)
      value = std::max(target, value - rate * dt);
  }
};

}  // namespace

struct Audio::State {
  struct Category {
    std::string name;
    // Index into `categories`, -1 for the root. A parent must exist before its child is added, so
    // walks up the tree always end.
    int parent = -1;
    float volume = 1;
    // What was last asked for; the `mute` fader may still be on its way there.
    bool muted = false;
    bool paused = false;
    Fader mute;
    // Separate from `mute`, so that fading a category in doesn't unmute it.
    Fader fade;
  };
  struct Voice {
    std::uint64_t id = 0;
    // Points into `items`. Map entries keep their address when others are added, and replacing an
    // item overwrites it in place, so the pointer holds and a new volume is heard at the next
    // tick.
    const AudioItem* item = nullptr;
    // The voice's own share, so a replaced item doesn't take the clip from a sound in progress.
    std::shared_ptr<AudioClip> clip;
    int category = 0;
    float volume = 1;
    float pitch = 1;
    // Seconds into the clip, not since the start: a pitch of 2 moves it twice as fast.
    double time = 0;
    double delay = 0;
    // Last known place; it stays when the attached object is gone.
    std::optional<glm::vec3> at;
    Ref<SceneObject> attached;
    std::vector<int> holds;  // categories (and layers) that hold it paused
    Fader pause;
    Fader stop;
    bool halted = false;  // paused: time stands still
    bool stopping = false;
    // Only a mark: `Tick` erases the voice later, so loops that stop voices never shift the list
    // under themselves.
    bool ended = false;
    AudioDevice::Source source = 0;
    // A start was tried, even if it gave no source, so a failed start isn't repeated every tick.
    bool onDevice = false;
  };

  Output output = Output::Default;
  std::unique_ptr<AudioDevice> device;
  int retryIn = 0;
  bool lostDevice = false;
  std::vector<Category> categories;
  std::map<std::string, AudioItem, std::less<>> items;
  std::vector<Voice> voices;  // in start order
  std::uint64_t nextId = 1;
  std::uint64_t music = 0;
  bool allPaused = false;
  glm::vec3 listenerPosition{0};
  glm::quat listenerRotation{1, 0, 0, 0};

  int FindCategory(std::string_view name) const {
    for (std::size_t i = 0; i < categories.size(); ++i)
      if (categories[i].name == name) return static_cast<int>(i);
    return -1;
  }
  int CategoryOrWarn(std::string_view name) const {
    const int found = FindCategory(name);
    if (found < 0) log::Warning("No audio category \"{}\"", name);
    return found;
  }
  // A category counts as within itself.
  bool Within(int category, int ancestor) const {
    for (int at = category; at >= 0; at = categories[static_cast<std::size_t>(at)].parent)
      if (at == ancestor) return true;
    return false;
  }
  // Multiplies all the way to the root: a volume of 0.8 under a root of 0.5 gives 0.4, and 0.2
  // half-way through a mute.
  float Gain(int category) const {
    float gain = 1;
    for (int at = category; at >= 0; at = categories[static_cast<std::size_t>(at)].parent) {
      const Category& c = categories[static_cast<std::size_t>(at)];
      gain *= c.volume * c.mute.value * c.fade.value;
    }
    return gain;
  }
  // The pointer lasts only until `Play` adds a voice or `Tick` erases some; keep the id instead.
  Voice* Find(std::uint64_t id) {
    if (id == 0) return nullptr;
    for (Voice& voice : voices)
      if (voice.id == id && !voice.ended) return &voice;
    return nullptr;
  }

  // Clears the source so that it is never stopped twice or handed to a later device.
  void End(Voice& voice) {
    if (voice.ended) return;
    voice.ended = true;
    if (device && voice.source) device->Stop(voice.source);
    voice.source = 0;
  }
  void StopVoice(Voice& voice, float fadeSeconds) {
    // A paused sound, or one still waiting for its delay, is silent already, and ends at once.
    if (fadeSeconds <= 0 || voice.halted || voice.delay > 0) {
      End(voice);
      return;
    }
    voice.stopping = true;
    voice.stop.To(0, fadeSeconds);
  }
  // Each holder is listed once, however often it asks. With a fade the voice keeps running until
  // `Tick` sees the gain reach 0; without one it halts here. A voice already fading to its stop is
  // left to finish.
  void Hold(Voice& voice, int holder, float fadeSeconds) {
    if (voice.ended || voice.stopping) return;
    if (std::find(voice.holds.begin(), voice.holds.end(), holder) != voice.holds.end()) return;
    voice.holds.push_back(holder);
    if (voice.halted) return;
    voice.pause.To(0, fadeSeconds);
    if (fadeSeconds <= 0) voice.halted = true;
  }
  // Only the last holder to let go restarts the voice. If both music pause and `PauseAll` hold it,
  // `ResumeAll` alone leaves it halted. For a holder that isn't listed this does nothing.
  void Release(Voice& voice, int holder, float fadeSeconds) {
    if (std::erase(voice.holds, holder) == 0 || !voice.holds.empty()) return;
    voice.halted = false;
    voice.pause.To(1, fadeSeconds);
  }
};

Audio::Audio(World& world, Output output) : world_(world), state_(std::make_unique<State>()) {
  current = this;
  state_->output = output;
  // The root sits at index 0 before anything else, as every other category needs a parent.
  state_->categories.push_back({kRootCategory});
  if (output == Output::Default) {
    // OpenAL reports its own failures on the terminal, which shows only the game's errors.
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    state_->device = AudioDevice::OpenDefault();
    if (!state_->device) log::Warning("No sound device: the game plays silent");
  } else if (output == Output::Loopback) {
    state_->device = AudioDevice::OpenLoopback(kLoopbackRate);
    if (!state_->device) log::Error("OpenAL has no loopback device");
  }
  // The hook captures `this`, so the destructor must remove it.
  hook_ = world_.AddPhaseHook(World::Phase::AfterLateUpdate, [this] { Tick(); });
}

Audio::~Audio() {
  world_.RemovePhaseHook(hook_);
  // Sources are stopped while the device still exists; `state_` is destroyed after this body.
  for (State::Voice& voice : state_->voices) state_->End(voice);
  if (current == this) current = nullptr;
}

Audio& Audio::Get() {
  if (!current) throw std::logic_error("There is no Audio yet");
  return *current;
}

bool Audio::Exists() { return current != nullptr; }

// --- items and categories -------------------------------------------------------------------

bool Audio::AddCategory(std::string_view name, std::string_view parent) {
  // An empty or duplicate name, or an unknown parent, changes nothing and gives false.
  if (name.empty() || state_->FindCategory(name) >= 0) return false;
  const int parentIndex = state_->FindCategory(parent.empty() ? kRootCategory : parent);
  if (parentIndex < 0) return false;
  State::Category category;
  category.name = std::string(name);
  category.parent = parentIndex;
  state_->categories.push_back(std::move(category));
  return true;
}

// An item with an unknown category is moved to the root, which keeps the category lookup in `Play`
// from failing.
void Audio::AddItem(AudioItem item) {
  if (!HasCategory(item.category)) {
    log::Warning("Audio item \"{}\": no category \"{}\"; it plays under {}", item.name,
                 item.category, kRootCategory);
    item.category = kRootCategory;
  }
  if (!item.clip) log::Warning("Audio item \"{}\" has no clip and plays nothing", item.name);
  // The key needs a string of its own, since the item, name included, is moved in the same call.
  std::string name = item.name;
  state_->items.insert_or_assign(std::move(name), std::move(item));
}

bool Audio::HasCategory(std::string_view name) const { return state_->FindCategory(name) >= 0; }

bool Audio::Load(const AudioItemTable& table) {
  // Parents may come after their children in the table, so look until nothing more is added.
  std::vector<const AudioCategory*> pending;
  pending.reserve(table.categories.size());
  for (const AudioCategory& category : table.categories) pending.push_back(&category);
  for (bool added = true; added && !pending.empty();) {
    added = false;
    // True drops the category from the pending list. A duplicate is dropped as well, with a
    // warning, so what remains at the end are those whose parent was never found.
    std::erase_if(pending, [&](const AudioCategory* category) {
      if (!HasCategory(category->parent)) return false;
      if (!AddCategory(category->name, category->parent))
        log::Warning("Audio category \"{}\" comes twice", category->name);
      added = true;
      return true;
    });
  }
  for (const AudioCategory* category : pending)
    log::Error("{}: audio category \"{}\" has no parent \"{}\"", table.path(), category->name,
               category->parent);
  // Runs even after missing parents; items of categories that were not added fall back to the
  // root.
  for (const AudioItem& item : table.items) AddItem(item);
  return pending.empty();
}

// Length at normal pitch; an unknown item, or one without a clip, gives 0.
double Audio::ClipLength(std::string_view name) {
  auto item = state_->items.find(name);
  if (item == state_->items.end()) return 0;
  const Asset<AudioClip>& clip = item->second.clip;
  return clip ? clip->seconds() : 0;
}

// --- playing --------------------------------------------------------------------------------

SoundHandle Audio::Play(std::string_view name, const PlayOptions& options) {
  if (name.empty()) return {};
  auto found = state_->items.find(name);
  if (found == state_->items.end()) {
    log::Warning("No audio item \"{}\"", name);
    return {};
  }
  const AudioItem& item = found->second;
  if (!item.clip) return {};
  State::Voice voice;
  voice.id = state_->nextId++;
  voice.item = &item;
  voice.clip = item.clip.shared();
  voice.category = state_->FindCategory(item.category);
  // A NaN volume is silence and a negative one becomes 0; there is no upper limit here.
  voice.volume = std::isnan(options.volume) ? 0.0f : std::max(options.volume, 0.0f);
  voice.pitch = item.pitch;
  voice.delay = std::max(0.0f, options.delay);
  // A start time beyond the clip is brought back to its end.
  voice.time = std::clamp<double>(options.startTime, 0.0, voice.clip->seconds());
  voice.at = options.at;
  voice.attached = options.attachTo;
  // An attached object that still exists overrides a given point.
  if (SceneObject* object = voice.attached.TryGet()) voice.at = object->position();
  if (state_->allPaused) voice.holds.push_back(kHeldByPauseAll);
  if (!voice.holds.empty()) {
    // Halted with the pause gain already at 0, so `ResumeAll` can fade the sound in from silence.
    voice.halted = true;
    voice.pause.To(0, 0);
  }
  // The device hears of the voice only in the next `Tick`.
  state_->voices.push_back(std::move(voice));
  return SoundHandle(state_->voices.back().id);
}

SoundHandle Audio::PlayAt(std::string_view item, glm::vec3 point, float volume) {
  PlayOptions options;
  options.at = point;
  options.volume = volume;
  return Play(item, options);
}

SoundHandle Audio::PlayAttached(std::string_view item, SceneObject& object, float volume) {
  PlayOptions options;
  options.attachTo = Ref<SceneObject>(object);
  options.volume = volume;
  return Play(item, options);
}

// Paused, delayed and fading voices count too, until they have ended.
bool Audio::IsPlaying(std::string_view item) const {
  return std::any_of(state_->voices.begin(), state_->voices.end(),
                     [&](const State::Voice& v) { return !v.ended && v.item->name == item; });
}

void Audio::Stop(std::string_view item, float fadeSeconds) {
  for (State::Voice& voice : state_->voices)
    if (!voice.ended && voice.item->name == item) state_->StopVoice(voice, fadeSeconds);
}

std::vector<PlayingSound> Audio::playing() const {
  std::vector<PlayingSound> list;
  for (const State::Voice& voice : state_->voices)
    if (!voice.ended)
      list.push_back({voice.item->name, voice.time, voice.halted, SoundHandle(voice.id)});
  return list;
}

// --- music ----------------------------------------------------------------------------------

SoundHandle Audio::PlayMusic(std::string_view item, float fadeSeconds) {
  // The old music fades under the new, which starts at its full volume. It is stopped even if the
  // new item turns out to be unknown.
  StopMusic(fadeSeconds);
  SoundHandle handle = Play(item);
  state_->music = handle.id();
  return handle;
}

void Audio::StopMusic(float fadeSeconds) {
  if (State::Voice* voice = state_->Find(state_->music)) state_->StopVoice(*voice, fadeSeconds);
  // Forgotten at once, even while fading out, so pausing or resuming music no longer reaches the
  // old voice.
  state_->music = 0;
}

// Uses a holder of its own, so `ResumeMusic` can't wake music that something else still holds.
void Audio::PauseMusic(float fadeSeconds) {
  if (State::Voice* voice = state_->Find(state_->music))
    state_->Hold(*voice, kHeldByMusicPause, fadeSeconds);
}

void Audio::ResumeMusic(float fadeSeconds) {
  if (State::Voice* voice = state_->Find(state_->music))
    state_->Release(*voice, kHeldByMusicPause, fadeSeconds);
}

SoundHandle Audio::music() const {
  // Looked up again because music that ended by itself leaves its id behind.
  return state_->Find(state_->music) ? SoundHandle(state_->music) : SoundHandle();
}

// --- categories -----------------------------------------------------------------------------

float Audio::volume(std::string_view name) const {
  const int c = state_->CategoryOrWarn(name);
  return c < 0 ? 0.0f : state_->categories[static_cast<std::size_t>(c)].volume;
}

void Audio::SetVolume(std::string_view name, float volume) {
  const int c = state_->CategoryOrWarn(name);
  // A volume that is not a number (a damaged setting) is silence, never a NaN gain.
  if (c >= 0)
    state_->categories[static_cast<std::size_t>(c)].volume =
        std::isnan(volume) ? 0.0f : std::clamp(volume, 0.f, 1.f);
}

// What is heard now: ancestors, mutes and fades included, unlike `volume`, which returns the
// category's own setting.
float Audio::currentVolume(std::string_view name) const {
  const int c = state_->CategoryOrWarn(name);
  return c < 0 ? 0.0f : state_->Gain(c);
}

// Leaves `volume` alone, so `Unmute` comes back to the level set before or meanwhile.
void Audio::Mute(std::string_view name, float fadeSeconds) {
  const int c = state_->CategoryOrWarn(name);
  if (c < 0) return;
  State::Category& category = state_->categories[static_cast<std::size_t>(c)];
  category.muted = true;
  category.mute.To(0, fadeSeconds);
}

void Audio::Unmute(std::string_view name, float fadeSeconds) {
  const int c = state_->CategoryOrWarn(name);
  if (c < 0) return;
  State::Category& category = state_->categories[static_cast<std::size_t>(c)];
  category.muted = false;
  category.mute.To(1, fadeSeconds);
}

bool Audio::muted(std::string_view name) const {
  const int c = state_->CategoryOrWarn(name);
  return c >= 0 && state_->categories[static_cast<std::size_t>(c)].muted;
}

// Voices run on silently at gain 0 and may end there, whereas `Pause` stops their clocks.
void Audio::FadeOut(std::string_view name, float seconds) {
  const int c = state_->CategoryOrWarn(name);
  if (c >= 0) state_->categories[static_cast<std::size_t>(c)].fade.To(0, seconds);
}

void Audio::FadeIn(std::string_view name, float seconds) {
  const int c = state_->CategoryOrWarn(name);
  if (c >= 0) state_->categories[static_cast<std::size_t>(c)].fade.To(1, seconds);
}

void Audio::Pause(std::string_view name, float fadeSeconds) {
  const int c = state_->CategoryOrWarn(name);
  if (c < 0) return;
  State::Category& category = state_->categories[static_cast<std::size_t>(c)];
  // A second pause is ignored, its fade time included.
  if (category.paused) return;
  category.paused = true;
  // Voices of subcategories are held under this category's index, so if parent and child are both
  // paused, both must be unpaused.
  for (State::Voice& voice : state_->voices)
    if (state_->Within(voice.category, c)) state_->Hold(voice, c, fadeSeconds);
}

void Audio::Unpause(std::string_view name, float fadeSeconds) {
  const int c = state_->CategoryOrWarn(name);
  if (c < 0) return;
  State::Category& category = state_->categories[static_cast<std::size_t>(c)];
  if (!category.paused) return;
  category.paused = false;
  // Needs no test of the tree, as `Release` skips voices this category doesn't hold.
  for (State::Voice& voice : state_->voices) state_->Release(voice, c, fadeSeconds);
}

// The category's own flag; a paused ancestor doesn't show here.
bool Audio::paused(std::string_view name) const {
  const int c = state_->CategoryOrWarn(name);
  return c >= 0 && state_->categories[static_cast<std::size_t>(c)].paused;
}

void Audio::StopCategory(std::string_view name, float fadeSeconds) {
  const int c = state_->CategoryOrWarn(name);
  if (c < 0) return;
  for (State::Voice& voice : state_->voices)
    if (!voice.ended && state_->Within(voice.category, c)) state_->StopVoice(voice, fadeSeconds);
}

void Audio::PauseAll(float fadeSeconds) {
  if (state_->allPaused) return;
  // `Play` reads this flag, so sounds started from now on wait as well.
  state_->allPaused = true;
  for (State::Voice& voice : state_->voices) state_->Hold(voice, kHeldByPauseAll, fadeSeconds);
}

void Audio::ResumeAll(float fadeSeconds) {
  if (!state_->allPaused) return;
  state_->allPaused = false;
  for (State::Voice& voice : state_->voices) state_->Release(voice, kHeldByPauseAll, fadeSeconds);
}

bool Audio::allPaused() const { return state_->allPaused; }

// --- the tick -------------------------------------------------------------------------------

void Audio::Tick() {
  State& s = *state_;
  // Category fades step first, so the gains sent below are those of this tick.
  for (State::Category& category : s.categories) {
    category.mute.Step(kTick);
    category.fade.Step(kTick);
  }
  for (State::Voice& voice : s.voices) {
    if (voice.ended) continue;
    voice.pause.Step(kTick);
    // Time goes on while the pause fade can still be heard and stops when it reaches 0.
    if (!voice.holds.empty() && voice.pause.value <= 0) voice.halted = true;
    voice.stop.Step(kTick);
    // Tested before `halted`, so a voice that became paused during its stop fade still ends.
    if (voice.stopping && voice.stop.value <= 0) {
      s.End(voice);
      continue;
    }
    // Also done for halted and delayed voices, so they are in the right place when heard again.
    if (SceneObject* object = voice.attached.TryGet()) voice.at = object->position();
    if (voice.halted) continue;
    if (voice.delay > 0) {
      voice.delay -= kTick;
      continue;
    }
    // At pitch 0 the time stands still, so the sound never ends by itself.
    voice.time += static_cast<double>(kTick) * voice.pitch;
    const double length = voice.clip->seconds();
    if (voice.time < length) continue;
    // Keeps the overshoot: with a length of 2, time 2.01 becomes 0.01. An empty clip ends even if
    // it loops, as `fmod` by 0 would give NaN.
    if (voice.item->loop && length > 0)
      voice.time = std::fmod(voice.time, length);
    else
      s.End(voice);
  }
  std::erase_if(s.voices, [](const State::Voice& voice) { return voice.ended; });

  const std::vector<AudioListener*>& listeners = AudioListener::enabledListeners();
  // The first enabled listener counts; with none, the last known place stays.
  if (!listeners.empty()) {
    s.listenerPosition = listeners.front()->object().position();
    s.listenerRotation = listeners.front()->object().rotation();
  }

  if (s.device && !s.device->connected()) {
    log::Warning("The sound device went away: the game plays silent until it comes back");
    // The sources belonged to the lost device. Clearing both fields makes each voice start afresh,
    // at its present time, on the next device.
    for (State::Voice& voice : s.voices) {
      voice.source = 0;
      voice.onDevice = false;
    }
    s.device.reset();
    // A lost loopback device is not looked for again.
    s.lostDevice = s.output == Output::Default;
    s.retryIn = kDeviceRetryTicks;
  }
  // Only a device that went away is looked for again: a machine without one stays quiet, and
  // its sound system is not asked (and does not complain) every few seconds.
  if (!s.device && s.lostDevice && --s.retryIn <= 0) {
    s.retryIn = kDeviceRetryTicks;
    s.device = AudioDevice::OpenDefault();
    if (s.device) {
      log::Info("A sound device is back");
      s.lostDevice = false;
    }
  }
  // Without a device the voices have still advanced above, so ends and handles behave the same.
  if (!s.device) return;
  s.device->Service();
  s.device->SetListener(s.listenerPosition, s.listenerRotation);
  for (State::Voice& voice : s.voices) {
    if (!voice.onDevice) {
      // Started only once it may sound, from the time its clock shows.
      if (voice.halted || voice.delay > 0) continue;
      voice.onDevice = true;
      voice.source = s.device->Start(*voice.clip, voice.item->loop, voice.time);
    }
    if (!voice.source) continue;
    // Any factor at 0 silences the voice, while its clock follows only `halted`.
    const float gain = voice.item->volume * voice.volume * s.Gain(voice.category) *
                       voice.pause.value * voice.stop.value;
    s.device->SetGain(voice.source, gain);
    s.device->SetPitch(voice.source, voice.pitch);
    // An item that isn't spatial passes no position, even if the voice has one.
    s.device->SetPosition(voice.source,
                          voice.item->spatial ? voice.at : std::optional<glm::vec3>());
    s.device->SetPaused(voice.source, voice.halted);
  }
}

bool Audio::hasDevice() const { return state_->device != nullptr; }

std::vector<float> Audio::Render(int frames) {
  // Silence of the size asked for, two samples to a frame.
  if (!state_->device) return std::vector<float>(static_cast<std::size_t>(frames) * 2, 0.0f);
  return state_->device->Render(frames);
}

glm::vec3 Audio::listenerPosition() const { return state_->listenerPosition; }

// --- handles: they live here because they read the voices directly ----------------------

struct AudioVoiceLookup {
  using Voice = Audio::State::Voice;
  static Audio::State::Voice* Find(std::uint64_t id) {
    // Without an `Audio`, handles find nothing instead of making `Get` throw.
    return Audio::Exists() ? Audio::Get().state_->Find(id) : nullptr;
  }
  static void Stop(Audio::State::Voice& voice, float fadeSeconds) {
    Audio::Get().state_->StopVoice(voice, fadeSeconds);
  }
};

namespace {

AudioVoiceLookup::Voice* VoiceOf(std::uint64_t id) { return AudioVoiceLookup::Find(id); }

}  // namespace

// A paused or delayed sound still counts as playing.
bool SoundHandle::playing() const { return VoiceOf(id_) != nullptr; }

bool SoundHandle::paused() const {
  const auto* voice = VoiceOf(id_);
  // Stays false during the fade into a pause.
  return voice && voice->halted;
}

double SoundHandle::time() const {
  const auto* voice = VoiceOf(id_);
  return voice ? voice->time : 0.0;
}

float SoundHandle::pitch() const {
  const auto* voice = VoiceOf(id_);
  return voice ? voice->pitch : 1.0f;
}

void SoundHandle::SetPitch(float pitch) {
  // Negative pitch becomes 0, so time never runs backwards; the device learns of it in the next
  // `Tick`.
  if (auto* voice = VoiceOf(id_)) voice->pitch = std::max(0.0f, pitch);
}

void SoundHandle::SetPosition(glm::vec3 position) {
  // Lasts only until the next `Tick` if the voice is attached to a living object.
  if (auto* voice = VoiceOf(id_)) voice->at = position;
}

void SoundHandle::Stop(float fadeSeconds) {
  if (auto* voice = VoiceOf(id_)) AudioVoiceLookup::Stop(*voice, fadeSeconds);
}

}  // namespace engine
