/*
 * Copies the names once, in `Start`, so a controller or device that turns up later is not shown.
 * If the game systems return null for a manager, its list keeps what it held before.
 */
#include "game/devtools/testing/game_systems_unit_test.h"

#include "engine/scene/field_codec.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/controls/input_device_manager.h"

namespace game {

void GameSystemsUnitTest::Describe(engine::Type<GameSystemsUnitTest>& type) {
  type.Field("ControllerList", &GameSystemsUnitTest::ControllerList)
      .Field("InputDeviceList", &GameSystemsUnitTest::InputDeviceList);
}
REGISTER_COMPONENT(GameSystemsUnitTest, engine::Component);

void GameSystemsUnitTest::Start() {
  if (ControlManager* controls = GameSystems::ControlManager())
    ControllerList = controls->GetControllerNameList();
  if (const InputDeviceManager* devices = GameSystems::InputDeviceManager())
    InputDeviceList = devices->GetInputDeviceNameList();
}

}  // namespace game
