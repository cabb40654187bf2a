#pragma once

// One stretch of the sea chart's route between two level waypoints. It is drawn as a line that
// fills from the earlier level towards the later one: at once for levels already played, and as
// an animation the first time a level is chosen, which tells the map when it has arrived.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class UISprite;
}

namespace game {

class ProgressMapIcon;
class UISliderTween;

class ProgressMapPathSegment : public engine::Component {
 public:
  engine::Ref<ProgressMapIcon> startWaypointIcon;
  engine::Ref<ProgressMapIcon> endWaypointIcon;
  engine::Ref<engine::UISprite> unlockedPathSegmentSprite;  ///< The drawn line.
  engine::Ref<engine::UISprite> lockedPathSegmentSprite;    ///< The line still to travel.

  /// Raised once when an animated drawing has finished.
  engine::Event<ProgressMapPathSegment&> OnFinishedDrawing;

  void Setup(ProgressMapIcon& fromIcon, ProgressMapIcon& toIcon);
  void Initialize();
  /// The fill counts as done once it is no closer than `finishThreshold` below its target.
  void DrawPathSegment(bool animate, float finishThreshold = 1);
  void Show() { DrawPathSegment(false, 1); }
  bool drawing() const { return drawing_; }

  static void Describe(engine::Type<ProgressMapPathSegment>& type);

 protected:
  void OnCreate() override;

 private:
  engine::Routine WaitForTheDrawing();

  engine::Ref<UISliderTween> fillTween_;
  glm::vec3 _scale{1};
  bool drawing_ = false;
};

}  // namespace game
