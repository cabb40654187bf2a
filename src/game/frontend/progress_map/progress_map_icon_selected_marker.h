#pragma once

// A highlight on a waypoint that fades away once the player has chosen that level, and back
// when the choice is undone.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Widget;
}

namespace game {

class ProgressMapIcon;

class ProgressMapIconSelectedMarker : public engine::Component {
 public:
  float tweenDuration = 1;  ///< Sixtieths of the gap closed per frame.

  void Hide();
  void Show();
  bool hidden() const { return m_hidden; }

  static void Describe(engine::Type<ProgressMapIconSelectedMarker>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool Selected() const;
  void FadeTo(float target);
  engine::Routine Fade(float target);

  engine::Ref<ProgressMapIcon> m_progressMapIcon;
  engine::Ref<engine::Widget> widget_;
  bool m_hidden = false;
};

}  // namespace game
