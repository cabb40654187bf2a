/*
 * Takes a single copy of the static vehicle registry in `Start`, so vehicles registered later do
 * not show. The count comes from the class's own counter and the names from the map, which lets
 * the two be compared.
 */
#include "game/devtools/testing/player_vehicle_unit_test.h"

#include "engine/scene/field_codec.h"
#include "game/devtools/testing/registry_names.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

void PlayerVehicleUnitTest::Describe(engine::Type<PlayerVehicleUnitTest>& type) {
  type.Field("numberOfPlayerVehicles", &PlayerVehicleUnitTest::numberOfPlayerVehicles)
      .Field("listOfPlayerVehicles", &PlayerVehicleUnitTest::listOfPlayerVehicles)
      .Field("instanceToTestGameObject", &PlayerVehicleUnitTest::instanceToTestGameObject)
      .Field("listOfControllersInAnInstance",
             &PlayerVehicleUnitTest::listOfControllersInAnInstance);
}
REGISTER_COMPONENT(PlayerVehicleUnitTest, engine::Component);

// An unassigned object, or one without a `PlayerVehicle`, gives a null reference; the copy in
// `Start` does not depend on it.
void PlayerVehicleUnitTest::OnCreate() {
  engine::SceneObject* vehicle = instanceToTestGameObject.TryGet();
  _instanceToTest =
      engine::Ref<PlayerVehicle>(vehicle ? vehicle->GetComponent<PlayerVehicle>() : nullptr);
}

void PlayerVehicleUnitTest::Start() {
  numberOfPlayerVehicles = PlayerVehicle::numberOfPlayerVehicles;
  listOfPlayerVehicles = RegistryNames(PlayerVehicle::playerVehicles());
}

}  // namespace game
