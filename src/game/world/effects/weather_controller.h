#pragma once

// The level's weather: it switches between the effect objects of clear weather, thunderstorm
// and snow.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace game {

class WeatherController : public engine::Component {
 public:
  enum class WeatherType { Clear = 0, Thunderstorm = 1, Snow = 2, Fog = 3 };

  void SetWeather(WeatherType newWeather);
};
ENUM_NAMES(WeatherController::WeatherType, Clear, Thunderstorm, Snow, Fog);

}  // namespace game
