/*
 * Holds one playback position and turns it into opacity through the curve. Start and End jump that
 * position to 0 or 1 and make the opposite end the next target, so a following Tweening runs the
 * other way. The routine moves the position frame by frame and, on reaching either end, calls
 * ChangeState, which sets up the return trip.
 */
#include "game/world/effects/tween_mesh_renderer_alpha.h"

#include <algorithm>

#include "engine/render/model_renderer.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"

namespace game {

void TweenMeshRendererAlpha::Describe(engine::Type<TweenMeshRendererAlpha>& type) {
  type.Field("startState", &TweenMeshRendererAlpha::startState)
      .Field("tweenCurve", &TweenMeshRendererAlpha::tweenCurve, "position 0..1 to opacity")
      .Field("duration", &TweenMeshRendererAlpha::duration, "seconds");
}
REGISTER_COMPONENT(TweenMeshRendererAlpha, engine::Component);

void TweenMeshRendererAlpha::OnCreate() { m_meshRenderer = GetComponent<engine::ModelRenderer>(); }

void TweenMeshRendererAlpha::OnEnable() {
  Apply(startState);
  // Idle as the start state leaves opacity, position and state as they were.
  if (startState != State::Idle) state = startState;
}

void TweenMeshRendererAlpha::ChangeState(State newState) {
  Apply(newState);
  state = newState;
}

void TweenMeshRendererAlpha::Apply(State newState) {
  switch (newState) {
    case State::End:
      m_currentPlaybackPosition = 1;
      m_targetPos = 0;
      UpdateAlpha(CalculateAlpha(1));
      break;
    case State::Start:
      m_currentPlaybackPosition = 0;
      m_targetPos = 1;
      UpdateAlpha(CalculateAlpha(0));
      break;
    case State::Tweening:
      TweenTo(duration, m_targetPos);
      break;
    case State::Idle:
      break;
  }
}

void TweenMeshRendererAlpha::TweenTo(float tweentDuration, float tweenCurvePos) {
  // Exact comparison works because a finished tween stores the target itself as its position.
  // Returning here leaves duration and m_targetPos unchanged.
  if (tweenCurvePos == m_currentPlaybackPosition) return;
  // Two tweens with different targets would pull the one position between them for ever.
  StopAllRoutines();
  duration = tweentDuration;
  m_targetPos = tweenCurvePos;
  StartRoutine(CR_Tween(tweenCurvePos));
}

float TweenMeshRendererAlpha::CalculateAlpha(float playBackPos) const {
  return std::clamp(tweenCurve.Evaluate(playBackPos), 0.0f, 1.0f);
}

// Opacity 1 draws the model as authored, below 1 blended.
void TweenMeshRendererAlpha::UpdateAlpha(float opacity) {
  if (engine::ModelRenderer* renderer = m_meshRenderer.TryGet())
    renderer->opacity = std::min(opacity, 1.0f);
}

engine::Routine TweenMeshRendererAlpha::CR_Tween(float target) {
  // Within 0.01, strictly, of the target counts as there.
  while (
      !(m_currentPlaybackPosition > target - 0.01f && m_currentPlaybackPosition < target + 0.01f)) {
    // With duration 1 and a frame of 0.02 s, a run from 0 to 1 goes 0.02, 0.0396 and so on. The
    // clamp keeps a frame longer than the duration from overshooting; a duration of 0 arrives in
    // one step.
    const float share =
        duration > 0 ? std::clamp(engine::Time::frameTime() / duration, 0.0f, 1.0f) : 1.0f;
    m_currentPlaybackPosition += (target - m_currentPlaybackPosition) * share;
    m_currentAlpha = CalculateAlpha(m_currentPlaybackPosition);
    state = State::Tweening;
    UpdateAlpha(m_currentAlpha);
    co_await engine::NextFrame();
  }
  m_currentPlaybackPosition = target;
  m_currentAlpha = CalculateAlpha(target);
  UpdateAlpha(m_currentAlpha);
  // A stop between the ends keeps m_targetPos where it is, so a later Tweening moves nothing until
  // the target changes.
  if (target == 0)
    ChangeState(State::Start);
  else if (target == 1)
    ChangeState(State::End);
  else
    state = State::Idle;
}

}  // namespace game
