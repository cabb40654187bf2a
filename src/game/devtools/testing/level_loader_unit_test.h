#pragma once

// A probe that a developer drops into a test scene and reads in the inspector: it loads a level
// scene as it starts and logs the loader's events, counting completions.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class LevelLoader;

class LevelLoaderUnitTest : public engine::Component {
 public:
  engine::Ref<LevelLoader> levelLoader;
  std::string sceneToTestLoad;
  int counter = 0;  ///< Loadings completed.

  static void Describe(engine::Type<LevelLoaderUnitTest>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Started();
  void Progressed(float progress);
  void Completed();
};

}  // namespace game
