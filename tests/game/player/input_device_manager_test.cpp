// The device manager's registry and selection, and the device base contract it relies on.

#include "game/player/controls/input_device_manager.h"

#include <gtest/gtest.h>

#include "engine/testing/expected_errors.h"
#include "game/player/controls/ql_dual_axis_input_device.h"
#include "input_rig.h"

namespace game {
namespace {

// Two devices share the name Aim and sit on either side of a nested one, so loading this scene
// exercises both the duplicate rule and the search below direct children. Adhoc alone is marked
// BuiltIn, which the availability checks rely on.
constexpr std::string_view kManager = R"(
name: InputDeviceManager
components: [EngineInputAssistant: {}, InputDeviceManager: {}]
children:
  - {name: Aim, components: [QLDualAxisInputDevice: {}]}
  - name: Group
    children:
      - {name: Adhoc, components: [QLDualAxisInputDevice: {deviceType: BuiltIn}]}
  - {name: Aim, components: [QLDualAxisInputDevice: {deviceID: second}]}
)";

struct InputDeviceManagerTest : ::testing::Test {
  InputRig rig{kManager};
  InputDeviceManager& manager() {
    return *rig.scene["InputDeviceManager"].GetComponent<InputDeviceManager>();
  }
  engine::SceneObject& device(int child) { return rig.scene["InputDeviceManager"].child(child); }
};

TEST_F(InputDeviceManagerTest, RegistersDevicesByNameAndDeactivatesThemAll) {
  // The registry is the whole run's: a name known from an earlier scene is not counted again.
  const int registeredBefore = QLInputDeviceBaseClass::numberOfInputDevices;
  int newNames = 0;
  // The expected growth is worked out before the first frame: 2 when neither name is known yet, 0
  // when an earlier test in the same process has registered both. A fixed number would make the
  // result depend on test order.
  for (const char* name : {"Aim", "Adhoc"})
    newNames += QLInputDeviceBaseClass::inputDevices().contains(name) ? 0 : 1;
  rig.Frames();
  EXPECT_TRUE(manager().isReady());
  // The names come back sorted, not in hierarchy order, and the shared name is listed once.
  EXPECT_EQ(manager().GetInputDeviceNameList(), (std::vector<std::string>{"Adhoc", "Aim"}));
  EXPECT_EQ(manager()._inputDevices["Aim"].TryGet(), &device(0)) << "first in hierarchy wins";
  // Children 0 and 2 are the two Aims; the one left out of the registry must be switched off as
  // well.
  for (int child : {0, 2}) EXPECT_FALSE(device(child).activeSelf()) << child;
  EXPECT_FALSE(rig.scene["InputDeviceManager/Group/Adhoc"].activeSelf());

  EXPECT_EQ(QLInputDeviceBaseClass::numberOfInputDevices - registeredBefore, newNames);
  EXPECT_EQ(QLInputDeviceBaseClass::inputDevices().at("Aim").TryGet(), &device(0));
  auto* builtIn = rig.scene["InputDeviceManager/Group/Adhoc"].GetComponent<QLDualAxisInputDevice>();
  auto* connected = device(0).GetComponent<QLDualAxisInputDevice>();
  EXPECT_TRUE(builtIn->isAvailable());
  EXPECT_FALSE(connected->isAvailable());
}

TEST_F(InputDeviceManagerTest, ActivatesExactlyTheSelectedDevices) {
  rig.Frames();
  manager().SelectInputDeviceByName("Aim");
  // A repeated selection must not add a second entry, or one unselect would leave the device
  // selected.
  manager().SelectInputDeviceByName("Aim");
  EXPECT_EQ(manager().selectedInputDevices.size(), 1u);
  EXPECT_FALSE(device(0).activeSelf()) << "selecting does not activate";

  manager().EnableInputDevices();
  EXPECT_TRUE(device(0).active());
  EXPECT_FALSE(device(2).active()) << "the duplicate is never selected";
  manager().DisableInputDevices();
  EXPECT_FALSE(device(0).active());

  manager().EnableInputDevices();
  // Unselecting happens while the device is enabled, so it has to deactivate the object as well as
  // drop the entry.
  manager().UnSelectInputDeviceByName("Aim");
  EXPECT_FALSE(device(0).active());
  EXPECT_TRUE(manager().selectedInputDevices.empty());

  // Both failing calls log an error and leave the selection empty; each expected message is
  // announced before the call that logs it.
  engine::ExpectErrorLog("Cant UnSelectInputDeviceByName : Aim");
  manager().UnSelectInputDeviceByName("Aim");
  engine::ExpectErrorLog("Cant find input device with name: Tilt");
  manager().SelectInputDeviceByName("Tilt");
  EXPECT_TRUE(manager().selectedInputDevices.empty());
}

TEST_F(InputDeviceManagerTest, ResettingZeroesTheOutputsButKeepsTheRawValues) {
  rig.Frames();
  auto& aim = *device(0).GetComponent<QLDualAxisInputDevice>();
  // Output and raw value start out equal, so a difference after the reset can come only from the
  // reset.
  aim.inputX = aim.inputXRaw = 0.4f;
  aim.inputY = aim.inputYRaw = -0.7f;
  aim.ResetInputDevice();
  EXPECT_EQ(aim.inputX, 0);
  EXPECT_EQ(aim.inputY, 0);
  EXPECT_EQ(aim.inputXRaw, 0.4f);
  EXPECT_EQ(aim.inputYRaw, -0.7f);
}

}  // namespace
}  // namespace game
