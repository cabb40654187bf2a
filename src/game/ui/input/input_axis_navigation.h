#pragma once

// Moves the menu's hover from this item to the one above or below when a menu axis is pushed,
// with a short cool-down on real time so that a paused menu can be walked too. A push on the
// crossing axis is not taken for a move.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class InputAxisNavigation : public engine::Component {
 public:
  bool isHovered = false;
  bool startsHovered = false;
  std::string axis = "Vertical";
  std::string cancellingAxis = "Horizontal";
  float inputThreshold = 0.5f;
  float coolDownTime = 0.33f;  ///< Real seconds after a move or a new hover.
  engine::Ref<engine::SceneObject> positiveInputNavTarget;  ///< The item above.
  engine::Ref<engine::SceneObject> negativeInputNavTarget;  ///< The item below.

  void BecameHovered();
  bool ShouldCancel() const;

  static void Describe(engine::Type<InputAxisNavigation>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void UpdateIsHovered();
  void ProcessInput();
  bool CoolingDown() const;

  float input_ = 0;
  double coolDownUntil_ = 0;
  bool previousIsHovered_ = false;
};

}  // namespace game
