/*
 * Slaves a camera to the one on its parent object: the depth is copied at each enabling, the field
 * of view and clip planes in every LateUpdate, so later changes to the parent's lens carry over.
 */
#include "game/world/camera/child_slave_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"

namespace game {

namespace {

constexpr float kReachOverParent = 5;

}  // namespace

void ChildSlaveCamera::Describe(engine::Type<ChildSlaveCamera>&) {}
REGISTER_COMPONENT(ChildSlaveCamera, engine::Component);

void ChildSlaveCamera::OnCreate() {
  if (const engine::SceneObject* parent = object().parent())
    m_parentCamera = parent->GetComponent<engine::Camera>();
  m_camera = GetComponent<engine::Camera>();
}

void ChildSlaveCamera::OnEnable() {
  engine::Camera* own = m_camera.TryGet();
  const engine::Camera* parent = m_parentCamera.TryGet();
  if (own && parent) own->depth = parent->depth - 1;
}

void ChildSlaveCamera::LateUpdate() {
  engine::Camera* own = m_camera.TryGet();
  const engine::Camera* parent = m_parentCamera.TryGet();
  if (!own || !parent) return;
  own->fieldOfView = parent->fieldOfView;
  // A parent far clip of 2000 makes this camera cover 2000 to 10000.
  own->nearClip = parent->farClip;
  own->farClip = own->nearClip * kReachOverParent;
}

}  // namespace game
