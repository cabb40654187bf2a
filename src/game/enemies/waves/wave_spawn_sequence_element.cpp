/*
 * Names a sequence element's template, spawn point index and ticket value for the engine's type
 * system, and registers the struct as a record.
 */
#include "game/enemies/waves/wave_spawn_sequence_element.h"

#include "engine/scene/field_codec.h"

namespace game {

void WaveSpawnSequenceElement::Describe(engine::Type<WaveSpawnSequenceElement>& type) {
  type.Field("formationPrefab", &WaveSpawnSequenceElement::formationPrefab, "template")
      .Field("spawnPointIndex", &WaveSpawnSequenceElement::spawnPointIndex)
      .Field("totalTicketValue", &WaveSpawnSequenceElement::totalTicketValue, "tickets");
}
REGISTER_RECORD(WaveSpawnSequenceElement);

}  // namespace game
