/*
 * Checks when the rating service lets the game ask for a rating and what the dialog records for
 * each answer. The service tests replace the clock and the stored date; the dialog tests build a
 * scene with or without a configured rating page, open the dialog through the service and send it
 * the button messages. The service's own answers then show what was remembered.
 */
#include "game/frontend/dialogs/app_rating_prompt.h"

#include <gtest/gtest.h>

#include "engine/platform/local_clock.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/services/rating/app_rating_service.h"

namespace game {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kStart = 1798500000;  // a fixed moment late in 2026

// Only unixSeconds is set; the other fields keep their defaults. The replacement stays in force
// until LocalClock::Restore, so a test that calls this has to restore the clock at its end.
void SetClock(std::int64_t unixSeconds) {
  engine::LocalClock::Replace([unixSeconds] {
    engine::LocalDateTime now;
    now.unixSeconds = unixSeconds;
    return now;
  });
}

TEST(AppRatingService, AsksAgainOnlyAfterTwoWholeDays) {
  SetClock(kStart);
  AppRatingService service;
  EXPECT_TRUE(service.TimeToAskForRating());
  service.SaveRequestDate();
  // Offsets from the saved request: 47 hours is one hour short, 48 hours is just enough, and a
  // clock set back by three days does not count as time passed.
  const struct {
    std::int64_t later;
    bool ask;
  } cases[] = {{kDay + 23 * 3600, false}, {2 * kDay, true}, {-3 * kDay, false}};
  for (const auto& c : cases) {
    SetClock(kStart + c.later);
    EXPECT_EQ(service.TimeToAskForRating(), c.ask) << c.later;
  }
  // The clock still stands three days before the request, which gave false in the last case, so a
  // true answer can come only from the replaced text.
  engine::StoredSettings::Instance().SetString("PREV_RATE_REQUEST", "28/12/2026 23:30");
  EXPECT_TRUE(service.TimeToAskForRating());  // unreadable: as if never asked
  engine::LocalClock::Restore();
}

TEST(AppRatingService, WritesAndReadsUtcMomentsExactly) {
  EXPECT_EQ(AppRatingService::FormatUtc(0), "1970-01-01T00:00:00Z");
  EXPECT_EQ(AppRatingService::FormatUtc(951782400), "2000-02-29T00:00:00Z");
  EXPECT_EQ(AppRatingService::ParseUtc("2000-02-29T00:00:00Z"), 951782400);
  EXPECT_EQ(AppRatingService::ParseUtc(AppRatingService::FormatUtc(kStart)), kStart);
  for (const char* bad : {"2026-02-30T00:00:00Z", "2026-12-28 23:30:00Z", "2026-12-28T24:00:00Z",
                          "", "2026-1a-28T23:30:00Z"}) {
    EXPECT_EQ(AppRatingService::ParseUtc(bad), std::nullopt) << bad;
  }
}

class AppRatingPromptTest : public ::testing::Test {
 protected:
  // The settings file is written before the scene is built, so that the prompt can find its page
  // as it starts. Null leaves the file out.
  void Build(const char* services) {
    if (services) engine::WriteFileAtomic(engine::DataFolder() / "services.yaml", services);
    scene.Build();
  }
  engine::TestScene scene{"name: Rating\ncomponents: [AppRatingPrompt: {}]"};
  AppRatingService service;
};

TEST_F(AppRatingPromptTest, AsksNothingWithoutARatingPage) {
  Build(nullptr);
  EXPECT_FALSE(scene["Rating"].activeSelf());
  service.ShowRatingPopup();
  EXPECT_FALSE(scene["Rating"].activeSelf());
  EXPECT_FALSE(service.RequestedRatingThisSession());
  EXPECT_TRUE(service.TimeToAskForRating());
}

TEST_F(AppRatingPromptTest, ShowsTheDialogAndRemembersAnAnswerForGood) {
  Build("rating: {url: 'https://example.org/vantorr'}\n");
  service.ShowRatingPopup();
  ASSERT_TRUE(scene["Rating"].activeSelf());
  EXPECT_EQ(scene["Rating"].GetComponent<AppRatingPrompt>()->url(), "https://example.org/vantorr");
  EXPECT_TRUE(service.RequestedRatingThisSession());
  EXPECT_FALSE(service.TimeToAskForRating());

  // Later only hides the dialog, so HasRated stays false; Never is what turns it true.
  scene["Rating"].Send("Later");
  EXPECT_FALSE(scene["Rating"].activeSelf());
  EXPECT_FALSE(service.HasRated());

  service.ShowRatingPopup();
  scene["Rating"].Send("Never");
  EXPECT_FALSE(scene["Rating"].activeSelf());
  EXPECT_TRUE(service.HasRated());
}

TEST_F(AppRatingPromptTest, RateCountsAsAnAnswerEvenWhenThePageCannotBeOpened) {
  engine::ExpectErrorLog("cannot open the rating page store page");
  Build("rating: {url: store page}\n");
  service.ShowRatingPopup();
  scene["Rating"].Send("Rate");
  EXPECT_TRUE(service.HasRated());
}

}  // namespace
}  // namespace game
