#pragma once

// The indicator of a group of level objects to destroy: one frame round the target and every
// part of it still standing, with the target's short text over it.

#include "engine/scene/ref.h"
#include "game/ui/indicators/game_play_event_indicator_with_placement.h"

namespace engine {
class Camera;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class PlayerObjectiveTarget;

class DestroyLevelObjectsObjectiveGameplayEventIndicator
    : public GamePlayEventIndicatorWithPlacement {
 public:
  float boundingBoxPadding = 0.1f;  ///< Of the frame's size, added round the parts.
  bool useObjectivTargetName = true;
  engine::Ref<engine::UILabel> label;
  engine::Ref<engine::UISprite> indicatorSprite;

  static void Describe(engine::Type<DestroyLevelObjectsObjectiveGameplayEventIndicator>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void SizeSprite(PlayerObjectiveTarget& target);

  engine::Ref<PlayerObjectiveTarget> playerObjectiveTarget_;
  bool hiddenWithTheHud_ = false;
};

}  // namespace game
