/*
 * Looks up the trail renderer once, at creation, and clears it on every enabling. The reference is
 * tested first, so an object without a trail is left alone.
 */
#include "game/world/effects/reset_trail_renderer.h"

#include "engine/render/trail_renderer.h"
#include "engine/scene/field_codec.h"

namespace game {

void ResetTrailRenderer::Describe(engine::Type<ResetTrailRenderer>&) {}
REGISTER_COMPONENT(ResetTrailRenderer, engine::Component);

void ResetTrailRenderer::OnCreate() { m_trailRenderer = GetComponent<engine::TrailRenderer>(); }

void ResetTrailRenderer::OnEnable() {
  if (engine::TrailRenderer* trail = m_trailRenderer.TryGet()) trail->Clear();
}

}  // namespace game
