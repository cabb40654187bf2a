/*
 * Keeps a label on the name of the level that comes next, or on the chart text when there is none,
 * and switches a note on for levels whose scoring contribution is Ignore. OnEnable clears shown_
 * so that the following Update writes the label afresh. The remembered key and language then spare
 * the label from being set again with the same text.
 */
#include "game/ui/results/result_next_step.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/level_definition.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/localisation_helper.h"
#include "game/core/text/text_database.h"
#include "game/ui/labels/ql_widget_utils.h"

namespace game {

namespace {
constexpr std::string_view kLevelNamePrefix = "LevelName_";
constexpr int kFramesBetweenAsking = 30;

// A level without a definition counts as earning stars, so the note stays off.
bool EarnsNoStars(const GameManager& manager) {
  const LevelDefinition* level = manager.GetCurrentLevelDefinition();
  return level && level->scoringContribution == LevelDefinition::ScoringContribution::Ignore;
}
}  // namespace

void ResultNextStep::Describe(engine::Type<ResultNextStep>& type) {
  type.Field("nextLabel", &ResultNextStep::nextLabel, "the label told where CONTINUE leads")
      .Field("noStarsNote", &ResultNextStep::noStarsNote,
             "shown only for a level that earns no stars")
      .Field("chartTextID", &ResultNextStep::chartTextID,
             "text key said when CONTINUE opens the sea chart");
}
REGISTER_COMPONENT(ResultNextStep, engine::Component);

// A next level with the ID "Reef" gives the key "LevelName_Reef"; an empty ID or a missing manager
// gives chartTextID.
std::string ResultNextStep::NextTextID() const {
  const GameManager* manager = GameSystems::isReady ? GameSystems::GameManager() : nullptr;
  const std::string next = manager ? manager->GetContinueLevelID() : "";
  return next.empty() ? chartTextID : std::string(kLevelNamePrefix) + next;
}

void ResultNextStep::OnEnable() {
  shown_ = false;
  Update();
}

void ResultNextStep::Update() {
  const GameManager* manager = GameSystems::isReady ? GameSystems::GameManager() : nullptr;
  // Done ahead of the early returns, so the note is right even without a label or before the texts
  // are ready.
  if (engine::SceneObject* note = noStarsNote.TryGet())
    note->SetActive(manager && EarnsNoStars(*manager));
  engine::UILabel* label = nextLabel.TryGet();
  if (!label || !manager || !TextDatabase::IsReady()) return;
  const Language language = LocalisationHelper::LanguagePreference();
  // Asked again now and then: the record of the level just won, which can open the next one,
  // may be written after the screen came up.
  if (shown_ && language == shownLanguage_ && ++framesSinceAsked_ < kFramesBetweenAsking) return;
  // Reached on the first showing, after a language change, or on the 30th frame since the last
  // asking, as the counter only advances while the other two conditions hold.
  framesSinceAsked_ = 0;
  const std::string key = NextTextID();
  if (shown_ && key == shownKey_ && language == shownLanguage_) return;
  shown_ = true;
  shownKey_ = key;
  shownLanguage_ = language;
  // A key without an entry clears the label instead of leaving the former level's name on it.
  label->SetText(TextDatabase::Instance->Find(key)
                     ? QLWidgetUtils::FormatTextArrayToWidgetLabel(
                           TextDatabase::Instance->GetLocalizedText(key, language))
                     : "");
}

}  // namespace game
