/*
 * Hands out docking slots and runs the states of a target that units work on. OnEnable fills the
 * free list, RequestSlot takes from it and ReleaseLoadingSlot puts slots back. The first
 * InProgress call starts a timer or a custom watcher, while later calls only add units, which
 * shorten the timer. The timer ends in Completed or Aborted; Failed is left to derived kinds and
 * other callers. Completed and Failed set the state before raising their class-wide event, so
 * handlers see the new state. An ending that takes effect also advances the run counter, which
 * stops a timer still waiting.
 */
#include "game/enemies/targets/ai_objective_target.h"

#include "engine/scene/field_codec.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/audio/audio.h"
#include "engine/scene/time.h"
#include "game/enemies/ai/ai_objective.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/ui/gui_element_factory.h"
#include "game/ui/gui_system.h"
#include "game/world/objects/destructible_object.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

namespace {

using engine::SceneObject;

// An empty entry would match a null slot, so callers rule out null before asking.
bool Contains(const AIObjectiveTarget::SlotList& list, const SceneObject* slot) {
  return std::any_of(list.begin(), list.end(),
                     [&](const engine::Ref<SceneObject>& entry) { return entry.TryGet() == slot; });
}

void EraseFirst(AIObjectiveTarget::SlotList& list, const SceneObject* slot) {
  auto at = std::find_if(list.begin(), list.end(), [&](const engine::Ref<SceneObject>& entry) {
    return entry.TryGet() == slot;
  });
  if (at != list.end()) list.erase(at);
}

// An index past the end and an empty entry both give null, which lets the pair rule in RequestSlot
// skip slots that were not authored.
SceneObject* SlotAt(const AIObjectiveTarget::SlotList& list, std::size_t index) {
  return index < list.size() ? list[index].TryGet() : nullptr;
}

// Does nothing when there is no element factory, so work on a target goes on without its notices.
void CreateUIElement(SceneObject& prefab, glm::vec3 position, glm::quat rotation) {
  if (GUIElementFactory* factory = GUISystem::GUIElementFactory())
    factory->CreatePooled(prefab, position, rotation);
}

}  // namespace

void AIObjectiveTarget::Describe(engine::Type<AIObjectiveTarget>& type) {
  type.Field("objectiveTargetState", &AIObjectiveTarget::objectiveTargetState)
      .Field("currentTime", &AIObjectiveTarget::currentTime, "game seconds left")
      .Field("stats", &AIObjectiveTarget::stats)
      .Field("completionType", &AIObjectiveTarget::completionType)
      .Field("objectiveCompletionTime", &AIObjectiveTarget::objectiveCompletionTime,
             "game seconds of work by one unit")
      .Field("onStartNotificationTextPrefab", &AIObjectiveTarget::onStartNotificationTextPrefab,
             "UI element template")
      .Field("onStartAudioClip", &AIObjectiveTarget::onStartAudioClip, "audio item")
      .Field("onCompletedAudioClip", &AIObjectiveTarget::onCompletedAudioClip, "audio item")
      .Field("indicatorPrefab", &AIObjectiveTarget::indicatorPrefab, "HUD indicator template")
      .Field("onCompletionIndicatorPrefab", &AIObjectiveTarget::onCompletionIndicatorPrefab,
             "UI element template")
      .Field("slots", &AIObjectiveTarget::slots, "docking slots; positions 0 to 3 have meaning")
      .Operation("Aborted", &AIObjectiveTarget::Aborted)
      .Operation("Completed", &AIObjectiveTarget::Completed)
      .Operation("Failed", &AIObjectiveTarget::Failed)
      .Operation("AddPursuerThatCameNearTheObjective",
                 &AIObjectiveTarget::AddPursuerThatCameNearTheObjective)
      .Operation("AddPursuersThatDocked", &AIObjectiveTarget::AddPursuersThatDocked)
      .Operation("RemovePursuerFromAssignedToTarget",
                 &AIObjectiveTarget::RemovePursuerFromAssignedToTarget);
}
REGISTER_COMPONENT(AIObjectiveTarget, engine::Component);

// Each enabling refills the clock and the free list. Empty entries are kept out of the free list
// but stay in `slots`, whose positions the pair rule relies on. The hook for derived kinds comes
// last, so it finds the slots ready.
void AIObjectiveTarget::OnEnable() {
  currentTime = objectiveCompletionTime;
  activeSlots = slots;
  _unusedSlots.clear();
  for (const auto& slot : activeSlots)
    if (slot) _unusedSlots.push_back(slot);
  CustomInitialization();
}

// A single free slot is returned without measuring, even for a null sender. Otherwise squared
// distances are compared, which gives the same order without a root: slots 3 and 4 units away
// compare as 9 and 16. The slot stays on the free list; taking it off is left to RequestSlot.
SceneObject* AIObjectiveTarget::FindClosestSlot(SceneObject* sender) const {
  if (_unusedSlots.size() == 1) return _unusedSlots.front().TryGet();
  if (!sender) return nullptr;
  SceneObject* closest = nullptr;
  float best = 0;
  for (const auto& entry : _unusedSlots) {
    SceneObject* slot = entry.TryGet();
    if (!slot) continue;
    const glm::vec3 offset = slot->position() - sender->position();
    const float distance = glm::dot(offset, offset);
    // Ties keep the earlier entry.
    if (!closest || distance < best) {
      closest = slot;
      best = distance;
    }
  }
  return closest;
}

SceneObject* AIObjectiveTarget::RequestSlot(SceneObject* sender) {
  if (_unusedSlots.empty() || !sender) return nullptr;
  SceneObject* chosen = FindClosestSlot(sender);
  if (!chosen) return nullptr;
  // With slots 0 and 1 free and the sender nearer to 1, it gets slot 0 and slot 1 stays free for a
  // later unit. If slot 0 is already taken, slot 1 is granted as chosen.
  if (_unusedSlots.size() > 1) {
    // Slot 0 is preferred to slot 1 and slot 3 to slot 2, whichever of the pair is nearer; the
    // rule holds only where both slots of a pair exist.
    SceneObject* first = SlotAt(slots, 0);
    SceneObject* second = SlotAt(slots, 1);
    SceneObject* third = SlotAt(slots, 2);
    SceneObject* fourth = SlotAt(slots, 3);
    if (first && chosen == second && Contains(_unusedSlots, first)) {
      chosen = first;
    } else if (fourth && chosen == third && Contains(_unusedSlots, fourth)) {
      chosen = fourth;
    }
  }
  EraseFirst(_unusedSlots, chosen);
  return chosen;
}

// Nothing is released unless the new slot is free, so a refused unit keeps the slot it has. On
// success the caller must still take the new slot itself.
bool AIObjectiveTarget::RequestToSwapSlot(SceneObject* currentSlot, SceneObject* newSlot) {
  if (!newSlot || !Contains(_unusedSlots, newSlot)) return false;
  ReleaseLoadingSlot(currentSlot);
  return true;
}

void AIObjectiveTarget::ReleaseLoadingSlot(SceneObject* slot) {
  if (!slot || Contains(deactivatedSlots, slot)) return;
  // A slot that is already free, or that is not one of this target's, would otherwise be handed
  // out twice or to units of the wrong target.
  if (Contains(_unusedSlots, slot) || !Contains(activeSlots, slot)) return;
  _unusedSlots.emplace_back(slot);
}

// Removing the slot from both lists keeps it from being requested again, and the deactivated list
// makes a later release by its last user have no effect.
void AIObjectiveTarget::DeActivateSlot(SceneObject* slot) {
  if (!slot) return;
  EraseFirst(activeSlots, slot);
  EraseFirst(_unusedSlots, slot);
  if (!Contains(deactivatedSlots, slot)) deactivatedSlots.emplace_back(slot);
  slot->SetActive(false);
}

void AIObjectiveTarget::InProgress(SceneObject* sender) {
  // Added before the state check, so a unit that joins running work still speeds up the timer. A
  // unit that calls twice has two entries and counts twice.
  pursuers.emplace_back(sender);
  if (objectiveTargetState != ObjectiveState::NotStarted) return;
  ++stats.numberOfPursuersThatDocked;
  // Set before the event is raised, so that handlers see the new state and a nested call only adds
  // its unit.
  objectiveTargetState = ObjectiveState::InProgress;
  PlayAudioItem(onStartAudioClip);
  if (SceneObject* notification = onStartNotificationTextPrefab.TryGet())
    CreateUIElement(*notification, object().position(), object().rotation());
  OnAIObjectiveInProgress.Raise(this);
  // The event's handlers may already have ended the work.
  if (objectiveTargetState != ObjectiveState::InProgress) return;
  // The timer keeps this number and compares it after every wait. Points starts no watcher, so
  // such a target ends only when something calls an ending.
  const int run = ++_completionRun;
  if (completionType == CompletionType::Custom) {
    StartRoutine(UpdateInProgressCustomCompletion());
  } else if (completionType == CompletionType::Timer) {
    StartRoutine(TimerCompletion(run));
  }
}

// With 30 seconds on the clock and three entries in `pursuers`, the work takes about 10 seconds.
// The list's size is read anew each frame, so units joining or leaving change the pace at once.
engine::Routine AIObjectiveTarget::TimerCompletion(int run) {
  while (currentTime > 0 && !pursuers.empty() && MissionInProgress()) {
    // More units finish the job faster.
    currentTime -= engine::Time::frameTime() * static_cast<float>(pursuers.size());
    co_await engine::NextFrame();
    // Work may have ended, or ended and begun again, during the wait. Leaving here keeps an old
    // timer from touching the clock of the new run.
    if (run != _completionRun) co_return;
  }
  // When the mission stops, the timer leaves quietly and raises no event. The empty list is tested
  // before the clock, so work that nobody is left to finish is aborted even if the time has run
  // out.
  if (!MissionInProgress()) co_return;
  if (pursuers.empty()) {
    Aborted();
  } else if (currentTime <= 0) {
    Completed();
  }
}

// Derived kinds override this with their own condition; as it stands, it never completes the
// target.
engine::Routine AIObjectiveTarget::UpdateInProgressCustomCompletion() {
  co_await engine::NextFrame();
}

bool AIObjectiveTarget::IsObsolete() const {
  if (!object().active()) return true;
  return objectiveTargetState == ObjectiveState::Completed ||
         objectiveTargetState == ObjectiveState::Failed;
}

// A ship without a DestructibleObject counts as afloat for as long as it is active.
bool AIObjectiveTarget::HasSunk(const CargoShip* ship) {
  if (!ship || !ship->object().active()) return true;
  const auto* hull = ship->GetComponent<DestructibleObject>();
  return hull && hull->isDestroyed();
}

// Without a mission manager the answer is no, which also ends a running timer.
bool AIObjectiveTarget::MissionInProgress() {
  const MissionManager* manager = LevelSystems::MissionManager();
  return manager && manager->state == MissionManager::State::InProgress;
}

// An item that is already playing is not started again, so targets beginning work together do not
// stack the same sound.
void AIObjectiveTarget::PlayAudioItem(const std::string& item) const {
  if (item.empty() || !engine::Audio::Exists()) return;
  engine::Audio& audio = engine::Audio::Get();
  if (!audio.IsPlaying(item)) audio.Play(item);
}

// A repeated call returns at once, so the sound, the indicator and the event come once per
// completion.
void AIObjectiveTarget::Completed() {
  if (objectiveTargetState == ObjectiveState::Completed) return;
  objectiveTargetState = ObjectiveState::Completed;
  ++_completionRun;
  PlayAudioItem(onCompletedAudioClip);
  if (SceneObject* indicator = onCompletionIndicatorPrefab.TryGet())
    CreateUIElement(*indicator, object().position(), object().rotation());
  OnAIObjectiveComplete.Raise(this);
}

void AIObjectiveTarget::Failed() {
  if (objectiveTargetState == ObjectiveState::Failed) return;
  objectiveTargetState = ObjectiveState::Failed;
  ++_completionRun;
  OnAIObjectiveFailed.Raise(this);
}

// A completed target stays completed. From other states it returns to NotStarted with a full
// clock, so the next InProgress call starts afresh. The pursuers are cleared and the event is
// raised in either case.
void AIObjectiveTarget::Aborted() {
  if (objectiveTargetState != ObjectiveState::Completed) {
    objectiveTargetState = ObjectiveState::NotStarted;
    currentTime = objectiveCompletionTime;
  }
  ++_completionRun;
  pursuers.clear();
  OnAIObjectiveAborted.Raise(this);
}

// Sets both the object and the component, so that the objective's two references belong to the
// same target.
void AIObjectiveTarget::AssignTargetToObjective(AIObjective* objective) {
  if (!objective) return;
  objective->objectiveTargetGameObject = &object();
  objective->aiObjectiveTarget = this;
}

void AIObjectiveTarget::AddPursuerToAssignedToTarget(SceneObject* unit) {
  pursuersAssignedToTarget.emplace_back(unit);
  ++stats.numberOfPursuersAssignedToTarget;
}

void AIObjectiveTarget::AddPursuerThatCameNearTheObjective() {
  ++stats.numberOfPursuersThatCameNear;
}

void AIObjectiveTarget::AddPursuersThatDocked() { ++stats.numberOfPursuersThatDocked; }

// Lowers the count only, never below zero; `pursuersAssignedToTarget` keeps its entries as a
// record of past assignments.
void AIObjectiveTarget::RemovePursuerFromAssignedToTarget() {
  stats.numberOfPursuersAssignedToTarget = std::max(0, stats.numberOfPursuersAssignedToTarget - 1);
}

// Counts entries, not distinct units, and passes over units that are gone or switched off.
int AIObjectiveTarget::ActivePursuers() const {
  return static_cast<int>(std::count_if(pursuers.begin(), pursuers.end(), [](const auto& unit) {
    const SceneObject* boat = unit.TryGet();
    return boat && boat->active();
  }));
}

// Removes the first match only. A unit that called InProgress twice needs two calls to leave the
// list.
void AIObjectiveTarget::RemovePursuer(SceneObject* unit) {
  auto at =
      std::find_if(pursuers.begin(), pursuers.end(),
                   [&](const engine::Ref<SceneObject>& entry) { return entry.Peek() == unit; });
  if (at != pursuers.end()) pursuers.erase(at);
}

}  // namespace game
