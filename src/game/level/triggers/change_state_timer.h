#pragma once

// Switches its machine some game seconds after it is started: when its state is entered (mode
// `OnEnable`), or when something calls `SendTimedMessage`. In mode `OnDisable` it switches as
// its state is left, and in mode `OnClick` when its object is clicked.

#include <optional>

#include "engine/scene/enum.h"
#include "engine/scene/routine.h"
#include "game/level/triggers/change_state_component_base_class.h"

namespace game {

class ChangeStateTimer : public ChangeStateComponentBaseClass {
 public:
  enum class Mode { External = 0, OnEnable = 1, Start = 2, OnDisable = 3, OnClick = 4 };

  float changeStateAfter = 0;  ///< Game seconds.
  Mode triggerMode = Mode::External;

  void SendTimedMessage();
  virtual void OnClick();

  static void Describe(engine::Type<ChangeStateTimer>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  /// A name changes by name; else a state object by object; else a step of the sequence.
  void SendChangeState();

 private:
  engine::Routine Timer();

  std::optional<float> m_waitForSeconds;  // taken once, at creation
};
ENUM_NAMES(ChangeStateTimer::Mode, External, OnEnable, Start, OnDisable, OnClick);

}  // namespace game
