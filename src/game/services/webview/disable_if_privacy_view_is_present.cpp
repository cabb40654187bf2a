/*
 * Looks for a privacy view once, in OnCreate, so one made later switches nothing off, and nothing
 * here switches the targets on again.
 */
#include "game/services/webview/disable_if_privacy_view_is_present.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/services/webview/show_privacy_view.h"

namespace game {

void DisableIfPrivacyViewIsPresent::Describe(engine::Type<DisableIfPrivacyViewIsPresent>& type) {
  type.Field("targets", &DisableIfPrivacyViewIsPresent::targets,
             "switched off when a privacy view exists");
}
REGISTER_COMPONENT(DisableIfPrivacyViewIsPresent, engine::Component);

void DisableIfPrivacyViewIsPresent::OnCreate() {
  if (!ShowPrivacyView::Instance) return;
  // A target whose reference finds no object is passed over; the rest are still switched off.
  for (const engine::Ref<engine::SceneObject>& target : targets)
    if (engine::SceneObject* found = target.TryGet()) found->SetActive(false);
}

}  // namespace game
