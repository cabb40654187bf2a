#include "engine/widgets/ui_drag_scroll_view.h"

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_scroll_view.h"

namespace engine {

void UIDragScrollView::Describe(Type<UIDragScrollView>& type) {
  type.Field("scrollView", &UIDragScrollView::scrollView, "none: the nearest above")
      .Operation("OnDrag", &UIDragScrollView::OnDrag)
      .Operation("OnScroll", &UIDragScrollView::OnScroll)
      .Operation("OnSelect", &UIDragScrollView::OnSelect);
}
REGISTER_COMPONENT(UIDragScrollView, Component);

UIScrollView* UIDragScrollView::View() const {
  if (UIScrollView* set = scrollView.TryGet()) return set;
  return GetComponentInParent<UIScrollView>();
}

void UIDragScrollView::OnDrag() {
  UIScrollView* view = View();
  const UIRoot* root = GetComponentInParent<UIRoot>();
  if (!view || !root || !UiEventSystem::Exists()) return;
  view->MoveContent(UiEventSystem::Get().dragDelta() / root->pixelsPerUnit());
}

void UIDragScrollView::OnScroll(float steps) {
  if (UIScrollView* view = View()) view->OnScroll(steps);
}

void UIDragScrollView::OnSelect(bool selected) {
  // Keys and pads bring the row they move to into the window; the pointer is already on it.
  if (!selected || (UiEventSystem::Exists() && UiEventSystem::Get().selectingByPointer())) return;
  if (UIScrollView* view = View()) view->ScrollIntoView(object());
}

}  // namespace engine
