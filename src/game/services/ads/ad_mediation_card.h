#pragma once

// The interstitial of the game's own ad mediator: a card over the whole interface, closed by its
// button (a click, or submit, since the button starts selected) or by itself after a few real
// seconds, paused game or not. It says once that it closed.

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class UIButton;
}

namespace game {

class AdMediationCard : public engine::Component {
 public:
  engine::Ref<engine::UIButton> closeButton;
  float showSeconds = 5;  ///< Real seconds until the card closes by itself.

  /// Called once, when the card closes.
  std::function<void()> onClosed;

  void Close();
  bool closed() const { return closed_; }

  static void Describe(engine::Type<AdMediationCard>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CloseWhenShown();

  bool closed_ = false;
};

}  // namespace game
