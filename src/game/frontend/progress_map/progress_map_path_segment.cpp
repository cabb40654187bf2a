/*
 * Lays a line between two waypoint icons and fills it through a slider tween. Setup stores both
 * ends, and Initialize then places, turns and sizes the line and resets the fill. DrawPathSegment
 * comes after that: it either skips to the end of the tween, or plays it while a routine waits for
 * it to finish and raises OnFinishedDrawing.
 */
#include "game/frontend/progress_map/progress_map_path_segment.h"

#include <glm/geometric.hpp>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_sprite.h"
#include "game/frontend/progress_map/progress_map_icon.h"
#include "game/ui/widgets/ui_slider_tween.h"

namespace game {

void ProgressMapPathSegment::Describe(engine::Type<ProgressMapPathSegment>& type) {
  type.Field("startWaypointIcon", &ProgressMapPathSegment::startWaypointIcon)
      .Field("endWaypointIcon", &ProgressMapPathSegment::endWaypointIcon)
      .Field("unlockedPathSegmentSprite", &ProgressMapPathSegment::unlockedPathSegmentSprite,
             "the drawn line")
      .Field("lockedPathSegmentSprite", &ProgressMapPathSegment::lockedPathSegmentSprite,
             "the line still to travel")
      .Operation("Initialize", &ProgressMapPathSegment::Initialize)
      .Operation("Show", &ProgressMapPathSegment::Show);
}
REGISTER_COMPONENT(ProgressMapPathSegment, engine::Component);

void ProgressMapPathSegment::OnCreate() {
  if (UISliderTween* tween = object().GetComponent<UISliderTween>()) fillTween_ = *tween;
  // Kept so that every Initialize returns to the scale the object had when it was created.
  _scale = object().localScale();
}

void ProgressMapPathSegment::Setup(ProgressMapIcon& fromIcon, ProgressMapIcon& toIcon) {
  startWaypointIcon = fromIcon;
  endWaypointIcon = toIcon;
  Initialize();
}

void ProgressMapPathSegment::Initialize() {
  if (!startWaypointIcon || !endWaypointIcon) return;
  engine::SceneObject& from = startWaypointIcon->object();
  engine::SceneObject& to = endWaypointIcon->object();
  object().SetLocalScale(_scale);
  object().SetPosition(from.position());
  object().LookAt(to.position());
  // Whole units, rounded down: local positions (0, 0, 0) and (30, 40.9, 0) are 50.7 apart, which
  // gives 50.
  const int length = static_cast<int>(glm::distance(from.localPosition(), to.localPosition()));
  for (engine::UISprite* sprite :
       {lockedPathSegmentSprite.TryGet(), unlockedPathSegmentSprite.TryGet()})
    if (sprite) sprite->SetSize(length, sprite->height);
  drawing_ = false;
  if (fillTween_) fillTween_->Reset();
}

void ProgressMapPathSegment::DrawPathSegment(bool animate, float finishThreshold) {
  UISliderTween* tween = fillTween_.TryGet();
  // Without a tween the event is raised inside this call, so a listener has to be added
  // beforehand.
  if (!tween) {
    // Nothing to draw: the drawing is over at once, so that the level it leads to starts.
    if (animate) OnFinishedDrawing.Raise(*this);
    return;
  }
  tween->doneValueThreshold = finishThreshold;
  if (!animate) {
    tween->SkipTween();
    return;
  }
  tween->TweenFromBeginning();
  drawing_ = true;
  StartRoutine(WaitForTheDrawing());
}

engine::Routine ProgressMapPathSegment::WaitForTheDrawing() {
  while (fillTween_ && !fillTween_->hasTweeened) co_await engine::NextFrame();
  // Cleared first, so that a listener already sees drawing() as false. A tween that has gone away
  // also ends the wait and raises the event.
  drawing_ = false;
  OnFinishedDrawing.Raise(*this);
}

}  // namespace game
