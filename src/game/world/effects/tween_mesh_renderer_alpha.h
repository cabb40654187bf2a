#pragma once

// Fades the model beside it in and out along an authored curve, from curve position 0 to 1:
// crates in a ship's hold, race gates and follow-me waypoints. Each frame covers a fixed share
// of the way that is left, so a tween settles after about 4.6 times its duration.

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class ModelRenderer;
}

namespace game {

enum class TweenAlphaState { Start = 0, Tweening = 1, End = 2, Idle = 3 };
ENUM_NAMES(TweenAlphaState, Start, Tweening, End, Idle);

class TweenMeshRendererAlpha : public engine::Component {
 public:
  using State = TweenAlphaState;

  State state = State::Start;
  State startState = State::Start;
  engine::Curve tweenCurve = engine::Curve::Linear(0, 1, 1, 0);  ///< Position to opacity.
  float duration = 1;                                            ///< Seconds.

  float playbackPosition() const { return m_currentPlaybackPosition; }

  /// Moves towards `tweenCurvePos`, replacing a tween still running.
  void TweenTo(float tweentDuration, float tweenCurvePos);
  void ChangeState(State newState);
  /// The curve's opacity at a position, within 0..1.
  float CalculateAlpha(float playBackPos) const;
  void UpdateAlpha(float opacity);

  static void Describe(engine::Type<TweenMeshRendererAlpha>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Apply(State newState);
  engine::Routine CR_Tween(float target);

  engine::Ref<engine::ModelRenderer> m_meshRenderer;
  float m_currentPlaybackPosition = 0;
  float m_targetPos = 1;
  float m_currentAlpha = 1;
};

}  // namespace game
