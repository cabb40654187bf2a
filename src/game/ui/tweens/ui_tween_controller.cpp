/*
 * Drives a group of tweeners through one list and one state. Initialize gathers them and hooks
 * TweenFinished to those that run once; a play stores its callback, sets currentPosition and
 * enters the run-once tweeners in inProgress_ as it starts them. Each finish takes one out, and
 * the one that empties the list moves currentPosition to an end and calls the callback. Cancelling
 * empties the list without that call, so the order of cancel, state check and start in the play
 * methods matters.
 */
#include "game/ui/tweens/ui_tween_controller.h"

#include <algorithm>

#include "engine/animation/tweener.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/pools/pooled_object_life_span_timer.h"

namespace game {

using engine::Ref;
using engine::Tweener;
using engine::TweenStyle;

namespace {

// Compares by object, so a reference whose tweener is gone matches nothing.
bool Contains(const std::vector<Ref<Tweener>>& list, const Tweener& tweener) {
  return std::any_of(list.begin(), list.end(),
                     [&](const Ref<Tweener>& r) { return r.TryGet() == &tweener; });
}

}  // namespace

void UITweenController::Describe(engine::Type<UITweenController>& type) {
  type.Field("currentPosition", &UITweenController::currentPosition, "written by the controller")
      .Field("exludeChildTweeners", &UITweenController::exludeChildTweeners,
             "collect the tweeners of this object alone")
      .Field("triggerOnEnable", &UITweenController::triggerOnEnable,
             "play forward when enabled, rewind when disabled")
      .Field("forceReset", &UITweenController::forceReset, "rewind before every play")
      .Field("initialState", &UITweenController::initialState, "pose taken after creation")
      .Field("goToInitialStateOnEnable", &UITweenController::goToInitialStateOnEnable,
             "take the initial pose on every enabling")
      .Operation("PlayForward",
                 static_cast<void (UITweenController::*)()>(&UITweenController::PlayForward))
      .Operation("PlayReverse",
                 static_cast<void (UITweenController::*)()>(&UITweenController::PlayReverse))
      .Operation("FastForward", &UITweenController::FastForward)
      .Operation("FastReverse", &UITweenController::FastReverse)
      .Operation("SetTweenTime", &UITweenController::SetTweenTime);
}
REGISTER_COMPONENT(UITweenController, engine::Component);

template <typename F>
void UITweenController::ForEachPresent(F&& f) const {
  // A copy: a tweener's handler may destroy another while we walk.
  std::vector<Ref<Tweener>> tweeners = widgetTweeners_;
  // Each reference is resolved when its turn comes, so a tweener destroyed by an earlier step is
  // skipped.
  for (const Ref<Tweener>& ref : tweeners)
    if (Tweener* tweener = ref.TryGet()) f(*tweener);
}

float UITweenController::TweenTime() const {
  float longest = 0;
  for (const Ref<Tweener>& ref : nonLoopingTweeners_)
    if (Tweener* tweener = ref.TryGet()) longest = std::max(longest, tweener->duration);
  return longest;
}

void UITweenController::AddTweener(Tweener& tweener) {
  if (!Contains(widgetTweeners_, tweener)) widgetTweeners_.emplace_back(tweener);
}

void UITweenController::FetchTweeners() {
  for (Tweener* tweener : object().GetComponents<Tweener>()) AddTweener(*tweener);
  if (exludeChildTweeners) return;

  for (Tweener* tweener : object().GetComponentsInChildren<Tweener>(true)) {
    // Tweeners already taken from this object are passed over, so the disabling below does not
    // touch them. activeSelf looks at the tweener's own object, so one that is switched on under a
    // switched-off parent is still collected.
    if (Contains(widgetTweeners_, *tweener) || !tweener->object().activeSelf()) continue;
    widgetTweeners_.emplace_back(*tweener);
    tweener->SetEnabled(false);
  }

  for (UITweenController* nested : object().GetComponentsInChildren<UITweenController>(true)) {
    if (nested == this) continue;
    // Initialize fills the nested list; without it, a controller not yet created would have
    // nothing to subtract and both would drive the same tweeners. One that excludes its children
    // gives up just those on its own object.
    nested->Initialize();
    for (const Ref<Tweener>& owned : nested->widgetTweeners_)
      std::erase_if(widgetTweeners_, [&](const Ref<Tweener>& r) { return r == owned; });
  }

  nonLoopingTweeners_.clear();
  for (const Ref<Tweener>& ref : widgetTweeners_)
    if (ref && ref->style == TweenStyle::Once) nonLoopingTweeners_.push_back(ref);
}

void UITweenController::Initialize() {
  if (initialized_) return;
  FetchTweeners();
  // Finding nothing leaves initialized_ false, so the next call searches again and can pick up
  // tweeners added since.
  if (widgetTweeners_.empty()) return;
  for (const Ref<Tweener>& ref : widgetTweeners_) {
    Tweener* tweener = ref.TryGet();
    if (!tweener || tweener->style != TweenStyle::Once) continue;
    tweener->SetOnFinished(this, [this, tweener] { TweenFinished(*tweener); });
  }
  initialized_ = true;
}

void UITweenController::OnCreate() {
  Initialize();
  if (!HasTweeners()) return;
  SetInitalState();
  // Comes after the initial pose and wins over it: with forceReset, currentPosition is Beginning
  // here even if initialState is End.
  if (forceReset) WidgetResetTweenersToBeginning();
}

void UITweenController::OnEnable() {
  // Back from behind its parent, a pop-up's showing goes on: its tweens carry on from where they
  // stood, as its time does.
  if (hiddenWithParent_) {
    hiddenWithParent_ = false;
    return;
  }
  if (goToInitialStateOnEnable) SetInitalState();
  if (triggerOnEnable) PlayForward();
}

void UITweenController::OnDisable() {
  if (!triggerOnEnable) return;
  // A pop-up with a timed showing, hidden only with its parent (the HUD while the game is
  // paused), is still showing: its tweens wait where they stand.
  if (object().activeSelf() && object().GetComponent<PooledObjectLifeSpanTimer>()) {
    hiddenWithParent_ = true;
    return;
  }
  // The play ends without its callback: cancelling empties inProgress_, and then the tweeners are
  // put at their start.
  CancelCurrentTweens();
  SetTweenersToBeginning();
}

void UITweenController::OnDestroy() {
  // Taken back by its pool: the next use is a new showing.
  hiddenWithParent_ = false;
  // With inProgress_ emptied first, TweenFinished ignores any finish that FastReverse brings
  // about, so the callback is not run during destruction.
  CancelCurrentTweens();
  FastReverse();
}

void UITweenController::PlayAll(bool forward) {
  ForEachPresent([&](Tweener& tweener) {
    if (!tweener.object().active()) return;
    // Looping tweeners are played but not listed, since they would keep the list from ever
    // emptying. Listing comes before Play so that a finish finds its entry.
    if (tweener.style == TweenStyle::Once && !Contains(inProgress_, tweener))
      inProgress_.emplace_back(tweener);
    tweener.Play(forward);
  });
}

void UITweenController::PlayForward() { PlayForward(nullptr); }

void UITweenController::PlayForward(std::function<void()> externalCallback) {
  Initialize();
  if (!HasTweeners()) return;
  // A reverse play is cut where it stands, and its callback is replaced below without having been
  // called.
  if (currentPosition == PlaybackPosition::PlayingReverse) CancelCurrentTweens();
  // The running play goes on with its own callback.
  if (currentPosition == PlaybackPosition::PlayingForwards) return;
  if (forceReset) WidgetResetTweenersToBeginning();
  onAllTweenersFinishedCallback = std::move(externalCallback);
  currentPosition = PlaybackPosition::PlayingForwards;
  PlayAll(true);
}

void UITweenController::PlayReverse() {
  // Until Initialize has found tweeners this overload does nothing, while the one taking a
  // callback initializes by itself.
  if (widgetTweeners_.empty()) return;
  PlayReverse(nullptr);
}

void UITweenController::PlayReverse(std::function<void()> callback) {
  Initialize();
  CancelCurrentTweens();
  // A second reverse request freezes the tweens where they stand; kept as authored menus expect.
  if (currentPosition == PlaybackPosition::PlayingReverse) return;
  if (forceReset) WidgetResetTweenersToBeginning();
  onAllTweenersFinishedCallback = std::move(callback);
  currentPosition = PlaybackPosition::PlayingReverse;
  PlayAll(false);
}

void UITweenController::FastForward() {
  if (currentPosition == PlaybackPosition::PlayingForwards ||
      currentPosition == PlaybackPosition::PlayingReverse)
    CancelCurrentTweens();
  if (!HasTweeners()) return;
  ForEachPresent([&](Tweener& tweener) {
    if (!tweener.object().active()) return;
    // Listed as in a normal play, so that the finishes pass through TweenFinished and reach the
    // stored callback.
    if (tweener.style == TweenStyle::Once && !Contains(inProgress_, tweener))
      inProgress_.emplace_back(tweener);
    tweener.SetFactor(1);
    tweener.PlayForward();
  });
  currentPosition = PlaybackPosition::End;
}

// Unlike FastForward, this lists nothing in inProgress_, so with no play running TweenFinished
// drops the finishes and no callback is called.
void UITweenController::FastReverse() {
  if (!HasTweeners()) return;
  ForEachPresent([](Tweener& tweener) {
    tweener.SetFactor(0);
    tweener.PlayReverse();
  });
  currentPosition = PlaybackPosition::Beginning;
}

void UITweenController::TweenFinished(Tweener& tweener) {
  // An empty list means that the play was cancelled or that FastReverse caused this finish;
  // neither counts as a completed play.
  if (inProgress_.empty()) return;
  if (tweener.style != TweenStyle::Once || !Contains(inProgress_, tweener)) {
    engine::log::Error("UITweenController.TweenFinished but tweener not in list {} Direction: {}",
                       tweener.object().name(), engine::EnumName(tweener.direction()));
    return;
  }
  std::erase_if(inProgress_, [&](const Ref<Tweener>& r) { return r.TryGet() == &tweener; });
  if (!inProgress_.empty()) return;
  // The position is settled before the callback runs. Were it still PlayingForwards, a PlayForward
  // made from the callback would return early and do nothing.
  if (currentPosition == PlaybackPosition::PlayingForwards) currentPosition = PlaybackPosition::End;
  if (currentPosition == PlaybackPosition::PlayingReverse)
    currentPosition = PlaybackPosition::Beginning;
  // Kept after the call: a later jump that finishes calls it again (menus rely on this).
  if (onAllTweenersFinishedCallback) {
    // Called through a copy because the callback may start another play, which assigns the member
    // and would destroy the function while it runs.
    std::function<void()> callback = onAllTweenersFinishedCallback;
    callback();
  }
}

// The two playing states stand for the pose they start from: PlayingForwards gives the beginning
// and PlayingReverse the end. The tweeners are then disabled so that they hold that pose.
void UITweenController::SetInitalState() {
  if (initialState == PlaybackPosition::Beginning ||
      initialState == PlaybackPosition::PlayingForwards)
    SetTweenersToBeginning();
  else
    SetTweenersToEnd();
  ForEachPresent([](Tweener& tweener) { tweener.SetEnabled(false); });
}

void UITweenController::SetTweenersToBeginning() {
  currentPosition = PlaybackPosition::Beginning;
  ForEachPresent([](Tweener& tweener) { tweener.Sample(0); });
}

void UITweenController::SetTweenersToEnd() {
  currentPosition = PlaybackPosition::End;
  ForEachPresent([](Tweener& tweener) { tweener.Sample(1); });
}

void UITweenController::WidgetResetTweenersToBeginning() {
  if (!initialized_ && HasTweeners()) return;
  currentPosition = PlaybackPosition::Beginning;
  inProgress_.clear();
  ForEachPresent([](Tweener& tweener) { tweener.ResetToBeginning(); });
}

// Freezes the tweeners where they are and leaves currentPosition as it was; PlayForward and
// PlayReverse test it after cancelling.
void UITweenController::CancelCurrentTweens() {
  if (!initialized_) return;
  ForEachPresent([](Tweener& tweener) { tweener.SetEnabled(false); });
  inProgress_.clear();
}

// Looping tweeners get the new duration too, and differing durations within the group are lost.
void UITweenController::SetTweenTime(float newTime) {
  Initialize();
  ForEachPresent([&](Tweener& tweener) { tweener.duration = newTime; });
}

}  // namespace game
