/*
 * Keeps a trail at its target's position and makes it reusable: disabling overwrites the
 * renderer's trail time, and enabling puts back the value that OnCreate saved.
 */
#include "game/player/missiles/projectile_trail.h"

#include "engine/render/trail_renderer.h"
#include "engine/scene/field_codec.h"

namespace game {

void ProjectileTrail::OnCreate() {
  _trailRenderer = GetComponent<engine::TrailRenderer>();
  if (engine::TrailRenderer* trail = _trailRenderer.TryGet()) _trailRendererTime = trail->time;
}

void ProjectileTrail::OnEnable() {
  if (engine::TrailRenderer* trail = _trailRenderer.TryGet()) {
    trail->SetEnabled(true);
    // Undoes the -1 that OnDisable leaves, which would otherwise stay on a reused trail.
    trail->SetTime(_trailRendererTime);
  }
}

void ProjectileTrail::OnDisable() {
  if (engine::TrailRenderer* trail = _trailRenderer.TryGet()) {
    trail->SetTime(-1);  // clears what was drawn
    trail->SetEnabled(false);
  }
}

void ProjectileTrail::Update() {
  // Copies the position only; once the target is gone, the trail stays where it was.
  if (engine::SceneObject* target = attachedTo.TryGet()) object().SetPosition(target->position());
}

void ProjectileTrail::Describe(engine::Type<ProjectileTrail>& type) {
  type.Field("attachedTo", &ProjectileTrail::attachedTo);
}
REGISTER_COMPONENT(ProjectileTrail, engine::Component);

}  // namespace game
