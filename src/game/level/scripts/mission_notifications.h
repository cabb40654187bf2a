#pragma once

// Tells the player that enemies have turned up: when the first enemy of a quiet spell arrives
// while the mission is in progress, it shows a notification widget, at most once per cool-down.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class MissionNotifications : public engine::Component {
 public:
  bool SendEnemiesPresent = true;
  engine::Ref<engine::SceneObject> notificationPrefab;  ///< A GUI element template.
  float coolDown = 20;                                  ///< Game seconds between two notices.
  bool _coolDownInProgress = false;

  static void Describe(engine::Type<MissionNotifications>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnEnemiesAddedToTheLevel();
  void Notify();
  engine::Routine CoolDown();
};

}  // namespace game
