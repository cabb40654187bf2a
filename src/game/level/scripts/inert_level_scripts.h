/*
 * Each of the three classes derives directly from engine::Component, declares nothing but a static
 * Describe, holds no data of its own and overrides no lifecycle method.
 */
#pragma once

// Components without behaviour that level scenes may still carry.

#include "engine/scene/component.h"

namespace game {

class CounterObjectiveTrigger : public engine::Component {
 public:
  static void Describe(engine::Type<CounterObjectiveTrigger>& type);
};

class DestroyAllNearEnemiesObjective : public engine::Component {
 public:
  static void Describe(engine::Type<DestroyAllNearEnemiesObjective>& type);
};

class SendMessageOnAllDestructibleObjectsDestroyed : public engine::Component {
 public:
  static void Describe(engine::Type<SendMessageOnAllDestructibleObjectsDestroyed>& type);
};

}  // namespace game
