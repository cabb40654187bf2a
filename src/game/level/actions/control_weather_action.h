#pragma once

// An action that sets the level's weather.

#include "game/level/actions/state_action.h"
#include "game/world/weather/weather_controller.h"

namespace game {

class ControlWeatherAction : public StateAction {
 public:
  WeatherController::WeatherType weatherType = WeatherController::WeatherType::Clear;

  void Execute() override;

  static void Describe(engine::Type<ControlWeatherAction>& type);
};

}  // namespace game
