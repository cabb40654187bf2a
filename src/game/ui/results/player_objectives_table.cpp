/*
 * Rebuilds the result table on each enabling: it gives back the old rows, takes the current
 * level's objective records or placeholders, and adds a header and one row per record, primary
 * section first. Rows come from prefabs through the spawner base class and are filled by setting a
 * field on the row's own component. When at least one section has records, it also fades in the
 * backdrop, adds the optional star row and has the table arrange everything.
 */
#include "game/ui/results/player_objectives_table.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_table.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/scoring_system.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/results/display_objective_record.h"
#include "game/ui/results/objective_catgeory_header.h"
#include "game/ui/results/result_texts.h"
#include "game/ui/screen_manager.h"
#include "game/ui/screens/fade_widget_panel_transition.h"

namespace game {

namespace {

using Setting = PlayerObjectiveSettings::DisplaySetting;

constexpr float kBackdropFadeSeconds = 0.5f;

// What a result screen shows when it is opened on its own, for laying it out.
std::vector<PlayerObjectiveRecord> PlaceHolders() {
  std::vector<PlayerObjectiveRecord> records;
  // Gives six records, "Primary PlaceHolder 1" to "Bonus PlaceHolder 3", so that both sections can
  // be seen.
  for (Setting setting : {Setting::PrimaryObjectvies, Setting::BonusObjectives}) {
    for (int i = 1; i <= 3; ++i) {
      PlayerObjectiveRecord record;
      record.name = fmt::format("{} PlaceHolder {}",
                                setting == Setting::PrimaryObjectvies ? "Primary" : "Bonus", i);
      record.displaySetting = setting;
      records.push_back(record);
    }
  }
  return records;
}

}  // namespace

void PlayerObjectivesTable::Describe(engine::Type<PlayerObjectivesTable>& type) {
  type.Field("ObjectiveRecordDisplayPrefab", &PlayerObjectivesTable::ObjectiveRecordDisplayPrefab)
      .Field("ObjectiveCategoryHeaderPrefab", &PlayerObjectivesTable::ObjectiveCategoryHeaderPrefab)
      .Field("starRatingPrefab", &PlayerObjectivesTable::starRatingPrefab, "optional");
}
REGISTER_COMPONENT(PlayerObjectivesTable, GUIElementSpawnerBaseClass);

std::vector<PlayerObjectiveRecord> PlayerObjectivesTable::Records() const {
  ScoringSystem* scoring = GameSystems::isReady ? GameSystems::ScoringSystem() : nullptr;
  if (!scoring) return PlaceHolders();
  return scoring->currentLevelScoreRecord.objectiveRecords;
}

// `row` is set to null when there is no prefab or no instance was made, so callers test it before
// use.
void PlayerObjectivesTable::AddRow(engine::SceneObject* prefab, const std::string& name,
                                   engine::SceneObject*& row) {
  row = prefab ? InstantiateGUIElement(*prefab, name) : nullptr;
  if (!row) return;
  row->SetParent(&object(), false);
  // Reset after the parenting, as these values are relative to the table; the quaternion, w first,
  // is the identity. Offsets authored in the prefab's root are thereby dropped.
  row->SetLocalPosition(glm::vec3(0));
  row->SetLocalScale(glm::vec3(1));
  row->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void PlayerObjectivesTable::OnEnable() {
  // A copy: returning a row takes it out of the table.
  std::vector<engine::SceneObject*> old(object().children().begin(), object().children().end());
  for (engine::SceneObject* row : old) DestroyGUIElement(*row);

  // Has to outlive the loop below, where `shown` holds pointers into it.
  std::vector<PlayerObjectiveRecord> records = Records();
  bool standIns = !GameSystems::isReady;
  // Runs on across headers, records and the star row: two primary records, one bonus record and
  // the stars give names starting with 0 to 5. A missing prefab still uses up its number.
  int rowNumber = 0;
  bool any = false;
  struct Section {
    Setting setting;
    const char* key;
    const char* standIn;
    const char* kind;
  };
  // The order of this list is the order on the screen. A record whose display setting matches
  // neither section is left out.
  for (const Section& section :
       {Section{Setting::PrimaryObjectvies, "PlayerObjectives_Primary_CategoryHeader",
                "Primary Header", "Primary"},
        Section{Setting::BonusObjectives, "PlayerObjectives_Bonus_CategoryHeader",
                "Bonus Objectives", "Bonus"}}) {
    std::vector<const PlayerObjectiveRecord*> shown;
    for (const PlayerObjectiveRecord& record : records)
      if (record.displaySetting == section.setting) shown.push_back(&record);
    // A section without records gets no header either.
    if (shown.empty()) continue;
    any = true;
    std::string header = standIns ? section.standIn : ResultTexts::Line(section.key, section.key);
    engine::SceneObject* row = nullptr;
    AddRow(ObjectiveCategoryHeaderPrefab.TryGet(), fmt::format("{} Header {}", rowNumber++, header),
           row);
    if (auto* heading = row ? row->GetComponent<ObjectiveCatgeoryHeader>() : nullptr)
      heading->headerText = header;
    for (const PlayerObjectiveRecord* record : shown) {
      AddRow(ObjectiveRecordDisplayPrefab.TryGet(), fmt::format("{} {}", rowNumber++, section.kind),
             row);
      if (auto* display = row ? row->GetComponent<DisplayObjectiveRecord>() : nullptr)
        display->playerObjectiveRecord = *record;
    }
  }
  // Without objectives there is no backdrop, star row or layout; the old rows have already been
  // given back by now.
  if (!any) return;
  // Darkens the game behind the table; the in-game screen's reset lifts it again.
  ScreenManager* screens = ScreenManager::instance.TryGet();
  InGameScreenObject* hud = screens ? screens->ingameScreen.TryGet() : nullptr;
  if (FadeWidgetPanelTransition* fade = hud ? hud->cameraChangeTransition.TryGet() : nullptr)
    fade->FadeIn(kBackdropFadeSeconds, FadeWidgetPanelTransition::kFadeColor, nullptr);
  // Added after both sections, so it takes the last number and becomes the last child.
  if (starRatingPrefab) {
    engine::SceneObject* row = nullptr;
    AddRow(starRatingPrefab.TryGet(), fmt::format("{} StarRating", rowNumber++), row);
  }
  // Comes last, so that the rows added above are already children of the table when it arranges
  // them.
  if (auto* table = object().GetComponent<engine::UITable>()) table->Reposition();
}

}  // namespace game
