/*
 * Shows objective headers on a banner that fades in, holds and fades out. A changed objective
 * waits in queued_ until Update finds it confirmed and the present text shown long enough; a
 * changed target of the objective skips that queue. Display starts a chain of tweens that ends in
 * FinishedDisplayingCurrent, which notes the end time that ShouldDisplayObjective later consults.
 * target_ decides the label colour, while followedTarget_ holds the live-text subscription.
 * Display and Hide cancel the running tween first, so that one chain at a time drives the alpha.
 */
#include "game/ui/banner/mission_objective_widget.h"

#include "engine/animation/value_tween.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/widget.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {

namespace {

using Mode = PlayerObjectiveTarget::ObjectiveWidgetDisplayMode;

constexpr double kSecondsBeforeFirstShow = 1;
constexpr float kColourTolerance = 1e-10f;

double Now() { return engine::Time::gameTime(); }

// The objectives sit beside the mission, on the mission manager's object.
PlayerObjectivesManager* Objectives() {
  MissionManager* mission = LevelSystems::MissionManager();
  return mission ? mission->GetComponent<PlayerObjectivesManager>() : nullptr;
}

float SquaredDistance(engine::Color a, engine::Color b) {
  float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al;
}

}  // namespace

void MissionObjectiveWidget::Describe(engine::Type<MissionObjectiveWidget>& type) {
  type.Field("displayTweenDuration", &MissionObjectiveWidget::displayTweenDuration, "seconds")
      .Field("hideTweenDuration", &MissionObjectiveWidget::hideTweenDuration, "seconds")
      .Field("waitToConfirmTime", &MissionObjectiveWidget::waitToConfirmTime,
             "seconds the objectives must stay unchanged before a show")
      .Field("minDisplayTime", &MissionObjectiveWidget::minDisplayTime,
             "shortest time at full opacity, seconds")
      .Field("criticalColor", &MissionObjectiveWidget::criticalColor)
      .Field("headerLabel", &MissionObjectiveWidget::headerLabel, "the banner's authored title")
      .Field("textLabel", &MissionObjectiveWidget::textLabel, "the target's header text")
      .Operation("Reset", &MissionObjectiveWidget::Reset);
}
REGISTER_COMPONENT(MissionObjectiveWidget, engine::Component);

void MissionObjectiveWidget::OnCreate() {
  // Read before Update can tint the header; this colour then serves as the normal one for both
  // labels.
  if (engine::UILabel* header = headerLabel.TryGet()) defaultColor_ = header->color;
  Hide(false, nullptr);
}

void MissionObjectiveWidget::OnEnable() { StartRoutine(BindToObjectives()); }

engine::Routine MissionObjectiveWidget::BindToObjectives() {
  co_await engine::Until([] {
    MissionManager* mission = LevelSystems::MissionManager();
    return LevelSystems::isReady && mission && mission->state == MissionManager::State::InProgress;
  });
  co_await engine::Seconds(kSecondsBeforeFirstShow);
  // The banner lives as long as the main scene, so its subscriptions are never taken back.
  if (!signedUp_) {
    PlayerObjectivesManager::OnPlayerObjectiveChanged.Add(
        this, &MissionObjectiveWidget::OnPlayerObjectiveChanged);
    PlayerObjectivesManager::OnTargetOnPlayerObjectiveHasChanged.Add(
        this, &MissionObjectiveWidget::OnPlayerObjectiveTargetOnObjectiveHasChanged);
    // The routine starts on every enabling; without this flag a second run would subscribe again
    // and each change would be handled twice.
    signedUp_ = true;
  }
  // An objective that became current before the subscription sent no event here, so it is fetched
  // and shown directly, without the queue's waiting time.
  PlayerObjectivesManager* objectives = Objectives();
  PlayerObjective* current = objectives ? objectives->CurrentObjective() : nullptr;
  if (ShouldDisplayObjective(current)) DisplayObjective(*current);
}

// With the default times, a display begun at 8 s and a change received at 10 s allow the next one
// just after 11 s: 8 + 3 for the minimum, 10 + 1 for the confirmation. Each further change
// restarts the confirmation.
bool MissionObjectiveWidget::ReadyToDisplayNext() const {
  return queued_.has_value() && Now() - lastReceivedObjectiveChangeTimeStamp_ > waitToConfirmTime &&
         DisplayedMinimumTime();
}

bool MissionObjectiveWidget::DisplayedMinimumTime() const {
  // Counted from the call to Display, so the fade-in is part of it.
  return Now() - displayStartTime_ > minDisplayTime;
}

void MissionObjectiveWidget::OnPlayerObjectiveChanged(PlayerObjective* newObjective,
                                                      PlayerObjective*) {
  lastReceivedObjectiveChangeTimeStamp_ = Now();
  if (newObjective && newObjective == displayed_.TryGet()) return;
  // A null objective is queued too, and makes DisplayNext fade the banner out. A newer change
  // overwrites the one that waits.
  queued_ = engine::Ref<PlayerObjective>(newObjective);
}

void MissionObjectiveWidget::OnPlayerObjectiveTargetOnObjectiveHasChanged(
    PlayerObjectiveTarget* newTarget, PlayerObjectiveTarget* previous) {
  if (newTarget == previous) return;
  // Set even if the new target is not announced, so the label colour follows its critical state.
  target_ = newTarget;
  // The live text follows the target that is shown now, not the one before it.
  FollowTarget(newTarget);
  if (newTarget && newTarget->DisplayInObjectiveWidgetWhenInProgress())
    Display(newTarget->HeaderText(), newTarget->headerTextDisplayTime);
}

void MissionObjectiveWidget::HeaderTextOnTargetUpdated(const std::string& newText) {
  if (engine::UILabel* label = textLabel.TryGet()) label->SetText(newText);
}

bool MissionObjectiveWidget::ShouldDisplayObjective(PlayerObjective* objective) const {
  PlayerObjectiveTarget* target = objective ? objective->currentObjectiveTarget.TryGet() : nullptr;
  // Without a target there is no header text to announce; DisplayNext answers this with a
  // fade-out.
  if (!target) return false;
  auto shown = previouslyDisplayed_.find(engine::Ref<PlayerObjective>(objective));
  bool wasShown = shown != previouslyDisplayed_.end();
  switch (target->objectiveHeaderDisplayMode) {
    case Mode::FirstTime:
      return !wasShown;
    case Mode::Always:
      return true;
    case Mode::FirstTimeAndCritical:
      return wasShown || objective->IsCritical();
    case Mode::AlwaysAfterCoolDown:
      // The stored time is the end of the last display, so for one that ended at 50 s with a
      // cool-down of 20 the objective may return after 70 s.
      return !wasShown || Now() - shown->second > target->headerCoolDownTime;
    case Mode::DontDisplay:
    case Mode::Critical:
      return false;
  }
  return false;
}

// Guards the gap between queueing and showing, in which the objective may have finished or been
// replaced.
bool MissionObjectiveWidget::VerifyObjectiveIsValid(PlayerObjective* objective) const {
  PlayerObjectivesManager* objectives = Objectives();
  return objective && objectives && objectives->CurrentObjective() == objective &&
         objective->state == ObjectiveState::InProgress;
}

void MissionObjectiveWidget::Update() {
  GameManager* manager = GameSystems::GameManager();
  // Outside play the queue is kept, not emptied, and is looked at again once the game is under
  // way.
  if (!GameSystems::isReady || !manager || !manager->AreWeInGame()) return;
  if (PlayerObjectiveTarget* target = target_.TryGet()) {
    // Checked on every frame because a target can turn critical while its text is already up.
    engine::Color wanted = target->IsCritical() ? criticalColor : defaultColor_;
    SetLabelColour(headerLabel.TryGet(), wanted);
    SetLabelColour(textLabel.TryGet(), wanted);
  }
  if (ReadyToDisplayNext()) DisplayNext();
}

void MissionObjectiveWidget::DisplayNext() {
  if (!queued_) return;
  engine::Ref<PlayerObjective> next = *queued_;
  // Cleared before anything is decided, so an entry is handled once, whether it is shown, answered
  // by hiding or dropped.
  queued_.reset();
  PlayerObjective* objective = next.TryGet();
  if (!objective || !ShouldDisplayObjective(objective)) {
    Hide(true, [this] { FinishedDisplayingCurrent(); });
    return;
  }
  // An objective that fails this check is dropped and the banner stays as it is.
  if (VerifyObjectiveIsValid(objective)) DisplayObjective(*objective);
}

void MissionObjectiveWidget::DisplayObjective(PlayerObjective& objective) {
  displayed_ = &objective;
  PlayerObjectiveTarget* target = objective.currentObjectiveTarget.TryGet();
  FollowTarget(target);
  if (!target) {
    engine::log::Warning("MissionObjectiveWidget.DisplayObjective No target on{}",
                         objective.object().name());
    Display("", minDisplayTime);
    return;
  }
  target_ = target;
  Display(target->HeaderText(), target->headerTextDisplayTime);
}

// Moves the single live-text subscription from the old target to the new one; null only ends it.
// Following the same target twice is harmless, since it is removed before it is added again.
void MissionObjectiveWidget::FollowTarget(PlayerObjectiveTarget* target) {
  if (PlayerObjectiveTarget* old = followedTarget_.TryGet())
    old->OnHeaderTextUpdated.Remove(this, &MissionObjectiveWidget::HeaderTextOnTargetUpdated);
  followedTarget_ = target;
  if (target)
    target->OnHeaderTextUpdated.Add(this, &MissionObjectiveWidget::HeaderTextOnTargetUpdated);
}

void MissionObjectiveWidget::Display(const std::string& newText, float duration) {
  if (engine::UILabel* label = textLabel.TryGet()) label->SetText(newText);
  // A request for 1 s with a minimum of 3 holds for 3 s. It is kept in a member because the
  // fade-out reads it only when the fade-in has ended.
  duration_ = std::max(duration, minDisplayTime);
  displayStartTime_ = Now();
  engine::ValueTween::Cancel(object());
  // Starts from the present alpha, so a banner caught at 0.4 while fading rises from there without
  // a jump. With the default tweens and a duration of 5, it is full at 1 s, starts to fade at 6 s
  // and is gone at 9 s.
  engine::ValueTween::Start(
      object(), BannerAlpha(), 1, displayTweenDuration, [this](float a) { SetBannerAlpha(a); },
      [this] { FadeOut(duration_, [this] { FinishedDisplayingCurrent(); }); });
}

void MissionObjectiveWidget::FadeOut(float delay, std::function<void()> onHidden) {
  engine::ValueTweenOptions options;
  options.delay = delay;
  engine::ValueTween::Start(
      object(), BannerAlpha(), 0, hideTweenDuration, [this](float a) { SetBannerAlpha(a); },
      std::move(onHidden), options);
}

void MissionObjectiveWidget::Hide(bool tween, std::function<void()> callback) {
  // An invisible banner has nothing to fade, so it takes the immediate path below, where the
  // callback runs before Hide returns.
  if (tween && BannerAlpha() != 0) {
    engine::ValueTween::Cancel(object());
    FadeOut(0, std::move(callback));
    return;
  }
  engine::ValueTween::Cancel(object());
  SetBannerAlpha(0);
  if (callback) callback();
}

void MissionObjectiveWidget::FinishedDisplayingCurrent() {
  engine::ValueTween::Cancel(object());
  // Must come before displayed_ is cleared, as that is the key. When only a target change was
  // announced, displayed_ may be empty and no time is noted.
  if (displayed_) previouslyDisplayed_[displayed_] = Now();
  displayed_ = nullptr;
  FollowTarget(nullptr);
  target_ = nullptr;
}

// Since displayed_ is cleared first and no callback is passed, a display cut short here gets no
// end time. Earlier entries in previouslyDisplayed_ survive, so objectives already shown still
// count as shown.
void MissionObjectiveWidget::Reset() {
  displayed_ = nullptr;
  target_ = nullptr;
  queued_.reset();
  Hide(false, nullptr);
  SetLabelColour(headerLabel.TryGet(), defaultColor_);
  SetLabelColour(textLabel.TryGet(), defaultColor_);
}

void MissionObjectiveWidget::SetLabelColour(engine::UILabel* label, engine::Color colour) {
  // Spares the labels a SetColor on every frame. The tolerance applies to the squared distance, so
  // it means about 0.00001 in one channel; a step of 1/255, squared about 0.000015, still gets
  // through.
  if (label && SquaredDistance(label->color, colour) >= kColourTolerance) label->SetColor(colour);
}

float MissionObjectiveWidget::BannerAlpha() const {
  // The panel goes before the widget here and in SetBannerAlpha; with different orders a tween
  // would read one alpha and write another.
  if (auto* panel = object().GetComponent<engine::UIPanel>()) return panel->alpha;
  if (auto* widget = object().GetComponent<engine::Widget>()) return widget->alpha();
  return 0;
}

void MissionObjectiveWidget::SetBannerAlpha(float alpha) {
  if (auto* panel = object().GetComponent<engine::UIPanel>())
    panel->SetAlpha(alpha);
  else if (auto* widget = object().GetComponent<engine::Widget>())
    widget->SetAlpha(alpha);
}

}  // namespace game
