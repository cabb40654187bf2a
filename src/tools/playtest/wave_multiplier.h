#pragma once

// For measuring only: scenes as the content makes them, except that every attack wave in them
// has `factor` times as many pirates out at once. Each wave's ticket budget, its formations to
// send, the formations written into its sequence and the number of its units out at once are
// multiplied, and the time between two spawns divided, before the scene comes to life; the
// shipped content stays as it is. The level's pools grow to match, as the waves declare what
// they will spawn.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"

namespace playtest {

class WaveMultiplier final : public engine::SceneProvider {
 public:
  WaveMultiplier(engine::SceneProvider& content, int factor);

  std::vector<std::string> BuildList() const override { return content_.BuildList(); }
  bool Has(std::string_view scene) const override { return content_.Has(scene); }
  bool Build(std::string_view scene, engine::Scene& into,
             std::vector<std::unique_ptr<engine::SceneObject>>& roots) override;

  /// Multiplies the waves on this object and everything below it, active or not.
  void Multiply(engine::SceneObject& object) const;

 private:
  engine::SceneProvider& content_;
  int factor_ = 1;
};

}  // namespace playtest
