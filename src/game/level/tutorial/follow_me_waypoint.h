#pragma once

// A check-in point of the flight school: once the lead ship waits there and the player is
// close, the player checks in with a beep, the marker fades, and the lead may be sent on.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerIsCloseChecker;
class SoundKitAudioSource;
class TweenMeshRendererAlpha;
class WaypointAI;

class FollowMeWaypoint : public engine::Component {
 public:
  enum class TriggerBehaviour { DoNothing = 0, SendEnroute = 1 };

  bool playerHasCheckedIn = false;  ///< Never cleared.
  TriggerBehaviour triggerBehaviour = TriggerBehaviour::DoNothing;
  bool disableAfterTrigger = true;
  std::string checkInSound = "CheckPointBeep";  ///< An audio item; empty plays none.
  engine::Ref<WaypointAI> waypointAI;           ///< The lead.
  engine::Ref<PlayerIsCloseChecker> playerIsCloseChecker;

  void CheckIn();

  static void Describe(engine::Type<FollowMeWaypoint>& type);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  std::vector<engine::Ref<SoundKitAudioSource>> m_audioSources;
  engine::Ref<TweenMeshRendererAlpha> m_tweenMeshRendererAlpha;
};
ENUM_NAMES(FollowMeWaypoint::TriggerBehaviour, DoNothing, SendEnroute);

}  // namespace game
