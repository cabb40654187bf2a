#pragma once

// Brings a row of decoy enemies in, one after another, when enabled.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class LinearEnabler;

class FakeEnemyWave : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> fakeEnemyArray;  ///< Carries the enabler of the decoys.
  float timeBetweenSpawns = 0;                      ///< Seconds.
  engine::Ref<LinearEnabler> _linearEnabler;

  static void Describe(engine::Type<FakeEnemyWave>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
