#pragma once

// Keeps a root object alive across scene loads.

#include "engine/scene/component.h"

namespace game {

class DontDestroyOnLoadScript : public engine::Component {
 public:
  static void Describe(engine::Type<DontDestroyOnLoadScript>& type);

 protected:
  void OnCreate() override;
};

}  // namespace game
