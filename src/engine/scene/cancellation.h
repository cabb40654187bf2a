#pragma once

// Cancelling waits. A `CancellationSource` hands out `CancellationToken`s; a wait that is given
// a token ends, once the source is cancelled, by throwing `OperationCanceled` inside the routine
// or task that waited. `CancelOnDestroy(component)` gives a token that counts as cancelled from
// the moment the component is destroyed, so that a task started by it stops by itself.
//
// The waits look at their tokens once per tick, in their own phase; cancelling never resumes
// anything inside the `Cancel` call.

#include <memory>
#include <stdexcept>

#include "engine/scene/object.h"

namespace engine {

class Component;

/// Thrown at a wait whose token was cancelled. An async task or routine that ends with it is
/// not reported as a failure.
class OperationCanceled : public std::runtime_error {
 public:
  OperationCanceled() : std::runtime_error("the operation was cancelled") {}
};

class CancellationToken {
 public:
  /// A token that is never cancelled.
  CancellationToken() = default;

  bool cancelled() const;
  /// Whether this token can ever be cancelled at all.
  bool cancellable() const { return state_ != nullptr; }
  void ThrowIfCancelled() const {
    if (cancelled()) throw OperationCanceled();
  }

 private:
  friend class CancellationSource;
  friend CancellationToken CancelOnDestroy(const Component& component);

  struct State {
    bool cancelled = false;
    detail::LifeRef watched;  // cancelled once this object has died
  };
  explicit CancellationToken(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

class CancellationSource {
 public:
  CancellationSource();

  CancellationToken token() const { return CancellationToken(state_); }
  /// Cancelling twice is the same as once.
  void Cancel() { state_->cancelled = true; }
  bool cancelled() const { return state_->cancelled; }

 private:
  std::shared_ptr<CancellationToken::State> state_;
};

/// A token that is cancelled when `component` is destroyed.
CancellationToken CancelOnDestroy(const Component& component);

}  // namespace engine
