#pragma once

// Keeps a widget inside the device's safe area (notches, rounded corners, a home indicator):
// whenever the safe area changes it resizes and moves the widget onto it. It does the same when
// its UI root changes size, as a desktop window's safe area is always the whole window however
// the window is resized. Its two conversions also serve the screen manager and the anchors.

#include <glm/vec2.hpp>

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
  static glm::vec2 RootSize(const engine::Widget& widget);

  glm::vec2 appliedRootSize_{0};  ///< UI units of the root at the last application.
};

}  // namespace game
