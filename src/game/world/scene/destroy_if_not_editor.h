#pragma once

// Marks an object that exists only to help while authoring a scene: the game removes it as soon
// as it wakes.

#include "engine/scene/component.h"

namespace game {

class DestroyIfNotEditor : public engine::Component {
 public:
  static void Describe(engine::Type<DestroyIfNotEditor>& type);

 protected:
  void OnCreate() override;
};

}  // namespace game
