/*
 * Makes the panel transparent on enabling and starts a routine that waits for the text database,
 * fills the labels and then fades the panel in. The answer arrives separately through
 * SaveUseSocialUserPreference, which stores it and may dismiss the dialog.
 */
#include "game/frontend/dialogs/loading_screen_social_pop_up.h"

#include <string>

#include "engine/scene/enum.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "game/core/config/ql_config.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/localisation_helper.h"
#include "game/core/text/text_database.h"
#include "game/ui/labels/ql_widget_utils.h"

namespace game {

namespace {
constexpr float kFadeStep = 0.05f;  // of alpha per frame: twenty frames in all
}

void LoadingScreenSocialPopUp::Describe(engine::Type<LoadingScreenSocialPopUp>& type) {
  type.Field("dismissOnSelect", &LoadingScreenSocialPopUp::dismissOnSelect)
      .Field("yesText", &LoadingScreenSocialPopUp::yesText)
      .Field("noText", &LoadingScreenSocialPopUp::noText)
      .Field("loginTextLabel", &LoadingScreenSocialPopUp::loginTextLabel, "optional")
      .Field("yesButtonTextLabel", &LoadingScreenSocialPopUp::yesButtonTextLabel, "optional")
      .Field("noButtonTextLabel", &LoadingScreenSocialPopUp::noButtonTextLabel, "optional")
      .Operation("SaveUseSocialUserPreference",
                 &LoadingScreenSocialPopUp::SaveUseSocialUserPreference);
}
REGISTER_COMPONENT(LoadingScreenSocialPopUp, DialogBaseClass);

void LoadingScreenSocialPopUp::OnEnable() {
  // Alpha starts at zero so that no untranslated text is seen during the wait. Without a panel
  // m_canvasGroup is not set here.
  if (engine::UIPanel* panel = object().GetComponent<engine::UIPanel>()) {
    m_canvasGroup = *panel;
    panel->SetAlpha(0);
  }
  StartRoutine(ShowWhenLocalised());
}

engine::Routine LoadingScreenSocialPopUp::ShowWhenLocalised() {
  // Starts a load only when none is done or under way, then waits frame by frame in either case.
  if (!TextDatabase::IsReady() && !TextDatabase::IsLoading()) TextDatabase::LoadDatabase();
  while (!TextDatabase::IsReady()) co_await engine::NextFrame();
  // The loader may run before the game systems exist; Standalone then stands in for the platform.
  const Platform platform =
      GameSystems::instance ? GameSystems::instance->currentPlatform : Platform::Standalone;
  const std::string name(engine::EnumName(QLConfig::GetSocialPlatform(platform)));
  // The login text has a row for each social platform, its key ending in the enum name, while the
  // two buttons take their keys from fields.
  if (loginTextLabel) Localise(loginTextLabel.TryGet(), "SocialPlatform_LoginText_" + name);
  if (yesButtonTextLabel) Localise(yesButtonTextLabel.TryGet(), yesText.FieldID);
  if (noButtonTextLabel) Localise(noButtonTextLabel.TryGet(), noText.FieldID);
  // Alpha goes 0, 0.05, 0.10 and so on; the cap at 1 keeps rounding from overshooting. The panel
  // is tested on each pass because it may go away between frames.
  while (m_canvasGroup && m_canvasGroup->alpha < 1) {
    m_canvasGroup->SetAlpha(std::min(1.0f, m_canvasGroup->alpha + kFadeStep));
    co_await engine::NextFrame();
  }
}

void LoadingScreenSocialPopUp::Localise(engine::UILabel* label, const std::string& key) {
  if (!label) {
    engine::log::Info("noText label for field: {}", key);
    return;
  }
  const TextDatabaseData* row = TextDatabase::Instance->GetTextItem(key);
  // An unknown key leaves the label's present text alone.
  if (!row) return;
  // English is the fallback, replaced only when the row has a text in the preferred language.
  std::vector<std::string> lines = row->English;
  const Language language = LocalisationHelper::PreferredLanguage();
  if (TextDatabase::Instance->HasLocalizedText(key, language))
    lines = TextDatabase::Instance->GetLocalizedText(key, language);
  label->SetText(QLWidgetUtils::FormatTextArrayToWidgetLabel(lines));
}

void LoadingScreenSocialPopUp::SaveUseSocialUserPreference(bool useSocial) {
  // Saved before the dismissal, so that whoever waits for the dialog to close can read the answer.
  QLConfig::SaveUseSocialUserPreference(useSocial);
  if (dismissOnSelect) Dismiss();
}

}  // namespace game
