#pragma once

// A dialog that the player closes, and that other code waits on until it is closed.

namespace game {

class IDialog {
 public:
  virtual ~IDialog() = default;

  virtual bool Dismissed() const = 0;
  virtual void Dismiss() = 0;
  /// Makes the dialog ready to be shown again.
  virtual void ResetComponent() = 0;
};

}  // namespace game
