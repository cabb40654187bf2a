/*
 * Plays one fixed audio item from Start, and does nothing when there is no audio system to play
 * it.
 */
#include "game/devtools/scratch/sound_kit_test_script.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"

namespace game {

void SoundKitTestScript::Describe(engine::Type<SoundKitTestScript>&) {}
REGISTER_COMPONENT(SoundKitTestScript, engine::Component);

void SoundKitTestScript::Start() {
  if (engine::Audio::Exists()) engine::Audio::Get().Play("MyAudioItem");
}

}  // namespace game
