/*
 * Start rewinds the tweens and sets the life span, and Update then writes the text once, follows
 * the world point across the HUD and counts the life span down until the indicator is returned.
 * SetScore has to come before the first Update, because later points would not reach the label.
 */
#include "game/ui/indicators/scoring_indicator.h"

#include "engine/animation/tween_color.h"
#include "engine/animation/tween_scale.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_label.h"
#include "game/ui/gui/gui_element_base_class.h"
#include "game/ui/hud/hud_projection.h"

namespace game {

namespace {
constexpr float kSecondsAfterFade = 1;
}

void ScoringIndicator::Describe(engine::Type<ScoringIndicator>& type) {
  type.Field("baseScoreValue", &ScoringIndicator::baseScoreValue)
      .Field("displayBonusMultiplier", &ScoringIndicator::displayBonusMultiplier,
             "put the score multiplier before the points");
}
REGISTER_COMPONENT(ScoringIndicator, GamePlayEventIndicator);

void ScoringIndicator::Start() {
  // A pooled indicator may come back with its tweens run out, so both are rewound and switched on
  // again.
  auto* fade = object().GetComponent<engine::TweenColor>();
  if (fade) {
    fade->ResetToBeginning();
    fade->SetEnabled(true);
  }
  if (auto* pop = object().GetComponent<engine::TweenScale>()) {
    pop->ResetToBeginning();
    pop->SetEnabled(true);
  }
  if (!HudProjection::WorldCamera()) engine::log::Error("ScoreBeacon cant find camera");
  // A fade of 1.5 seconds gives 2.5 in all; without a fade tween the indicator lives one second.
  lifeSpan_ = (fade ? fade->duration : 0) + kSecondsAfterFade;
  // The manager gives the points after taking the indicator from the pool, so the text waits
  // for the first frame.
  textWritten_ = false;
}

void ScoringIndicator::Update() {
  if (!textWritten_) {
    textWritten_ = true;
    if (auto* label = object().GetComponent<engine::UILabel>())
      label->SetText(displayBonusMultiplier ? fmt::format("{} x {}", multiplier_, baseScoreValue)
                                            : std::to_string(baseScoreValue));
  }
  std::optional<glm::vec2> onHud = HudProjection::ToHud(worldSpacePosition);
  // With no HUD position the label is hidden and the object stays where it was, but the life span
  // keeps running.
  if (auto* label = object().GetComponent<engine::UILabel>()) label->SetEnabled(onHud.has_value());
  if (onHud) object().SetLocalPosition({onHud->x, onHud->y, 0});
  lifeSpan_ -= engine::Time::frameTime();
  if (lifeSpan_ < 0) ReturnGUIElement(object(), 0);
}

}  // namespace game
