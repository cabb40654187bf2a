/*
 * Mirrors the indicator's status text and colour onto the `UILabel` of the same object. Both
 * references are looked up again on each enable, and while either is missing `Update` leaves the
 * label as it is.
 */
#include "game/level/tutorial/follow_me_checker_label.h"

#include "engine/widgets/ui_label.h"
#include "game/ui/indicators/kinds/follow_me_game_play_event_indicator.h"

namespace game {

void FollowMeCheckerLabel::Describe(engine::Type<FollowMeCheckerLabel>&) {}
REGISTER_COMPONENT(FollowMeCheckerLabel, engine::Component);

void FollowMeCheckerLabel::OnEnable() {
  _uiLabel = GetComponent<engine::UILabel>();
  _followMeGamePlayEventIndicator = GetComponentInParent<FollowMeGamePlayEventIndicator>();
}

void FollowMeCheckerLabel::Update() {
  engine::UILabel* label = _uiLabel.TryGet();
  const FollowMeGamePlayEventIndicator* indicator = _followMeGamePlayEventIndicator.TryGet();
  if (!label || !indicator) return;
  // The text is set only when it differs, while the colour is written every frame.
  if (label->text() != indicator->currentStatusLabelText)
    label->SetText(indicator->currentStatusLabelText);
  label->SetColor(indicator->labelColour);
}

}  // namespace game
