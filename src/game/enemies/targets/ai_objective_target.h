#pragma once

// The thing that enemy units act on: a cargo ship to board, a ship whose crates to lift, an
// obstacle to drag into the shipping lane, or the player's helicopter. Units ask it for a docking
// slot, tell it when they start working on it, and it decides when the enemies have won: by a
// timer that runs faster the more units are at work, by a condition of its own kind, or never by
// itself. Its class-wide events drive the ship-protection objectives, the bridges, the waves and
// the HUD's event indicators.
//
//   NotStarted -> InProgress -> Completed | Failed      (Aborted: back to NotStarted)

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/enemies/targets/objective_target_stats.h"
#include "game/level/triggers/objective_state.h"

namespace game {

class AIObjective;
class CargoShip;

enum class CompletionType { Timer = 0, Points = 1, Custom = 2 };
ENUM_NAMES(CompletionType, Timer, Points, Custom);

class AIObjectiveTarget : public engine::Component {
 public:
  using SlotList = std::vector<engine::Ref<engine::SceneObject>>;

  ObjectiveState objectiveTargetState = ObjectiveState::NotStarted;
  float currentTime = 0;  ///< Game seconds left of a Timer completion; the HUD shows it.
  ObjectiveTargetStats stats;
  /// Units at work now; `InProgress` appends the sender on every call.
  std::vector<engine::Ref<engine::SceneObject>> pursuers;
  /// Every unit ever assigned.
  std::vector<engine::Ref<engine::SceneObject>> pursuersAssignedToTarget;
  CompletionType completionType = CompletionType::Timer;
  float objectiveCompletionTime = 0;  ///< Game seconds of work, for a Timer completion.
  engine::Ref<engine::SceneObject> onStartNotificationTextPrefab;  ///< A UI element template.
  std::string onStartAudioClip;                                    ///< Audio item.
  std::string onCompletedAudioClip;                                ///< Audio item.
  engine::Ref<engine::SceneObject> indicatorPrefab;  ///< Read by the HUD when work begins.
  engine::Ref<engine::SceneObject> onCompletionIndicatorPrefab;  ///< A UI element template.
  /// The docking slots in authored order; positions 0 to 3 feed the preference rule.
  SlotList slots;
  SlotList activeSlots;       ///< The slots not deactivated.
  SlotList deactivatedSlots;  ///< Taken out of use for good.

  static inline engine::Event<AIObjectiveTarget*> OnAIObjectiveInProgress;
  static inline engine::Event<AIObjectiveTarget*> OnAIObjectiveComplete;
  static inline engine::Event<AIObjectiveTarget*> OnAIObjectiveAborted;
  static inline engine::Event<AIObjectiveTarget*> OnAIObjectiveFailed;

  /// A free slot for `sender`, taken off the free list, or none.
  virtual engine::SceneObject* RequestSlot(engine::SceneObject* sender);
  engine::SceneObject* FindClosestSlot(engine::SceneObject* sender) const;
  /// Releases `currentSlot` when `newSlot` is free; `newSlot` stays on the free list.
  bool RequestToSwapSlot(engine::SceneObject* currentSlot, engine::SceneObject* newSlot);
  void ReleaseLoadingSlot(engine::SceneObject* slot);
  void DeActivateSlot(engine::SceneObject* slot);
  const SlotList& unusedSlots() const { return _unusedSlots; }

  void InProgress(engine::SceneObject* sender);
  void Aborted();
  virtual void Completed();
  virtual void Failed();

  void AssignTargetToObjective(AIObjective* objective);
  void AddPursuerToAssignedToTarget(engine::SceneObject* unit);
  void AddPursuerThatCameNearTheObjective();
  void AddPursuersThatDocked();
  void RemovePursuerFromAssignedToTarget();
  /// Nothing is left to do here: the target is gone, switched off, completed or failed. Kinds add
  /// their own reasons (a sunk ship).
  virtual bool IsObsolete() const;
  /// The ship is switched off or its hull destroyed; a missing ship counts as sunk.
  static bool HasSunk(const game::CargoShip* ship);

  /// The units at work now that are still in the game: each makes the timer run the faster.
  int ActivePursuers() const;

  /// Drops one entry of `unit` from `pursuers`, where present.
  void RemovePursuer(engine::SceneObject* unit);

  static void Describe(engine::Type<AIObjectiveTarget>& type);

 protected:
  void OnEnable() override;

  /// Per-kind set-up at the end of enabling.
  virtual void CustomInitialization() {}
  /// The Custom completion watcher; the base waits one frame and ends.
  virtual engine::Routine UpdateInProgressCustomCompletion();
  /// The mission's state is InProgress.
  static bool MissionInProgress();
  void PlayAudioItem(const std::string& item) const;

  SlotList _unusedSlots;

 private:
  engine::Routine TimerCompletion(int run);

  // Each start of work counts a new run; a watcher of an earlier run stops at its next step, so
  // an abort followed by new work never leaves two watchers counting down.
  int _completionRun = 0;
};

}  // namespace game
