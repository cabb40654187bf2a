#pragma once

// Binds an options list to the player's helicopters: picking one flies it.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class PlayerScript;

class WidgetAdaptorPlayer : public engine::Component {
 public:
  bool componentIsReady = false;
  bool dependeciesAreReady = false;

  void OnSelectionChange(const std::string& selectedItemName);
  void OnPlayerVehicleChange();

  static void Describe(engine::Type<WidgetAdaptorPlayer>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Fill();
  engine::Routine WaitForPlayer();

  engine::Ref<PlayerScript> player_;
};

}  // namespace game
