/*
 * Looks up the LinearEnabler on the decoys' object at each enabling, gives it the spawn interval
 * and starts it; the enabler does the rest.
 */
#include "game/level/scripts/fake_enemy_wave.h"

#include "engine/scene/field_codec.h"
#include "game/world/enablers/linear_enabler.h"

namespace game {

void FakeEnemyWave::Describe(engine::Type<FakeEnemyWave>& type) {
  type.Field("fakeEnemyArray", &FakeEnemyWave::fakeEnemyArray, "carries the decoys' enabler")
      .Field("timeBetweenSpawns", &FakeEnemyWave::timeBetweenSpawns, "seconds");
}
REGISTER_COMPONENT(FakeEnemyWave, engine::Component);

void FakeEnemyWave::OnEnable() {
  engine::SceneObject* decoys = fakeEnemyArray.TryGet();
  _linearEnabler = decoys ? decoys->GetComponent<LinearEnabler>() : nullptr;
  LinearEnabler* enabler = _linearEnabler.TryGet();
  if (!enabler) return;
  // The interval goes in before CountUp, so that it is in place when the counting starts.
  enabler->timeStep = timeBetweenSpawns;
  enabler->CountUp(100);
}

}  // namespace game
