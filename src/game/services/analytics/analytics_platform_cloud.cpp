/*
 * Turns each report into an Event, serialises it to one JSON line and pushes it to the queue.
 * Reports pass through Record, which drops them unless collecting_ is set; Init sets or clears
 * that flag from the consent data it is given, and StartCollecting and StopCollecting change it
 * later. Values owned by the rest of the game come in through Sources, so the class can also run
 * on other sources and another queue.
 */
#include "game/services/analytics/analytics_platform_cloud.h"

#include <fmt/chrono.h>
#include <chrono>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/routine.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/score_record.h"
#include "game/progress/scoring_system.h"
#include "game/services/analytics_init_data.h"

namespace game {

namespace {
constexpr const char* kQueueFile = "analytics_queue.jsonl";
// Stands in for a missing rating, so such a level is reported as 50.
constexpr float kRatingWithoutAGame = 0.5f;
constexpr double kSecondsPerDay = 24 * 60 * 60;

std::string UtcNow() {
  // Cut to whole seconds, because %S would otherwise print the fraction too: 12:00:00.9 becomes
  // 12:00:00.
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", now);
}

AnalyticsPlatform_Cloud::Sources GameSources() {
  return {
      []() -> std::optional<float> {
        // The scoring system is only asked while a game exists; otherwise the empty result makes
        // ReportLevelCompleted use its fallback.
        if (!GameSystems::instance) return std::nullopt;
        return GameSystems::ScoringSystem()->currentLevelScoreRecord.GetRating();
      },
      [] { return 0.0f; },
  };
}
}  // namespace

// An event's name and its parameters in the order they were added.
class AnalyticsPlatform_Cloud::Event {
 public:
  explicit Event(std::string name) : name_(std::move(name)) {}
  template <typename T>
  Event& With(const char* key, T value) {
    // A key given twice keeps its first place and takes the later value. Returning the event lets
    // calls be chained on a temporary, which lives until Record has returned.
    parameters_[key] = value;
    return *this;
  }
  // The time is taken here, when the event is recorded, not when it was built. dump() without an
  // indent writes no line breaks and escapes those inside strings, which keeps the queue's rule of
  // one line per event.
  std::string Line() const {
    nlohmann::ordered_json json;
    json["name"] = name_;
    json["time"] = UtcNow();
    json["parameters"] = parameters_;
    return json.dump();
  }

 private:
  std::string name_;
  nlohmann::ordered_json parameters_ = nlohmann::ordered_json::object();
};

AnalyticsPlatform_Cloud::AnalyticsPlatform_Cloud()
    : AnalyticsPlatform_Cloud(AnalyticsEventQueue(engine::DataFolder() / kQueueFile),
                              GameSources()) {}

// Either function in `sources` may be empty: the reports that use them test them first, since
// calling an empty std::function throws.
AnalyticsPlatform_Cloud::AnalyticsPlatform_Cloud(AnalyticsEventQueue queue, Sources sources)
    : queue_(std::move(queue)), sources_(std::move(sources)) {}

engine::Task<bool> AnalyticsPlatform_Cloud::Init(std::any initData) {
  state_ = DependencyState::Initializing;
  // The state stays Initializing for at least this frame, and collecting_ is not changed before
  // the next one.
  co_await engine::NextFrame();
  // `initData` must hold exactly an AnalyticsInitData; any other content makes any_cast throw.
  const AnalyticsInitData data = std::any_cast<AnalyticsInitData>(initData);
  engine::log::Info("{} Init: {}", "AnalyticsPlatform_Cloud", data.ToString());
  if (data.AllowCollection) {
    StartCollecting();
  } else {
    StopCollecting();
  }
  state_ = DependencyState::Initialized;
  co_return true;
}

// 2.5 gives 2 and 3.5 gives 4. Values outside the range of int are clamped to its ends, because
// casting them would be undefined behaviour.
int AnalyticsPlatform_Cloud::Rounded(double value) {
  const double rounded = std::nearbyint(value);  // the default mode rounds halves to even
  // Written as a negated comparison so that NaN, for which every comparison is false, lands here
  // as well and gives the lowest int.
  if (!(rounded >= std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (rounded > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(rounded);
}

// The line, with its time stamp, is only made while collecting; otherwise the event is dropped and
// not kept for later.
void AnalyticsPlatform_Cloud::Record(const Event& event) {
  if (collecting_) queue_.Push(event.Line());
}

void AnalyticsPlatform_Cloud::ReportGameLaunched(const std::string& version) {
  Record(Event("gameLaunched").With("version", version));
}

void AnalyticsPlatform_Cloud::ReportGameClosed(float) {
  if (collecting_) throw std::logic_error("ReportGameClosed is not implemented");
}

void AnalyticsPlatform_Cloud::ReportScreen(const std::string& screenName) {
  Record(Event("screenShown").With(SCREEN_NAME, screenName));
}

void AnalyticsPlatform_Cloud::ReportLevelStarted(const std::string& levelName) {
  Record(Event("levelStarted").With(LEVEL_NAME, levelName));
}

void AnalyticsPlatform_Cloud::ReportLevelCompleted(const std::string& levelId,
                                                   const std::string& levelName, float time) {
  // Record would drop the event anyway; leaving early also spares the call to the rating source.
  if (!collecting_) return;
  // Two cases lead to the fallback: no source was given, or the source has no rating now. The
  // rating is sent as a percentage, so 0.8 becomes 80.
  const float rating = sources_.levelRating ? sources_.levelRating().value_or(kRatingWithoutAGame)
                                            : kRatingWithoutAGame;
  Record(Event("levelCompleted")
             .With(LEVEL_NAME, levelName)
             .With(LEVEL_ID, levelId)
             .With(LEVEL_RATING, rating * 100.0f)
             .With(SECONDS, Rounded(time)));
}

void AnalyticsPlatform_Cloud::ReportLevelFailed(const std::string& levelName,
                                                const std::string& failReason, float time,
                                                const std::string& levelId) {
  Record(Event("levelFailed")
             .With(LEVEL_NAME, levelName)
             .With(LEVEL_ID, levelId)
             .With(LEVEL_FAIL_REASON, failReason)
             .With(SECONDS, Rounded(time)));
}

void AnalyticsPlatform_Cloud::ReportGameCompleted(double durationSeconds) {
  if (!collecting_) return;
  const float playtime = sources_.totalPlayTime ? sources_.totalPlayTime() : 0.0f;
  Record(Event("gameCompleted")
             .With("playtime", playtime)
             .With("duration", static_cast<int>(std::trunc(durationSeconds / kSecondsPerDay))));
}

void AnalyticsPlatform_Cloud::ReportAchievement(const std::string& achievemntID) {
  Record(Event("achievementCompleted").With(ID, achievemntID));
}

// The last argument is accepted for the interface but not recorded.
void AnalyticsPlatform_Cloud::ReportPlayerSettingsUsed(const std::string& controlScheme,
                                                       const std::string& invertetyped,
                                                       const std::string& swapped,
                                                       const std::string& language,
                                                       const std::string&) {
  Record(Event("settings")
             .With("controlScheme", controlScheme)
             .With("inverted", invertetyped)
             .With("swapped", swapped)
             .With("language", language));
}

void AnalyticsPlatform_Cloud::ReportShowAdOpportunity() {
  // Each event stands for one opportunity, so the count is fixed at 1.
  Record(Event("adOpportunity").With(COUNT, 1));
}

void AnalyticsPlatform_Cloud::ReportAdActivity(bool shown, float displayTime) {
  Record(Event("adDisplay").With("adFilled", shown).With("displayTime", displayTime));
}

void AnalyticsPlatform_Cloud::ReportAdClicked(const std::string& typeName) {
  Record(Event("adClicked").With(AD_TYPE, typeName));
}

void AnalyticsPlatform_Cloud::ReportQualitySetting(const std::string& name) {
  Record(Event("qualitySetting").With(ID, name).With(DEVICE, kDeviceName));
}

// The average is rounded to a whole number, so 59.5 is sent as 60, while the freezes go out as
// they are.
void AnalyticsPlatform_Cloud::ReportFPS(const std::string& level, float fps, int freezes) {
  Record(Event("levelFPS")
             .With(LEVEL_NAME, level)
             .With("averageFPS", Rounded(fps))
             .With("freezes", freezes)
             .With(DEVICE, kDeviceName));
}

// Unlike the level events, the time is sent unrounded, fractions included.
void AnalyticsPlatform_Cloud::ReportTime(const std::string& name, float time) {
  Record(Event("timeTracking").With(TIME_TRACKER_ID, name).With(TIME, time));
}

}  // namespace game
