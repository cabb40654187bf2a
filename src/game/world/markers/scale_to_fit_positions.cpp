/*
 * Centres its object between two world points, turns it towards the end point and scales its z
 * axis to span the gap. SetScaleToFitWorldPositions just stores the points; the pose follows in
 * the next Update.
 */
#include "game/world/markers/scale_to_fit_positions.h"

#include "engine/render/model_renderer.h"
#include "engine/scene/field_codec.h"

namespace game {

void ScaleToFitPositions::Describe(engine::Type<ScaleToFitPositions>& type) {
  type.Field("fitScaleFactor", &ScaleToFitPositions::fitScaleFactor)
      .Field("startPos", &ScaleToFitPositions::startPos, "world")
      .Field("endPos", &ScaleToFitPositions::endPos, "world")
      .Field("meshRenderer", &ScaleToFitPositions::meshRenderer);
}
REGISTER_COMPONENT(ScaleToFitPositions, engine::Component);

void ClampSizeOnScreen::Describe(engine::Type<ClampSizeOnScreen>&) {}
REGISTER_COMPONENT(ClampSizeOnScreen, engine::Component);

void ScaleToFitPositions::OnCreate() {
  // Extents are half sizes, hence the doubling. Without a renderer startSize keeps its default of
  // 1, and scale.z becomes the distance itself times fitScaleFactor.
  if (const engine::ModelRenderer* renderer = meshRenderer.TryGet())
    startSize = renderer->worldBounds().extents.z * 2;
}

void ScaleToFitPositions::SetScaleToFitWorldPositions(glm::vec3 start, glm::vec3 end) {
  startPos = start;
  endPos = end;
}

void ScaleToFitPositions::Update() {
  engine::SceneObject& self = object();
  self.SetPosition((startPos + endPos) * 0.5f);
  glm::vec3 scale = self.localScale();
  // A mesh 10 units deep between points 40 apart gets a z scale of 4 at a factor of 1. A flat mesh
  // has size 0 and keeps its scale, which avoids a division by zero.
  if (startSize > 0) scale.z = fitScaleFactor * glm::distance(startPos, endPos) / startSize;
  self.SetLocalScale(scale);
  // Turned after the move, because the direction to endPos is taken from the new midpoint.
  self.LookAt(endPos);
}

}  // namespace game
