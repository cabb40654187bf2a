#pragma once

// Recognises a shake of the TV remote: enough strong jolts, each soon after the last, send a
// message to a target; then it rests a moment before it listens again.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class AppleTVRemoteShakeDetection : public engine::Component {
 public:
  enum class State { Idle = 0, InProgress = 1, Executing = 2, CoolDown = 3 };

  State state = State::Idle;
  int currentShakeCount = 0;
  float shakeThreshold = 0.9f;  ///< Squared change of acceleration (g) that is a jolt.
  int requiredShakeCount = 2;
  float maxInterval = 1;     ///< Seconds at most between jolts.
  float minInterval = 0.1f;  ///< Seconds at least between jolts; closer ones count once.
  float coolDownTime = 1;    ///< Seconds of rest after a shake.
  std::string message;       ///< Operation sent to the target.
  engine::Ref<engine::SceneObject> messageTarget;
  glm::vec3 m_prevAttitude{0};
  glm::vec3 m_currentAttitude{0};
  float lastShakeTime = 0;  ///< Game seconds.

  void StartShake();
  void UpdateShakeCount();
  void AbortShake();
  void GoToIdleState();
  void ShakeCompleted();
  /// One frame with this acceleration.
  void Track(glm::vec3 acceleration);

  static void Describe(engine::Type<AppleTVRemoteShakeDetection>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine InProgress();
  engine::Routine CoolDown();
};

ENUM_NAMES(AppleTVRemoteShakeDetection::State, Idle, InProgress, Executing, CoolDown);

}  // namespace game
