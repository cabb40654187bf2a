/*
 * Registers the pooled need as a record of two fields; which entries count is decided by wanted()
 * in the header.
 */
#include "game/level/objects/spawn_object_data.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"

namespace game {

void SpawnObjectData::Describe(engine::Type<SpawnObjectData>& type) {
  type.Field("prefab", &SpawnObjectData::prefab, "the template to pool")
      .Field("count", &SpawnObjectData::count, "instances to build before play");
}
REGISTER_RECORD(SpawnObjectData);

}  // namespace game
