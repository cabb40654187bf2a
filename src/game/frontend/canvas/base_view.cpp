/*
 * Supplies default Show and Hide bodies that throw an error naming the object, so a usable view
 * has to override both.
 */
#include "game/frontend/canvas/base_view.h"

#include <stdexcept>

#include "engine/scene/type.h"

namespace game {

void BaseView::Describe(engine::Type<BaseView>&) {}
REGISTER_COMPONENT(BaseView, engine::Component);

engine::Task<> BaseView::Show(bool) {
  throw std::logic_error("BaseView.Show is not implemented by " + object().name());
  // Never reached, but it makes the function a coroutine, so the exception goes to the task's
  // promise.
  co_return;
}

engine::Task<> BaseView::Hide(bool) {
  throw std::logic_error("BaseView.Hide is not implemented by " + object().name());
  co_return;
}

}  // namespace game
