/*
 * Keeps one static list of achievement ids, tagged with the identity of the level they were
 * reported in, and turns it into a sentence on a label. The recorder feeds the list from the
 * message service while it is enabled; the note asks for it each frame and rewrites its label only
 * when the ids or the language differ from what it last showed. The two share nothing but that
 * list, so neither needs a reference to the other.
 */
#include "game/ui/results/flight_achievements.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/widget.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/i_message_service.h"
#include "game/core/services/messages/achievement_reported_message.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/localisation_helper.h"
#include "game/core/text/text_database.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/progress/achievements.h"
#include "game/progress/achievements/achievement_definition.h"
#include "game/ui/labels/ql_widget_utils.h"

namespace game {

namespace {

constexpr std::string_view kMark = "{0}";

// The level that the ids were reported in, by its never reused identity, and the ids.
struct Flight {
  // 0 until the first record. `Record` replaces the whole struct when the identity differs, so the
  // ids of two levels are not mixed.
  std::uint64_t level = 0;
  std::vector<std::string> earned;
};

Flight& TheFlight() {
  static Flight flight;
  return flight;
}

// Taken through a `Ref` and not from the address: a new manager may be allocated where an old one
// was and would then pass for the same level.
std::uint64_t IdentityOf(LevelManager* level) { return engine::Ref<LevelManager>(level).id(); }

// An unknown key gives an empty string, which in turn hides the note.
std::string TextOf(const std::string& key, Language language) {
  if (!TextDatabase::Instance->Find(key)) return "";
  return QLWidgetUtils::FormatTextArrayToWidgetLabel(
      TextDatabase::Instance->GetLocalizedText(key, language));
}

}  // namespace

void FlightAchievementsRecorder::Describe(engine::Type<FlightAchievementsRecorder>&) {}
REGISTER_COMPONENT(FlightAchievementsRecorder, engine::Component);

std::vector<std::string> FlightAchievementsRecorder::Earned() {
  const Flight& flight = TheFlight();
  LevelManager* level = LevelSystems::LevelManager();
  // Nothing is cleared when a level ends: its ids stay stored but are no longer returned, until
  // the next `Record` replaces them.
  if (!level || IdentityOf(level) != flight.level) return {};
  return flight.earned;
}

void FlightAchievementsRecorder::Record(LevelManager* level, const std::string& shortID) {
  if (!level) return;
  Flight& flight = TheFlight();
  const std::uint64_t identity = IdentityOf(level);
  if (identity != flight.level) flight = Flight{identity, {}};
  // A repeated report is dropped, so A, B, A leaves A, B.
  if (std::find(flight.earned.begin(), flight.earned.end(), shortID) == flight.earned.end())
    flight.earned.push_back(shortID);
}

void FlightAchievementsRecorder::OnEnable() {
  if (DependencyLocator::Has<IMessageService>())
    DependencyLocator::Get<IMessageService>()->Subscribe(
        this, &FlightAchievementsRecorder::OnAchievementReported);
}

void FlightAchievementsRecorder::OnDisable() {
  // Looked up afresh and not kept from `OnEnable`, so a service that is gone by now is simply
  // skipped.
  if (DependencyLocator::Has<IMessageService>())
    DependencyLocator::Get<IMessageService>()->Unsubscribe(
        this, &FlightAchievementsRecorder::OnAchievementReported);
}

void FlightAchievementsRecorder::OnAchievementReported(const AchievementReportedMessage& message) {
  Record(LevelSystems::LevelManager(), message.ShortID);
}

void FlightAchievementsNote::Describe(engine::Type<FlightAchievementsNote>& type) {
  type.Field("label", &FlightAchievementsNote::label, "the label that names them")
      .Field("oneTextID", &FlightAchievementsNote::oneTextID, "text key for one; {0}: its title")
      .Field("manyTextID", &FlightAchievementsNote::manyTextID,
             "text key for several; {0}: their titles")
      .Field("separator", &FlightAchievementsNote::separator, "between two titles");
}
REGISTER_COMPONENT(FlightAchievementsNote, engine::Component);

void FlightAchievementsNote::OnEnable() {
  // Makes the comparison in `Update` fail once, so the label is written on enabling even if ids
  // and language are unchanged.
  said_ = false;
  Update();
}

// Looked at each frame: the last of them may be reported as the screen comes up.
void FlightAchievementsNote::Update() {
  const Language language = LocalisationHelper::LanguagePreference();
  std::vector<std::string> earned = FlightAchievementsRecorder::Earned();
  Achievements* achievements = GameSystems::isReady ? GameSystems::Achievements() : nullptr;
  // Until titles and texts can be looked up the list counts as empty; once they can, it differs
  // from `shown_` and the label is rewritten.
  if (!achievements || !TextDatabase::IsReady()) earned.clear();
  if (said_ && earned == shown_ && language == shownLanguage_) return;
  said_ = true;
  shown_ = earned;
  shownLanguage_ = language;
  std::string titles;
  for (const std::string& id : earned) {
    const AchievementDefinition* definition = achievements->GetAchievementDefinition(id);
    if (!definition) continue;
    titles += (titles.empty() ? "" : separator) + definition->description.title;
  }
  std::string text;
  if (!titles.empty()) {
    text = TextOf(earned.size() == 1 ? oneTextID : manyTextID, language);
    // Only the first mark is replaced; a text without one is shown as it stands.
    if (const std::size_t at = text.find(kMark); at != std::string::npos)
      text.replace(at, kMark.size(), titles);
  }
  if (engine::UILabel* shown = label.TryGet()) shown->SetText(text);
  // Hidden by alpha while the component stays enabled, so that `Update` can bring the note back.
  if (auto* widget = object().GetComponent<engine::Widget>())
    widget->SetAlpha(text.empty() ? 0 : 1);
}

}  // namespace game
