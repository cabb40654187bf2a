/*
 * Registers both components, the mission under its base `Mission`, with no fields to describe.
 */
#include "game/level/tutorial/tutorial_mission.h"

namespace game {

void TutorialMission::Describe(engine::Type<TutorialMission>&) {}
REGISTER_COMPONENT(TutorialMission, Mission);

void AimingTutorial::Describe(engine::Type<AimingTutorial>&) {}
REGISTER_COMPONENT(AimingTutorial, engine::Component);

}  // namespace game
