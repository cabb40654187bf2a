#pragma once

// Freezes the player's helicopter in place when enabled, lets it go, or both: frozen while its
// object is enabled and let go when it is disabled.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerVehicle;

class FreezePlayer : public engine::Component {
 public:
  enum class Mode { Freeze = 0, UnFreeze = 1, Both = 2 };

  Mode mode = Mode::Freeze;
  bool freezePosition = true;
  bool freezeRotation = true;
  engine::Ref<PlayerVehicle> _playerVehicle;

  static void Describe(engine::Type<FreezePlayer>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
ENUM_NAMES(FreezePlayer::Mode, Freeze, UnFreeze, Both);

}  // namespace game
