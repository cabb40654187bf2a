/*
 * Turns the level's stored execution quality into whole percentages and writes them into two
 * labels. Enabling clears said_ and runs Update at once; Update then retries Say until the scoring
 * system, the objectives manager and the texts are there, and afterwards calls it again only when
 * the language changes. Say picks the objectives, Measure works out the figures and Fill puts them
 * into the localised formats. The widget's alpha follows Say's result, so the block stays
 * invisible while it has nothing to tell.
 */
#include "game/ui/results/rating_breakdown.h"

#include <algorithm>

#include "engine/math/rounding.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/widget.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/localisation_helper.h"
#include "game/core/text/text_database.h"
#include "game/level/missions/mission.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/progress/scoring_system.h"
#include "game/ui/labels/ql_widget_utils.h"
#include "game/ui/results/level_star_rules.h"

namespace game {

namespace {

// Clamped before scaling, so a share outside 0..1 still gives 0 to 100: 1.2 becomes 100.
int Percent(float share) { return engine::RoundToInt(std::clamp(share, 0.0f, 1.0f) * 100); }

// A figure said beside marks that it is held against: rounded, but never onto a mark that it
// falls short of, nor below one that it reaches, so that "65%" is never said of a rating that
// missed the star from 65%.
int PercentAgainst(float share, const std::vector<float>& marks) {
  // With a mark at 0.65, a share of 0.648 rounds to 65 but has not reached the mark, so it is
  // lowered to 64.
  int percent = Percent(share);
  for (float mark : marks) {
    if (share < mark) percent = std::min(percent, Percent(mark) - 1);
    if (share >= mark) percent = std::max(percent, Percent(mark));
  }
  return percent;
}

// Needs a ready TextDatabase, which Say checks first. An unknown key gives an empty text, which
// Fill returns unchanged, so the label ends up cleared.
std::string TextOf(const std::string& key, Language language) {
  if (!TextDatabase::Instance->Find(key)) return "";
  return QLWidgetUtils::FormatTextArrayToWidgetLabel(
      TextDatabase::Instance->GetLocalizedText(key, language));
}

void Write(const engine::Ref<engine::UILabel>& label, const std::string& text) {
  if (engine::UILabel* shown = label.TryGet(); shown && shown->text() != text) shown->SetText(text);
}

}  // namespace

void RatingBreakdown::Describe(engine::Type<RatingBreakdown>& type) {
  type.Field("ratingLabel", &RatingBreakdown::ratingLabel, "the rating and the star thresholds")
      .Field("sharesLabel", &RatingBreakdown::sharesLabel, "what the objectives and bonuses gave")
      .Field("ratingTextID", &RatingBreakdown::ratingTextID, "text key")
      .Field("sharesTextID", &RatingBreakdown::sharesTextID, "text key")
      .Field("noBonusTextID", &RatingBreakdown::noBonusTextID, "text key, for a level without");
}
REGISTER_COMPONENT(RatingBreakdown, engine::Component);

// The rating is taken as given; CombineExecutionQuality is called only for the shares it fills in.
// With a rating of 0.8, a cap of 0.7 and a bonus share of 0.2, the figures are 80 for the rating,
// 60 of 70 for the objectives and 20 of 30 for the bonuses.
RatingBreakdown::Figures RatingBreakdown::Measure(float rating,
                                                  const std::vector<PlayerObjective*>& primary,
                                                  const std::vector<PlayerObjective*>& bonus,
                                                  const std::vector<float>& thresholds) {
  Figures figures;
  figures.rating = PercentAgainst(rating, thresholds);
  for (float threshold : thresholds) figures.thresholds.push_back(Percent(threshold));
  Mission::QualityShares shares;
  Mission::CombineExecutionQuality(primary, bonus, &thresholds, &shares);
  const float cap = shares.primaryCap;
  // Without bonus objectives the defaults of Figures stand: the objectives can give 100 and the
  // bonuses 0. Otherwise the second maximum is a subtraction, so the two total 100 whatever the
  // rounding of the cap.
  if (!bonus.empty()) {
    figures.objectivesMost = Percent(cap);
    figures.bonusMost = 100 - figures.objectivesMost;
  }
  // The objectives' figure is what the rating said leaves after the bonus: rounded on their own,
  // the two could add up to one more or less than the rating above them.
  figures.bonus = PercentAgainst(shares.bonus, {1 - cap});
  // A rating lowered to 64 to stay under a star, with a bonus of 20, leaves 44 here. The clamp
  // keeps the figure from going below zero or above the maximum shown beside it.
  figures.objectives = std::clamp(figures.rating - figures.bonus, 0, figures.objectivesMost);
  return figures;
}

// Works on its own copy of the format. "{0} of {1}" with 64 and 70 gives "64 of 70"; a mark may
// occur several times, and one whose index has no value stays in the text as it is.
std::string RatingBreakdown::Fill(std::string format, const std::vector<int>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    const std::string value = std::to_string(values[i]);
    for (std::size_t at = format.find(mark); at != std::string::npos;
         at = format.find(mark, at + value.size()))
      format.replace(at, mark.size(), value);
  }
  return format;
}

void RatingBreakdown::OnEnable() {
  said_ = false;
  Update();
}

void RatingBreakdown::Update() {
  const Language language = LocalisationHelper::LanguagePreference();
  // Leaving here keeps the alpha that the last attempt set.
  if (said_ && language == saidLanguage_) return;
  const bool shown = Say();
  if (auto* widget = object().GetComponent<engine::Widget>()) widget->SetAlpha(shown ? 1 : 0);
}

// Said once the level's result and the texts are there; until then tried again each frame.
bool RatingBreakdown::Say() {
  const ScoringSystem* scoring = GameSystems::isReady ? GameSystems::ScoringSystem() : nullptr;
  const PlayerObjectivesManager* objectives = LevelSystems::PlayerObjectivesManager();
  if (!scoring || !objectives || !TextDatabase::IsReady()) return false;
  // Set before the star check, so that a level without stars is settled too: it stays hidden and
  // is not tried again each frame.
  said_ = true;
  saidLanguage_ = LocalisationHelper::LanguagePreference();
  if (!LevelStarRules::LevelEarnsStars()) return false;
  // The objectives that the mission rates, as it picks them.
  std::vector<PlayerObjective*> primary;
  std::vector<PlayerObjective*> bonus;
  using Category = PlayerObjectiveSettings::Category;
  for (const engine::Ref<PlayerObjective>& each : objectives->allObjectives) {
    PlayerObjective* objective = each.TryGet();
    // References that no longer resolve and objectives that do not count are left out, so they
    // affect neither the shares nor the choice of the no-bonus text.
    if (!objective || !objective->settings.countable) continue;
    if (objective->settings.category == Category::Primary) primary.push_back(objective);
    if (objective->settings.category == Category::Bonus) bonus.push_back(objective);
  }
  const Figures figures = Measure(scoring->currentLevelScoreRecord.executionQuality, primary, bonus,
                                  scoring->RatingThresholds());
  // The order fixes the marks in the text: {0} is the rating, {1} onwards are the star thresholds
  // in turn.
  std::vector<int> ratingValues{figures.rating};
  ratingValues.insert(ratingValues.end(), figures.thresholds.begin(), figures.thresholds.end());
  Write(ratingLabel, Fill(TextOf(ratingTextID, saidLanguage_), ratingValues));
  Write(sharesLabel, bonus.empty() ? TextOf(noBonusTextID, saidLanguage_)
                                   : Fill(TextOf(sharesTextID, saidLanguage_),
                                          {figures.objectives, figures.objectivesMost,
                                           figures.bonus, figures.bonusMost}));
  return true;
}

}  // namespace game
