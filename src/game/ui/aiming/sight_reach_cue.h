#pragma once

// Tells the player that what lies under the sight is too far off for the guns: while nothing is
// locked and the line through the forward-aim marker meets a target beyond every aiming gun's
// reach, the marker greys and a word under it says so. Rounds fired then fall short; the player
// learns to close in before firing. And while the guns, with nothing locked, aim at a target under
// or near the marker, a pale ring sits over that target, so that the player sees which boat the
// rounds go to.

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Widget;
}

namespace game {

class SightReachCue : public engine::Component {
 public:
  engine::Ref<engine::Widget> marker;  ///< Greyed while out of reach.
  engine::Ref<engine::Widget> label;   ///< Shown only while out of reach.
  /// A child of this object, placed over the target that the guns aim at without a lock.
  engine::Ref<engine::Widget> taken;
  engine::Color outOfReachColor = engine::Color::gray;

  bool showing() const { return showing_; }

  static void Describe(engine::Type<SightReachCue>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Show(bool outOfReach);
  void ShowTaken();

  engine::Color markerColor_ = engine::Color::white;
  bool haveMarkerColor_ = false;
  bool showing_ = false;
};

}  // namespace game
