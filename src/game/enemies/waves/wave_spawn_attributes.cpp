/*
 * Gives the engine's type system the names and notes of the formation settings, and registers them
 * as a record rather than a component.
 */
#include "game/enemies/waves/wave_spawn_attributes.h"

#include "engine/scene/field_codec.h"

namespace game {

void WaveSpawnAttributes::Describe(engine::Type<WaveSpawnAttributes>& type) {
  type.Field("unitSpawnInterval", &WaveSpawnAttributes::unitSpawnInterval, "not read")
      .Field("minFormationsSize", &WaveSpawnAttributes::minFormationsSize, "units")
      .Field("maxFormationSize", &WaveSpawnAttributes::maxFormationSize, "units");
}
REGISTER_RECORD(WaveSpawnAttributes);

}  // namespace game
