#include "game/ui/results/objective_header_widget_display_settings.h"

#include "engine/scene/field_codec.h"
#include "game/core/text/text_database.h"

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

std::string ObjectiveHeaderWidgetDisplaySettings::HeaderText() const {
  TextDatabase* database = TextDatabase::Instance.get();
  if (localizedHeaderText.FieldID.empty() || !database || !TextDatabase::IsReady()) return {};
  std::vector<std::string> lines = database->GetLocalizedText(localizedHeaderText.FieldID);
  return lines.empty() ? std::string() : lines.front();
}

}  // namespace game
