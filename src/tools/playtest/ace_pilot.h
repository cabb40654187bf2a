#pragma once

// The pilot who plays to win. In the menus it goes the way the game suggests. In a level it
// reads what the level asks (pilot_goal.h) and does it with one device, keys and mouse or the
// pad: it picks that device's controls when the game asks, confirms the help it is shown, flies
// through rings, keeps the lead at a good distance, holds the sights on a float, shoots the
// practice targets and the pirates, flies home over the pad to land, races through gates, and
// flies round a ring of hoops laid round a ship.
// Guns that stand still it fights from just beyond their reach. By a ship it lets a crew come to
// her and meets it there, and comes round her to shoot one that she hides.

#include "tools/playtest/pilot.h"
#include "tools/playtest/pilot_goal.h"

namespace engine {
class SceneObject;
}

namespace playtest {

class AcePilot : public Pilot {
 public:
  using Pilot::Pilot;
  void Fly(Cockpit& cockpit) override;

 private:
  /// What a help card on the screen waits for.
  enum class Asked { Nothing, Choice, Submit, Aim, Speed };
  /// Answers the question of the controls, and confirms a card that waits for it.
  Asked AnswerPopUps(Cockpit& cockpit);
  /// Turns the helicopter's nose towards a world point; true once it points there.
  bool SteerTowards(Cockpit& cockpit, const engine::SceneObject& helicopter, glm::vec3 point);
  /// Fights a gun that stands still from beyond its reach; true while the guns should fire.
  bool StandOff(Cockpit& cockpit, const engine::SceneObject& helicopter,
                const engine::SceneObject& gun, int& throttle);
  /// Breaks a berg of a field from where the whole field stays in the sights; true while the
  /// guns should fire.
  bool BreakIce(Cockpit& cockpit, const engine::SceneObject& helicopter,
                const engine::SceneObject& berg, float distance, int& throttle);
  void FlyGoal(Cockpit& cockpit, const engine::SceneObject& helicopter, const PilotGoal& goal,
               Asked asked);
  /// Flat out through the opening of a race gate or into the start ring; the throttle to hold.
  int Race(Cockpit& cockpit, const engine::SceneObject& helicopter,
           const engine::SceneObject& gate);
  /// Through the next hoop of a ring round a ship; the throttle to hold.
  int RoundHouse(Cockpit& cockpit, const engine::SceneObject& helicopter,
                 const engine::SceneObject& hoop);

  long nextPopUpPress_ = 0;
  const engine::SceneObject* chased_ = nullptr;  // the pirate the ace went for last picture
  bool openingOut_ = false;  // too close to the pirate, it opens the range before turning in
};

}  // namespace playtest
