/*
 * Announces a level object's entry, exit, destruction and credit pick-up through events, and
 * leaves the counting to the listeners. Enabling starts a new life: the flags are cleared and a
 * routine announces the entry once the level is ready. Each later report checks those flags, so
 * that entry and exit pair up and a life pays its score once.
 */
#include "game/progress/scoring/game_play_stats_script.h"

#include "engine/scene/field_codec.h"
#include "game/core/systems/game_systems.h"
#include "game/level/registry/level_systems.h"

namespace game {

void GamePlayStatsScript::Describe(engine::Type<GamePlayStatsScript>& type) {
  using G = GamePlayStatsScript;
  type.Field("type", &G::type)
      .Field("subType", &G::subType)
      .Field("LevelObjectIndicatorPrefab", &G::LevelObjectIndicatorPrefab, "HUD indicator template")
      .Field("reportScoreWhenDestroyedWithWeapons", &G::reportScoreWhenDestroyedWithWeapons)
      .Field("reportScoreOnContactWithAI", &G::reportScoreOnContactWithAI)
      .Field("reportScoreOnContactWithPlayer", &G::reportScoreOnContactWithPlayer)
      .Field("debug", &G::debug)
      .Field("baseScoreValue", &G::baseScoreValue, "points; 0 reports no kill")
      .Field("baseCreditValue", &G::baseCreditValue, "credits")
      .Operation("ReportStatsForDestroyedWithWeapons", &G::ReportStatsForDestroyedWithWeapons)
      .Operation("ReportStatsForHitByCollision", &G::ReportStatsForHitByCollision)
      .Operation("ReportCreditPickUp", &G::ReportCreditPickUp);
}
REGISTER_COMPONENT(GamePlayStatsScript, engine::Component);

// The flags must be cleared here, not only at creation, or an object that is enabled again would
// stay silent in its second life.
void GamePlayStatsScript::OnEnable() {
  m_triggered = false;
  m_hasBeenAddedToStats = false;
  m_hasBeenRemovedFromStats = false;
  m_hasReportedStats = false;
  announcedEntry_ = false;
  StartRoutine(DelayedAddLevelObjectToGame());
}

engine::Routine GamePlayStatsScript::DelayedAddLevelObjectToGame() {
  while (!LevelSystems::isReady) co_await engine::NextFrame();
  m_hasBeenAddedToStats = true;
  co_await engine::EndOfFrame();
  // Set only now, after the wait for the end of the frame, and not along with
  // `m_hasBeenAddedToStats`. `OnDisable` tests this flag, so an object disabled during that wait
  // raises no exit. It is set before the event so that a listener that disables the object still
  // gets the exit.
  announcedEntry_ = true;
  OnAddLevelObjectToGame.Raise(&object(), this);
  co_await engine::NextFrame();
}

void GamePlayStatsScript::OnDisable() {
  // Pairs with the entry: an object that never entered does not leave, and one that unloads
  // with its level is not counted out of it.
  const engine::DisableCause cause = disableCause();
  if (cause == engine::DisableCause::SceneUnloading || cause == engine::DisableCause::Quitting ||
      GameSystems::m_quitting) {
    return;
  }
  if (m_hasBeenRemovedFromStats || !announcedEntry_) return;
  m_hasBeenRemovedFromStats = true;
  OnRemoveLevelObjectFromGame.Raise(&object(), this);
}

void GamePlayStatsScript::OnTriggerEnter(engine::Collider&) {
  if (!m_triggered) ReportCreditPickUp();
}

// Guarded by `m_triggered`, apart from the `m_hasReportedStats` of the destruction reports, so
// neither blocks the other. A value of 0 raises nothing but still uses up the pick-up.
void GamePlayStatsScript::ReportCreditPickUp() {
  if (m_triggered) return;
  if (baseCreditValue != 0) OnPlayerPlayerPickupACredit.Raise(baseCreditValue);
  m_triggered = true;
}

void GamePlayStatsScript::ReportDestruction() {
  // Without a listener nothing is reported, yet the life counts as reported.
  if (OnPlayerDestroyedAnObject.empty()) return;
  if (baseScoreValue != 0) OnPlayerDestroyedAnObject.Raise(this);
}

// Score and credits are tested separately: with score 0 and credits 50, only the credit event is
// raised. When weapon scoring is off, it returns before marking the life, so a later collision can
// still report.
void GamePlayStatsScript::ReportStatsForDestroyedWithWeapons() {
  if (!reportScoreWhenDestroyedWithWeapons || m_hasReportedStats) return;
  if (!OnPlayerDestroyedAnObject.empty()) {
    if (baseScoreValue != 0) {
      OnPlayerDestroyedAnObject.Raise(this);
      OnDestroyedByPlayerWithWeapons.Raise(this);
    }
    if (baseCreditValue != 0) OnPlayerPlayerPickupACredit.Raise(baseCreditValue);
  }
  m_hasReportedStats = true;
}

void GamePlayStatsScript::ReportStatsForHitByCollision() {
  // Raised ahead of the checks, so listeners hear of every collision reported here, even when it
  // scores nothing or the life has already been reported.
  OnDestroyedByCollision.Raise(this);
  if (!reportScoreOnContactWithAI || m_hasReportedStats) return;
  if (!OnPlayerDestroyedAnObject.empty()) {
    ReportDestruction();
    if (baseCreditValue != 0) OnPlayerPlayerPickupACredit.Raise(baseCreditValue);
  }
  m_hasReportedStats = true;
}

}  // namespace game
