/*
 * Builds the summary of the level selection over test services and checks its rank label,
 * achievement count and rating prompt. The fixture's constructor registers the services, and Open
 * then builds the scene, so each test calls Open before it reads a label. The tests keep pointers
 * to the same service objects and change them while the scene is running. The rank is read after a
 * tick, the achievements after a player event, and the prompt after the menu was reopened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "fixed_leader_boards.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/text/localisation_helper.h"
#include "game/frontend/level_selection/display_rank_label.h"
#include "game/frontend/level_selection/display_rating_popup.h"
#include "game/services/i_social_service.h"
#include "game/services/rating/i_app_rating_service.h"
#include "menu_rig.h"

namespace game {
namespace {

// A game service whose rank on the star table the test chooses.
class RankedService : public ISocialService {
 public:
  int rank = 0;
  // Only the global table has the chosen rank; the other answers -1, so a label that asked for the
  // wrong one would not show the expected place.
  int GetLocalUserRankOn(bool global) const override { return global ? rank : -1; }
  engine::Task<bool> Login() override { co_return true; }
  engine::Task<bool> Init(std::any) override { co_return true; }
  DependencyState State() const override { return DependencyState::Initialized; }
};

// A rating service that counts the prompts it was asked for.
class CountingRatings : public IAppRatingService {
 public:
  int shown = 0;
  bool rated = false;
  void ShowRatingPopup() override { ++shown; }
  void SaveRequestDate() override {}
  bool HasRated() const override { return rated; }
  // Follows from the count, so the first prompt turns this true by itself; the last reopening in
  // the rating test depends on it.
  bool RequestedRatingThisSession() const override { return shown > 0; }
  // Time never holds a prompt back here, which leaves the decision to the levels played and to the
  // earlier request.
  bool TimeToAskForRating() const override { return true; }
  void HasReviewOrDontWantToReview() override { rated = true; }
  void ReviewLater() override {}
  engine::Task<bool> Init(std::any) override { co_return true; }
  DependencyState State() const override { return DependencyState::Initialized; }
};

// The summary of the level selection: rank, achievements and the rating prompt.
class LevelSelectionPanelTest : public ::testing::Test {
 protected:
  LevelSelectionPanelTest() {
    DependencyLocator::Register<ISocialService>(social);
    DependencyLocator::Register<ILeaderBoards>(boards);
    DependencyLocator::Register<IAppRatingService>(ratings);
  }
  std::string Text(const char* name) {
    return rig->scene[std::string("Menu/") + name].GetComponent<engine::UILabel>()->text();
  }
  // The rig is made here and not as a plain member, because members are built before the
  // constructor's body and the services would not be registered yet.
  void Open() {
    rig = std::make_unique<MenuRig>(R"(
      name: Summary
      components: [UITable: {columns: 1}]
      children:
        - {name: Rank, components: [UILabel: {}, DisplayRankLabel: {}]}
        - {name: Achievements, components: [UILabel: {}, DisplayAchievmentsCountLabel: {}]}
        - {name: Rating, components: [DisplayRatingPopup: {}]}
    )");
  }

  // The members keep the concrete types, so tests can reach rank, shown and rated, which the
  // registered interfaces do not offer.
  std::shared_ptr<RankedService> social = std::make_shared<RankedService>();
  std::shared_ptr<FixedBoards> boards = std::make_shared<FixedBoards>();
  std::shared_ptr<CountingRatings> ratings = std::make_shared<CountingRatings>();
  std::unique_ptr<MenuRig> rig;
};

TEST_F(LevelSelectionPanelTest, ShowsTheRankAsAnOrdinalAndADashWithoutOne) {
  Open();
  struct Case {
    int rank;
    const char* shown;
  };
  // 11 and 12 take "th" although they end in 1 and 2, while 22 goes back to "nd". Rank 0 means no
  // place and gives the dash.
  for (Case c : {Case{1, "1st"}, Case{2, "2nd"}, Case{3, "3rd"}, Case{11, "11th"}, Case{12, "12th"},
                 Case{22, "22nd"}, Case{0, "-"}}) {
    social->rank = c.rank;
    rig->scene.RunTicks(1);
    EXPECT_EQ(Text("Rank"), c.shown) << c.rank;
  }
}

TEST_F(LevelSelectionPanelTest, WritesTheRankAsThePlayersLanguageWritesAPlace) {
  Open();
  struct Case {
    Language language;
    int rank;
    const char* shown;
  };
  // French marks only the first place with "er", so 21 becomes "21e" where English has "21st". The
  // other languages add the same sign to any of the numbers tried.
  for (Case c : {Case{Language::French, 1, "1er"}, Case{Language::French, 21, "21e"},
                 Case{Language::German, 1, "1."}, Case{Language::German, 22, "22."},
                 Case{Language::Japanese, 3, "3位"}, Case{Language::Korean, 12, "12위"},
                 Case{Language::English, 21, "21st"}}) {
    // The test raises no language event of its own; one tick has to be enough for the label to
    // take up both the new language and the new rank.
    LocalisationHelper::SaveToPlayerPrefs(c.language);
    social->rank = c.rank;
    rig->scene.RunTicks(1);
    EXPECT_EQ(Text("Rank"), c.shown) << engine::EnumName(c.language) << " " << c.rank;
  }
}

TEST_F(LevelSelectionPanelTest, CountsTheEarnedAchievementsOfAll) {
  Open();
  rig->players().UpdateWithAchievement("Wings", 1, false);
  rig->players().UpdateWithAchievement("KeepOut", 1, false);
  rig->players().UpdateWithAchievement("IceBreaker", 1, false);
  // One event after all three updates; the label is read right after it, without a tick.
  PlayerManager::OnPlayerHasChanged.Raise();
  EXPECT_EQ(Text("Achievements"), "3 of 7");
}

TEST_F(LevelSelectionPanelTest, AsksForARatingOnlyAfterTwoLevelsInARowPastTheFourth) {
  Open();
  // Coming up again is what makes the component consider a prompt, and the 1.2 seconds leave it
  // time to ask before the count is read.
  auto reopen = [&] {
    rig->menu().SetActive(false);
    rig->menu().SetActive(true);
    rig->scene.RunSeconds(1.2f);
  };
  // Each refusal tests one condition alone. Index 5 is far enough, so only the single completed
  // level stands in the way; afterwards two levels are enough and only index 3 does. Indices start
  // at 0, so index 4, where the prompt appears, is the fifth level.
  rig->manager().m_levelsCompletedThisSession = 1;
  rig->manager().currentLevelIndex = 5;
  reopen();
  EXPECT_EQ(ratings->shown, 0) << "one level this session";
  rig->manager().m_levelsCompletedThisSession = 2;
  rig->manager().currentLevelIndex = 3;
  reopen();
  EXPECT_EQ(ratings->shown, 0) << "too early in the campaign";
  rig->manager().currentLevelIndex = 4;
  reopen();
  EXPECT_EQ(ratings->shown, 1);
  // The level conditions still hold, so only the request already made this session keeps the count
  // at 1.
  reopen();
  EXPECT_EQ(ratings->shown, 1) << "asked once a session";
}

}  // namespace
}  // namespace game
