#pragma once

// A cut-scene played inside a level, driven by its own state machine of child state objects:
// camera moves, texts, sounds and scripted actions in an authored sequence. It plays that
// sequence, skips to its last state on request and reports when the sequence has finished.
//
// | operation (by name) | effect                                                         |
// |---------------------|----------------------------------------------------------------|
// | Play                | starts the sequence                                            |
// | Skip                | jumps to `skipToStateName`, or to the sequence's last state    |

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class GameObjectStateMachine;

class IngameCutscene : public engine::Component {
 public:
  bool hasFinished = false;  ///< Never cleared.
  bool skipable = false;
  bool disableOnFinished = false;  ///< Switch the cut-scene off once its sequence has finished.
  std::string skipToStateName;     ///< Empty: the last state of the sequence.
  engine::Ref<GameObjectStateMachine> m_gameObjectStateMachine;

  void Play();
  void Skip();
  void Pause() {}

  static void Describe(engine::Type<IngameCutscene>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStateSequenceFinished();
};

}  // namespace game
