/*
 * Wraps another scene provider and strengthens the attack waves of each scene it builds. Build
 * lets the wrapped content make the scene first, then hands every root to Multiply, which changes
 * the waves' fields in place and goes down through the children. A failed build is passed on with
 * nothing multiplied.
 */
#include "tools/playtest/wave_multiplier.h"

#include "engine/scene/scene_object.h"
#include "game/enemies/waves/ai_attack_wave_2.h"
#include "game/enemies/waves/ai_attack_wave_base_class.h"
#include "game/enemies/waves/ai_attack_wave_mixed.h"

namespace playtest {

WaveMultiplier::WaveMultiplier(engine::SceneProvider& content, int factor)
    : content_(content), factor_(factor) {}

bool WaveMultiplier::Build(std::string_view scene, engine::Scene& into,
                           std::vector<std::unique_ptr<engine::SceneObject>>& roots) {
  if (!content_.Build(scene, into, roots)) return false;
  for (const std::unique_ptr<engine::SceneObject>& root : roots) Multiply(*root);
  return true;
}

// Changes add up: a second call on the same object with factor 3 makes nine times the units.
void WaveMultiplier::Multiply(engine::SceneObject& object) const {
  for (engine::Component* component : object.components()) {
    if (auto* wave = dynamic_cast<game::AIAttackWaveBaseClass*>(component)) {
      wave->spawnTicketAllocation *= factor_;
      wave->maxNumberSimultaneousAIUnits *= factor_;
      wave->minNumberSimultaneousAIUnits *= factor_;
      // The factor must be at least 1, as it divides here: with 4, an interval of 8 becomes 2.
      wave->spawnInterval /= static_cast<float>(factor_);
    }
    if (auto* mixed = dynamic_cast<game::AIAttackWaveMixed*>(component)) {
      // Formations written into the sequence cost no tickets: they come `factor` times over.
      const std::vector<game::WaveSpawnSequenceElement> written = mixed->waveSpawnSequence;
      // Starts at 1 because the sequence already holds itself once: factor 3 turns a, b into a, b,
      // a, b, a, b. The copy is needed, since inserting a vector's own range into itself is not
      // allowed.
      for (int copy = 1; copy < factor_; ++copy)
        mixed->waveSpawnSequence.insert(mixed->waveSpawnSequence.end(), written.begin(),
                                        written.end());
    }
    if (auto* wave = dynamic_cast<game::AIAttackWave2*>(component)) {
      wave->numberOfFormationsToSpawn *= factor_;
      wave->maxNumberSimultaneousAIUnits *= factor_;
      wave->minNumberSimultaneousAIUnits *= factor_;
      wave->spawnInterval /= static_cast<float>(factor_);
    }
  }
  for (engine::SceneObject* child : object.children()) Multiply(*child);
}

}  // namespace playtest
