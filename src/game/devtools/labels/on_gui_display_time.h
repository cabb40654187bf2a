#pragma once

// Counts game time from its start and shows it on the developer overlay as "Game Time: "
// followed by the seconds; paused, it stands still.

#include "engine/devgui/dev_gui.h"
#include "engine/scene/component.h"

namespace game {

class OnGuiDisplayTime : public engine::Component {
 public:
  engine::DevGuiStyle guiStyle;
  float currentTime = 0;  ///< Game seconds counted.

  static void Describe(engine::Type<OnGuiDisplayTime>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  int pass_ = 0;
};

}  // namespace game
