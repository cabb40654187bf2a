/*
 * Compares the device model with a fixed list once, on creation, and activates one of two objects
 * while deactivating the other.
 */
#include "game/core/platform/i_phone_x_game_object_switch.h"

#include <algorithm>
#include <array>

#include "engine/platform/device.h"
#include "engine/scene/field_codec.h"

namespace game {

void iPhoneXGameObjectSwitch::Describe(engine::Type<iPhoneXGameObjectSwitch>& type) {
  type.Field("executeOnAwake", &iPhoneXGameObjectSwitch::executeOnAwake)
      .Field("defaultGameObject", &iPhoneXGameObjectSwitch::defaultGameObject)
      .Field("iPhoneXGameObject", &iPhoneXGameObjectSwitch::iPhoneXGameObject);
}
REGISTER_COMPONENT(iPhoneXGameObjectSwitch, engine::Component);

// The whole model string must match, so "iPhone10,3" is notched and "iPhone10,5" is not. A model
// missing from the list counts as not notched.
bool iPhoneXGameObjectSwitch::IsNotched(std::string_view model) {
  static constexpr std::array<std::string_view, 6> kNotched = {
      "iPhone10,3", "iPhone10,6", "iPhone11,2", "iPhone11,4", "iPhone11,6", "iPhone11,8"};
  return std::find(kNotched.begin(), kNotched.end(), model) != kNotched.end();
}

void iPhoneXGameObjectSwitch::OnCreate() {
  // When this is off, both objects keep the active state they were authored with.
  if (!executeOnAwake) return;
  const bool notched = IsNotched(engine::Device::kModel);
  // Each reference is resolved separately, so either may be left empty and the other is still
  // switched.
  if (engine::SceneObject* special = iPhoneXGameObject.TryGet()) special->SetActive(notched);
  if (engine::SceneObject* normal = defaultGameObject.TryGet()) normal->SetActive(!notched);
}

}  // namespace game
