#pragma once

// A level-script switchboard for one cargo ship: it finds the ship (set directly, the first
// friendly of the level, or by name among the level's objects) and applies its switches for
// radar, speed governor, engine, wakes, lanterns and the HUD widget when enabled.
//
// | operation (by name) | effect                                  |
// |---------------------|-----------------------------------------|
// | ApplyConfig         | applies the switches to the bound ship  |

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class CargoShip;

class CargoShipRemote : public engine::Component {
 public:
  engine::Ref<CargoShip> targetCargoShip;
  bool pickFirstFromLevelStats = false;  ///< Takes precedence over `findByName`.
  bool findByName = false;
  std::string cargoShipName;
  bool applyGUIConfig = true;
  bool applyGamePlayConfig = true;
  bool applyVisualsConfig = true;
  bool displayGUIWidget = false;
  bool useRadar = false;
  bool useDynamicSpeed = false;
  bool engineState = true;
  bool enableWakes = false;
  bool enableLanterns = false;

  void ApplyConfig();

  static void Describe(engine::Type<CargoShipRemote>& type);

 protected:
  void OnEnable() override;

 private:
  engine::Routine BindCargoship();
  CargoShip* FindShip() const;
};

}  // namespace game
