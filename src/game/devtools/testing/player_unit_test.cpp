/*
 * `OnCreate` finds the player component on the assigned object and `Start` reads it. With no
 * object, or one without a `PlayerScript`, the fields keep their values and no vehicle is
 * selected.
 */
#include "game/devtools/testing/player_unit_test.h"

#include "engine/scene/field_codec.h"
#include "game/player/player_script.h"

namespace game {

void PlayerUnitTest::Describe(engine::Type<PlayerUnitTest>& type) {
  type.Field("playerToTestGameObject", &PlayerUnitTest::playerToTestGameObject)
      .Field("isThePlayerReady", &PlayerUnitTest::isThePlayerReady)
      .Field("playerVehicles", &PlayerUnitTest::playerVehicles);
}
REGISTER_COMPONENT(PlayerUnitTest, engine::Component);

void PlayerUnitTest::OnCreate() {
  engine::SceneObject* player = playerToTestGameObject.TryGet();
  _playerToTest =
      engine::Ref<PlayerScript>(player ? player->GetComponent<PlayerScript>() : nullptr);
}

void PlayerUnitTest::Start() {
  PlayerScript* player = _playerToTest.TryGet();
  if (!player) return;
  playerVehicles = player->GetVehicleNamesList();
  // A snapshot from before the selection below; it is not refreshed afterwards.
  isThePlayerReady = player->isReady;
  player->SelectVehicleByName("F-18_Model");
}

}  // namespace game
