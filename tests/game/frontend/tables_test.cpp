/*
 * Runs the frontend's table widgets in small scenes written as text and checks what a player would
 * see in them. The table tests share one path: a MenuRig builds the menu from a description and a
 * row template, the test fills the player's record or a FixedBoards cache, the table is shown, and
 * the scene runs until AllowInteraction reports the rows ready. Texts and final row counts are
 * read after that wait, because the rows are built over several ticks. Social and leaderboard
 * services are registered before the scene that uses them is made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_drag_scroll_view.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "fixed_leader_boards.h"
#include "game/core/config/ql_config.h"
#include "game/core/services/default_message_service.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/text/localisation_helper.h"
#include "game/frontend/tables/achievements_table_ui.h"
#include "game/frontend/tables/display_table_title.h"
#include "game/frontend/tables/high_score_table_ui.h"
#include "game/frontend/tables/high_score_table_ui_item.h"
#include "game/frontend/tables/show_native_social_platform_ui_button.h"
#include "game/services/i_social_service.h"
#include "menu_rig.h"

#include "../screens_service.h"
namespace game {
namespace {

// Boards leaves openView unset and is expected to open the leaderboards, while Earned names its
// view. The title starts as "?", so the text read from it later has to come from
// DisplayTableTitle.
constexpr const char* kScreenButtons = R"(
  - {name: Title, components: [UILabel: {text: "?"}, DisplayTableTitle: {}]}
  - {name: Boards, components: [ShowNativeSocialPlatformUIButton: {}]}
  - {name: Earned, components: [ShowNativeSocialPlatformUIButton: {openView: Achievements}]}
)";

TEST(ShowNativeSocialPlatformUIButton, OpensItsScreenOnlyWhereTheBuildAllowsIt) {
  // The test keeps its own pointer beside the locator's, to read back which screens were opened.
  auto service = std::make_shared<ScreensService>();
  DependencyLocator::Register<ISocialService>(service);
  for (bool allowed : {false, true}) {
    SCOPED_TRACE(allowed);
    // Set before the scene is made, so that the buttons meet the flag from their first tick. It is
    // static and would outlast the test if TestIsolation::Keep did not put it back.
    QLConfig::AllowOpenNativeSocialPlatformUI = allowed;
    // One service serves both passes. Without this the second pass would begin with the
    // "achievements" of the first and end with four entries in place of three.
    service->opened.clear();
    engine::TestScene scene{kScreenButtons};
    scene.RunTicks(1);
    EXPECT_EQ(scene["Boards"].activeSelf(), allowed);
    EXPECT_EQ(scene["Title"].GetComponent<engine::UILabel>()->text(), "Stars of the coast");
    // The order of the three messages is the order of the expected list: Boards gives
    // "leaderboards", then Earned gives "achievements" twice, by its click and by the direct call.
    // With the flag off both clicks open nothing and the direct call alone is recorded.
    scene["Boards"].Send("OnClick");
    scene["Earned"].Send("OnClick");
    scene["Earned"].Send("OpenGameCenterView");
    if (allowed)
      EXPECT_EQ(service->opened,
                (std::vector<std::string>{"leaderboards", "achievements", "achievements"}));
    else
      EXPECT_EQ(service->opened, std::vector<std::string>{"achievements"})
          << "only the unconditional call opens a screen";
  }
}

// Reads what a row shows. Neither lookup is checked, so the name must be that of a child carrying
// a UILabel.
std::string Text(engine::SceneObject& row, const char* label) {
  return row.FindChild(label)->GetComponent<engine::UILabel>()->text();
}

// The achievements screen's list over a row template with a title, a text and an icon.
class AchievementsTableRig : public MenuRig {
 public:
  // The key Test/Row has to match the template named by entryPrefab, and the labels given to the
  // row's item have to match the names of its children. The collider's height of 80 is the figure
  // that the spacing check in the first test relies on.
  AchievementsTableRig()
      : MenuRig(R"(
          name: Achievements
          components: [AchievementsTableUI: {tableHierarchy: Rows, entryPrefab: {template: Test/Row},
                                             refreshWidget: Refreshing}]
          children:
            - {name: Rows, components: [UIPanel: {}, UIScrollView: {}]}
            - {name: Refreshing, active: false}
        )",
                {{"Test/Row", R"(
                    name: Row
                    components:
                      - UiCollider: {followWidget: false, size: [600, 80]}
                      - UIDragScrollView: {}
                      - AchievementsTableUIItem: {titleLabel: Title, descriptionLabel: Text,
                                                  completedIcon: Icon}
                    children:
                      - {name: Title, components: [UILabel: {}]}
                      - {name: Text, components: [UILabel: {}]}
                      - {name: Icon, components: [UISprite: {atlas: achievements}]}
                  )"}}) {}
  AchievementsTableUI& table() { return *menu().GetComponent<AchievementsTableUI>(); }
};

// Two of the seven achievements are earned, so rows 0 and 1 are the earned ones and row 2 is the
// first unearned. KeepOut is recorded before Wings yet is expected below it: the list does not
// follow the order of recording.
TEST(AchievementsTable, ListsTheEarnedFirstWithTheirOwnIconsThenTheRestUnearned) {
  AchievementsTableRig rig;
  rig.players().UpdateWithAchievement("KeepOut", 1, false);
  rig.players().UpdateWithAchievement("Wings", 1, false);
  // Shown afresh once the record holds them, as the screen is opened.
  rig.menu().SetActive(false);
  rig.menu().SetActive(true);
  // No tick has run since the menu was enabled, so the indicator, authored inactive, must come up
  // with the enable itself.
  EXPECT_TRUE(rig.scene["Menu/Refreshing"].activeSelf());
  AchievementsTableUI& table = rig.table();
  // Asks the table for its rows at each call, so it stays valid while the list grows. The row must
  // exist, which is why the emptiness check comes before its first use.
  auto draggable = [&](std::size_t row) {
    return table.rows()[row]->GetComponent<engine::UIDragScrollView>()->enabled();
  };
  rig.scene.RunTicks(1);
  ASSERT_FALSE(table.rows().empty());
  EXPECT_FALSE(draggable(0)) << "rows hold still while the list is built";
  ASSERT_TRUE(rig.scene.Eventually(1.0f, [&] { return table.AllowInteraction(); }));
  EXPECT_FALSE(rig.scene["Menu/Refreshing"].activeSelf());
  // AllowInteraction may turn true before the rows take dragging back; one more tick lets them
  // catch up.
  rig.scene.RunTicks(1);
  EXPECT_TRUE(draggable(0));

  // A view of the table's own list, used only until the rebuild below. The size is asserted first
  // because the lines after it index the rows directly.
  const auto& rows = table.rows();
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(Text(*rows[0], "Title"), "Helicopter Pilot");
  EXPECT_EQ(Text(*rows[0], "Text"), "Successfully completed the internship");
  EXPECT_EQ(rows[0]->FindChild("Icon")->GetComponent<engine::UISprite>()->sprite, "earnedwings");
  EXPECT_EQ(Text(*rows[1], "Title"), "Keep Out");
  EXPECT_EQ(rows[2]->FindChild("Icon")->GetComponent<engine::UISprite>()->sprite, "unearned");
  EXPECT_EQ(Text(*rows[2], "Text"), "Destroy 5 icebergs in 5 seconds");
  // y falls down the list and a row is 80 high, so the second row must lie more than 80 lower:
  // with row 0 at 0, row 1 has to be below -80. Anything less would make the rows touch or
  // overlap.
  EXPECT_LT(rows[1]->localPosition().y, rows[0]->localPosition().y - 80);

  // A record replaced during a rebuild starts it again without doubling the rows.
  PlayerManager::OnPlayerHasChanged.Raise();
  // Two ticks let the first rebuild get under way, so that the second event arrives in the middle
  // of it.
  rig.scene.RunTicks(2);
  PlayerManager::OnPlayerHasChanged.Raise();
  ASSERT_TRUE(rig.scene.Eventually(1.0f, [&] { return table.AllowInteraction(); }));
  int shown = 0;
  // Counts the children in the scene and not table.rows(), since rows left over from the
  // interrupted build could still hang there without being in the list. Those already being
  // destroyed are on their way out and do not count.
  for (engine::SceneObject* child : rig.scene["Menu/Rows"].children())
    if (child->active() && !child->destroying()) ++shown;
  EXPECT_EQ(shown, 7);
}

// Only Wings is earned here, so row 1 is already the first unearned one, the iceberg task that
// stood in row 2 above.
TEST(AchievementsTable, SpeaksTheLanguageThePlayerSwitchesTo) {
  AchievementsTableRig rig;
  rig.players().UpdateWithAchievement("Wings", 1, false);
  AchievementsTableUI& table = rig.table();
  ASSERT_TRUE(rig.scene.Eventually(1.0f, [&] { return table.AllowInteraction(); }));
  ASSERT_EQ(Text(*table.rows()[0], "Title"), "Helicopter Pilot");

  // Switched while the list is on screen: the rows are built again in the new language.
  for (const auto& [language, title, earned, open] :
       {std::tuple{Language::Japanese, "ヘリパイロット", "研修を無事に修了した",
                   "5秒以内に氷山を5つ破壊する"},
        std::tuple{Language::Korean, "헬리콥터 조종사", "수습 과정을 무사히 마쳤습니다",
                   "5초 안에 빙산 5개를 파괴하세요"}}) {
    // The event carries no language, so the new one has to be stored before it is raised for the
    // listeners to find it.
    LocalisationHelper::SaveToPlayerPrefs(language);
    GameSystems::OnLanguageChanged.Raise();
    ASSERT_TRUE(rig.scene.Eventually(1.0f, [&] { return table.AllowInteraction(); }));
    // Still seven after each switch: the rows are replaced, not added to those of the language
    // before.
    ASSERT_EQ(table.rows().size(), 7u);
    EXPECT_EQ(Text(*table.rows()[0], "Title"), title);
    EXPECT_EQ(Text(*table.rows()[0], "Text"), earned);
    EXPECT_EQ(Text(*table.rows()[1], "Text"), open) << "the rows after the earned one";
  }

  // Switched while the screen is closed: the subsystem's texts follow, and the list shows them
  // when it opens again.
  DependencyLocator::Register<IMessageService>(std::make_shared<DefaultMessageService>());
  // The message service is registered before this object is switched on, and the two ticks let the
  // subsystem start before the menu is closed.
  rig.scene["GameSystems/Achievements"].SetActive(true);
  rig.scene.RunTicks(2);
  rig.menu().SetActive(false);
  LocalisationHelper::SaveToPlayerPrefs(Language::French);
  GameSystems::OnLanguageChanged.Raise();
  // Read from the definition while the menu is off, so the change of text cannot be owed to the
  // table's own rebuild.
  EXPECT_EQ(rig.achievements().GetAchievementDefinition("Wings")->description.title,
            "Pilote d'hélicoptère");
  rig.menu().SetActive(true);
  ASSERT_TRUE(rig.scene.Eventually(1.0f, [&] { return table.AllowInteraction(); }));
  EXPECT_EQ(Text(*table.rows()[0], "Title"), "Pilote d'hélicoptère");
}

// The high-score table with its rows in a scroll view, and the row it is built of.
constexpr const char* kScoresTable = R"(
    name: Scores
    components: [HighScoreTableUI: {tableHierarchy: Rows, highScoreTableGameObject: .,
                                    highScoreEntryPrefab: {template: Test/Row}}, UIPanel: {}]
    children: [{name: Rows, components: [UIScrollView: {}]}]
  )";
// The children's names serve twice: the item's label fields refer to them, and the tests read the
// rows by them through Text().
constexpr const char* kScoreRow = R"(
    name: Row
    components:
      - UiCollider: {followWidget: false, size: [600, 60]}
      - HighScoreTableUIItem: {rankLabel: Rank, nameLabel: Name, scoreLabel: Score}
    children:
      - {name: Rank, components: [UILabel: {}]}
      - {name: Name, components: [UILabel: {}]}
      - {name: Score, components: [UILabel: {}]}
  )";

// With 30 entries and the player at rank 25, rows 0 to 8 show ranks 1 to 9 and the last row shows
// 25 in place of rank 10. Its name is the current player's own and not "Pilot 25", the name in the
// cached entry.
TEST(HighScoreTable, PutsThePlayerRankedBelowTheTopTenInAsTheTenthRowHighlighted) {
  auto boards = std::make_shared<FixedBoards>();
  DependencyLocator::Register<ILeaderBoards>(boards);
  MenuRig rig(kScoresTable, {{"Test/Row", kScoreRow}});
  for (int rank = 1; rank <= 30; ++rank)
    boards->data.global.entries.push_back(
        {"pilot" + std::to_string(rank), "Pilot " + std::to_string(rank), rank, 100 - rank});
  // The player's rank is held apart from the entries, none of which carries the player's ID here.
  boards->data.global.localUserRank = 25;

  auto& table = *rig.menu().GetComponent<HighScoreTableUI>();
  // The cache was filled after the rig was built, so the table must not be shown before this
  // point.
  table.Show();
  ASSERT_TRUE(rig.scene.Eventually(1.0f, [&] { return table.AllowInteraction(); }));
  const auto& rows = table.rows();
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(Text(*rows[8], "Rank"), "9.");
  EXPECT_EQ(Text(*rows[9], "Rank"), "25.");
  EXPECT_EQ(Text(*rows[9], "Name"), rig.players().GetCurrentPlayerName());
  EXPECT_TRUE(rows[9]->GetComponent<HighScoreTableUIItem>()->isPlayersRow());
  EXPECT_FALSE(rows[0]->GetComponent<HighScoreTableUIItem>()->isPlayersRow());

  // The friends table of one has nothing to compare: the switch stays on the global one.
  boards->data.friends.entries.push_back({"me", "Me", 1, 3});
  table.CycleTroughTables();
  EXPECT_EQ(table.currentlyDisplayingTable, HighScoreTableUI::DisplayMode::Global);
}

// Ranked among the first ten, or in a table shorter than ten, the player is no row of their own:
// the table's entries stand as they are, the player's own highlighted wherever it is listed.
TEST(HighScoreTable, ListsTheEntriesAsTheyAreWhenThePlayerIsAmongTheTopTenOrTheTableIsShort) {
  // With 30 entries and rank 7, ten rows appear and the seventh is highlighted. With 5 entries and
  // rank 25, five rows appear and none is highlighted, as no row number reaches 25.
  struct Case {
    int entries;
    int localRank;
    std::size_t rows;
  };
  for (Case c : {Case{30, 7, 10}, Case{5, 25, 5}}) {
    SCOPED_TRACE(c.entries);
    // A new cache for each pass; with a shared one the five entries of the second case would be
    // added to the thirty of the first.
    auto boards = std::make_shared<FixedBoards>();
    DependencyLocator::Register<ILeaderBoards>(boards);
    MenuRig rig(kScoresTable, {{"Test/Row", kScoreRow}});
    // Taken from this pass's rig. The ID goes into the entry whose rank equals localRank, and into
    // none when that rank lies beyond the table.
    const std::string me = rig.players().GetCurrentPlayerID();
    for (int rank = 1; rank <= c.entries; ++rank)
      boards->data.global.entries.push_back(
          {rank == c.localRank ? me : "pilot" + std::to_string(rank),
           "Pilot " + std::to_string(rank), rank, 100 - rank});
    boards->data.global.localUserRank = c.localRank;

    auto& table = *rig.menu().GetComponent<HighScoreTableUI>();
    table.Show();
    ASSERT_TRUE(rig.scene.Eventually(1.0f, [&] { return table.AllowInteraction(); }));
    const auto& rows = table.rows();
    ASSERT_EQ(rows.size(), c.rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Rows count from 0 and ranks from 1: row 6 reads "7.".
      EXPECT_EQ(Text(*rows[i], "Rank"), std::to_string(i + 1) + ".");
      EXPECT_EQ(rows[i]->GetComponent<HighScoreTableUIItem>()->isPlayersRow(),
                static_cast<int>(i) + 1 == c.localRank);
    }
  }
}

TEST(HighScoreTable, BuildsNothingWhileHiddenAndSwitchesBetweenTablesThatHaveSomeoneToCompare) {
  auto boards = std::make_shared<FixedBoards>();
  DependencyLocator::Register<ILeaderBoards>(boards);
  MenuRig rig(kScoresTable, {{"Test/Row", kScoreRow}});
  for (int rank = 1; rank <= 4; ++rank)
    boards->data.global.entries.push_back({"pilot" + std::to_string(rank), "Pilot", rank, 9});
  // Three friends are enough to compare, unlike the single entry that kept the switch on the
  // global table in the earlier test.
  boards->data.friends.entries = {{"a", "Ann", 1, 5}, {"b", "Bo", 2, 4}, {"c", "Cy", 3, 3}};
  auto& table = *rig.menu().GetComponent<HighScoreTableUI>();

  table.Show();
  ASSERT_TRUE(rig.scene.Eventually(1.0f, [&] { return table.AllowInteraction(); }));
  EXPECT_EQ(table.rows().size(), 4u);
  table.HideAll();
  boards->data.global.entries.push_back({"pilot5", "Pilot", 5, 9});
  boards->OnTablesUpdated().Raise();
  // Time enough for a rebuild to show if the event had started one. The cache now holds five
  // entries while the four old rows stay, as hiding does not clear them.
  rig.scene.RunSeconds(0.5f);
  EXPECT_EQ(table.rows().size(), 4u) << "hidden, it does not answer the cache's news";

  table.Show();
  ASSERT_TRUE(rig.scene.Eventually(1.0f, [&] { return table.AllowInteraction(); }));
  EXPECT_EQ(table.rows().size(), 5u) << "shown again, it is built afresh";
  EXPECT_EQ(table.currentlyDisplayingTable, HighScoreTableUI::DisplayMode::Global);

  // The mode changes within the call, but the rows follow over the next ticks, so they are read
  // only after the wait.
  table.CycleTroughTables();
  EXPECT_EQ(table.currentlyDisplayingTable, HighScoreTableUI::DisplayMode::Friends);
  ASSERT_TRUE(rig.scene.Eventually(1.0f, [&] { return table.AllowInteraction(); }));
  ASSERT_EQ(table.rows().size(), 3u);
  EXPECT_EQ(Text(*table.rows()[0], "Name"), "Ann");
  table.CycleTroughTables();
  EXPECT_EQ(table.currentlyDisplayingTable, HighScoreTableUI::DisplayMode::Global);
}

}  // namespace
}  // namespace game
