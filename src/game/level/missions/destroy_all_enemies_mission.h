#pragma once

// The mission of levels that end once every enemy is destroyed: when the level reports that no
// enemy is left, it sends a named message (normally "EndMission") to a target object, after a
// delay. Like every mission, a failed mission-critical objective still ends it.

#include <string>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "game/level/missions/mission.h"

namespace game {

class DestroyAllEnemiesMission : public Mission {
 public:
  engine::Ref<engine::SceneObject> targetGameObject;
  std::string findGameObjectByName;  ///< The target's name, when none is authored.
  std::string message;               ///< The operation invoked on the target.
  float messageDelay = 5;            ///< Game seconds.

  void FindTargetGameObject();
  void OnAllEnemiesDestroyed();

  static void Describe(engine::Type<DestroyAllEnemiesMission>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SendTheMessage();
  engine::Routine DelayedSendingMessage();
};

}  // namespace game
