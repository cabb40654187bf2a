/*
 * Runs a caption through four states with two colour tweens. OnEnable starts the fade in,
 * FadeFinished moves on to the pulse, and Update starts the fade out once the icon's level has
 * been selected; the same callback then ends in Hidden. The next OnEnable starts the cycle again.
 */
#include "game/frontend/progress_map/progress_map_start_level_label.h"

#include <vector>

#include "engine/animation/tween_color.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "game/frontend/progress_map/progress_map_icon.h"

namespace game {

void ProgressMapStartLevelLabel::Describe(engine::Type<ProgressMapStartLevelLabel>& type) {
  type.Field("_progressMapIcon", &ProgressMapStartLevelLabel::_progressMapIcon)
      .Field("state", &ProgressMapStartLevelLabel::state);
}
REGISTER_COMPONENT(ProgressMapStartLevelLabel, engine::Component);

void ProgressMapStartLevelLabel::OnCreate() {
  std::vector<engine::TweenColor*> tweens;
  object().GetComponents(tweens);
  // The order of the tweens on the object decides their roles; either may be absent.
  if (!tweens.empty()) fade_ = *tweens[0];
  if (tweens.size() > 1) pulse_ = *tweens[1];
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>()) label_ = *label;
  if (fade_) fade_->SetOnFinished(this, [this] { FadeFinished(); });
}

void ProgressMapStartLevelLabel::OnEnable() {
  state = State::TweeningToVisible;
  // The pulse has to rest while the fade runs, as both are colour tweens on this object.
  if (pulse_) pulse_->SetEnabled(false);
  if (fade_) {
    fade_->ResetToBeginning();
    fade_->PlayForward();
  } else {
    FadeFinished();
  }
}

void ProgressMapStartLevelLabel::FadeFinished() {
  if (state == State::TweeningToVisible) {
    state = State::Visible;
    if (pulse_) pulse_->PlayForward();
  } else if (state == State::TweeningToHidden) {
    state = State::Hidden;
  }
}

void ProgressMapStartLevelLabel::Update() {
  // A level selected during the fade in waits here until the state is Visible.
  if (state != State::Visible || !_progressMapIcon || !_progressMapIcon->LevelHasBeenSelected())
    return;
  state = State::TweeningToHidden;
  if (pulse_) pulse_->SetEnabled(false);
  if (!fade_) {
    // Without a fade no callback would come, so the step to Hidden is made here.
    FadeFinished();
    return;
  }
  // Fade out from the colour the pulse left, not from the fade's own end.
  if (label_) fade_->to = label_->color;
  fade_->PlayReverse();
}

}  // namespace game
