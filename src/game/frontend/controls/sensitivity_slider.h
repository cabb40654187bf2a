#pragma once

// The slider that sets how strongly one input of a control scheme reacts: the aim device, the
// second (ad hoc) device, or the flight controller. It maps the scheme's own limits onto the
// slider and keeps the player's value in the saved record, where the controls read it.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/player/schemes/control_scheme.h"

namespace engine {
class UISlider;
}

namespace game {

class SensitivitySlider : public engine::Component {
 public:
  enum class SensitivityType { Controller = 0, Aim = 1, Adhoc = 2 };

  ControlSchemeID controlSchemeId = ControlSchemeID::None;
  SensitivityType sensitivityType = SensitivityType::Aim;
  float _maxSensitivity = 0.75f;  ///< At the slider's right end; the scheme's limit once bound.
  float _minSensitivty = 0.5f;    ///< At its left end.

  bool dependeciesAreReady() const;
  float ConvertToSliderValue(float sensitivity) const;
  float ConvertToSensitivity(float sliderValue) const;
  void UpdateSliderWithCurrentValues();

  static void Describe(engine::Type<SensitivitySlider>& type);

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  engine::Routine Bind();
  float CurrentSensitivity() const;
  void SliderChanged(float value);

  engine::Ref<engine::UISlider> _theSlider;
  engine::Ref<ControlScheme> _controlScheme;
};

ENUM_NAMES(SensitivitySlider::SensitivityType, Controller, Aim, Adhoc);

}  // namespace game
