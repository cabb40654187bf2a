/*
 * Enabling mutes the chosen sound groups and sets the time scale to 0; disabling unmutes them and
 * sets it to 1, both through Apply.
 */
#include "game/ui/hud/pause_and_mute_sound.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "game/core/systems/game_systems.h"
#include "game/core/systems/time_manager.h"

namespace game {

namespace {
constexpr const char* kSfx = "SFX";
constexpr const char* kMusic = "Music";
}  // namespace

void PauseAndMuteSound::Describe(engine::Type<PauseAndMuteSound>& type) {
  type.Field("muteMusic", &PauseAndMuteSound::muteMusic)
      .Field("muteSFX", &PauseAndMuteSound::muteSFX)
      .Field("fadeDuration", &PauseAndMuteSound::fadeDuration, "seconds");
}
REGISTER_COMPONENT(PauseAndMuteSound, engine::Component);

void PauseAndMuteSound::OnEnable() { Apply(true); }

void PauseAndMuteSound::OnDisable() { Apply(false); }

void PauseAndMuteSound::Apply(bool pause) {
  TimeManager* time = GameSystems::TimeManager();
  // If one of these is missing the whole call is dropped, sound and time scale alike, and is not
  // tried again later.
  if (!GameSystems::isReady || !time || !engine::Audio::Exists()) return;
  engine::Audio& audio = engine::Audio::Get();
  if (muteSFX) {
    if (pause)
      audio.Mute(kSfx, fadeDuration);
    else
      audio.Unmute(kSfx, fadeDuration);
  }
  if (muteMusic) {
    if (pause)
      audio.Mute(kMusic, fadeDuration);
    else
      audio.Unmute(kMusic, fadeDuration);
  }
  // Goes back to a fixed 1, not to the scale in force before, so disabling this component restarts
  // time.
  time->SetTimeScale(pause ? 0 : 1);
}

}  // namespace game
