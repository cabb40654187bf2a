/*
 * Enabling starts the automatic path, which waits for the audio manager if need be, then for the
 * delay, and ends in Play. Triggers and clicks reach Play directly, each only in its own playback
 * mode. Play keeps the handle of the sound it started, and Update and Stop work through that
 * handle.
 */
#include "game/world/audio/sound_kit_audio_source.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"

namespace game {

void SoundKitAudioSource::Describe(engine::Type<SoundKitAudioSource>& type) {
  type.Field("nameOfAudioItem", &SoundKitAudioSource::nameOfAudioItem, "audio item")
      .Field("overrideVolume", &SoundKitAudioSource::overrideVolume)
      .Field("volume", &SoundKitAudioSource::volume)
      .Field("delay", &SoundKitAudioSource::delay, "seconds")
      .Field("playBackControl", &SoundKitAudioSource::playBackControl)
      .Field("useWorldSpacePosition", &SoundKitAudioSource::useWorldSpacePosition)
      .Field("externalWorldSpaceTransform", &SoundKitAudioSource::externalWorldSpaceTransform)
      .Field("parentToObject", &SoundKitAudioSource::parentToObject)
      .Operation("Play", &SoundKitAudioSource::Play)
      .Operation("Stop", &SoundKitAudioSource::Stop)
      .Operation("OnClick", &SoundKitAudioSource::OnClick);
}
REGISTER_COMPONENT(SoundKitAudioSource, engine::Component);

// An external transform that is unset or no longer resolves falls back to the component's own
// object, so callers get a valid reference either way.
engine::SceneObject& SoundKitAudioSource::Anchor() const {
  engine::SceneObject* external = externalWorldSpaceTransform.TryGet();
  return external ? *external : object();
}

void SoundKitAudioSource::OnEnable() {
  if (engine::Audio::Exists())
    AutomaticPlay();
  else
    StartRoutine(WaitForAudioManager());
}

// Checks once a frame, so the mode and delay are looked at only after the manager exists.
engine::Routine SoundKitAudioSource::WaitForAudioManager() {
  while (!engine::Audio::Exists()) co_await engine::NextFrame();
  AutomaticPlay();
}

void SoundKitAudioSource::AutomaticPlay() {
  // The other modes wait for their own event, so enabling must not sound them.
  if (playBackControl != PlayBackControlMethod::PlayOnEnable &&
      playBackControl != PlayBackControlMethod::PlayAndDisableWithObject)
    return;
  if (delay != 0)
    StartRoutine(PlayLater());
  else
    Play();
}

engine::Routine SoundKitAudioSource::PlayLater() {
  co_await engine::Seconds(delay);
  Play();
}

void SoundKitAudioSource::Play() {
  if (!engine::Audio::Exists()) return;
  engine::Audio& audio = engine::Audio::Get();
  engine::SceneObject& anchor = Anchor();
  // Without a world position the anchor is unused, and parentToObject has no effect. The volume
  // override reaches only the last branch, the unattached sound at a point.
  if (!useWorldSpacePosition)
    _audioObject = audio.Play(nameOfAudioItem);
  else if (parentToObject)
    _audioObject = audio.PlayAttached(nameOfAudioItem, anchor);
  else
    _audioObject = audio.PlayAt(nameOfAudioItem, anchor.position(), overrideVolume ? volume : 1);
}

void SoundKitAudioSource::Update() {
  // Asks for the anchor anew each frame, so the sound follows a moving object or a changed
  // reference.
  if (!_audioObject.empty() && useWorldSpacePosition) _audioObject.SetPosition(Anchor().position());
}

void SoundKitAudioSource::Stop() {
  if (_audioObject.empty()) return;
  _audioObject.Stop();
  // An empty handle makes a second Stop return early and keeps Update from moving a sound that was
  // stopped.
  _audioObject = engine::SoundHandle();
}

void SoundKitAudioSource::OnDisable() {
  if (!_audioObject.empty() && playBackControl == PlayBackControlMethod::PlayAndDisableWithObject)
    Stop();
  // Played by name alone and without keeping the handle, so neither Update nor Stop reaches this
  // sound.
  if (playBackControl == PlayBackControlMethod::PlayOnDisable && engine::Audio::Exists())
    engine::Audio::Get().Play(nameOfAudioItem);
}

void SoundKitAudioSource::OnTriggerEnter(engine::Collider&) {
  if (playBackControl == PlayBackControlMethod::OnTriggerEnter) Play();
}

void SoundKitAudioSource::OnClick() {
  if (playBackControl == PlayBackControlMethod::UIOnClick) Play();
}

}  // namespace game
