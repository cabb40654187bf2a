/*
 * Takes a snapshot of the enabled listeners when it is enabled and empties the list when disabled;
 * a listener enabled in between is not added.
 */
#include "game/world/scene/audio_listener_finder.h"

#include "engine/audio/audio_listener.h"
#include "engine/scene/field_codec.h"

namespace game {

void AudioListenerFinder::Describe(engine::Type<AudioListenerFinder>&) {}
REGISTER_COMPONENT(AudioListenerFinder, engine::Component);

void AudioListenerFinder::OnEnable() {
  for (engine::AudioListener* listener : engine::AudioListener::enabledListeners())
    audioListeners.emplace_back(listener);
}

void AudioListenerFinder::OnDisable() { audioListeners.clear(); }

}  // namespace game
