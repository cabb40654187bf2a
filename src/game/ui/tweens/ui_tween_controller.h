#pragma once

// Plays every tweener on its object and below it as one animation: forward to show, in reverse
// to hide, or a jump to either end, and tells its caller once when all of them have finished.
// Screens, panels, HUD widgets and menu items call it instead of driving their tweeners one by
// one. A controller further down owns its own subtree's tweeners; this one leaves them alone.
// A pop-up whose showing is timed (a pooled element with a life span) that is hidden a while
// with its parent, as the HUD is while the game is paused, comes back where its animation stood
// rather than playing it again.

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace engine {
class Tweener;
}

namespace game {

class UITweenController : public engine::Component {
 public:
  enum class PlaybackPosition { Beginning, PlayingForwards, End, PlayingReverse };

  PlaybackPosition currentPosition =
      PlaybackPosition::Beginning;   ///< Written only by the controller.
  bool exludeChildTweeners = false;  ///< Collect the tweeners of this object alone.
  bool triggerOnEnable = true;       ///< Play forward when enabled; rewind when disabled.
  bool forceReset = false;           ///< Rewind every tweener before each play, and after creation.
  PlaybackPosition initialState = PlaybackPosition::Beginning;
  bool goToInitialStateOnEnable = false;  ///< Apply `initialState` on every enabling.
  /// Called whenever the tweeners of the current play have all finished; kept until the next
  /// play stores another.
  std::function<void()> onAllTweenersFinishedCallback;

  std::vector<engine::Ref<engine::Tweener>> WidgetTweenersThatAreControlled() const {
    return widgetTweeners_;
  }
  bool IsPlaying() const { return !inProgress_.empty(); }
  bool HasTweeners() const { return !widgetTweeners_.empty(); }
  /// Seconds of the longest "once" tweener; 0 without one.
  float TweenTime() const;

  void Initialize();
  void PlayForward();
  void PlayForward(std::function<void()> externalCallback);
  void PlayReverse();
  void PlayReverse(std::function<void()> callback);
  void FastForward();
  void FastReverse();
  void SetTweenersToBeginning();
  void SetTweenersToEnd();
  void SetInitalState();
  void WidgetResetTweenersToBeginning();
  void CancelCurrentTweens();
  void SetTweenTime(float newTime);
  /// Installed as the finished callback of every "once" tweener this controller drives.
  void TweenFinished(engine::Tweener& tweener);

  static void Describe(engine::Type<UITweenController>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void FetchTweeners();
  void AddTweener(engine::Tweener& tweener);
  /// Registers the "once" tweeners of active objects as in progress and plays every active one.
  void PlayAll(bool forward);
  template <typename F>
  void ForEachPresent(F&& f) const;

  std::vector<engine::Ref<engine::Tweener>> widgetTweeners_;
  std::vector<engine::Ref<engine::Tweener>> nonLoopingTweeners_;
  std::vector<engine::Ref<engine::Tweener>> inProgress_;
  bool initialized_ = false;
  bool hiddenWithParent_ = false;  // a timed showing put away with its parent, not ended
};

ENUM_NAMES(UITweenController::PlaybackPosition, Beginning, PlayingForwards, End, PlayingReverse);

}  // namespace game
