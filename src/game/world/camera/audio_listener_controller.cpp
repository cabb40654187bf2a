/*
 * Passes the enabled state from one listener to the next through two shared static references, so
 * callers need no controller instance.
 */
#include "game/world/camera/audio_listener_controller.h"

#include "engine/audio/audio_listener.h"
#include "engine/scene/field_codec.h"

namespace game {

void AudioListenerController::Describe(engine::Type<AudioListenerController>& type) {
  type.Field("MenuAudioListener", &AudioListenerController::MenuAudioListener);
}
REGISTER_COMPONENT(AudioListenerController, engine::Component);

// Only records the fallback; the listener's enabled state is not touched here.
void AudioListenerController::OnEnable() { defaultAudioListener = MenuAudioListener; }

void AudioListenerController::EnableWorldAudioLister(engine::AudioListener* newAudioListener) {
  // Switched off before the new one goes on, so that passing the current listener again leaves it
  // enabled.
  if (engine::AudioListener* current = currentAudioListener.TryGet()) current->SetEnabled(false);
  if (newAudioListener) newAudioListener->SetEnabled(true);
  currentAudioListener = newAudioListener;
  engine::AudioListener* fallback = defaultAudioListener.TryGet();
  // If the default itself was passed in, it has just been switched on and must stay so.
  if (fallback && fallback != newAudioListener) fallback->SetEnabled(false);
}

void AudioListenerController::DisableWorldAudioLister(engine::AudioListener* oldAudioListener) {
  engine::AudioListener* current = currentAudioListener.TryGet();
  // When B took over before A reports going off, A is no longer current, and B keeps listening.
  if (!current || current != oldAudioListener) return;
  current->SetEnabled(false);
  currentAudioListener = defaultAudioListener;
  if (engine::AudioListener* fallback = defaultAudioListener.TryGet()) fallback->SetEnabled(true);
}

}  // namespace game
