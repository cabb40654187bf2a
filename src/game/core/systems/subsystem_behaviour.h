#pragma once

// The base of every long-lived subsystem of the main scene (the game manager, the screen manager,
// the player manager, the level loader, ...) and of the level's own managers. A subsystem sets
// `isReady` itself once its own start-up is done; the start-up chain waits on that flag.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class SubsystemBehaviour : public engine::Component {
 public:
  bool debug = false;  ///< The subsystem's own switch for extra log output.

  virtual bool isReady() const { return isReady_; }
  virtual void SetIsReady(bool ready) { isReady_ = ready; }

  /// Written by a few subsystems when they are created, each over the last; kept for them.
  static inline engine::Ref<SubsystemBehaviour> instance;

  static void Describe(engine::Type<SubsystemBehaviour>& type);

 private:
  bool isReady_ = false;
};

}  // namespace game
