/*
 * Hides a widget by setting its alpha to 0 and shows it again with the alpha it had when created.
 * The object itself stays active, so Update goes on checking and can bring the widget back.
 */
#include "game/frontend/tables/hide_widget_if_no_social.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/widget.h"
#include "game/core/config/ql_config.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/services/i_social_service.h"

namespace game {

void HideWidgetIfNoSocial::Describe(engine::Type<HideWidgetIfNoSocial>& type) {
  type.Field("hideIfSocialPlatformNotReachable",
             &HideWidgetIfNoSocial::hideIfSocialPlatformNotReachable);
}
REGISTER_COMPONENT(HideWidgetIfNoSocial, engine::Component);

void HideWidgetIfNoSocial::OnCreate() {
  if (engine::Widget* widget = object().GetComponent<engine::Widget>())
    shownAlpha_ = widget->alpha();
  // Runs after the alpha is saved, because Update may set it to 0 and the widget's own value would
  // be lost.
  Update();
}

void HideWidgetIfNoSocial::Update() {
  engine::Widget* widget = object().GetComponent<engine::Widget>();
  if (!widget) return;
  ISocialService* social =
      DependencyLocator::Has<ISocialService>() ? DependencyLocator::Get<ISocialService>() : nullptr;
  // With hideIfSocialPlatformNotReachable off, losing the internet alone does not hide the widget.
  const bool shown = QLConfig::UseSocialFeatures &&
                     !(hideIfSocialPlatformNotReachable && !GameSystems::HasInternet()) && social &&
                     social->IsAuthenticated();
  widget->SetAlpha(shown ? shownAlpha_ : 0);
}

}  // namespace game
