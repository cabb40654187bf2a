/*
 * Copies the static input-device registry once, in `Start`: the count from the class's counter,
 * the names from the map through `RegistryNames`. Devices registered afterwards do not appear in
 * either field.
 */
#include "game/devtools/testing/ql_input_device_unit_test.h"

#include "engine/scene/field_codec.h"
#include "game/devtools/testing/registry_names.h"
#include "game/player/controls/ql_input_device_base_class.h"

namespace game {

void QLInputDeviceUnitTest::Describe(engine::Type<QLInputDeviceUnitTest>& type) {
  type.Field("numberOfInputDevices", &QLInputDeviceUnitTest::numberOfInputDevices)
      .Field("listOfInputDevices", &QLInputDeviceUnitTest::listOfInputDevices);
}
REGISTER_COMPONENT(QLInputDeviceUnitTest, engine::Component);

void QLInputDeviceUnitTest::Start() {
  numberOfInputDevices = QLInputDeviceBaseClass::numberOfInputDevices;
  listOfInputDevices = RegistryNames(QLInputDeviceBaseClass::inputDevices());
}

}  // namespace game
