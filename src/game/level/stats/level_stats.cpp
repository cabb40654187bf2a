/*
 * Keeps the running figures of a level: play time, object counts, points, convoy distance,
 * altitude and frame rate. Scored objects report through GamePlayStatsScript's events once
 * Initialise has subscribed, and the handlers keep lists and counters in step. Update advances the
 * figures that depend on time while the level is in play and exchanges values with the current
 * score record. SampleFrameRate runs beside it as a routine, and OnLevelStateChanged looks up the
 * convoy at Setup and reports the frame rate when the level ends.
 */
#include "game/level/stats/level_stats.h"

#include <algorithm>
#include <chrono>
#include <numeric>

#include "engine/math/rounding.h"
#include "engine/render/renderer.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/core/config/ql_config.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/level/convoy/player_ships.h"
#include "game/level/missions/mission.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/player/player_script.h"
#include "game/progress/scoring/game_play_stats_script.h"
#include "game/progress/scoring_system.h"
#include "game/services/i_ql_analytics.h"

namespace game {
namespace {

// Going over this limit folds the samples into one mean, so the list stays bounded however long
// the level lasts. At one sample in 10 frames, 1024 samples cover 10240 frames, nearly three
// minutes at 60 frames a second.
constexpr std::size_t kMaxAltitudeSamples = 1024;
constexpr int kAltitudeSampleInterval = 10;   // frames
constexpr float kFrameRateSampleSeconds = 2;  // game time

// A steady clock does not jump when the system time is changed, so differences against it cannot
// turn negative.
const auto kProcessStart = std::chrono::steady_clock::now();

// A frame count paired with the time it was read at; CaptureFPS divides the differences between
// two such readings.
struct FrameClock {
  std::int64_t frames = 0;
  double seconds = 0;  // since start-up
};

// With a window the frame rate is that of the pictures really shown, against the clock; a run
// without one counts ticks against tick time, as everything else there does.
FrameClock Now() {
  if (const std::int64_t pictures = engine::Renderer::picturesDrawn(); pictures > 0) {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - kProcessStart;
    return {pictures, elapsed.count()};
  }
  return {engine::Time::frameCount(), engine::Time::realTime()};
}

// Without a manager the answer is Initialize, which SampleFrameRate takes as not in play: it goes
// on waiting before the first play and ends after it.
LevelState CurrentLevelState() {
  const LevelManager* manager = LevelSystems::LevelManager();
  return manager ? manager->levelState : LevelState::Initialize;
}

bool MissionInProgress() {
  const MissionManager* missions = LevelSystems::MissionManager();
  return missions && missions->state == MissionManager::State::InProgress;
}

// Compares addresses, so an entry whose TryGet gives null cannot match.
bool Contains(const LevelStats::ObjectList& list, const engine::SceneObject& object) {
  return std::any_of(list.begin(), list.end(),
                     [&](const auto& entry) { return entry.TryGet() == &object; });
}

// Lists the object unless it is there already; true when it was added.
bool AddOnce(LevelStats::ObjectList& list, engine::SceneObject& object) {
  if (Contains(list, object)) return false;
  list.emplace_back(&object);
  return true;
}

// Removes the object's entry; true when it was listed.
bool RemoveListed(LevelStats::ObjectList& list, const engine::SceneObject& object) {
  auto found = std::find_if(list.begin(), list.end(),
                            [&](const auto& entry) { return entry.TryGet() == &object; });
  const bool listed = found != list.end();
  if (listed) list.erase(found);
  return listed;
}

}  // namespace

void LevelStats::Describe(engine::Type<LevelStats>& type) {
  type.Field("levelPlayTime", &LevelStats::levelPlayTime, "game seconds in play")
      .Field("numberOfEnemiesSpawned", &LevelStats::numberOfEnemiesSpawned)
      .Field("numberOfEnemiesDestroyed", &LevelStats::numberOfEnemiesDestroyed)
      .Field("numberOfActiveEnemies", &LevelStats::numberOfActiveEnemies)
      .Field("numberOfActiveFriendlies", &LevelStats::numberOfActiveFriendlies)
      .Field("numberOfDestructibleObjectsSpawned", &LevelStats::numberOfDestructibleObjectsSpawned)
      .Field("numberOfDestructibleObjectsDestroyed",
             &LevelStats::numberOfDestructibleObjectsDestroyed)
      .Field("distanceBetweenStartAndFinish", &LevelStats::distanceBetweenStartAndFinish,
             "world units")
      .Field("distanceTravelled", &LevelStats::distanceTravelled, "world units")
      .Field("totalPointsAchieved", &LevelStats::totalPointsAchieved)
      .Field("averageFPS", &LevelStats::averageFPS, "frames a second")
      .Field("freezeCount", &LevelStats::freezeCount, "frames");
}
REGISTER_COMPONENT(LevelStats, engine::Component);

void LevelStats::OnEnable() {
  StartRoutine(Initialise());
  StartRoutine(SampleFrameRate());
}

void LevelStats::OnDisable() {
  // Disabled before Initialise got through, there are no handlers to remove.
  if (!subscribed_) return;
  subscribed_ = false;
  LevelManager::OnLevelStateChanged.Remove(this, &LevelStats::OnLevelStateChanged);
  // These handlers are lambdas, which cannot be named again for removal, so they are removed by
  // their owner.
  GamePlayStatsScript::OnAddLevelObjectToGame.RemoveAll(this);
  GamePlayStatsScript::OnRemoveLevelObjectFromGame.RemoveAll(this);
  GamePlayStatsScript::OnPlayerDestroyedAnObject.RemoveAll(this);
}

engine::Routine LevelStats::Initialise() {
  co_await engine::Until([] { return GameSystems::isReady; });
  // A second set of handlers would count each destroyed object twice, since
  // OnPlayerDestroyedAnObject has no list to check against.
  if (subscribed_) co_return;
  subscribed_ = true;
  LevelManager::OnLevelStateChanged.Add(this, &LevelStats::OnLevelStateChanged);
  // What the scored objects of the level say of themselves as they come, go and are destroyed.
  GamePlayStatsScript::OnAddLevelObjectToGame.Add(
      this, [this](engine::SceneObject* sender, GamePlayStatsScript* stats) {
        if (sender && stats)
          OnAddLevelObjectToGame(*sender, stats->type, static_cast<float>(stats->baseScoreValue));
      });
  GamePlayStatsScript::OnRemoveLevelObjectFromGame.Add(
      this, [this](engine::SceneObject* sender, GamePlayStatsScript* stats) {
        if (sender && stats) OnRemoveLevelObjectFromGame(*sender, stats->type);
      });
  GamePlayStatsScript::OnPlayerDestroyedAnObject.Add(this, [this](GamePlayStatsScript* stats) {
    if (stats) OnPlayerDestroyedAnObject(stats->type);
  });
}

bool LevelStats::InPlay() const {
  LevelManager* manager = LevelSystems::LevelManager();
  return manager && manager->levelState == LevelState::Ingame;
}

// Looks for the convoy outside play too, until it is found; the rest waits for play. The distance
// travelled is the straight line from "Convoy_Start" to the first listed friendly, not the length
// of its path, and keeps its last value when that ship is gone.
void LevelStats::Update() {
  if (!PlayerShips) FindPLayerShips();
  if (!InPlay()) return;
  const float frameTime = engine::Time::frameTime();
  levelPlayTime += frameTime;
  // One friendly is enough to tell how far the convoy has come.
  if (!activeFriendlies.empty() && _convoyStart && _convoyFinish)
    if (engine::SceneObject* lead = activeFriendlies.front().TryGet())
      distanceTravelled = glm::distance(_convoyStart->position(), lead->position());
  CopyScore();
  if (altitudeInterval_.ShoudlWeExecuteThisFrameForInterwal(kAltitudeSampleInterval))
    if (const engine::SceneObject* vehicle = PlayerScript::CurrentPlayerVehicleObject())
      AddAltitudeSample(vehicle->position().y);
  // Counts frames, not time: one long stall adds one, whatever its length.
  if (frameTime > QLConfig::ApplicationFreezeDeltaTimeThrehold) ++freezeCount;
}

// Without a mission the last known quality stays.
void LevelStats::CopyExecutionQuality() {
  const MissionManager* missions = LevelSystems::MissionManager();
  if (const Mission* mission = missions ? missions->mission.TryGet() : nullptr)
    levelExecutionQuality = mission->ExecutionQuality;
}

// Values go both ways: points come from the score record, execution quality goes into it. The
// quality is refreshed in between, or the record would get the value of the previous call.
void LevelStats::CopyScore() {
  ScoringSystem* scoring = GameSystems::ScoringSystem();
  if (scoring) totalPointsAchieved = static_cast<float>(scoring->currentLevelScoreRecord.score);
  CopyExecutionQuality();
  if (scoring) scoring->currentLevelScoreRecord.executionQuality = levelExecutionQuality;
}

// Lives from the first entry into play until the level is neither in play nor paused, and then
// ends for good; another enabling starts a new one.
engine::Routine LevelStats::SampleFrameRate() {
  co_await engine::Until([] { return CurrentLevelState() == LevelState::Ingame; });
  for (;;) {
    const LevelState state = CurrentLevelState();
    if (state != LevelState::Ingame && state != LevelState::Paused) co_return;
    // A pause or a wait for the mission takes no sample but keeps the routine alive, one frame at
    // a time.
    if (state == LevelState::Paused || !MissionInProgress()) {
      co_await engine::NextFrame();
      continue;
    }
    // Each sample weighs as much as everything before it, so the figure leans towards recent play:
    // from an average of 60, two samples of 30 give 45 and then 37.5.
    averageFPS = (averageFPS + static_cast<float>(CaptureFPS())) * 0.5f;
    co_await engine::Seconds(kFrameRateSampleSeconds);
    co_await engine::NextFrame();
  }
}

// Gives the mean rate since the previous call, not that of a single frame: 90 frames over 2
// seconds give 45. Calling it moves the starting point, so an additional caller would shorten the
// span that SampleFrameRate measures.
int LevelStats::CaptureFPS() {
  const FrameClock now = Now();
  const double seconds = now.seconds - lastFPSFrameCaptureTime;
  const double frames = static_cast<double>(now.frames - lastFPSFrameCaptureCount);
  lastFPSFrameCaptureCount = now.frames;
  lastFPSFrameCaptureTime = now.seconds;
  // Two readings at the same instant would divide by zero. The new reading is already stored, so
  // the next call measures from here.
  if (seconds <= 0) return 0;
  return static_cast<int>(engine::RoundHalfEven(static_cast<float>(frames / seconds)));
}

void LevelStats::ReportFrameRate() const {
  if (!DependencyLocator::Has<IQLAnalytics>()) return;
  if (IQLAnalytics* analytics = DependencyLocator::Get<IQLAnalytics>())
    analytics->ReportFPS(averageFPS, freezeCount);
}

void LevelStats::FetchPlayerObjectiveRecords() {
  // Cleared first, so without a mission the list ends up empty instead of keeping older records.
  playerObjectiveRecords.clear();
  const MissionManager* missions = LevelSystems::MissionManager();
  if (Mission* mission = missions ? missions->mission.TryGet() : nullptr)
    playerObjectiveRecords = mission->FetchPlayerObjectiveRecords();
}

// Files the object under its type. AddOnce decides whether the counters and points move, so an
// object reported twice counts once. Points build up for enemies, sub-enemies and destructible
// objects, but not for friendlies or generic objects.
void LevelStats::OnAddLevelObjectToGame(engine::SceneObject& sender, LevelObjectType type,
                                        float baseScoreValue) {
  if (!GameSystems::isReady)
    engine::log::Error("LevelStats OnAddLevelObjectToGame will fail as GameSystems are not ready");
  switch (type) {
    case LevelObjectType::Enemy:
      if (!AddOnce(activeEnemies, sender)) break;
      ++numberOfEnemiesSpawned;
      ++numberOfActiveEnemies;
      // Listeners find the enemy already listed and counted, while its points are added just
      // after.
      OnEnemiesAddedToTheLevel.Raise();
      totalPointsAddedToGame += baseScoreValue;
      if (ScoringSystem* scoring = GameSystems::ScoringSystem())
        ++scoring->currentLevelScoreRecord.numberOfEnemiesSpawned;
      break;
    case LevelObjectType::SubEnemy:
      if (AddOnce(activeSubEnemies, sender)) totalPointsAddedToGame += baseScoreValue;
      break;
    case LevelObjectType::Friendly:
      if (AddOnce(activeFriendlies, sender)) ++numberOfActiveFriendlies;
      break;
    case LevelObjectType::DestructibleObject:
      if (!AddOnce(destructibleObjects, sender)) break;
      ++numberOfDestructibleObjectsSpawned;
      totalPointsAddedToGame += baseScoreValue;
      break;
    case LevelObjectType::GenericLevelObject:
      AddOnce(activeGenericLevelObjects, sender);
      break;
    default:
      break;
  }
  LevelStatsUpdated();
}

void LevelStats::OnRemoveLevelObjectFromGame(engine::SceneObject& sender, LevelObjectType type) {
  switch (type) {
    case LevelObjectType::Enemy:
      // Lowered only for a listed enemy, so a repeated or unknown removal cannot push the count
      // out of step with the list. The number spawned stays as it is.
      if (RemoveListed(activeEnemies, sender)) --numberOfActiveEnemies;
      break;
    case LevelObjectType::SubEnemy:
      RemoveListed(activeSubEnemies, sender);
      break;
    case LevelObjectType::Friendly:
      if (RemoveListed(activeFriendlies, sender)) --numberOfActiveFriendlies;
      break;
    case LevelObjectType::DestructibleObject:
      RemoveListed(destructibleObjects, sender);
      break;
    case LevelObjectType::GenericLevelObject:
      RemoveListed(activeGenericLevelObjects, sender);
      break;
    default:
      break;
  }
  LevelStatsUpdated();
}

// Kept apart from removal, because an object can leave the game without the player destroying it.
void LevelStats::OnPlayerDestroyedAnObject(LevelObjectType type) {
  if (type == LevelObjectType::Enemy) ++numberOfEnemiesDestroyed;
  if (type == LevelObjectType::DestructibleObject) ++numberOfDestructibleObjectsDestroyed;
}

// The two events announce a condition, not a change. With no active enemies, adding a friendly
// during play raises OnAllEnemiesDestroyed as well, so listeners must allow for repeats. Outside
// play nothing is raised, which keeps the empty lists of a level still being set up from counting
// as cleared.
void LevelStats::LevelStatsUpdated() {
  if (!InPlay()) return;
  if (numberOfActiveEnemies <= 0) OnAllEnemiesDestroyed.Raise();
  if (destructibleObjects.empty()) OnAllDestructibleObjectsDestroyed.Raise();
}

// Goes by the manager's own state; the argument is not used.
void LevelStats::OnLevelStateChanged(LevelState) {
  LevelManager* manager = LevelSystems::LevelManager();
  if (!manager) return;
  if (manager->levelState == LevelState::Setup) {
    if (engine::World::Get().Find("Convoy")) FindPLayerShips();
    FindConvoyEnds();
  }
  const LevelState state = manager->levelState;
  // Update stops copying once play is left, so the quality is taken once more on completion.
  if (state == LevelState::Ingame || state == LevelState::Completed) CopyExecutionQuality();
  if (state == LevelState::Completed || state == LevelState::Failed) ReportFrameRate();
}

// Feeds the convoy's ships through the same handler as the events. A ship that has also reported
// itself is counted once, thanks to AddOnce, and a ship without a live object or stats script is
// passed over.
void LevelStats::FindPLayerShips() {
  if (!PlayerShips)
    if (engine::SceneObject* convoy = engine::World::Get().Find("Convoy"))
      PlayerShips = convoy->GetComponent<game::PlayerShips>();
  if (!PlayerShips) return;
  for (const engine::Ref<engine::SceneObject>& ship : PlayerShips->playerShips) {
    engine::SceneObject* live = ship.TryGet();
    const GamePlayStatsScript* stats = live ? live->GetComponent<GamePlayStatsScript>() : nullptr;
    if (stats)
      OnAddLevelObjectToGame(*live, stats->type, static_cast<float>(stats->baseScoreValue));
  }
}

void LevelStats::FindConvoyEnds() {
  engine::World& world = engine::World::Get();
  _convoyStart = world.Find("Convoy_Start");
  _convoyFinish = world.Find("Convoy_Finish");
  // With either end missing, the distance keeps its former value.
  if (_convoyStart && _convoyFinish)
    distanceBetweenStartAndFinish =
        glm::distance(_convoyStart->position(), _convoyFinish->position());
}

void LevelStats::AddAltitudeSample(float altitude) {
  // The cast cuts towards zero: 12.9 is stored as 12.
  altitudeSamples.push_back(static_cast<int>(altitude));
  if (altitudeSamples.size() > kMaxAltitudeSamples) {
    // Taken before the list is replaced. The mean then counts as a single sample, so later
    // altitudes weigh more: after folding to 200, a next sample of 100 brings the average to 150.
    const int mean = static_cast<int>(CalculateAverageAltitude());
    altitudeSamples.assign(1, mean);
  }
}

float LevelStats::CalculateAverageAltitude() const {
  // Avoids a division by zero before the first sample.
  if (altitudeSamples.empty()) return 0;
  const float sum = std::accumulate(altitudeSamples.begin(), altitudeSamples.end(), 0.0f);
  return sum / static_cast<float>(altitudeSamples.size());
}

}  // namespace game
