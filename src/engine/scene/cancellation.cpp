/*
 * Decides whether a wait should end, from a flag shared with a source or from the life of a
 * watched component.
 */
#include "engine/scene/cancellation.h"

#include "engine/scene/component.h"

namespace engine {

bool CancellationToken::cancelled() const {
  if (!state_) return false;
  // A source's state watches nothing, and that must not count as a death.
  return state_->cancelled || (!state_->watched.empty() && !state_->watched.alive());
}

CancellationSource::CancellationSource() : state_(std::make_shared<CancellationToken::State>()) {}

CancellationToken CancelOnDestroy(const Component& component) {
  auto state = std::make_shared<CancellationToken::State>();
  state->watched = detail::LifeRef(component.life());
  return CancellationToken(std::move(state));
}

}  // namespace engine
