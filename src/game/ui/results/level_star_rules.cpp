/*
 * Lists the names of a level's bonus objectives on a label and hides the widget when there are
 * none. `said_` holds the level manager whose lines were last written and decides when to work:
 * `Update` calls `Say` whenever it differs from the current manager. Emptying it therefore asks
 * for a new pass, which is how a language change and a level that is not ready yet are handled.
 */
#include "game/ui/results/level_star_rules.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/widget.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/level_definition.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {

void LevelStarRules::Describe(engine::Type<LevelStarRules>& type) {
  type.Field("rules", &LevelStarRules::rules, "the label of the lines")
      .Field("separator", &LevelStarRules::separator, "between two lines");
}
REGISTER_COMPONENT(LevelStarRules, engine::Component);

std::vector<std::string> LevelStarRules::Rules(const PlayerObjectivesManager& objectives) {
  std::vector<std::string> lines;
  for (const engine::Ref<PlayerObjective>& each : objectives.allObjectives) {
    const PlayerObjective* objective = each.TryGet();
    if (!objective || objective->settings.displaySetting !=
                          PlayerObjectiveSettings::DisplaySetting::BonusObjectives)
      continue;
    std::string line = PlayerObjectiveTarget::FirstLocalizedLine(objective->settings.displayName);
    // An objective without a localised line falls back to its plain `name`, so it still gets a
    // row.
    lines.push_back(line.empty() ? objective->settings.name : line);
  }
  return lines;
}

bool LevelStarRules::LevelEarnsStars() {
  const GameManager* game = GameSystems::GameManager();
  const LevelDefinition* level = game ? game->GetCurrentLevelDefinition() : nullptr;
  // With no game manager or no level definition the answer is yes; only a level marked `Ignore`
  // gives no.
  return !level || level->scoringContribution != LevelDefinition::ScoringContribution::Ignore;
}

void LevelStarRules::OnEnable() {
  said_ = {};
  GameSystems::OnLanguageChanged.Add(this, &LevelStarRules::OnLanguageChanged);
  Say();
}

void LevelStarRules::OnDisable() {
  GameSystems::OnLanguageChanged.Remove(this, &LevelStarRules::OnLanguageChanged);
}

// Only marks the lines as stale. The next `Update` rebuilds them, so the texts are read outside
// the handling of the event.
void LevelStarRules::OnLanguageChanged() { said_ = {}; }

void LevelStarRules::Update() {
  // Each start of a level brings a new level manager, a retry too.
  if (said_.TryGet() != LevelSystems::LevelManager()) Say();
}

void LevelStarRules::Say() {
  LevelManager* level = LevelSystems::LevelManager();
  const PlayerObjectivesManager* objectives = LevelSystems::PlayerObjectivesManager();
  std::vector<std::string> lines;
  // The objectives are collected as the level initialises.
  const bool ready = level && level->levelState != LevelState::Initialize && objectives &&
                     GameSystems::isReady && TextDatabase::IsReady();
  if (ready && LevelEarnsStars()) lines = Rules(*objectives);
  std::string text;
  // The separator goes in only once there is text, so "A" and "B" give "A\nB" with the default and
  // nothing trails at the end.
  for (const std::string& line : lines) text += (text.empty() ? "" : separator) + line;
  if (engine::UILabel* label = rules.TryGet()) label->SetText(text);
  // While a new level is still initialising the text is empty too, so the former level's lines are
  // hidden and not left standing.
  if (auto* widget = object().GetComponent<engine::Widget>())
    widget->SetAlpha(text.empty() ? 0 : 1);
  // Until the level and its texts are there, it is tried again each frame.
  said_ = ready ? engine::Ref<LevelManager>(*level) : engine::Ref<LevelManager>();
}

}  // namespace game
