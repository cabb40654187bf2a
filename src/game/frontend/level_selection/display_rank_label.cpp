/*
 * Translates the two fallback texts once the game systems are ready, then writes the label from
 * Update. With social features off it shows the text for no platform; otherwise RankText asks the
 * leader boards whether their data is ready and the social service for the rank. Ordinal turns a
 * positive rank into its written form.
 */
#include "game/frontend/level_selection/display_rank_label.h"

#include <string>
#include <vector>

#include "engine/scene/field_codec.h"
#include "engine/scene/type.h"
#include "game/core/config/ql_config.h"
#include "game/core/helpers/misc_utilities.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"
#include "game/progress/leader_boards.h"
#include "game/services/i_social_service.h"
#include "game/ui/labels/ql_widget_utils.h"

namespace game {

namespace {
// A row's lines joined for a label, or nothing when the table has none.
std::string Lines(const TextDatabaseData& row) {
  TextDatabase* database = TextDatabase::Instance.get();
  if (!database || row.FieldID.empty()) return {};
  return QLWidgetUtils::FormatTextArrayToWidgetLabel(database->GetLocalizedText(row.FieldID));
}

template <typename T>
T* Service() {
  return DependencyLocator::Has<T>() ? DependencyLocator::Get<T>() : nullptr;
}
}  // namespace

void DisplayRankLabel::Describe(engine::Type<DisplayRankLabel>& type) {
  type.Field("scope", &DisplayRankLabel::scope, "Global; the friends' rank is not kept")
      .Field("notRankedText", &DisplayRankLabel::notRankedText)
      .Field("noSocialPlatformText", &DisplayRankLabel::noSocialPlatformText)
      .Field("m_notRankedText", &DisplayRankLabel::m_notRankedText, "used without a text")
      .Field("m_noSocialText", &DisplayRankLabel::m_noSocialText, "used without a text");
}
REGISTER_COMPONENT(DisplayRankLabel, TableLabel);

void DisplayRankLabel::OnCreate() {
  TableLabel::OnCreate();
  // Either pointer is null when its service is not registered; RankText tests both before use.
  _leaderBoards = Service<ILeaderBoards>();
  _social = Service<ISocialService>();
}

void DisplayRankLabel::OnEnable() {
  if (GameSystems::isReady)
    Localise();
  else
    StartRoutine(LocaliseWhenReady());
}

engine::Routine DisplayRankLabel::LocaliseWhenReady() {
  while (!GameSystems::isReady) co_await engine::NextFrame();
  Localise();
}

void DisplayRankLabel::Localise() {
  // A missing translation leaves the text set in the scene, or the dash, in place.
  if (std::string text = Lines(notRankedText); !text.empty()) m_notRankedText = text;
  if (std::string text = Lines(noSocialPlatformText); !text.empty()) {
    TextDatabase* database = TextDatabase::Instance.get();
    std::vector<std::string> platform =
        database ? database->GetLocalizedText("SocialPlatform_Android_DisplayName")
                 : std::vector<std::string>();
    m_noSocialText = text + " " + (platform.empty() ? std::string() : platform.front());
  }
  // Writes the label at once with the new texts.
  Update();
}

std::string DisplayRankLabel::RankText() const {
  // The rank is asked for only when the remote data is ready; until then the player counts as not
  // ranked.
  if (!_leaderBoards || !_social ||
      _leaderBoards->RemoteDataState() != ILeaderBoards::RemoteDataStates::DataReady)
    return m_notRankedText;
  const int rank = _social->GetLocalUserRankOn(scope == Scope::Global);
  // Zero and negative values mean that there is no rank.
  if (rank <= 0) return m_notRankedText;
  return Ordinal(rank);
}

std::string DisplayRankLabel::Ordinal(int rank) {
  std::string suffix = MiscUtilities::GetOrdinalSuffix(rank);
  // First place has its own row because some languages treat it apart: French writes 1er but 21e,
  // though English ends both in "st". So rank 1 looks up "Rank_OrdinalSuffix_First" and rank 21
  // "Rank_OrdinalSuffix_st".
  const std::string row = rank == 1 ? "Rank_OrdinalSuffix_First" : "Rank_OrdinalSuffix_" + suffix;
  TextDatabase* database = TextDatabase::Instance.get();
  if (database && database->Find(row)) {
    const std::vector<std::string> lines = database->GetLocalizedText(row);
    // The English suffix stays when the row is missing or has no lines, so 21 still reads "21st".
    if (!lines.empty()) suffix = lines.front();
  }
  return std::to_string(rank) + suffix;
}

void DisplayRankLabel::Update() { Show(QLConfig::UseSocialFeatures ? RankText() : m_noSocialText); }

}  // namespace game
