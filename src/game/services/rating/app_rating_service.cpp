/*
 * Decides when the player may be asked for a rating, passes the page's address to a prompt
 * installed through SetPrompt, and stores the request and the final answer in the settings.
 * TimeToAskForRating and HasRated only report; ShowRatingPopup consults neither, so the caller
 * does. Dates go through FormatUtc and ParseUtc, which rest on a pair of calendar helpers that
 * undo each other.
 */
#include "game/services/rating/app_rating_service.h"

#include <charconv>
#include <stdexcept>

#include "engine/platform/local_clock.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "game/core/services/dependency_locator.h"
#include "game/services/config/service_settings.h"

namespace game {

namespace {
constexpr const char* kRequestKey = "PREV_RATE_REQUEST";
constexpr const char* kRatedKey = "RATED";
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr std::int64_t kDaysBetweenRequests = 1;  // more than this many whole days

// A static inside the function is built on first use, so a prompt can be set during start-up in
// any order. One slot serves all instances.
AppRatingService::Prompt& PromptSlot() {
  static AppRatingService::Prompt prompt;
  return prompt;
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day last: January and February belong to the
  // year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Days before a month counted from March: 0 for March, 31 for April, 61 for May.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days. 1970-01-01 becomes year 1969, era 4, yoe 369, doy 306 and doe
  // 135080; 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. For doe 135080 that is (135080 - 92 + 3 - 0) /
  // 365 = 369.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

// The end must be reached exactly, so "1a" fails. A minus sign passes: "-1" as an hour is turned
// down only by the comparison with FormatUtc in ParseUtc.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& out) {
  if (at + digits > text.size()) return false;
  const char* first = text.data() + at;
  const auto [end, error] = std::from_chars(first, first + digits, out);
  return error == std::errc() && end == first + digits;
}
}  // namespace

REGISTER_STARTUP_DEPENDENCY(IAppRatingService, AppRatingService, kStartupAppRatingService);

engine::Task<bool> AppRatingService::Init(std::any) {
  throw std::logic_error("AppRatingService.Init is not implemented");
  co_return false;
}

void AppRatingService::SetPrompt(Prompt prompt) { PromptSlot() = std::move(prompt); }

void AppRatingService::ShowRatingPopup() {
  const std::string url = ServiceSettings::Instance().GetString("rating.url", "");
  // Returning here leaves the session flag and the stored date untouched, so a request that was
  // not shown does not count.
  if (url.empty() || !PromptSlot()) {
    engine::log::Info("AppRatingService: no rating page is set; not asking");
    return;
  }
  PromptSlot()(url);
  _shownThisSession = true;
  SaveRequestDate();
}

void AppRatingService::SaveRequestDate() {
  engine::StoredSettings::Instance().SetString(kRequestKey,
                                               FormatUtc(engine::LocalClock::Now().unixSeconds));
}

bool AppRatingService::HasRated() const {
  return engine::StoredSettings::Instance().GetInt(kRatedKey) == 1;
}

bool AppRatingService::TimeToAskForRating() const {
  const std::optional<std::int64_t> last =
      ParseUtc(engine::StoredSettings::Instance().GetString(kRequestKey));
  if (!last) return true;
  // After 47 hours the division gives 1, which is not enough; from 48 hours it gives 2.
  const std::int64_t elapsed = engine::LocalClock::Now().unixSeconds - *last;
  // Whole days, cut towards zero, so a moment in the future never counts.
  return elapsed / kSecondsPerDay > kDaysBetweenRequests;
}

void AppRatingService::HasReviewOrDontWantToReview() {
  engine::log::Info("HasReviewOrDontWantToReview");
  engine::StoredSettings::Instance().SetInt(kRatedKey, 1);
}

// Nothing to store: ShowRatingPopup has already saved the date that delays the next request.
void AppRatingService::ReviewLater() { engine::log::Info("ReviewLater"); }

std::string AppRatingService::FormatUtc(std::int64_t unixSeconds) {
  // Rounds down before 1970 as well, so rest stays in 0..86399: -1 gives day -1 and rest 86399,
  // written as 1969-12-31T23:59:59Z.
  const std::int64_t days = unixSeconds >= 0 ? unixSeconds / kSecondsPerDay
                                             : (unixSeconds - kSecondsPerDay + 1) / kSecondsPerDay;
  const std::int64_t rest = unixSeconds - days * kSecondsPerDay;
  std::int64_t year = 0;
  int month = 0;
  int day = 0;
  CivilFromDays(days, year, month, day);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", year, month, day, rest / 3600,
                     rest / 60 % 60, rest % 60);
}

std::optional<std::int64_t> AppRatingService::ParseUtc(std::string_view text) {
  // The length is tested first, which keeps the indexing that follows in range.
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':' || text[19] != 'Z') {
    return std::nullopt;
  }
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) ||
      !ReadNumber(text, 8, 2, day) || !ReadNumber(text, 11, 2, hour) ||
      !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second)) {
    return std::nullopt;
  }
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  const std::int64_t seconds =
      DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
  // A day past the end of its month ("02-30") does not survive the way back.
  if (FormatUtc(seconds) != text) return std::nullopt;
  return seconds;
}

}  // namespace game
