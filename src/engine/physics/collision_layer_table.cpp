/*
 * Describes the table's fields under the same keys that `CollisionMatrix::LoadText` accepts; that
 * reader refuses keys it does not know.
 */
#include "engine/physics/collision_layer_table.h"

#include "engine/scene/field_codecs.h"

namespace engine {

void CollisionLayerTable::Describe(Type<CollisionLayerTable>& type) {
  type.Field("layers", &CollisionLayerTable::layers, "names by number")
      .Field("ignore", &CollisionLayerTable::ignore, "pairs that do not meet");
}
REGISTER_DATA_ASSET(CollisionLayerTable, DataAsset);

}  // namespace engine
