/*
 * Keeps a widget's alpha at 0 while the icon above it reports its level as selected, and at 1
 * otherwise. Update compares that report with m_hidden and calls Hide or Show only when the two
 * disagree, so one change starts one fade. Both go through FadeTo, which stops a running fade
 * before it starts the next.
 */
#include "game/frontend/progress_map/progress_map_icon_selected_marker.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/widget.h"
#include "game/frontend/progress_map/progress_map_icon.h"

namespace game {

namespace {
constexpr float kCloseEnough = 0.01f;
constexpr float kFramesPerSecond = 60;
}  // namespace

void ProgressMapIconSelectedMarker::Describe(engine::Type<ProgressMapIconSelectedMarker>& type) {
  type.Field("tweenDuration", &ProgressMapIconSelectedMarker::tweenDuration,
             "sixtieths of the gap closed per frame")
      .Operation("Hide", &ProgressMapIconSelectedMarker::Hide)
      .Operation("Show", &ProgressMapIconSelectedMarker::Show);
}
REGISTER_COMPONENT(ProgressMapIconSelectedMarker, engine::Component);

void ProgressMapIconSelectedMarker::OnCreate() {
  if (ProgressMapIcon* icon = object().GetComponentInParent<ProgressMapIcon>())
    m_progressMapIcon = *icon;
  if (engine::Widget* widget = object().GetComponent<engine::Widget>()) widget_ = *widget;
}

bool ProgressMapIconSelectedMarker::Selected() const {
  return m_progressMapIcon && m_progressMapIcon->LevelHasBeenSelected();
}

void ProgressMapIconSelectedMarker::OnEnable() {
  // m_hidden is not touched here. If it disagrees, the next Update starts a fade that ends at
  // once, since the alpha is already at its target.
  if (widget_) widget_->SetAlpha(Selected() ? 0.0f : 1.0f);
}

void ProgressMapIconSelectedMarker::OnDisable() {
  if (widget_) widget_->SetAlpha(0);
}

void ProgressMapIconSelectedMarker::Update() {
  if (Selected() && !m_hidden)
    Hide();
  else if (!Selected() && m_hidden)
    Show();
}

void ProgressMapIconSelectedMarker::Hide() {
  m_hidden = true;
  FadeTo(0);
}

void ProgressMapIconSelectedMarker::Show() {
  m_hidden = false;
  FadeTo(1);
}

void ProgressMapIconSelectedMarker::FadeTo(float target) {
  StopAllRoutines();
  StartRoutine(Fade(target));
}

engine::Routine ProgressMapIconSelectedMarker::Fade(float target) {
  // With tweenDuration 1 the share is 1/60, so a fade from 1 to 0 is at 0.983 after one frame and
  // takes about 274 frames; 60 or more lands in one step.
  const float share = std::clamp(tweenDuration / kFramesPerSecond, 0.0f, 1.0f);
  while (engine::Widget* widget = widget_.TryGet()) {
    const float alpha = widget->alpha();
    // A share below 1 leaves part of the gap at each step, so the last hundredth is snapped.
    if (std::fabs(alpha - target) < kCloseEnough) {
      widget->SetAlpha(target);
      co_return;
    }
    widget->SetAlpha(alpha + (target - alpha) * share);
    co_await engine::NextFrame();
  }
}

}  // namespace game
