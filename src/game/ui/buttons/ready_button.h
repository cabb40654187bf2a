#pragma once

// The get-ready screen's button: it starts the loaded level once the level is ready for it.

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class ReadyButton : public engine::Component {
 public:
  bool triggerOnEnable = false;  ///< Start the level as soon as the button is shown.

  void CallStartLevelOnLevelManager();

  static void Describe(engine::Type<ReadyButton>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine StartWhenReady();
};

}  // namespace game
