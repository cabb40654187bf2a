/*
 * Translates between a slider position from 0 to 1 and a sensitivity within two limits. OnCreate
 * hooks the slider; Start then runs Bind, which waits for the game systems, finds the scheme and
 * settles the limits before moving the slider. From there SliderChanged converts each move back
 * and stores it, ignoring moves made before the scheme is bound. Aim and ad hoc values are read
 * from the scheme, the controller's from the control manager.
 */
#include "game/frontend/controls/sensitivity_slider.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_slider.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/progress/player_manager.h"

namespace game {

namespace {
game::ControlManager* Controls() {
  return GameSystems::instance ? GameSystems::ControlManager() : nullptr;
}
}  // namespace

void SensitivitySlider::Describe(engine::Type<SensitivitySlider>& type) {
  type.Field("controlSchemeId", &SensitivitySlider::controlSchemeId)
      .Field("sensitivityType", &SensitivitySlider::sensitivityType)
      .Field("_maxSensitivity", &SensitivitySlider::_maxSensitivity,
             "at the right end; the scheme's limit once bound")
      .Field("_minSensitivty", &SensitivitySlider::_minSensitivty, "at the left end")
      .Operation("UpdateSliderWithCurrentValues",
                 &SensitivitySlider::UpdateSliderWithCurrentValues);
}
REGISTER_COMPONENT(SensitivitySlider, engine::Component);

void SensitivitySlider::OnCreate() {
  if (engine::UISlider* slider = object().GetComponent<engine::UISlider>()) {
    _theSlider = *slider;
    slider->OnChanged.Add(this, &SensitivitySlider::SliderChanged);
  }
}

void SensitivitySlider::Start() {
  if (dependeciesAreReady())
    UpdateSliderWithCurrentValues();
  else
    StartRoutine(Bind());
}

bool SensitivitySlider::dependeciesAreReady() const {
  return GameSystems::isReady && _controlScheme;
}

engine::Routine SensitivitySlider::Bind() {
  while (!GameSystems::isReady) co_await engine::NextFrame();
  engine::log::Info("SensitivitySlider dependencies found: {}", object().name());
  game::ControlManager* controls = Controls();
  ControlScheme* scheme = controls ? controls->GetControlScheme(controlSchemeId) : nullptr;
  _controlScheme = engine::Ref<ControlScheme>(scheme);
  // Without a scheme the slider stays unbound and SliderChanged keeps ignoring it, for the
  // Controller type too.
  if (!scheme) co_return;
  // The limits must be in place before the slider moves, because SliderChanged converts with them
  // and stores the result.
  switch (sensitivityType) {
    case SensitivityType::Aim:
      _minSensitivty = scheme->minAimSensitivity;
      _maxSensitivity = scheme->maxAimSensitivty;
      break;
    case SensitivityType::Adhoc:
      _minSensitivty = scheme->minAdhocSensitivity;
      _maxSensitivity = scheme->maxAdhocSensitivty;
      break;
    case SensitivityType::Controller:
      break;  // the authored range
  }
  UpdateSliderWithCurrentValues();
}

float SensitivitySlider::ConvertToSliderValue(float sensitivity) const {
  // Equal limits would divide by zero. With limits 0.5 and 0.75, a sensitivity of 0.6 gives 0.1 /
  // 0.25 = 0.4, while 0.9 gives 1.6 and is clamped to 1.
  if (_maxSensitivity == _minSensitivty) return 0;
  return std::clamp((sensitivity - _minSensitivty) / (_maxSensitivity - _minSensitivty), 0.0f,
                    1.0f);
}

float SensitivitySlider::ConvertToSensitivity(float sliderValue) const {
  // Undoes ConvertToSliderValue for values within the limits: with 0.5 and 0.75, a position of 0.4
  // gives 0.5 + 0.25 * 0.4 = 0.6.
  return _minSensitivty + (_maxSensitivity - _minSensitivty) * sliderValue;
}

float SensitivitySlider::CurrentSensitivity() const {
  switch (sensitivityType) {
    case SensitivityType::Aim:
      return _controlScheme ? _controlScheme->aimSensitivity : 0;
    case SensitivityType::Adhoc:
      return _controlScheme ? _controlScheme->adhocSensitivity : 0;
    case SensitivityType::Controller: {
      game::ControlManager* controls = Controls();
      return controls ? controls->currentVehicleControllerSensitivity : 0;
    }
  }
  // Reached only if the field holds a number outside the enum.
  return 0;
}

void SensitivitySlider::UpdateSliderWithCurrentValues() {
  engine::UISlider* slider = _theSlider.TryGet();
  if (!slider) return;
  // Compared with the present position below, so a slider already in place is not moved and
  // nothing is stored.
  const float target = ConvertToSliderValue(CurrentSensitivity());
  // Moving it stores the clamped value again.
  if (slider->value() != target) slider->SetValue(target);
}

void SensitivitySlider::SliderChanged(float value) {
  if (!dependeciesAreReady()) return;
  game::ControlManager* controls = Controls();
  game::PlayerManager* players = GameSystems::PlayerManager();
  if (!controls || !players) return;
  const float sensitivity = ConvertToSensitivity(value);
  if (sensitivityType == SensitivityType::Controller) {
    controls->SetPlayerPreferenceForControllerSensitivty(sensitivity);
    // The flight feels the change at once rather than at the next start.
    controls->ChangeSensitityOnCurrentController(sensitivity);
    return;
  }
  // Controller has returned above, so what is not Aim is Adhoc; the value is saved as text under a
  // key derived from this one.
  const char* mainKey = sensitivityType == SensitivityType::Aim ? "C_S_AIM" : "C_S_ADHOC";
  players->UpdatePlayerSettingsForKeyValue(controls->ControlSchemeSettingsKey(mainKey),
                                           fmt::format("{}", sensitivity));
}

}  // namespace game
