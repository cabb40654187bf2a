#pragma once

// The indicator of the current target of the player's objective: it frames the target, or its
// bounds, on screen and points the way to it off screen, with the target's short text over it
// for a moment. It goes once the target is completed. The kinds below add what their targets
// show: the time before a boarding, the cargo left, a tag's hold, a lead's distance.

#include "engine/scene/ref.h"
#include "game/ui/indicators/game_play_event_indicator_with_placement.h"

namespace engine {
class TweenAlpha;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class PlayerObjectiveTarget;

class PlayerObjectiveTargetGameplayEventIndicator : public GamePlayEventIndicatorWithPlacement {
 public:
  float boundingBoxPadding = 0.1f;
  bool useObjectivTargetName = true;  ///< The label shows the target's indicator text.
  engine::Ref<engine::UILabel> label;
  engine::Ref<engine::UISprite> indicatorSprite;

  PlayerObjectiveTarget* target() const { return playerObjectiveTarget_.TryGet(); }
  void OverrideIndicatorText(const std::string& newText);

  static void Describe(engine::Type<PlayerObjectiveTargetGameplayEventIndicator>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  /// The shared per-frame work: bind the target, feed its bounds, go when it is done.
  void FollowTarget();

  engine::Ref<PlayerObjectiveTarget> playerObjectiveTarget_;

 private:
  bool hiddenWithTheHud_ = false;
};

}  // namespace game
