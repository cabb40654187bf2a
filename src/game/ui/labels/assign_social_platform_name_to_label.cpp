/*
 * Writes the localised name of the social platform into the label on its object, once the text
 * database is ready. The work is a routine because the texts may still be loading when the label
 * is enabled.
 */
#include "game/ui/labels/assign_social_platform_name_to_label.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/core/text/localisation_helper.h"
#include "game/core/text/text_database.h"
#include "game/ui/labels/ql_widget_utils.h"

namespace game {

namespace {
constexpr const char* kPlatformNameKey = "SocialPlatform_Android_DisplayName";
}

void AssignSocialPlatformNameToLabel::Describe(
    engine::Type<AssignSocialPlatformNameToLabel>& type) {
  type.Field("forceUpperCase", &AssignSocialPlatformNameToLabel::forceUpperCase);
}
REGISTER_COMPONENT(AssignSocialPlatformNameToLabel, engine::Component);

// Runs at each enabling, so a changed language preference shows when the label is next enabled.
void AssignSocialPlatformNameToLabel::OnEnable() { StartRoutine(ShowWhenTextsAreIn()); }

engine::Routine AssignSocialPlatformNameToLabel::ShowWhenTextsAreIn() {
  // Loading is started only if nobody has begun it, so several labels enabled together do not each
  // ask for it.
  if (!TextDatabase::IsReady() && !TextDatabase::IsLoading()) TextDatabase::LoadDatabase();
  co_await engine::Until([] { return TextDatabase::IsReady(); });
  engine::UILabel* label = object().GetComponent<engine::UILabel>();
  TextDatabase* database = TextDatabase::Instance.get();
  if (!label || !database) co_return;
  std::string text = QLWidgetUtils::FormatTextArrayToWidgetLabel(
      database->GetLocalizedText(kPlatformNameKey, LocalisationHelper::LanguagePreference()));
  if (forceUpperCase) text = QLWidgetUtils::ToUpper(std::move(text));
  label->SetText(std::move(text));
}

}  // namespace game
