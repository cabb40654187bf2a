#pragma once

// The level's weather: it switches between the authored effect objects for clear weather, a
// thunderstorm, snow and fog. Level scripts change it through their weather action.
//
// | operation (by name)   | effect                         |
// |-----------------------|--------------------------------|
// | SetClearState         | clear effects on or off        |
// | SetThunderStormState  | the storm on or off            |
// | SetSnowState          | snowfall on or off             |

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

enum class WeatherType { Clear = 0, Thunderstorm = 1, Snow = 2, Fog = 3 };
ENUM_NAMES(WeatherType, Clear, Thunderstorm, Snow, Fog);

class WeatherController : public engine::Component {
 public:
  using WeatherType = game::WeatherType;

  engine::Ref<engine::SceneObject> thunderstormVFX;
  engine::Ref<engine::SceneObject> snowVFX;
  engine::Ref<engine::SceneObject> clearVFX;
  engine::Ref<engine::SceneObject> fogVFX;

  /// Fog comes on over whatever else is on; every other kind clears the fog.
  void SetWeather(WeatherType newWeather);
  void SetClearState(bool enabled);
  void SetThunderStormState(bool enabled);
  void SetSnowState(bool enabled);
  void SetFogState(bool enabled);

  static void Describe(engine::Type<WeatherController>& type);

 protected:
  void OnCreate() override;
};

/// Kept for the scenes that carry it; it has no behaviour.
class WeatherControllerRemote : public engine::Component {
 public:
  static void Describe(engine::Type<WeatherControllerRemote>& type);
};

}  // namespace game
