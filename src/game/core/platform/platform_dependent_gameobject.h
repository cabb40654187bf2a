#pragma once

// Keeps its object only on the listed build platforms, decided once the game systems are ready.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/core/config/platform.h"

namespace game {

class PlatformDependentGameobject : public engine::Component {
 public:
  std::vector<Platform> supportedPlatforms;  ///< Empty: removed everywhere.

  static void Describe(engine::Type<PlatformDependentGameobject>& type);

 protected:
  void OnEnable() override;

 private:
  engine::Routine Decide();
};

}  // namespace game
