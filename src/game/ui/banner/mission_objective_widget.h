#pragma once

// The HUD banner that announces what the player has to do now: the header text of the current
// objective's current target, faded in, held and faded out, red while the target is critical,
// and following the target's live text (a time left, a count). It lives on the in-game screen of
// the main scene and so outlives the levels; the screen resets it between levels.
//
// Times are game seconds: a pause stops the banner with the game.

#include <map>
#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class UILabel;
}

namespace game {

class PlayerObjective;
class PlayerObjectiveTarget;

class MissionObjectiveWidget : public engine::Component {
 public:
  float displayTweenDuration = 1;  ///< Seconds of the fade-in.
  float hideTweenDuration = 3;     ///< Seconds of the fade-out.
  float waitToConfirmTime = 1;     ///< Seconds the objectives must stay unchanged before a show.
  float minDisplayTime = 3;        ///< Shortest time at full opacity, in seconds.
  engine::Color criticalColor{1, 0, 0, 1};   ///< Both labels while the target is critical.
  engine::Ref<engine::UILabel> headerLabel;  ///< The banner's title; its text is authored.
  engine::Ref<engine::UILabel> textLabel;    ///< The line with the target's header text.

  bool ReadyToDisplayNext() const;
  bool DisplayedMinimumTime() const;
  PlayerObjectiveTarget* displayedTarget() const { return target_.TryGet(); }

  void Reset();
  void Display(const std::string& newText, float duration);
  void Hide(bool tween, std::function<void()> callback);
  bool ShouldDisplayObjective(PlayerObjective* objective) const;
  bool VerifyObjectiveIsValid(PlayerObjective* objective) const;

  void OnPlayerObjectiveChanged(PlayerObjective* newObjective, PlayerObjective* previous);
  void OnPlayerObjectiveTargetOnObjectiveHasChanged(PlayerObjectiveTarget* newTarget,
                                                    PlayerObjectiveTarget* previous);
  void HeaderTextOnTargetUpdated(const std::string& newText);

  static void Describe(engine::Type<MissionObjectiveWidget>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine BindToObjectives();
  void DisplayNext();
  void DisplayObjective(PlayerObjective& objective);
  void FinishedDisplayingCurrent();
  void FollowTarget(PlayerObjectiveTarget* target);
  void FadeOut(float delay, std::function<void()> onHidden);
  void SetLabelColour(engine::UILabel* label, engine::Color colour);
  float BannerAlpha() const;
  void SetBannerAlpha(float alpha);

  engine::Color defaultColor_{1, 1, 1, 1};
  bool signedUp_ = false;
  // At most one objective waits; an empty entry stands for "no objective".
  std::optional<engine::Ref<PlayerObjective>> queued_;
  std::map<engine::Ref<PlayerObjective>, double> previouslyDisplayed_;  // end times
  engine::Ref<PlayerObjective> displayed_;
  engine::Ref<PlayerObjectiveTarget> target_;
  engine::Ref<PlayerObjectiveTarget> followedTarget_;  // whose live text the banner shows
  float duration_ = 0;
  double displayStartTime_ = 0;
  double lastReceivedObjectiveChangeTimeStamp_ = 0;
};

}  // namespace game
