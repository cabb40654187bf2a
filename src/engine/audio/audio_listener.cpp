/*
 * Keeps the enabled listeners in one shared list: enabling appends and disabling removes, so a
 * listener that is disabled and enabled again moves to the end.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<AudioListener*>& Listeners() {
  static std::vector<AudioListener*> listeners;
  return listeners;
}

}  // namespace

const std::vector<AudioListener*>& AudioListener::enabledListeners() { return Listeners(); }

void AudioListener::Describe(Type<AudioListener>& type) {}
REGISTER_COMPONENT(AudioListener, Component);

void AudioListener::OnEnable() { Listeners().push_back(this); }

void AudioListener::OnDisable() { std::erase(Listeners(), this); }

}  // namespace engine
