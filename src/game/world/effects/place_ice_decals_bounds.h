#pragma once

// Scatters floating ice over the area of its box when enabled: a coarse grid of candidate points
// each of which gets a piece of ice with a small probability, under one group object.
//
// | operation (by name) | effect                   |
// |---------------------|--------------------------|
// | PlaceIce            | scatters a new set       |

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlaceIceDecalsBounds : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> icePrefab;  ///< One piece of ice, a template.
  float resolution = 250;                      ///< Units between candidate points.
  float offset = 1;                            ///< Units above the bottom of the box.
  float randomFloatingIceProbability = 0.05f;
  std::uint32_t layerMask = 0;  ///< Read as a layer number, named in the log only.
  float minScale = 100;
  float maxScale = 400;
  bool placeRandom = true;
  engine::Ref<engine::SceneObject> environmentHierarchy;

  int objectsPlaced() const { return m_objectsPlaced; }
  engine::SceneObject* group() const { return m_group.TryGet(); }

  void PlaceIce();

  static void Describe(engine::Type<PlaceIceDecalsBounds>& type);

 protected:
  void OnEnable() override;

 private:
  int m_objectsPlaced = 0;
  engine::Ref<engine::SceneObject> m_group;
};

}  // namespace game
