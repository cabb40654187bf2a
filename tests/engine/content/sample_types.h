#pragma once

// Component, record, enumeration and data asset types that the content tests author.

#include <optional>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/scene/asset.h"
#include "engine/scene/callbacks.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/enum.h"
#include "engine/scene/field_codec.h"

namespace engine::sample {

enum class Pattern { Steady, Blink, Pulse };
ENUM_NAMES(Pattern, Steady, Blink, Pulse);

struct Halo {
  float size = 1;
  Color color{1, 1, 1, 1};
  static void Describe(Type<Halo>& type);
};

class Tuning : public DataAsset {
 public:
  float speed = 1;
  std::vector<float> stars;
  static void Describe(Type<Tuning>& type);
};

/// An interface that components implement; references may be to one.
class Switchable {
 public:
  virtual ~Switchable() = default;
  virtual void Toggle() = 0;
};

class Pump : public Component, public Switchable {
 public:
  bool running = false;
  void Toggle() override { running = !running; }
};

class Lantern : public Component {
 public:
  float brightness = 1;
  double range = 10;
  int count = 0;
  std::string label;
  Pattern pattern = Pattern::Steady;
  Halo halo;
  glm::vec3 offset{0};
  Ref<SceneObject> target;
  Ref<Lantern> partner;
  Ref<SceneObject> origin;
  std::optional<std::vector<int>> steps;
  std::vector<int> levels{1, 2};
  Callbacks onLit;
  Bounds area;
  Curve fade;
  Asset<Tuning> tuning;
  Ref<Switchable> control;

  int lit = 0;
  void Light(int times) { lit += times; }

  static void Describe(Type<Lantern>& type);
};

/// Writes "Create X" and "Enable X" (X its object's name) to the journal.
class Recorder : public Component {
 public:
  static std::vector<std::string>& Journal();

 protected:
  void OnCreate() override;
  void OnEnable() override;
};

/// Never written in content: code adds it.
class Spark : public Component {};

/// A base that content uses only through the type derived from it.
class Signal : public Component {};
class Foghorn : public Signal {};

/// A base whose only derived type nothing uses either.
class Bell : public Component {};
class ShipBell : public Bell {};

}  // namespace engine::sample
