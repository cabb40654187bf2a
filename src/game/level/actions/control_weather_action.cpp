/*
 * Hands the authored weather type to the level's weather controller and reports Executed in the
 * same call; with no controller available the action still completes, so its state can move on.
 */
#include "game/level/actions/control_weather_action.h"

#include "engine/scene/field_codec.h"
#include "game/level/registry/level_systems.h"

namespace game {

void ControlWeatherAction::Describe(engine::Type<ControlWeatherAction>& type) {
  type.Field("weatherType", &ControlWeatherAction::weatherType);
}
REGISTER_COMPONENT(ControlWeatherAction, StateAction);

void ControlWeatherAction::Execute() {
  ChangeState(State::InProgress);
  if (WeatherController* weather = LevelSystems::WeatherController())
    weather->SetWeather(weatherType);
  ChangeState(State::Executed);
}

}  // namespace game
