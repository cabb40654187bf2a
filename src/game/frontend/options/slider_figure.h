#pragma once

// Shows a slider's setting as a figure in a label beside it: the step for a stepped slider
// (0 at the left end), a percentage for a smooth one. It follows every change of the slider.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UISlider;
}  // namespace engine

namespace game {

class SliderFigure : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> figure;  ///< The object whose label shows the figure.

  // The figure for a slider at `value` (0..1) with `numberOfSteps` (0 or 1: smooth).
  static std::string FigureFor(float value, int numberOfSteps);

  static void Describe(engine::Type<SliderFigure>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SliderChanged(float value);

  engine::Ref<engine::UISlider> _theSlider;
};

}  // namespace game
