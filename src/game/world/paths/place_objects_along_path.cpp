/*
 * On enabling, gives each listed object the position and rotation of the path at a share set by
 * its index in the list.
 */
#include "game/world/paths/place_objects_along_path.h"

#include "engine/animation/camera_path.h"
#include "engine/scene/field_codec.h"

namespace game {

void PlaceObjectsAlongPath::Describe(engine::Type<PlaceObjectsAlongPath>& type) {
  type.Field("camerPath", &PlaceObjectsAlongPath::camerPath)
      .Field("objects", &PlaceObjectsAlongPath::objects);
}
REGISTER_COMPONENT(PlaceObjectsAlongPath, engine::Component);

void PlaceObjectsAlongPath::OnEnable() {
  const engine::CameraPath* path = camerPath.TryGet();
  if (!path || objects.empty()) return;
  const float count = static_cast<float>(objects.size());
  for (std::size_t i = 0; i < objects.size(); ++i) {
    engine::SceneObject* placed = objects[i].TryGet();
    // An empty entry keeps its place in the spacing, so it leaves a gap and the others do not
    // shift.
    if (!placed) continue;
    // Divides by the count, not the count less one: four objects stand at 0, 0.25, 0.5 and 0.75,
    // and a single object stands at the start.
    const float percentage = static_cast<float>(i) / count;
    placed->SetPositionAndRotation(path->GetPathPosition(percentage),
                                   path->GetPathRotation(percentage));
  }
}

}  // namespace game
