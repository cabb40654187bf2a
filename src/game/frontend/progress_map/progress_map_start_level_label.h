#pragma once

// The "start" caption on a focused waypoint: it fades in, pulses while it waits, and once the
// level has been chosen fades out from wherever the pulse had taken its colour.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace engine {
class TweenColor;
class UILabel;
}  // namespace engine

namespace game {

class ProgressMapIcon;

class ProgressMapStartLevelLabel : public engine::Component {
 public:
  enum class State { TweeningToVisible = 0, Visible = 1, TweeningToHidden = 2, Hidden = 3 };

  engine::Ref<ProgressMapIcon> _progressMapIcon;
  State state = State::Hidden;

  static void Describe(engine::Type<ProgressMapStartLevelLabel>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  void FadeFinished();

  engine::Ref<engine::TweenColor> fade_;   // the first colour tween: in and out
  engine::Ref<engine::TweenColor> pulse_;  // the second: the pulse while it waits
  engine::Ref<engine::UILabel> label_;
};

ENUM_NAMES(ProgressMapStartLevelLabel::State, TweeningToVisible, Visible, TweeningToHidden, Hidden);

}  // namespace game
