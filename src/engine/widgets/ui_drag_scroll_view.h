#pragma once

// `UIDragScrollView` goes on the items of a scroll view: dragging an item scrolls the view (and,
// being a drag, does not click the item), the wheel over an item scrolls it too, and an item
// that takes the key focus from a key or a pad is scrolled into view (not one the pointer is on).

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class UIScrollView;

class UIDragScrollView : public Component {
 public:
  Ref<UIScrollView> scrollView;  ///< None: the nearest above.

  void OnDrag();
  void OnScroll(float steps);
  void OnSelect(bool selected);

  static void Describe(Type<UIDragScrollView>& type);

 private:
  UIScrollView* View() const;
};

}  // namespace engine
