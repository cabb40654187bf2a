#pragma once

// One formation of a mixed wave's spawn sequence: its template, the spawn point drawn for it when
// the sequence was built, and its size, which is also its ticket cost.

#include "engine/scene/record.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace game {

struct WaveSpawnSequenceElement {
  engine::Ref<engine::SceneObject> formationPrefab;  ///< Template.
  int spawnPointIndex = 0;
  int totalTicketValue = 0;

  WaveSpawnSequenceElement() = default;
  WaveSpawnSequenceElement(engine::SceneObject* prefab, int tickets, int spawnPoint)
      : formationPrefab(prefab), spawnPointIndex(spawnPoint), totalTicketValue(tickets) {}

  static void Describe(engine::Type<WaveSpawnSequenceElement>& type);
};

}  // namespace game
