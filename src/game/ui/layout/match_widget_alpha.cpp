#include "game/ui/layout/match_widget_alpha.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/widget.h"

namespace game {

void MatchWidgetAlpha::Describe(engine::Type<MatchWidgetAlpha>& type) {
  type.Field("leader", &MatchWidgetAlpha::leader, "the widget whose alpha this one takes");
}
REGISTER_COMPONENT(MatchWidgetAlpha, engine::Component);

// From the first picture: the leader has set its own alpha in its enable handler.
void MatchWidgetAlpha::OnEnable() { LateUpdate(); }

void MatchWidgetAlpha::LateUpdate() {
  const engine::Widget* from = leader.TryGet();
  engine::Widget* widget = object().GetComponent<engine::Widget>();
  if (from && widget && widget != from) widget->SetAlpha(from->alpha());
}

}  // namespace game
