#pragma once

// The share of the ship's cargo still on board, "50%", under its protect-cargo indicator, with a
// tick each time it changes.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class ProtectCargoObjectiveGamePlayEventIndicator;

class CargoLevelLabel : public engine::Component {
 public:
  /// Two levels up when not authored.
  engine::Ref<ProtectCargoObjectiveGamePlayEventIndicator> protectCargoEventIndicator;
  std::string countdownSound;  ///< Audio item of each change.
  int cargoLevelInPercent = 0;

  static void Describe(engine::Type<CargoLevelLabel>& type);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  int previousCargoLevel_ = 0;
};

}  // namespace game
