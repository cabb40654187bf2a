/*
 * Publishes itself through the static instance_ on creation, so a component created later replaces
 * an earlier one there.
 */
#include "game/ui/layout/widget_attributes.h"

#include "engine/scene/field_codec.h"

namespace game {

void WidgetAttributes::Describe(engine::Type<WidgetAttributes>& type) {
  type.Field("m_mainAtlas", &WidgetAttributes::m_mainAtlas, "folder under content/sprites");
}
REGISTER_COMPONENT(WidgetAttributes, engine::Component);

void WidgetAttributes::OnCreate() { instance_ = this; }

}  // namespace game
