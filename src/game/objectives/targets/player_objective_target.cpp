/*
 * Runs the life of one objective target: a state that goes from NotStarted to InProgress and on to
 * Completed, Failed or Aborted, with an event raised on each change. Enabling counts the children,
 * links the target to its master and begins the start-up; InProgress() then starts the per-frame
 * watchers chosen by failCondition and completionType, which end in Completed() or Failed(). The
 * watchers share objectiveTargetState as their stop signal, and the timers share currentTime.
 * Reset() stops the routines and allows a new start. The rest serves the HUD: texts, notifications
 * with a cool-down, and bounds computed on demand.
 */
#include "game/objectives/targets/player_objective_target.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "game/core/pools/pooled_object_life_span_timer.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"
#include "game/level/flow/level_manager.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/hud/gui_elements.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/world/objects/player_objective_target_owner.h"

namespace game {

namespace {

// The deepest master chain that the evaluation orders by; one more link is reported as an error.
constexpr int kMaxMasterDepth = 3;

// Also false while there is no mission manager, so the watchers simply keep waiting.
bool MissionIsIn(MissionManager::State state) {
  const MissionManager* mission = LevelSystems::MissionManager();
  return mission && mission->state == state;
}

// An item that is still sounding isn't started again, so targets that share a clip and change
// together don't stack it.
void PlayItem(const std::string& item) {
  if (item.empty()) return;
  engine::Audio& audio = engine::Audio::Get();
  if (!audio.IsPlaying(item)) audio.Play(item);
}

}  // namespace

// InProgress is overloaded; the cast picks the version without arguments for the operation.
void PlayerObjectiveTarget::Describe(engine::Type<PlayerObjectiveTarget>& type) {
  type.Field("scoreRating", &PlayerObjectiveTarget::scoreRating, "0..1")
      .Field("progress", &PlayerObjectiveTarget::progress, "0..1")
      .Field("objectiveTargetState", &PlayerObjectiveTarget::objectiveTargetState)
      .Field("currentTime", &PlayerObjectiveTarget::currentTime, "seconds left on the timers")
      .Field("priority", &PlayerObjectiveTarget::priority, "lower non-negative first")
      .Field("localizedDisplayName", &PlayerObjectiveTarget::localizedDisplayName)
      .Field("localizedIndicatorText", &PlayerObjectiveTarget::localizedIndicatorText)
      .Field("localizedHeaderText", &PlayerObjectiveTarget::localizedHeaderText)
      .Field("completionType", &PlayerObjectiveTarget::completionType)
      .Field("masterObjectiveTarget", &PlayerObjectiveTarget::masterObjectiveTarget)
      .Field("masterObjectiveTargetRelationship",
             &PlayerObjectiveTarget::masterObjectiveTargetRelationship)
      .Field("failCondition", &PlayerObjectiveTarget::failCondition)
      .Field("activationType", &PlayerObjectiveTarget::activationType)
      .Field("abortResets", &PlayerObjectiveTarget::abortResets)
      .Field("canBeCompletedMultipleTimes", &PlayerObjectiveTarget::canBeCompletedMultipleTimes)
      .Field("objectiveCompletionTime", &PlayerObjectiveTarget::objectiveCompletionTime,
             "seconds that a reset puts on the timers")
      .Field("objectiveHeaderDisplayMode", &PlayerObjectiveTarget::objectiveHeaderDisplayMode)
      .Field("headerTextDisplayTime", &PlayerObjectiveTarget::headerTextDisplayTime, "seconds")
      .Field("headerCoolDownTime", &PlayerObjectiveTarget::headerCoolDownTime, "seconds")
      .Field("indciatorTextDisplayTime", &PlayerObjectiveTarget::indciatorTextDisplayTime,
             "seconds")
      .Field("useBounds", &PlayerObjectiveTarget::useBounds)
      .Field("boundsUpdateEveryNthFrame", &PlayerObjectiveTarget::boundsUpdateEveryNthFrame,
             "frames")
      .Field("viewSpacePadding", &PlayerObjectiveTarget::viewSpacePadding, "share of the view")
      .Field("boundSource", &PlayerObjectiveTarget::boundSource)
      .Field("boundsValue", &PlayerObjectiveTarget::boundsValue)
      .Field("boundsMeshRenderer", &PlayerObjectiveTarget::boundsMeshRenderer)
      .Field("boundsCollider", &PlayerObjectiveTarget::boundsCollider)
      .Field("notificationCoolDown", &PlayerObjectiveTarget::notificationCoolDown,
             "seconds between two start or critical notifications")
      .Field("onStartNotificationTextPrefab", &PlayerObjectiveTarget::onStartNotificationTextPrefab,
             "UI element template")
      .Field("onCriticalNotificationPrefab", &PlayerObjectiveTarget::onCriticalNotificationPrefab,
             "UI element template")
      .Field("onCompletionNotificationPrefab",
             &PlayerObjectiveTarget::onCompletionNotificationPrefab, "UI element template")
      .Field("onStartAudioClip", &PlayerObjectiveTarget::onStartAudioClip, "audio item")
      .Field("onCompletedAudioClip", &PlayerObjectiveTarget::onCompletedAudioClip, "audio item")
      .Field("gameplayEventIndicatorPrefab", &PlayerObjectiveTarget::gameplayEventIndicatorPrefab,
             "UI element template")
      .Field("levelObjectIndicatorPrefab", &PlayerObjectiveTarget::levelObjectIndicatorPrefab,
             "UI element template")
      .Field("onCompletionIndicatorPrefab", &PlayerObjectiveTarget::onCompletionIndicatorPrefab,
             "UI element template")
      .Operation("InProgress",
                 static_cast<void (PlayerObjectiveTarget::*)()>(&PlayerObjectiveTarget::InProgress))
      .Operation("Completed", &PlayerObjectiveTarget::Completed)
      .Operation("Failed", &PlayerObjectiveTarget::Failed)
      .Operation("Abort", &PlayerObjectiveTarget::Abort)
      .Operation("Reset", &PlayerObjectiveTarget::Reset)
      .Operation("IssueCriticalNotification", &PlayerObjectiveTarget::IssueCriticalNotification);
}
REGISTER_COMPONENT(PlayerObjectiveTarget, engine::Component);

// --- texts -----------------------------------------------------------------------------------

std::string PlayerObjectiveTarget::FirstLocalizedLine(const TextDatabaseData& text) {
  // A missing id, a database that isn't ready, an unknown id and an item without lines all give an
  // empty string, so callers needn't tell them apart.
  if (text.FieldID.empty()) return {};
  if (TextDatabase::IsReady() && TextDatabase::Instance->HasLocalizedText(text.FieldID)) {
    std::vector<std::string> lines = TextDatabase::Instance->GetLocalizedText(text.FieldID);
    if (!lines.empty()) return lines.front();
  }
  return {};
}

std::string PlayerObjectiveTarget::DisplayName() const {
  return FirstLocalizedLine(localizedDisplayName);
}

std::string PlayerObjectiveTarget::IndicatorText() const {
  return FirstLocalizedLine(localizedIndicatorText);
}

std::string PlayerObjectiveTarget::HeaderText() const {
  return FirstLocalizedLine(localizedHeaderText);
}

bool PlayerObjectiveTarget::DisplayInObjectiveWidgetWhenInProgress() const {
  // A banner needs a text to show; a target that started itself has no objective to ask.
  if (localizedHeaderText.FieldID.empty()) return false;
  if (objectiveHeaderDisplayMode == ObjectiveWidgetDisplayMode::DontDisplay) return false;
  const PlayerObjective* objective = m_playerObjective.TryGet();
  return !objective || objective->settings.displayInHeaderWidget;
}

// --- life cycle ------------------------------------------------------------------------------

void PlayerObjectiveTarget::OnEnable() {
  scoreRating = 0;
  progress = 0;
  // This count is the baseline of both child-counting watchers; later gains and losses are
  // measured against it, not against the previous frame.
  m_initalTargetSubObjectCount = static_cast<int>(object().childCount());
  UpdateChildReferenceList();
  CustomInitialization();
  // Cleared once more in case CustomInitialization() set a rating, since the share of removed
  // children has to begin at zero.
  if (completionType == CompletionType::NoChildObjectsRemaining) scoreRating = 0;
  // This watch runs from enable rather than from InProgress(), so a lost level also fails a target
  // that hasn't started yet.
  if (failCondition == FailCondition::LevelFailed) StartRoutine(UpdateFailWithLevelFailed());
  SubscribeToMaster();
  if (failCondition == FailCondition::PlayerDeath &&
      objectiveTargetState == ObjectiveState::InProgress) {
    // A target that is already running when enabled may get no further InProgress() call, so the
    // death watch is renewed here.
    ListenForPlayerDeath();
  }
  StartRoutine(Startup());
}

void PlayerObjectiveTarget::OnDisable() {
  // A level that unloads or a game that quits is no verdict on the player.
  const engine::DisableCause cause = disableCause();
  const bool leaving = cause == engine::DisableCause::SceneUnloading ||
                       cause == engine::DisableCause::Quitting || GameSystems::m_quitting;
  if (!leaving) {
    if (completionType == CompletionType::OnDisable) Completed();
    if (failCondition == FailCondition::OnDisable) Failed();
  }
  // The death watch stays: the helicopter that carries the target is parked and shown again
  // while the target runs.
  UnsubscribeFromMaster();
}

void PlayerObjectiveTarget::OnTriggerExit(engine::Collider&) {
  if (activationType == ActivationType::OnTriggerExit) InProgress();
}

engine::Routine PlayerObjectiveTarget::Startup() {
  while (!GameSystems::instance) co_await engine::NextFrame();
  while (!GameSystems::isReady) co_await engine::NextFrame();
  // Swaps the authored name entry for the database's own item with the same id; if the id is
  // unknown, the authored entry stays.
  if (!localizedDisplayName.FieldID.empty() && TextDatabase::IsReady()) {
    if (const TextDatabaseData* item =
            TextDatabase::Instance->GetTextItem(localizedDisplayName.FieldID)) {
      localizedDisplayName = *item;
    }
  }
  // Comes last, so that handlers of the start event find the game systems ready and the name
  // refreshed.
  if (activationType == ActivationType::OnEnable) InProgress();
}

void PlayerObjectiveTarget::InProgress(PlayerObjective* senderPlayerObjective) {
  // Stored before the state check, so a call on a running target still hands it over to the latest
  // sender, even a null one.
  m_playerObjective = senderPlayerObjective;
  // Whoever starts the target, it hears the player's death, and only once.
  if (failCondition == FailCondition::PlayerDeath) ListenForPlayerDeath();
  // Only a NotStarted target can start; a finished or aborted one has to go through Reset() first.
  if (objectiveTargetState != ObjectiveState::NotStarted) return;
  // Set before the event is raised, so that handlers see a running target and may finish or abort
  // it from inside the call.
  objectiveTargetState = ObjectiveState::InProgress;
  IssueStartNotification();
  OnInProgress.Raise(this);
  // A handler may already have finished or reset the target.
  if (objectiveTargetState != ObjectiveState::InProgress) return;
  StartWatchers();
}

// Starts at most one fail watcher and one completion watcher. The order matters when both wait for
// the same mission state, because the fail side then gets to look first; see UntilMissionState().
void PlayerObjectiveTarget::StartWatchers() {
  switch (failCondition) {
    case FailCondition::Custom:
      StartRoutine(UpdateInProgressCustomFail());
      break;
    case FailCondition::NoChildObjectsRemaining:
      StartRoutine(UpdateInProgressNoChildObjectsRemainingFail());
      break;
    case FailCondition::NotCompletedBeforeMissionEnd:
      StartRoutine(UpdateInProgressFailNotCompletedBeforeMissionEnd());
      break;
    case FailCondition::NotCompletedBeforeContentComplete:
      StartRoutine(UpdateInProgressFailNotCompletedBeforeContentComplete());
      break;
    case FailCondition::Timer:
      StartRoutine(FailTimer());
      break;
    // The other conditions need no watcher from here: PlayerDeath comes by event, LevelFailed is
    // polled from OnEnable() on, and OnDisable is settled in OnDisable().
    default:
      break;
  }
  // If the fail watcher has ended the target while being started, no completion watcher may follow
  // it.
  if (IsFinished()) return;
  switch (completionType) {
    case CompletionType::Timer:
      StartRoutine(CompletionTimer());
      break;
    case CompletionType::Custom:
      StartRoutine(UpdateInProgressCustomCompletion());
      break;
    case CompletionType::NoChildObjectsRemaining:
      StartRoutine(UpdateInProgressNoChildObjectsRemainingCompletion());
      break;
    case CompletionType::NotFailedBeforeMissionEnd:
      StartRoutine(UpdateInProgressNotFailedBeforeMissionEnd());
      break;
    case CompletionType::NotFailedBeforeContentComplete:
      StartRoutine(UpdateInProgressNotFailedBeforeContentComplete());
      break;
    default:
      break;
  }
}

void PlayerObjectiveTarget::Completed() {
  // A reached result stands: the abort after a failure or a late timer does not overturn it.
  if (IsFinished()) return;
  // Only progress is filled in; scoreRating keeps whatever a watcher has put there.
  progress = 1;
  objectiveTargetState = ObjectiveState::Completed;
  PlayItem(onCompletedAudioClip);
  if (engine::SceneObject* indicator = onCompletionIndicatorPrefab.TryGet()) {
    CreateGuiElement(indicator, object().position(), object().rotation());
  }
  CreateGuiElement(onCompletionNotificationPrefab.TryGet());
  OnCompleted.Raise(this);
  // The state is checked again because an OnCompleted handler may have reset or restarted the
  // target, and another reset would undo that.
  if (canBeCompletedMultipleTimes && objectiveTargetState == ObjectiveState::Completed) Reset();
}

// Acts from whatever state the target is in, a completed one included, and raises OnFailed on each
// call. Running watchers aren't stopped here; they see the finished state on their next pass and
// leave.
void PlayerObjectiveTarget::Failed() {
  objectiveTargetState = ObjectiveState::Failed;
  scoreRating = 0;
  OnFailed.Raise(this);
}

void PlayerObjectiveTarget::Aborted() {
  m_playerObjective = nullptr;
  // Only a running target can be aborted. Any other state is logged and kept, though the link to
  // the objective has been cleared by then.
  if (objectiveTargetState != ObjectiveState::InProgress) {
    engine::log::Error("can't abort twice: {}", name());
    return;
  }
  // Has to come before the Aborted state is set, because Reset() writes NotStarted; the other way
  // round, listeners would never see the abort.
  Reset();
  objectiveTargetState = ObjectiveState::Aborted;
  if (OnAborted.empty()) {
    engine::log::Warning("PlayerObjectiveTarget on {} OnAborted event has no listeners", name());
  } else {
    OnAborted.Raise(this);
  }
  // With abortResets the target ends as NotStarted and can be started again. Without it the target
  // stays Aborted, which InProgress() turns away.
  if (abortResets) Reset();
}

// Refills the timers and ends the target's routines: start-up, watchers and cool-down alike.
// scoreRating and progress keep their last values, and no event is raised.
void PlayerObjectiveTarget::Reset() {
  objectiveTargetState = ObjectiveState::NotStarted;
  currentTime = objectiveCompletionTime;
  StopAllRoutines();
  // The cool-down routine has just been stopped; a flag left set would silence every warning.
  notificationCoolDownInProgress = false;
}

void PlayerObjectiveTarget::ChangePriority(int newPriority) {
  // An equal value returns early, so listeners hear only of real changes.
  if (newPriority == priority) return;
  priority = newPriority;
  OnPriorityChanged.Raise(this);
}

void PlayerObjectiveTarget::AssignTargetToObjective(PlayerObjective* objective) {
  if (!objective) {
    engine::log::Warning(
        "PlayerObjectiveTarget on {} : Failed to assign target as input objective is null", name());
    return;
  }
  // Sets the objective's side of the link only; m_playerObjective is filled in by InProgress().
  objective->currentObjectiveTarget = this;
}

// Counts the masters above this target by walking the links: no master gives 0 and a chain of
// three gives 3. A fourth link logs the error and gives 0. Five or more, or a circle, stop the
// walk at 5 and give 0 without a log entry.
int PlayerObjectiveTarget::GetMasterDependcyDepth() const {
  int depth = 0;
  const PlayerObjectiveTarget* link = masterObjectiveTarget.TryGet();
  // At most five links, so that a circle ends as "too deep".
  while (link && depth < kMaxMasterDepth + 2) {
    ++depth;
    link = link->masterObjectiveTarget.TryGet();
  }
  if (depth <= kMaxMasterDepth) return depth;
  if (depth == kMaxMasterDepth + 1) {
    engine::log::Error("PlayerObjectiveTarget : GetMasterDependcyDepth() too deep");
  }
  return 0;
}

// Rebuilds the list from scratch, so children that have left drop out and new ones get their owner
// component pointed at this target. Runs at enable and again whenever the completion watcher sees
// a different child count.
void PlayerObjectiveTarget::UpdateChildReferenceList() {
  children.clear();
  for (engine::SceneObject* child : object().children()) {
    children.emplace_back(child);
    // The radar finds targets through the objects that stand for them.
    if (auto* owner = child->GetComponent<PlayerObjectiveTargetOwner>()) {
      owner->playerObjectiveTarget = this;
    }
  }
}

// --- player death ----------------------------------------------------------------------------

void PlayerObjectiveTarget::ListenForPlayerDeath() {
  PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
  // The same vehicle again returns early, which keeps the handler from being added twice. A
  // different vehicle moves the subscription over, and if there is none now, the old subscription
  // is just dropped.
  if (vehicle == _playerVehicle.TryGet()) return;
  StopListeningForPlayerDeath();
  if (!vehicle) return;
  _playerVehicle = vehicle;
  vehicle->OnPlayerVehicleChangedState.Add(this, &PlayerObjectiveTarget::CheckPlayerDeathFail);
}

void PlayerObjectiveTarget::StopListeningForPlayerDeath() {
  if (PlayerVehicle* vehicle = _playerVehicle.TryGet()) {
    vehicle->OnPlayerVehicleChangedState.Remove(this, &PlayerObjectiveTarget::CheckPlayerDeathFail);
  }
  _playerVehicle = nullptr;
}

void PlayerObjectiveTarget::CheckPlayerDeathFail(VehicleState newState) {
  if (newState != VehicleState::Exploading) return;
  // Unsubscribing comes first because an OnFailed handler may reset and restart the target, which
  // subscribes again; done after Failed(), this would remove the new subscription.
  StopListeningForPlayerDeath();
  Failed();
}

// --- notifications ---------------------------------------------------------------------------

void PlayerObjectiveTarget::IssueStartNotification() {
  // Start and critical notifications share one cool-down: each of them begins it, and either is
  // dropped, not queued, while it runs. A dropped start notification plays no sound either.
  if (notificationCoolDownInProgress) return;
  PlayItem(onStartAudioClip);
  RememberNotification(CreateGuiElement(onStartNotificationTextPrefab.TryGet()));
  StartRoutine(NotificationCoolDown());
}

void PlayerObjectiveTarget::IssueCriticalNotification() {
  if (notificationCoolDownInProgress) return;
  RememberNotification(CreateGuiElement(onCriticalNotificationPrefab.TryGet()));
  StartRoutine(NotificationCoolDown());
}

bool PlayerObjectiveTarget::ShownNotification::StillShowing() const {
  // Hidden with the HUD (the game paused) it is still up, and comes back with it.
  const engine::SceneObject* shown = element.TryGet();
  if (!shown || !shown->activeSelf()) return false;
  const auto* lifeSpan = shown->GetComponent<PooledObjectLifeSpanTimer>();
  // Elements are pooled, so the same object may meanwhile have been shown again for another user.
  // It counts as this target's only while its timer still reports the enable time remembered here;
  // an element without a timer is judged by its active flag alone.
  return !lifeSpan || lifeSpan->enabledAt() == since;
}

void PlayerObjectiveTarget::RememberNotification(engine::SceneObject* element) {
  // Expired entries are dropped at each new notification, which keeps the list short on a target
  // that is started many times.
  std::erase_if(notificationsShown_, [](const ShownNotification& n) { return !n.StillShowing(); });
  // The time has to be taken right when the element is shown, since StillShowing() compares it for
  // equality with the timer's enable time.
  if (element) notificationsShown_.push_back({element, engine::Time::gameTime()});
}

void PlayerObjectiveTarget::WithdrawNotifications() {
  // The check keeps an element that now serves another user from being returned to the pool; it
  // also proves the element alive, so Peek() is enough.
  for (const ShownNotification& shown : notificationsShown_)
    if (shown.StillShowing()) ReturnGuiElement(shown.element.Peek());
  notificationsShown_.clear();
}

engine::Routine PlayerObjectiveTarget::NotificationCoolDown() {
  notificationCoolDownInProgress = true;
  co_await engine::Seconds(notificationCoolDown);
  notificationCoolDownInProgress = false;
}

// Asks for one instance of each indicator template that is set. Notification and completion
// templates aren't part of the request.
std::vector<SpawnObjectData> PlayerObjectiveTarget::UIElementObjectPoolRequirements() const {
  std::vector<SpawnObjectData> requirements;
  if (gameplayEventIndicatorPrefab) requirements.emplace_back(gameplayEventIndicatorPrefab, 1);
  if (levelObjectIndicatorPrefab) requirements.emplace_back(levelObjectIndicatorPrefab, 1);
  return requirements;
}

// --- bounds ----------------------------------------------------------------------------------

bool PlayerObjectiveTarget::DoWeNeedToUpdateBounds() const {
  // An empty result counts as stale at once. Otherwise the boxes are reused for the set number of
  // frames: computed at frame 100 with a setting of 5, they serve through frame 104 and are
  // renewed at 105.
  if (m_calculatedBounds.empty()) return true;
  return static_cast<float>(engine::Time::frameCount()) >=
         static_cast<float>(m_lastBoundsUpdateFrame) + boundsUpdateEveryNthFrame;
}

// Computes only when asked, so a target whose bounds nobody reads costs nothing. The reference
// points at the member list, which a later call may refill, so it shouldn't be kept across frames.
const std::vector<engine::Bounds>& PlayerObjectiveTarget::Bounds() {
  if (DoWeNeedToUpdateBounds()) CalculateBounds();
  return m_calculatedBounds;
}

void PlayerObjectiveTarget::CalculateBounds() {
  m_lastBoundsUpdateFrame = static_cast<int>(engine::Time::frameCount());
  // The growing modes start from the last box, so theirs never shrinks.
  const engine::Bounds previous =
      m_calculatedBounds.empty() ? engine::Bounds{} : m_calculatedBounds.front();
  auto single = [&](engine::Bounds box) { m_calculatedBounds.assign(1, box); };
  switch (boundSource) {
    // None is treated like BoundsValue. The authored centre is overwritten in the field itself,
    // and only the size is kept.
    case BoundCalculation::None:
    case BoundCalculation::BoundsValue:
      boundsValue.center = object().position();
      single(boundsValue);
      break;
    case BoundCalculation::BoundsMeshRenderer:
      // Without a renderer the list still gets one default box, so the single-box modes never
      // leave it empty.
      single(boundsMeshRenderer ? boundsMeshRenderer->worldBounds() : engine::Bounds{});
      break;
    case BoundCalculation::Collider:
      single(boundsCollider ? boundsCollider->bounds() : engine::Bounds{});
      break;
    case BoundCalculation::ChildTransforms: {
      // Keeps the last extents but centres them on the object again, then grows to hold the active
      // children. With the object at x = 0, last extents of 2 and a child at x = 6, the box runs
      // from -2 to 6, so its extents become 4 and the next calculation starts from -4 to 4.
      engine::Bounds box{object().position(), previous.extents};
      for (engine::SceneObject* child : object().children()) {
        if (child->active()) box.Encapsulate(child->position());
      }
      single(box);
      break;
    }
    case BoundCalculation::ChildMeshRenderers: {
      // The renderers are searched again when the child count differs from the number of boxes
      // made last time, that is, when a child came or went or when children and renderers aren't
      // one to one.
      if (childMeshRenderers.empty() || object().childCount() != m_calculatedBounds.size()) {
        childMeshRenderers.clear();
        for (engine::ModelRenderer* renderer :
             object().GetComponentsInChildren<engine::ModelRenderer>()) {
          childMeshRenderers.emplace_back(renderer);
        }
      }
      // Gives one box for each renderer that still exists, which may be none.
      m_calculatedBounds.clear();
      for (const auto& renderer : childMeshRenderers) {
        if (renderer) m_calculatedBounds.push_back(renderer->worldBounds());
      }
      break;
    }
    case BoundCalculation::ChildMeshRenderersBaked: {
      // Searched once and then kept: renderers added later aren't picked up while the list has
      // entries.
      if (childMeshRenderers.empty()) {
        for (engine::ModelRenderer* renderer :
             object().GetComponentsInChildren<engine::ModelRenderer>()) {
          childMeshRenderers.emplace_back(renderer);
        }
      }
      glm::vec3 sum{0};
      for (const auto& renderer : childMeshRenderers) {
        if (renderer) sum += renderer->object().position();
      }
      // The floor of 1 avoids a division by zero; an empty list then gives a box centred on the
      // world origin.
      const float entries = static_cast<float>(std::max<std::size_t>(childMeshRenderers.size(), 1));
      engine::Bounds box{sum / entries, previous.extents};
      for (const auto& renderer : childMeshRenderers) {
        // Inactive renderers have counted towards the centre above, but they don't stretch the
        // box.
        if (renderer && renderer->object().active()) box.Encapsulate(renderer->worldBounds());
      }
      single(box);
      break;
    }
  }
}

// --- master links ----------------------------------------------------------------------------

void PlayerObjectiveTarget::SubscribeToMaster() {
  if (!masterObjectiveTarget) return;
  // The master actually subscribed to is remembered apart from the authored field, so that
  // UnsubscribeFromMaster() reaches the right one even if the field has changed since.
  subscribedMaster_ = masterObjectiveTarget;
  subscribedMaster_->OnInProgress.Add(this, &PlayerObjectiveTarget::OnMasterInProgress);
  subscribedMaster_->OnCompleted.Add(this, &PlayerObjectiveTarget::OnMasterCompleted);
  subscribedMaster_->OnFailed.Add(this, &PlayerObjectiveTarget::OnMasterFailed);
}

void PlayerObjectiveTarget::UnsubscribeFromMaster() {
  if (!subscribedMaster_) return;
  subscribedMaster_->OnInProgress.Remove(this, &PlayerObjectiveTarget::OnMasterInProgress);
  subscribedMaster_->OnCompleted.Remove(this, &PlayerObjectiveTarget::OnMasterCompleted);
  subscribedMaster_->OnFailed.Remove(this, &PlayerObjectiveTarget::OnMasterFailed);
  subscribedMaster_ = nullptr;
}

void PlayerObjectiveTarget::OnMasterInProgress(PlayerObjectiveTarget*) {
  if (activationType == ActivationType::Master) InProgress();
}

void PlayerObjectiveTarget::OnMasterCompleted(PlayerObjectiveTarget*) {
  if (masterObjectiveTargetRelationship == MasterObjectiveTargetRelationship::CompletionTrigger ||
      masterObjectiveTargetRelationship ==
          MasterObjectiveTargetRelationship::BothFailAndCompletion) {
    // This also completes a target that never started, because Completed() refuses only a finished
    // one.
    Completed();
  }
}

void PlayerObjectiveTarget::OnMasterFailed(PlayerObjectiveTarget*) {
  if (masterObjectiveTargetRelationship == MasterObjectiveTargetRelationship::FailTrigger ||
      masterObjectiveTargetRelationship ==
          MasterObjectiveTargetRelationship::BothFailAndCompletion) {
    StartRoutine(FailByMaster());
  }
}

// Puts the failure off to the end of the frame, so it lands after the master's own event has been
// handled. A Reset() before then stops this routine and so cancels the failure.
engine::Routine PlayerObjectiveTarget::FailByMaster() {
  co_await engine::EndOfFrame();
  Failed();
}

// --- watchers --------------------------------------------------------------------------------

engine::Routine PlayerObjectiveTarget::CompletionTimer() {
  while (!IsFinished()) {
    // Time comes off before the test: with 1 second on the clock and frames of 0.25 seconds, the
    // target completes on the fourth pass. A clock that begins at zero or below completes on the
    // first.
    if (currentTime > 0) currentTime -= engine::Time::frameTime();
    if (currentTime <= 0) {
      Completed();
      break;
    }
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

// Counts down the same currentTime as CompletionTimer(), so the two are not independent clocks.
engine::Routine PlayerObjectiveTarget::FailTimer() {
  while (!IsFinished()) {
    if (currentTime > 0) currentTime -= engine::Time::frameTime();
    if (currentTime <= 0) {
      Failed();
      break;
    }
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

// Reaches no verdict here: it waits a frame and ends, so a Custom completion has to come from
// another call to Completed().
engine::Routine PlayerObjectiveTarget::UpdateInProgressCustomCompletion() {
  co_await engine::NextFrame();
}

// Likewise without a verdict; a Custom failure needs another call to Failed().
engine::Routine PlayerObjectiveTarget::UpdateInProgressCustomFail() {
  co_await engine::NextFrame();
}

engine::Routine PlayerObjectiveTarget::UpdateInProgressNoChildObjectsRemainingCompletion() {
  while (!IsFinished()) {
    const int count = static_cast<int>(object().childCount());
    // Tested before any share is computed, so an object that has no children from the start
    // completes at once with a full rating.
    if (count == 0) {
      m_childObjectsRemaining = false;
      scoreRating = 1;
      progress = 1;
      Completed();
      break;
    }
    // Comparing with the last pass saves rebuilding the list in frames where the number is
    // unchanged.
    if (count != m_previousChildCount) UpdateChildReferenceList();
    m_childObjectsRemaining = true;
    // The share of the children at enable that is gone. A target that gains children it did not
    // have at enable rates nothing yet, rather than a negative or infinite share.
    const float initial = static_cast<float>(m_initalTargetSubObjectCount);
    // Eight children at enable and six left give (8 - 6) / 8 = 0.25. With ten now, the share of
    // -0.25 is clamped to 0.
    scoreRating = progress =
        initial > 0 ? std::clamp((initial - static_cast<float>(count)) / initial, 0.0f, 1.0f)
                    : 0.0f;
    m_previousChildCount = count;
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

engine::Routine PlayerObjectiveTarget::UpdateInProgressNoChildObjectsRemainingFail() {
  while (!IsFinished()) {
    const int count = static_cast<int>(object().childCount());
    if (count == 0) {
      scoreRating = 0;
      m_childObjectsRemaining = false;
      Failed();
      break;
    }
    m_childObjectsRemaining = true;
    // The share of children still there, as a fraction.
    scoreRating = m_initalTargetSubObjectCount > 0
                      ? static_cast<float>(count) / static_cast<float>(m_initalTargetSubObjectCount)
                      : 1.0f;
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

// Common loop of the four mission watchers: once the mission is in the given state, it completes
// or fails the target. With skipWhenNotFailedType the fail side does nothing in that state and
// keeps looping until the target is finished by other means, normally by the completion watcher
// that waits for the same state.
engine::Routine PlayerObjectiveTarget::UntilMissionState(int missionState, bool complete,
                                                         bool skipWhenNotFailedType) {
  while (!IsFinished()) {
    if (MissionIsIn(static_cast<MissionManager::State>(missionState))) {
      if (complete) {
        Completed();
      } else if (!skipWhenNotFailedType) {
        Failed();
      }
    }
    if (IsFinished()) break;
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

engine::Routine PlayerObjectiveTarget::UpdateInProgressNotFailedBeforeMissionEnd() {
  return UntilMissionState(static_cast<int>(MissionManager::State::Ended), true, false);
}

engine::Routine PlayerObjectiveTarget::UpdateInProgressNotFailedBeforeContentComplete() {
  return UntilMissionState(static_cast<int>(MissionManager::State::ContentComplete), true, false);
}

engine::Routine PlayerObjectiveTarget::UpdateInProgressFailNotCompletedBeforeMissionEnd() {
  // When lasting until the mission's end is itself what completes the target, this watcher must
  // not fail it at that very moment, as it gets to look before the completion watcher does.
  return UntilMissionState(static_cast<int>(MissionManager::State::Ended), false,
                           completionType == CompletionType::NotFailedBeforeMissionEnd);
}

engine::Routine PlayerObjectiveTarget::UpdateInProgressFailNotCompletedBeforeContentComplete() {
  // The same exception, tied to the ContentComplete state.
  return UntilMissionState(static_cast<int>(MissionManager::State::ContentComplete), false,
                           completionType == CompletionType::NotFailedBeforeContentComplete);
}

engine::Routine PlayerObjectiveTarget::UpdateFailWithLevelFailed() {
  // The loop tests for Failed rather than IsFinished(), so it goes on watching a completed target
  // and fails it too if the level is lost later.
  while (objectiveTargetState != ObjectiveState::Failed) {
    const LevelManager* level = LevelSystems::LevelManager();
    if (level && level->levelState == LevelState::Failed) {
      Failed();
      break;
    }
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

}  // namespace game
