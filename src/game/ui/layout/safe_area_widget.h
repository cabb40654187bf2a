#pragma once

// Keeps a widget inside the device's safe area (notches, rounded corners, a home indicator):
// whenever the safe area changes it resizes and moves the widget onto it. Its two conversions
// also serve the screen manager and the anchors.

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace engine {
class UIRoot;
class Widget;
}  // namespace engine

namespace game {

class SafeAreaWidget : public engine::Component {
 public:
  engine::Rect LastSafeArea{0, 0, 0, 0};
  bool enableSafeWidth = true;
  bool enableSafeHeight = true;

  /// The safe area normalised to the screen (0..1).
  static engine::Rect GetSafeArea();
  /// A normalised rectangle in the units of `root`: horizontally centred, raised by half the
  /// bottom inset.
  static engine::Rect GetWidgetSafeRect(const engine::UIRoot& root, engine::Rect normalised);

  static void Describe(engine::Type<SafeAreaWidget>& type);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void Refresh();
  void ApplySafeArea(engine::Rect area);
};

}  // namespace game
