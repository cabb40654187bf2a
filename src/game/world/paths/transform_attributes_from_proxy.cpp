/*
 * In each late update, carries the local pose of a proxy object into the frame of an anchor and
 * gives the result to the target. It keeps no state between frames and does nothing while one of
 * the three references is empty.
 */
#include "game/world/paths/transform_attributes_from_proxy.h"

#include "engine/scene/field_codec.h"

namespace game {

void TransformAttributesFromProxy::Describe(engine::Type<TransformAttributesFromProxy>& type) {
  type.Field("target", &TransformAttributesFromProxy::target)
      .Field("proxySource", &TransformAttributesFromProxy::proxySource)
      .Field("anchor", &TransformAttributesFromProxy::anchor);
}
REGISTER_COMPONENT(TransformAttributesFromProxy, engine::Component);

void TransformAttributesFromProxy::LateUpdate() {
  engine::SceneObject* driven = target.TryGet();
  const engine::SceneObject* source = proxySource.TryGet();
  const engine::SceneObject* frame = anchor.TryGet();
  if (!driven || !source || !frame) return;
  // A source at local zero with no rotation puts the driven object exactly on the anchor, turned
  // as the anchor is.
  driven->SetPositionAndRotation(frame->TransformPoint(source->localPosition()),
                                 frame->rotation() * source->localRotation());
}

}  // namespace game
