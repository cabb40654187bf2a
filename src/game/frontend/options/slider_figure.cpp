/*
 * Keeps a label in step with the slider on the same object. OnCreate finds the slider, OnEnable
 * subscribes to its changes, and SliderChanged writes the text that FigureFor makes.
 */
#include "game/frontend/options/slider_figure.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"

namespace game {

void SliderFigure::Describe(engine::Type<SliderFigure>& type) {
  type.Field("figure", &SliderFigure::figure, "the label that shows the figure");
}
REGISTER_COMPONENT(SliderFigure, engine::Component);

std::string SliderFigure::FigureFor(float value, int numberOfSteps) {
  // NaN would pass through clamp unchanged and has no integer to round to, so non-finite values
  // count as 0.
  const float clamped = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
  // Five steps have four gaps: 0.5 gives 0.5 * 4, shown as "2". A smooth slider at 0.5 shows
  // "50%".
  if (numberOfSteps > 1)
    return fmt::format("{}", static_cast<int>(std::lround(clamped * (numberOfSteps - 1))));
  return fmt::format("{}%", static_cast<int>(std::lround(clamped * 100)));
}

void SliderFigure::OnCreate() {
  if (engine::UISlider* slider = object().GetComponent<engine::UISlider>()) _theSlider = *slider;
}

void SliderFigure::OnEnable() {
  engine::UISlider* slider = _theSlider.TryGet();
  if (!slider) return;
  slider->OnChanged.Add(this, &SliderFigure::SliderChanged);
  // Fills the label now, as changes made while disabled were not heard.
  SliderChanged(slider->value());
}

void SliderFigure::OnDisable() {
  if (engine::UISlider* slider = _theSlider.TryGet())
    slider->OnChanged.Remove(this, &SliderFigure::SliderChanged);
}

void SliderFigure::SliderChanged(float value) {
  engine::UISlider* slider = _theSlider.TryGet();
  engine::SceneObject* target = figure.TryGet();
  if (!slider || !target) return;
  if (engine::UILabel* label = target->GetComponent<engine::UILabel>())
    label->SetText(FigureFor(value, slider->numberOfSteps));
}

}  // namespace game
