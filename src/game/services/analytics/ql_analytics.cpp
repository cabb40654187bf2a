/*
 * Turns game events into small functions that call one method of a back end, and delivers those
 * functions to the platforms made in Init. A Report method checks consent, gathers its values and
 * calls Send, which either queues the function in held_ or passes it to SendNow. Nothing can be
 * delivered before Init, as platforms_ is empty until then. Consent changes arrive through the
 * privacy service's event and switch the platforms on or off while the game runs.
 */
#include "game/services/analytics/ql_analytics.h"

#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "game/core/config/ql_config.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/level_definition.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/services/analytics/analytics_platform_cloud.h"
#include "game/services/i_privacy_service.h"

namespace game {

namespace {
constexpr const char* kDisplayedLegal = "DISPLAYED_LEGAL";

QLAnalytics::Sources GameSources() {
  QLAnalytics::Sources sources;
  sources.failReason = &QLAnalytics::DefaultFailReason;
  sources.currentLevelName = []() -> std::string {
    // The instance is checked before the manager is asked for; with no game systems, or no current
    // level, the name is empty rather than an error.
    if (!GameSystems::instance) return {};
    const LevelDefinition* level = GameSystems::GameManager()->GetCurrentLevelDefinition();
    return level ? level->name : std::string();
  };
  // The control scheme and the first-completion dates are not reachable yet: no scheme reads
  // as none selected, and no date skips the report, as the reports themselves require.
  sources.playerSettings = [] { return std::optional<QLAnalytics::PlayerSettingsTexts>(); };
  sources.completionDuration = [] { return std::optional<double>(); };
  return sources;
}
}  // namespace

REGISTER_STARTUP_DEPENDENCY(IQLAnalytics, QLAnalytics, kStartupAnalytics);

// Only the factory is stored here. The platform is made in Init, so constructing the service
// starts no back end.
QLAnalytics::QLAnalytics()
    : QLAnalytics(GameSources(), [] { return std::make_unique<AnalyticsPlatform_Cloud>(); }) {}

QLAnalytics::QLAnalytics(Sources sources, PlatformFactory factory)
    : sources_(std::move(sources)), factory_(std::move(factory)) {}

// Finds the privacy service, subscribes to consent changes, then makes and starts the platform. A
// platform that fails to start is logged and stays in the list, and the result is still true, so
// callers cannot read a back end's failure from it.
engine::Task<bool> QLAnalytics::Init(std::any initData) {
  state_ = DependencyState::Initializing;
  privacyService_ = DependencyLocator::Has<IPrivacyService>()
                        ? DependencyLocator::Get<IPrivacyService>()
                        : nullptr;
  if (privacyService_) {
    // The privacy service may outlive this one; the handler then does nothing.
    std::weak_ptr<int> life = life_;
    privacyService_->OnConsentStateChange().Add(
        [this, life](const std::string& id, bool hasConsent) {
          if (!life.expired()) OnConsentStateChange(id, hasConsent);
        });
  } else {
    engine::log::Warning("QLAnalytics: no privacy service; nothing is collected");
    withoutPrivacyService_ = true;
  }
  platforms_.push_back(factory_());
  for (const std::unique_ptr<IQLAnalyticsPlatform>& platform : platforms_) {
    if (platform->Initialized()) continue;
    if (co_await platform->Init(initData)) {
      engine::log::Info("Initialize Analytics Platform: {}", platform->PlatformName());
    } else {
      engine::log::Error("Failed To initialize, analytics platform {}", platform->PlatformName());
    }
  }
  state_ = DependencyState::Initialized;
  // Has to follow the loop above: Send reaches only platforms that are already in the list and
  // collecting.
  ReportGameLaunched();
  co_return state_ == DependencyState::Initialized;
}

// The pointer is null both before Init and when Init found no service, so the flag tells the two
// apart. Without a service everything is dropped; with one, its current answer is asked for at
// every report and not cached.
bool QLAnalytics::DontSend() const {
  if (withoutPrivacyService_) return true;
  return privacyService_ && !privacyService_->HasGivenConsent(IPrivacyService::kAnalyticsConsent);
}

// The first platform speaks for all; before Init there is none and the text is empty.
std::string QLAnalytics::PrivacyPolicyURL() const {
  return platforms_.empty() ? std::string() : platforms_.front()->PrivacyPolicyURL();
}

// Storing the legal key does not itself release the queue. The next report that passes the consent
// check does, and the waiting ones go out first, so platforms receive them in the order they were
// made.
void QLAnalytics::Send(Report report) {
  if (!engine::StoredSettings::Instance().HasKey(kDisplayedLegal)) {
    // When 256 reports wait, the 257th and later ones are dropped and the oldest are kept, so the
    // launch report at the front survives.
    if (held_.size() < kMostHeldReports) held_.push_back(std::move(report));
    return;
  }
  // The queue is emptied before anything is sent, so a report that led to another Send would not
  // change the vector being walked, nor be sent twice.
  std::vector<Report> held = std::move(held_);
  held_.clear();
  for (const Report& waiting : held) SendNow(waiting);
  SendNow(report);
}

void QLAnalytics::SendNow(const Report& report) {
  for (const std::unique_ptr<IQLAnalyticsPlatform>& platform : platforms_) {
    // A platform that is not collecting misses the report for good; nothing is kept for it to
    // catch up on.
    if (platform->IsCollecting()) report(*platform);
  }
}

// Other consents share this event and are ignored. The IsCollecting tests make a repeated event
// harmless: a platform is started or stopped only when its state really differs.
void QLAnalytics::OnConsentStateChange(const std::string& id, bool hasConsent) {
  if (id != IPrivacyService::kAnalyticsConsent) return;
  if (!hasConsent) held_.clear();
  for (const std::unique_ptr<IQLAnalyticsPlatform>& platform : platforms_) {
    if (hasConsent && !platform->IsCollecting()) platform->StartCollecting();
    if (!hasConsent && platform->IsCollecting()) platform->StopCollecting();
  }
}

std::string QLAnalytics::DefaultFailReason() {
  // Has to come first, as the objectives manager is reached through the level's systems.
  if (!LevelSystems::instance) return "Test Fail";
  if (const PlayerObjectivesManager* objectives = LevelSystems::PlayerObjectivesManager())
    if (const PlayerObjective* failed = objectives->GetFailedMissionCriticalObjective())
      return failed->object().name();
  return "Player Death";
}

void QLAnalytics::ReportGameLaunched() {
  if (DontSend()) return;
  const std::string version(QLConfig::Version);
  // The text is captured by value because the function may wait in held_ long after this call has
  // returned. The other reports copy their arguments for the same reason.
  Send([version](IQLAnalyticsPlatform& p) { p.ReportGameLaunched(version); });
}

void QLAnalytics::ReportScreenShown(const std::string& screenName) {
  if (DontSend()) return;
  Send([screenName](IQLAnalyticsPlatform& p) { p.ReportScreen(screenName); });
}

void QLAnalytics::ReportPlayThroughStarted() {
  if (DontSend()) return;
  Send([](IQLAnalyticsPlatform& p) { p.ReportPlayThroughStarted(); });
}

void QLAnalytics::ReportLevelStarted(const std::string& levelName) {
  if (DontSend()) return;
  Send([levelName](IQLAnalyticsPlatform& p) { p.ReportLevelStarted(levelName); });
}

void QLAnalytics::ReportLevelCompleted(const std::string& levelId, const std::string& levelName,
                                       float completionTime) {
  if (DontSend()) return;
  // The copying capture stores the strings themselves, although the parameters are references.
  Send(
      [=](IQLAnalyticsPlatform& p) { p.ReportLevelCompleted(levelId, levelName, completionTime); });
}

void QLAnalytics::ReportLevelFailed(const std::string& levelId, const std::string& levelName,
                                    float playTime) {
  if (DontSend()) return;
  // The reason is looked up now and not inside the function: a held report may run when the level,
  // and its failed objective, are gone.
  const std::string reason = sources_.failReason ? sources_.failReason() : DefaultFailReason();
  // The platform takes these in another order than this method does: name, reason, time, then id.
  // Three of them are strings, so the compiler would not notice a swap.
  Send([=](IQLAnalyticsPlatform& p) { p.ReportLevelFailed(levelName, reason, playTime, levelId); });
}

void QLAnalytics::ReportGameCompleted() {
  if (DontSend()) return;
  const std::optional<double> duration =
      sources_.completionDuration ? sources_.completionDuration() : std::nullopt;
  // Consent is checked before the source is asked, and without a duration no report is made at
  // all, not one with zero seconds.
  if (!duration) return;
  Send([seconds = *duration](IQLAnalyticsPlatform& p) { p.ReportGameCompleted(seconds); });
}

void QLAnalytics::ReportAchievement(const std::string& achievemntID) {
  if (DontSend()) return;
  Send([achievemntID](IQLAnalyticsPlatform& p) { p.ReportAchievement(achievemntID); });
}

void QLAnalytics::ReportPlayerSettingsUsed() {
  if (DontSend()) return;
  const std::optional<PlayerSettingsTexts> texts =
      sources_.playerSettings ? sources_.playerSettings() : std::nullopt;
  if (!texts) return;
  Send([t = *texts](IQLAnalyticsPlatform& p) {
    p.ReportPlayerSettingsUsed(t.controlScheme, t.invertetyped, t.swapped, t.language,
                               t.usingSocial);
  });
}

void QLAnalytics::ReportFPS(float fps, int count) {
  if (DontSend()) return;
  // Taken at the moment of the measurement, so a report that waits still names the level where the
  // frames were counted.
  const std::string level = sources_.currentLevelName ? sources_.currentLevelName() : "";
  Send([=](IQLAnalyticsPlatform& p) { p.ReportFPS(level, fps, count); });
}

void QLAnalytics::ReportAdActivity(bool shown, float displayTime) {
  if (DontSend()) return;
  Send([=](IQLAnalyticsPlatform& p) { p.ReportAdActivity(shown, displayTime); });
}

void QLAnalytics::ReportShowAdOpportunity() {
  if (DontSend()) return;
  Send([](IQLAnalyticsPlatform& p) { p.ReportShowAdOpportunity(); });
}

void QLAnalytics::ReportAdClicked(const std::string& typeName) {
  if (DontSend()) return;
  Send([typeName](IQLAnalyticsPlatform& p) { p.ReportAdClicked(typeName); });
}

void QLAnalytics::ReportQualitySetting(const std::string& settingName) {
  if (DontSend()) return;
  Send([settingName](IQLAnalyticsPlatform& p) { p.ReportQualitySetting(settingName); });
}

void QLAnalytics::ReportTime(const std::string& trackerId, float time) {
  if (DontSend()) return;
  Send([=](IQLAnalyticsPlatform& p) { p.ReportTime(trackerId, time); });
}

}  // namespace game
