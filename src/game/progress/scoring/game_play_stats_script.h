#pragma once

// What a scored level object is to the score and the level's statistics: its kind, the points
// that destroying it is worth and the credits it gives. It turns the object's life into
// class-wide notifications (entered the level, left it, destroyed, credit picked up), each at
// most once per life; a pooled object lives one life per enable.
//
// Leaving the level is announced exactly once for each entry, whether the object is switched
// off, returned to its pool or destroyed, but not while the level unloads: the counts that
// listeners keep then always match.
//
// | operation (by name)                | effect                                        |
// |------------------------------------|-----------------------------------------------|
// | ReportStatsForDestroyedWithWeapons | the player's weapons destroyed it             |
// | ReportStatsForHitByCollision       | a collision destroyed it                      |
// | ReportCreditPickUp                 | its credits are picked up, once               |

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/progress/scoring/level_object_sub_type.h"
#include "game/progress/scoring/level_object_type.h"

namespace game {

class GamePlayStatsScript : public engine::Component {
 public:
  LevelObjectType type = LevelObjectType::Enemy;
  LevelObjectSubType subType = LevelObjectSubType::None;
  engine::Ref<engine::SceneObject> LevelObjectIndicatorPrefab;  ///< The HUD's indicator template.
  bool reportScoreWhenDestroyedWithWeapons = false;
  bool reportScoreOnContactWithAI = false;      ///< Destruction by a collision scores too.
  bool reportScoreOnContactWithPlayer = false;  ///< Authored; nothing reads it.
  bool debug = false;
  int baseScoreValue = 0;   ///< Points for destroying it; 0 reports no kill at all.
  int baseCreditValue = 0;  ///< Credits when picked up or destroyed.

  bool m_triggered = false;
  bool m_hasBeenAddedToStats = false;
  bool m_hasBeenRemovedFromStats = false;
  bool m_hasReportedStats = false;

  engine::Event<GamePlayStatsScript*> OnDestroyedByPlayerWithWeapons;
  engine::Event<GamePlayStatsScript*> OnDestroyedByCollision;

  static inline engine::Event<int> OnPlayerPlayerPickupACredit;
  static inline engine::Event<GamePlayStatsScript*> OnPlayerDestroyedAnObject;
  /// (the level object, its statistics).
  static inline engine::Event<engine::SceneObject*, GamePlayStatsScript*> OnAddLevelObjectToGame;
  static inline engine::Event<engine::SceneObject*, GamePlayStatsScript*>
      OnRemoveLevelObjectFromGame;

  void ReportStatsForDestroyedWithWeapons();
  void ReportStatsForHitByCollision();
  void ReportCreditPickUp();

  static void Describe(engine::Type<GamePlayStatsScript>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine DelayedAddLevelObjectToGame();
  void ReportDestruction();

  bool announcedEntry_ = false;  // the add notification went out in this life
};

}  // namespace game
