/*
 * Walks a grid over the floor area of a box collider and drops ice at randomly chosen points.
 * PlaceIce runs on each enabling and by name, and puts its pieces under a new group object. The
 * random numbers come from the world's shared generator, so the order of draws affects both the
 * result and whatever draws next. Progress is logged along the way.
 */
#include "game/world/effects/place_ice_decals_bounds.h"

#include <string>

#include "engine/math/rotation.h"
#include "engine/math/rounding.h"
#include "engine/math/vectors.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision_matrix.h"
#include "engine/physics/physics.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace game {

void PlaceIceDecalsBounds::Describe(engine::Type<PlaceIceDecalsBounds>& type) {
  using C = PlaceIceDecalsBounds;
  type.Field("icePrefab", &C::icePrefab, "template")
      .Field("resolution", &C::resolution, "units")
      .Field("offset", &C::offset, "units")
      .Field("randomFloatingIceProbability", &C::randomFloatingIceProbability)
      .Field("layerMask", &C::layerMask, "layer bits")
      .Field("minScale", &C::minScale)
      .Field("maxScale", &C::maxScale)
      .Field("placeRandom", &C::placeRandom)
      .Field("environmentHierarchy", &C::environmentHierarchy)
      .Operation("PlaceIce", &C::PlaceIce);
}
REGISTER_COMPONENT(PlaceIceDecalsBounds, engine::Component);

void PlaceIceDecalsBounds::OnEnable() { PlaceIce(); }

void PlaceIceDecalsBounds::PlaceIce() {
  engine::World& world = engine::World::Get();
  const engine::BoxCollider* box = GetComponent<engine::BoxCollider>();
  // The log names the layer whose number is the mask's value, as the placement always has.
  if (box)
    engine::log::Info(
        "Will Place on {}ice when object intersets with layer : {}", box->name(),
        layerMask < engine::CollisionMatrix::kLayers
            ? engine::Physics::collisionMatrix().LayerName(static_cast<int>(layerMask))
            : std::to_string(layerMask));
  // The group is made before the checks below, which is why the end of the method may have to
  // remove it.
  engine::SceneObject& group =
      world.CreateObject("Floating Ice Decals", environmentHierarchy.TryGet());
  m_group = &group;
  if (const engine::SceneObject* environment = environmentHierarchy.TryGet())
    engine::log::Info("Scene collider Count: {}",
                      environment->GetComponentsInChildren<engine::Collider>(true).size());
  if (!box) {
    engine::log::Info("Place ice failed as ther is no collider on the selection");
  } else if (engine::SceneObject* prefab = icePrefab.TryGet(); prefab && resolution > 0) {
    const engine::Bounds area = box->bounds();
    const glm::vec3 lo = area.center - area.extents;
    const glm::vec3 hi = area.center + area.extents;
    // Rows are rounded with halves going to the even number: a depth of 1125 at resolution 250 is
    // 4.5 and gives 4 rows, while 1375 is 5.5 and gives 6. Columns are not rounded; they run while
    // x is below the far edge, so a width of 1100 gives 5.
    const int rows = static_cast<int>(engine::RoundHalfEven((hi.z - lo.z) / resolution));
    engine::log::Info("Place Ice Decals numberOfRows: {}", rows);
    engine::Random& random = world.random();
    for (int row = 0; row < rows; ++row) {
      const float z = lo.z + static_cast<float>(row) * resolution;
      for (float x = lo.x; x < hi.x; x += resolution) {
        // With placeRandom off no point gets ice. At a probability of 0.05 about one point in
        // twenty does.
        if (!placeRandom || random.Range(0.0f, 1.0f) >= randomFloatingIceProbability) continue;
        const float turn = static_cast<float>(random.Range(0, 360));
        engine::SceneObject& ice =
            world.Instantiate(*prefab, {x, lo.y + offset, z}, engine::AngleAxis(turn, {0, 1, 0}));
        // Normalizing keeps the prefab's proportions but not its size: a scale of (1, 1, 1) with a
        // draw of 100 becomes about 57.7 on each axis.
        ice.SetLocalScale(engine::Normalized(prefab->localScale()) *
                          random.Range(minScale, maxScale));
        ice.SetParent(&group);
        for (auto* renderer : ice.GetComponentsInChildren<engine::ModelRenderer>(true))
          renderer->castShadows = false;
        ++m_objectsPlaced;
      }
    }
  }
  engine::log::Info("Place Ice Decals Nr: {}", m_objectsPlaced);
  // The group goes again if this component has not placed a single piece so far.
  if (m_objectsPlaced == 0) group.DestroyImmediate();
}

}  // namespace game
