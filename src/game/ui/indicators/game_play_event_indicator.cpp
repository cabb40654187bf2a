/*
 * Publishes the sender, the sound name and the not-needed operation that derived indicators share,
 * and gives them one way to play their sound.
 */
#include "game/ui/indicators/game_play_event_indicator.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"

namespace game {

void GamePlayEventIndicator::Describe(engine::Type<GamePlayEventIndicator>& type) {
  type.Field("eventSender", &GamePlayEventIndicator::eventSender, "set by the manager")
      .Field("audioItemName", &GamePlayEventIndicator::audioItemName,
             "played when it becomes visible")
      .Operation("SendOnIndicatorNotNeededEvent",
                 &GamePlayEventIndicator::SendOnIndicatorNotNeededEvent);
}
REGISTER_COMPONENT(GamePlayEventIndicator, engine::Component);

void GamePlayEventIndicator::PlayAudioItem() const {
  // With no sound named or no audio system there, the indicator stays silent.
  if (!audioItemName.empty() && engine::Audio::Exists()) engine::Audio::Get().Play(audioItemName);
}

}  // namespace game
