#pragma once

// Chooses between two objects by whether the device is one of the notched phones; on this
// build's devices it always picks the default one.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class iPhoneXGameObjectSwitch : public engine::Component {
 public:
  bool executeOnAwake = true;
  engine::Ref<engine::SceneObject> defaultGameObject;
  engine::Ref<engine::SceneObject> iPhoneXGameObject;

  static bool IsNotched(std::string_view model);

  static void Describe(engine::Type<iPhoneXGameObjectSwitch>& type);

 protected:
  void OnCreate() override;
};

}  // namespace game
