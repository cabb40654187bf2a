/*
 * Turns weather kinds into active or inactive effect objects. Each setter switches one object
 * through Switch, and SetWeather combines the setters so that clear, storm and snow exclude each
 * other while fog lies over them.
 */
#include "game/world/weather/weather_controller.h"

#include "engine/scene/field_codec.h"

namespace game {

namespace {

// An effect that is not assigned is skipped, so a level may leave out the kinds it does not use.
void Switch(const engine::Ref<engine::SceneObject>& effect, bool on) {
  if (engine::SceneObject* object = effect.TryGet()) object->SetActive(on);
}

}  // namespace

void WeatherController::Describe(engine::Type<WeatherController>& type) {
  using C = WeatherController;
  type.Field("thunderstormVFX", &C::thunderstormVFX)
      .Field("snowVFX", &C::snowVFX)
      .Field("clearVFX", &C::clearVFX)
      .Field("fogVFX", &C::fogVFX)
      .Operation("SetClearState", &C::SetClearState)
      .Operation("SetThunderStormState", &C::SetThunderStormState)
      .Operation("SetSnowState", &C::SetSnowState);
}
REGISTER_COMPONENT(WeatherController, engine::Component);

void WeatherControllerRemote::Describe(engine::Type<WeatherControllerRemote>&) {}
REGISTER_COMPONENT(WeatherControllerRemote, engine::Component);

// Only storm and snow are forced off here; the clear and fog objects keep the state they were
// authored with.
void WeatherController::OnCreate() {
  SetThunderStormState(false);
  SetSnowState(false);
}

void WeatherController::SetClearState(bool enabled) { Switch(clearVFX, enabled); }
void WeatherController::SetThunderStormState(bool enabled) { Switch(thunderstormVFX, enabled); }
void WeatherController::SetSnowState(bool enabled) { Switch(snowVFX, enabled); }
void WeatherController::SetFogState(bool enabled) { Switch(fogVFX, enabled); }

void WeatherController::SetWeather(WeatherType newWeather) {
  if (newWeather == WeatherType::Fog) {
    SetFogState(true);
    return;
  }
  // From clear to fog, the clear effects stay on; going on to snow switches fog and clear off and
  // snow on.
  SetFogState(false);
  SetClearState(newWeather == WeatherType::Clear);
  SetThunderStormState(newWeather == WeatherType::Thunderstorm);
  SetSnowState(newWeather == WeatherType::Snow);
}

}  // namespace game
