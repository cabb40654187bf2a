#pragma once

// The base of every HUD indicator that the gameplay event indicator manager makes for one world
// object an event is about: an objective target in progress, a boarding or cargo lift under
// way, a destroyed object. It can say, class-wide, that it is no longer needed.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace game {

class GamePlayEventIndicator : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> eventSender;  ///< The world object the indicator is about.
  std::string audioItemName;  ///< Played when the indicator becomes visible; empty for none.
  bool hasBeenVisibleAFirstTime = false;  ///< Never cleared: the first-visible tween plays once.

  /// The indicator may be removed.
  static inline engine::Event<GamePlayEventIndicator*> OnIndicatorNotNeeded;

  void SendOnIndicatorNotNeededEvent() { OnIndicatorNotNeeded.Raise(this); }

  static void Describe(engine::Type<GamePlayEventIndicator>& type);

 protected:
  void PlayAudioItem() const;
};

}  // namespace game
