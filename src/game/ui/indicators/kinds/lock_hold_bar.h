#pragma once

// A bar beside the marker of a mark that is checked in by holding the lock on it: it fills as
// the lock is held and empties at once when the lock slips, so that the trainee sees from the
// first moment that the hold counts and how long is left. It reads the hold of the mark's
// `TargetLockSendMessage`; a mark without one leaves the bar empty.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UISprite;
}

namespace game {

class LevelObjectIndicator;

class LockHoldBar : public engine::Component {
 public:
  engine::Ref<engine::UISprite> bar;  ///< A filled sprite; its fill is the hold done, 0..1.

  /// The part of the hold done on `mark`, 0..1; 0 for a mark without a lock hold.
  static float HoldDone(const engine::SceneObject* mark);

  static void Describe(engine::Type<LockHoldBar>& type);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  engine::Ref<LevelObjectIndicator> indicator_;
};

}  // namespace game
