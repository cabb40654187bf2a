#pragma once

// Activates objects once the game systems are ready: for what reads the texts or the player's
// record as soon as it is enabled. Enabled after the systems became ready, it does nothing.

#include <vector>

#include "engine/scene/component.h"

namespace game {

class EnableWhenGameSystemsReady : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> gameObjectList;

  static void Describe(engine::Type<EnableWhenGameSystemsReady>& type);

 protected:
  void OnEnable() override;

 private:
  void OnGameSystemsAreReady();
};

}  // namespace game
