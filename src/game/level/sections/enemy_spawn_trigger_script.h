#pragma once

// A trigger volume that announces a spawn group to every enemy spawn point when anything flies
// into it, and optionally once at its start.

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

class EnemySpawnTriggerScript : public engine::Component {
 public:
  int spawnGroup = 0;
  bool spawnOnActivate = false;

  static inline engine::Event<int> OnSpawnEnemiesEvent;

  static void Describe(engine::Type<EnemySpawnTriggerScript>& type);

 protected:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
