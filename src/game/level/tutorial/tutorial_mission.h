#pragma once

// The flight school's mission, which adds nothing to a mission, and a marker component of its
// aiming lesson.

#include "engine/scene/component.h"
#include "game/level/missions/mission.h"

namespace game {

class TutorialMission : public Mission {
 public:
  static void Describe(engine::Type<TutorialMission>& type);
};

class AimingTutorial : public engine::Component {
 public:
  static void Describe(engine::Type<AimingTutorial>& type);
};

}  // namespace game
