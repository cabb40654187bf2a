#pragma once

// The running statistics of the loaded level, on the level manager's object: which enemies,
// parts of enemies, friendly ships, destructible objects and other level objects are present,
// how many enemies and destructibles entered and were destroyed, the points put into the level,
// the time in play, how far the convoy has come, the height the player flies at, how often a
// frame froze and the frame rate, which goes to analytics when the level ends. During play it
// keeps a copy of the level's score and quality, and passes the quality to the score record.
//
// Level objects report their entry, their exit and their destruction by the player. An object
// is listed once, and its exit counts only if it was listed, so pre-built pools (whose instances
// leave without having entered) never push a count below what is present. While the level is in
// play, every entry or exit repeats "all enemies destroyed" and "all destructibles destroyed"
// for as long as they hold: triggers enabled late rely on hearing them again.

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "game/core/helpers/interwal_update_helper.h"
#include "game/level/flow/level_manager.h"
#include "game/objectives/objectives/player_objective_record.h"
#include "game/progress/scoring/level_object_type.h"

namespace game {

class PlayerShips;

class LevelStats : public engine::Component {
 public:
  using ObjectList = std::vector<engine::Ref<engine::SceneObject>>;

  float levelExecutionQuality = 0;   ///< 0..1, from the mission.
  float totalPointsAddedToGame = 0;  ///< Base score of the enemies and destructibles that entered.
  float totalPointsAchieved = 0;     ///< The level's score so far, copied during play.
  float levelPlayTime = 0;           ///< Game seconds in play.
  float distanceBetweenStartAndFinish = 0;  ///< From "Convoy_Start" to "Convoy_Finish".
  float distanceTravelled = 0;              ///< From "Convoy_Start" to the first friendly present.
  int numberOfEnemiesSpawned = 0;
  int numberOfEnemiesDestroyed = 0;
  int numberOfActiveEnemies = 0;
  int numberOfActiveFriendlies = 0;
  int numberOfDestructibleObjectsSpawned = 0;
  int numberOfDestructibleObjectsDestroyed = 0;
  int freezeCount = 0;   ///< Frames in play longer than the freeze threshold.
  float averageFPS = 0;  ///< Running frame-rate average, sampled every 2 s of play.
  std::int64_t lastFPSFrameCaptureCount = 0;  ///< Pictures counted at the last sample.
  double lastFPSFrameCaptureTime = 0;         ///< Seconds, at the last sample.

  ObjectList activeEnemies;
  ObjectList activeSubEnemies;
  ObjectList destructibleObjects;
  ObjectList activeFriendlies;
  ObjectList activeGenericLevelObjects;
  engine::Ref<game::PlayerShips> PlayerShips;  ///< The convoy's fleet, once found.
  engine::Ref<engine::SceneObject> _convoyStart;
  engine::Ref<engine::SceneObject> _convoyFinish;
  std::vector<int> altitudeSamples;                           ///< World units.
  std::vector<PlayerObjectiveRecord> playerObjectiveRecords;  ///< Fetched for the score summary.

  static inline engine::Event<> OnAllEnemiesDestroyed;
  static inline engine::Event<> OnEnemiesAddedToTheLevel;
  static inline engine::Event<> OnAllDestructibleObjectsDestroyed;

  /// A scored level object entered the level.
  void OnAddLevelObjectToGame(engine::SceneObject& sender, LevelObjectType type,
                              float baseScoreValue);
  /// A scored level object left it: destroyed, or returned to its pool.
  void OnRemoveLevelObjectFromGame(engine::SceneObject& sender, LevelObjectType type);
  void OnPlayerDestroyedAnObject(LevelObjectType type);

  /// Refreshes the mission's objective records and keeps a copy of them, in order.
  void FetchPlayerObjectiveRecords();

  /// Adds one altitude sample, folding the list into its mean once it grows past its bound.
  void AddAltitudeSample(float altitude);
  /// The mean of the samples; 0 without any.
  float CalculateAverageAltitude() const;
  /// Frames a second since the previous sample (the first: since start-up), rounded half to
  /// even; starts the next sample.
  int CaptureFPS();

  static void Describe(engine::Type<LevelStats>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine Initialise();
  engine::Routine SampleFrameRate();
  void OnLevelStateChanged(LevelState newLevelState);
  void FindConvoyEnds();
  /// Takes the fleet of the object "Convoy" and enters each of its ships as a level object.
  void FindPLayerShips();
  void LevelStatsUpdated();
  bool InPlay() const;

  void CopyExecutionQuality();
  void CopyScore();
  void ReportFrameRate() const;

  bool subscribed_ = false;
  InterwalUpdateHelper altitudeInterval_;
};

}  // namespace game
