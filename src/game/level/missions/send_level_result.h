#pragma once

// Mission states that end the level directly, without an evaluation: after `delay` game
// seconds the level is completed or failed. Each sends its result once, however often its state
// is entered.

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class SendLevelResult : public engine::Component {
 public:
  float delay = 0;  ///< Game seconds from entry to the result.
  bool sentOnce = false;

  static void Describe(engine::Type<SendLevelResult>& type);

 protected:
  void OnEnable() override;
  virtual void Send() = 0;

 private:
  engine::Routine Timer();
};

class SendLevelCompleted : public SendLevelResult {
 public:
  static void Describe(engine::Type<SendLevelCompleted>& type);

 protected:
  void Send() override;
};

class SendLevelFailed : public SendLevelResult {
 public:
  static void Describe(engine::Type<SendLevelFailed>& type);

 protected:
  void Send() override;
};

}  // namespace game
