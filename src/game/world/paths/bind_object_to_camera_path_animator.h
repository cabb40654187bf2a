#pragma once

// Makes the player's current helicopter the object that the path animator beside it moves: a
// take-off path that carries whichever helicopter the player flies.

#include <string>

#include "engine/scene/component.h"

namespace game {

class BindObjectToCameraPathAnimator : public engine::Component {
 public:
  std::string objectName;  ///< Kept for the scenes; the current vehicle is bound.

  static void Describe(engine::Type<BindObjectToCameraPathAnimator>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
