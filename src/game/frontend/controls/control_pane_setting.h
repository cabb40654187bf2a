#pragma once

// What the control pane's settings share: each shows a value of the control manager, waits for
// the game's systems before it first reads it, and reads it again whenever the controls change.

#include <string>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class ControlPaneSetting : public engine::Component {
 public:
  bool componentIsReady = false;
  bool dependeciesAreReady = false;

  /// Shows the control manager's value; sets `componentIsReady` once it could.
  virtual void ReadContent() = 0;

 protected:
  /// `name` is the setting's own, for the log while it waits.
  explicit ControlPaneSetting(std::string name) : name_(std::move(name)) {}

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine WaitForTheGame();
  void ControlsUpdated();

  std::string name_;
};

}  // namespace game
