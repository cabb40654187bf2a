/*
 * Keeps the achievement definitions and carries each earned achievement into the player record, to
 * analytics, to the game service and on to the message that announces it. Enabling fills the
 * definitions before the startup routine localises them in place and joins the sign-in events. A
 * completion message is recorded and saved on the device first, and the game service is asked
 * afterwards. A sign-in starts three things: merging the service's progress into the player
 * record, filling text gaps from the service, and reporting again what is not yet marked as
 * reported. That mark in the player record links the report with the wait of the repeat.
 */
#include "game/progress/achievements.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/config/ql_config.h"
#include "game/core/flow/game_manager.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/i_message_service.h"
#include "game/core/services/messages/achievement_completed_message.h"
#include "game/core/services/messages/achievement_reported_message.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"
#include "game/progress/achievement_record.h"
#include "game/progress/player_manager.h"
#include "game/services/i_ql_analytics.h"
#include "game/services/i_social_service.h"

namespace game {

namespace {

// Plain pointers to string literals, so the table can be a compile-time constant. The definitions
// copy these texts into strings of their own, which localising may then overwrite.
struct TableRow {
  const char* shortID;
  int points;
  const char* title;
  const char* preEarned;
  const char* earned;
  const char* icon;
};

// The texts are the English ones; the text database replaces them in other languages.
constexpr TableRow kTable[] = {
    {"Wings", 100, "Helicopter Pilot", "Complete the internship",
     "Successfully completed the internship", "earnedwings"},
    {"IceBreaker", 10, "Ice Breaker", "Destroy 5 icebergs in 5 seconds",
     "Destroyed 5 icebergs in 5 seconds", "icebreaker"},
    {"CaptainsCoffee", 100, "Captain's Coffee", "Make the captain spill his coffee",
     "The captain's shirt is soaked in coffee", "captainscoffee"},
    {"RoundHouse", 20, "Roundaboat",
     "Fly extremely close around the cargo ship in at least one full circle",
     "The crew of the ship is very impressed with your pilot skills", "roundhouse"},
    {"KeepOut", 20, "Keep Out", "Make sure that no enemy comes even close to the cargo ship",
     "Made sure that no hostile came even close to the cargo ship", "keepout"},
    {"LighthouseRun", 20, "Lighthouse Run", "Complete the Lighthouse Run challenge",
     "Aced the Lighthouse Run challenge", "race"},
    {"TarrowCut", 50, "Tarrow Cut Challenge", "Complete the Tarrow Cut race challenge",
     "Aced the Tarrow Cut racing challenge", "race"},
};

constexpr std::string_view kIconFolder = "AchievementIcons/";

// Overwrites the text only when the database is ready and has a line for the key; otherwise the
// caller's text stays as it was. Only the first line of a longer entry is used.
void Localize(std::string& text, const std::string& key) {
  if (!TextDatabase::IsReady() || !TextDatabase::Instance->HasLocalizedText(key)) return;
  std::vector<std::string> lines = TextDatabase::Instance->GetLocalizedText(key);
  if (!lines.empty()) text = lines.front();
}

}  // namespace

void Achievements::Describe(engine::Type<Achievements>& type) {
  type.Field("debug", &Achievements::debug)
      .Operation("LocalizeAchievements", &Achievements::LocalizeAchievements);
}
REGISTER_COMPONENT(Achievements, SubsystemBehaviour);

// "IceBreaker" with "Title" gives "Achievement_IceBreaker_Title". Changing this pattern cuts the
// definitions off from their entries in the text database.
std::string Achievements::GenerateKey(std::string_view achievementShortId,
                                      std::string_view fieldType) {
  return fmt::format("Achievement_{}_{}", achievementShortId, fieldType);
}

void Achievements::OnCreate() {
  object().SetName("Achievements");
  instance = this;
}

void Achievements::OnEnable() {
  // Must come before the routine, which localises the definitions in place. Enabling again starts
  // over from the English table.
  CreateAchivevmentDefinitions();
  StartRoutine(Startup());
}

void Achievements::OnDisable() {
  GameSystems::OnLanguageChanged.Remove(this, &Achievements::OnLanguageChanged);
  if (social_) {
    try {
      social_->OnAuthenticationStateChanged().Remove(this,
                                                     &Achievements::OnAuthenticationStateChanged);
    } catch (const std::logic_error&) {
      // a game service without sign-in events was never joined
    }
  }
  // With the pointer cleared, a service report that ends after the disabling finds null and
  // announces nothing, unless a new startup has set it again.
  if (messages_) {
    messages_->Unsubscribe(this, &Achievements::AchievementCompletedMessageReceived);
    messages_ = nullptr;
  }
}

void Achievements::CreateAchivevmentDefinitions() {
  // Clearing first keeps a second call from doubling the list. It also ends the life of any
  // pointer handed out by GetAchievementDefinition.
  achievementsDefinitions.clear();
  for (const TableRow& row : kTable) {
    AchievementDefinition definition;
    // Fields without a table column keep their defaults. In particular multiComplete stays false,
    // so ReportAchievement records a table achievement only while it is not yet earned.
    definition.shortID = row.shortID;
    definition.pointValue = row.points;
    definition.description.title = row.title;
    definition.description.preEarnedDescription = row.preEarned;
    definition.description.earnedDescription = row.earned;
    definition.description.image = std::string(kIconFolder) + row.icon;
    achievementsDefinitions.push_back(std::move(definition));
  }
}

engine::Routine Achievements::Startup() {
  messages_ = DependencyLocator::Get<IMessageService>();
  // Stays null when social features are switched off or no service is registered; SignedIn then
  // answers false and no sign-in event is joined.
  social_ = QLConfig::UseSocialFeatures && DependencyLocator::Has<ISocialService>()
                ? DependencyLocator::Get<ISocialService>()
                : nullptr;
  // Subscribed before the waits below, so a completion published while the systems are still
  // loading is received. The definitions it needs were already built in OnEnable.
  if (messages_) messages_->Subscribe(this, &Achievements::AchievementCompletedMessageReceived);
  while (!GameSystems::instance) co_await engine::NextFrame();
  // Texts are ready only with the systems; localising earlier would keep the English ones.
  while (!GameSystems::isReady) co_await engine::NextFrame();
  LocalizeAchievements();
  GameSystems::OnLanguageChanged.Add(this, &Achievements::OnLanguageChanged);
  try {
    // A player already signed in gets the handler's work at once, as no event may follow to
    // trigger it. Otherwise the handler waits for the event. A logic_error from either path is
    // logged, and startup still goes on to become ready.
    if (social_ && social_->IsAuthenticated()) {
      OnAuthenticationStateChanged(true);
    } else if (social_) {
      social_->OnAuthenticationStateChanged().Add(this,
                                                  &Achievements::OnAuthenticationStateChanged);
    }
  } catch (const std::logic_error& error) {
    engine::log::Warning("Achievements: the game service has no sign-in to follow: {}",
                         error.what());
  }
  // Ready without waiting for a sign-in that may never come: the records are local first.
  SetIsReady(true);
}

void Achievements::OnAuthenticationStateChanged(bool authenticated) {
  engine::log::Info("Achievements OnAuthenticationStateChanged: {}", authenticated);
  // Only a sign-in starts work. Nothing here awaits the merge or the texts, so the repeat of
  // reports must not count on either having finished.
  if (!authenticated) return;
  merge_ = UpdateLocalAchievementsWithOnlineProgress();
  descriptions_ = UpdateAchivementDefinitionsOnlineDescription();
  StartRoutine(ReportUnreportedAchievements());
}

engine::Task<> Achievements::UpdateLocalAchievementsWithOnlineProgress() {
  engine::log::Info("UpdateLocalAchievementsWithOnlineProgress");
  co_await engine::Until([] { return GameSystems::isReady; });
  std::vector<AchievementRecord> online;
  try {
    // A failed fetch leaves the player record untouched, since nothing is written before the whole
    // list has arrived.
    online = co_await social_->FetchAchievements();
  } catch (const std::exception& error) {
    engine::log::Warning("Achievements: no achievements from the game service: {}", error.what());
    co_return;
  }
  engine::log::Info("UpdateLocalAchievementsWithOnlineProgress, received {}", online.size());
  // Looked up after the waits, not before: the player manager may have gone while the fetch was
  // running.
  PlayerManager* players = PlayerManager::instance.TryGet();
  if (!players) co_return;
  for (const AchievementRecord& record : online) {
    engine::log::Info("UpdateLocalAchievementsWithOnlineProgress:  {} - Completion: {}% ",
                      record.shortID, record.progress * 100);
    // Without progress there is nothing to merge, and skipping keeps such an entry from being
    // stored as reported.
    if (record.progress <= 0) continue;
    // The service may lag behind the device: what was earned here is never taken back.
    const AchievementRecord* local = players->GetAchievementRecord(record.shortID);
    // The higher value wins: 1 on the device against 0.5 online stays 1, and with no local record
    // the 0.5 is taken.
    const float progress = local ? std::max(local->progress, record.progress) : record.progress;
    players->UpdateWithAchievement(record.shortID, progress, true);
  }
  // One save after the loop covers all merged records.
  players->SavePlayerData();
}

engine::Task<> Achievements::UpdateAchivementDefinitionsOnlineDescription() {
  engine::log::Info("UpdateAchivementDefinitionsOnlineDescription");
  std::vector<QLAchievementDescription> descriptions;
  try {
    descriptions = co_await social_->FetchAchievementDescriptions();
  } catch (const std::exception& error) {
    engine::log::Warning("Achievements: no descriptions from the game service: {}", error.what());
    co_return;
  }
  // Whether a text counts as localised can be told only once the text database is up, so the
  // fetched texts wait here before they are applied.
  co_await engine::Until([] { return GameSystems::isReady; });
  auto take = [](std::string& field, const std::string& online, const std::string& key) {
    // A text the game has in the player's language stands; the service's fills only gaps.
    const bool localized = TextDatabase::IsReady() && TextDatabase::Instance->HasLocalizedText(key);
    // An empty text from the service never blanks a field; the table's text stays.
    if (!localized && !online.empty()) field = online;
  };
  for (const QLAchievementDescription& online : descriptions) {
    if (!GetAchievementDefinition(online.id)) continue;  // logged there
    // A second search, because GetAchievementDefinition hands out a const pointer and the texts
    // are changed here. The check above found the id in the same list and nothing suspends in
    // between, so the iterator can be used without comparing it with end().
    auto definition = std::find_if(
        achievementsDefinitions.begin(), achievementsDefinitions.end(),
        [&](const AchievementDefinition& known) { return known.shortID == online.id; });
    AchievementDescription& d = definition->description;
    take(d.title, online.title, GenerateKey(online.id, "Title"));
    // The service's unachieved text is the one shown before earning, its achieved text the one
    // shown after. Its picture, points and hidden flag are not taken over.
    take(d.preEarnedDescription, online.unachievedDescription,
         GenerateKey(online.id, "PreEarnedDescription"));
    take(d.earnedDescription, online.achievedDescription,
         GenerateKey(online.id, "EarnedDescription"));
  }
}

engine::Routine Achievements::ReportUnreportedAchievements() {
  // Not in the middle of a level: reports wait until the player is between levels.
  co_await engine::Until([] {
    const GameManager* game = GameSystems::GameManager();
    // No game manager counts as not being in a level, so the wait ends then too.
    return !game || game->gameState != GameManager::GameState::LevelLoaded;
  });
  const PlayerManager* players = PlayerManager::instance.TryGet();
  if (!players) co_return;
  for (const AchievementRecord& record : players->GetAchievementRecords()) {
    if (record.reportedToItunes) continue;
    ReportAchievement(record.shortID);
    // The condition below is asked again over later frames, so it captures its own copy of the id
    // and looks the record up afresh each time. A missing player manager or record ends the wait
    // as well.
    const std::string id = record.shortID;
    // A report that never succeeds leaves the later ones waiting: they are not repeated.
    co_await engine::Until([id] {
      const PlayerManager* now = PlayerManager::instance.TryGet();
      const AchievementRecord* kept = now ? now->GetAchievementRecord(id) : nullptr;
      return !kept || kept->reportedToItunes;
    });
  }
}

bool Achievements::SignedIn() const {
  try {
    // True implies that the service pointer is set, which lets ReportToGameService use it without
    // a null check of its own.
    return social_ && social_->IsAuthenticated();
  } catch (const std::exception&) {
    return false;  // a service that cannot tell has nobody signed in
  }
}

// The id is taken by value on purpose: the coroutine goes on after the caller has returned, when a
// reference could point to a string already gone.
engine::Task<> Achievements::ReportToGameService(std::string shortID) {
  // Before sign-in the report waits for the re-report that follows the sign-in.
  if (!SignedIn()) {
    // The announcement does not depend on the service, so a player who is offline or not signed in
    // still sees the achievement. The record keeps its unreported mark.
    if (messages_) messages_->Publish(AchievementReportedMessage(shortID));
    co_return;
  }
  try {
    // Only a true answer sets the mark that ReportUnreportedAchievements waits for. A refusal or
    // an exception is logged and leaves the mark as it is, so a later sign-in can try again.
    if (co_await social_->ReportAchievement(shortID)) {
      if (PlayerManager* players = PlayerManager::instance.TryGet()) {
        players->SetAchievementReportedBySocialToTrue(shortID);
      }
    } else {
      engine::log::Error("Achievements ReportAchievement: failed reporting to game Center : {}",
                         shortID);
    }
  } catch (const std::exception& error) {
    engine::log::Error("Achievements ReportAchievement: failed reporting to game Center : {} ({})",
                       shortID, error.what());
  }
  // Reached after success, refusal and exception alike, so the announcement follows in each case.
  // The pointer is tested here because OnDisable may have cleared it during the wait.
  if (messages_) messages_->Publish(AchievementReportedMessage(shortID));
}

// The three key endings must match those in UpdateAchivementDefinitionsOnlineDescription, which
// uses the same keys to decide whether the service's text may step in.
void Achievements::LocalizeAchievements() {
  for (AchievementDefinition& definition : achievementsDefinitions) {
    AchievementDescription& d = definition.description;
    Localize(d.title, GenerateKey(definition.shortID, "Title"));
    Localize(d.preEarnedDescription, GenerateKey(definition.shortID, "PreEarnedDescription"));
    Localize(d.earnedDescription, GenerateKey(definition.shortID, "EarnedDescription"));
  }
}

// The pointer leads into the definitions list, so it is good only until the list is rebuilt; do
// not keep it. The id has to match exactly, including case.
const AchievementDefinition* Achievements::GetAchievementDefinition(
    std::string_view shortID) const {
  auto it = std::find_if(achievementsDefinitions.begin(), achievementsDefinitions.end(),
                         [&](const AchievementDefinition& d) { return d.shortID == shortID; });
  if (it == achievementsDefinitions.end()) {
    engine::log::Error("Achievements cant find Achievement: {}", shortID);
    return nullptr;
  }
  return &*it;
}

// Without a player manager or a record for the id, the achievement counts as not earned.
bool Achievements::CheckIfCompleted(std::string_view shortID) const {
  const PlayerManager* players = PlayerManager::instance.TryGet();
  const AchievementRecord* record =
      players ? players->GetAchievementRecord(std::string(shortID)) : nullptr;
  return record && record->progress > AchievementRecord::kCompleted;
}

// Returns copies in table order, so a later rebuild or change of language does not reach a list
// already handed out.
std::vector<AchievementDefinition> Achievements::GetCompletedList() const {
  std::vector<AchievementDefinition> list;
  for (const AchievementDefinition& d : achievementsDefinitions) {
    if (CheckIfCompleted(d.shortID)) list.push_back(d);
  }
  return list;
}

// The exact complement of GetCompletedList: each definition is in one of the two. With no player
// manager all of them land here.
std::vector<AchievementDefinition> Achievements::GetUnCompletedList() const {
  std::vector<AchievementDefinition> list;
  for (const AchievementDefinition& d : achievementsDefinitions) {
    if (!CheckIfCompleted(d.shortID)) list.push_back(d);
  }
  return list;
}

void Achievements::AchievementCompletedMessageReceived(const AchievementCompletedMessage& message) {
  // ReportAchievement takes no progress, so every message counts as a full completion; another
  // value is only logged. The exact comparison holds for publishers that pass a literal 1.
  if (message.Progress != 1.0f) {
    engine::log::Error("AchievementCompletedMessage, {} only supporting 1f/100 as progress {}",
                       message.ShortID, message.Progress);
  }
  ReportAchievement(message.ShortID);
}

void Achievements::RecordCompletion(const std::string& shortID) {
  PlayerManager* players = PlayerManager::instance.TryGet();
  if (!players) return;
  // Stored as complete but not yet reported. If the service report then fails, this mark lets the
  // repeat after a sign-in find the record.
  players->UpdateWithAchievement(shortID, 1, false);
  // Saved now: the level may end, or the game quit, before anything else saves.
  players->SavePlayerData();
  // Analytics comes after the save, and what it throws stops here, so it can neither lose the
  // record nor hold up the service report.
  if (DependencyLocator::Has<IQLAnalytics>()) {
    try {
      if (IQLAnalytics* analytics = DependencyLocator::Get<IQLAnalytics>()) {
        analytics->ReportAchievement(shortID);
      }
    } catch (const std::exception& error) {
      engine::log::Warning("Achievements: analytics did not take {}: {}", shortID, error.what());
    }
  }
}

void Achievements::ReportAchievement(const std::string& shortID) {
  const AchievementDefinition* definition = GetAchievementDefinition(shortID);
  if (!definition) return;
  // For "IceBreaker", the first report finds no record and stores 1. The second finds 1, above
  // 0.99, and skips the recording and analytics, but still goes on to the game service and the
  // announcement. A multiComplete achievement is recorded each time.
  if (definition->multiComplete || !CheckIfCompleted(shortID)) {
    RecordCompletion(shortID);
  } else {
    engine::log::Info("Achievements ReportAchievement: Reported but won't be counted");
  }
  // Also an achievement already earned is reported: the game service may not have it yet.
  engine::Task<> report = ReportToGameService(shortID);
}

}  // namespace game
