#pragma once

// Puts away what stands in for the in-game privacy page where the page itself can be shown:
// when a privacy view exists as this object is made, each of the targets is switched off.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class DisableIfPrivacyViewIsPresent : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> targets;

  static void Describe(engine::Type<DisableIfPrivacyViewIsPresent>& type);

 protected:
  void OnCreate() override;
};

}  // namespace game
