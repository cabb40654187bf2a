/*
 * Writes an entry of the text table to the label on the same object whenever the component is
 * enabled. With the table ready this happens at once; otherwise a task starts the load if needed,
 * waits for it and then runs the same Localise step.
 */
#include "game/frontend/canvas/assign_text_data_base_text.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_label.h"
#include "game/core/text/text_database.h"
#include "game/ui/labels/ql_widget_utils.h"

namespace game {

void AssignTextDataBaseText::Describe(engine::Type<AssignTextDataBaseText>& type) {
  type.Field("forceUpper", &AssignTextDataBaseText::forceUpper, "show it in capitals")
      .Field("textDatabaseEntry", &AssignTextDataBaseText::textDatabaseEntry);
}
REGISTER_COMPONENT(AssignTextDataBaseText, engine::Component);

void AssignTextDataBaseText::OnEnable() {
  if (object().GetComponent<engine::UILabel>() && TextDatabase::IsReady())
    Localise();
  else
    LocaliseWhenLoaded();
}

engine::Task<> AssignTextDataBaseText::LocaliseWhenLoaded() {
  // A load already under way is waited for, not started a second time.
  if (!TextDatabase::IsReady() && !TextDatabase::IsLoading()) TextDatabase::LoadDatabase();
  // The wait is cancelled with the component, so Localise does not run on a destroyed one.
  co_await engine::Until([] { return TextDatabase::IsReady(); }, engine::CancelOnDestroy(*this));
  Localise();
}

void AssignTextDataBaseText::Localise() {
  engine::UILabel* label = object().GetComponent<engine::UILabel>();
  if (!label || !TextDatabase::Instance) return;
  const std::vector<std::string> lines =
      TextDatabase::Instance->GetLocalizedText(textDatabaseEntry.FieldID);
  // With no text found the label keeps what it showed before.
  if (lines.empty()) {
    engine::log::Error(
        "LocalizeTextLabel currentLanguage: failed getting any text for Field ID: {}",
        textDatabaseEntry.FieldID);
    return;
  }
  std::string text = QLWidgetUtils::FormatTextArrayToWidgetLabel(lines);
  // Latin letters only: other scripts have no capitals to change.
  if (forceUpper)
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
      // Bytes from 0x80 up pass unchanged: in UTF-8 they are parts of longer characters, which a
      // change byte by byte could break.
      return c < 0x80 ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
    });
  label->SetText(text);
}

}  // namespace game
