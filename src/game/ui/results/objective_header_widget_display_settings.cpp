/*
 * Exposes the authored settings of an objective's heading as named fields and looks up the
 * heading's text on request.
 */
#include "game/ui/results/objective_header_widget_display_settings.h"

#include "engine/scene/field_codec.h"
#include "game/ui/labels/ql_widget_utils.h"

namespace game {

void ObjectiveHeaderWidgetDisplaySettings::Describe(
    engine::Type<ObjectiveHeaderWidgetDisplaySettings>& type) {
  type.Field("objectiveHeaderDisplayMode",
             &ObjectiveHeaderWidgetDisplaySettings::objectiveHeaderDisplayMode)
      .Field("headerTextDisplayTime", &ObjectiveHeaderWidgetDisplaySettings::headerTextDisplayTime,
             "seconds")
      .Field("headerCoolDownTime", &ObjectiveHeaderWidgetDisplaySettings::headerCoolDownTime,
             "seconds")
      .Field("localizedHeaderText", &ObjectiveHeaderWidgetDisplaySettings::localizedHeaderText);
}
REGISTER_COMPONENT(ObjectiveHeaderWidgetDisplaySettings, engine::Component);

// Fetched by its id at each call and not kept here, so a caller that stores the string has to ask
// again to see a changed `localizedHeaderText`.
std::string ObjectiveHeaderWidgetDisplaySettings::HeaderText() const {
  return QLWidgetUtils::FirstLine(localizedHeaderText.FieldID);
}

}  // namespace game
