/*
 * Listens to the loader's three events while enabled and asks the assigned loader for the scene in
 * `Start`. The events belong to the `LevelLoader` class, not to the instance in `levelLoader`, so
 * a load begun by something else is logged and counted too.
 */
#include "game/devtools/testing/level_loader_unit_test.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/level/loading/level_loader.h"

namespace game {

void LevelLoaderUnitTest::Describe(engine::Type<LevelLoaderUnitTest>& type) {
  type.Field("levelLoader", &LevelLoaderUnitTest::levelLoader)
      .Field("sceneToTestLoad", &LevelLoaderUnitTest::sceneToTestLoad, "scene file to load")
      .Field("counter", &LevelLoaderUnitTest::counter, "loadings completed");
}
REGISTER_COMPONENT(LevelLoaderUnitTest, engine::Component);

void LevelLoaderUnitTest::OnEnable() {
  LevelLoader::OnLoadingStarted.Add(this, &LevelLoaderUnitTest::Started);
  LevelLoader::OnLoadingProgressUpdated.Add(this, &LevelLoaderUnitTest::Progressed);
  LevelLoader::OnLoadingCompleted.Add(this, &LevelLoaderUnitTest::Completed);
}

// Mirrors `OnEnable` call for call, as a handler left behind would still point at this component.
// Completions that happen while it is disabled are not counted.
void LevelLoaderUnitTest::OnDisable() {
  LevelLoader::OnLoadingStarted.Remove(this, &LevelLoaderUnitTest::Started);
  LevelLoader::OnLoadingProgressUpdated.Remove(this, &LevelLoaderUnitTest::Progressed);
  LevelLoader::OnLoadingCompleted.Remove(this, &LevelLoaderUnitTest::Completed);
}

// With no loader assigned nothing is requested, and the probe then only listens.
void LevelLoaderUnitTest::Start() {
  if (LevelLoader* loader = levelLoader.TryGet()) loader->LoadLevel(sceneToTestLoad, "");
}

void LevelLoaderUnitTest::Started() { engine::log::Info("Loading started Event received"); }

void LevelLoaderUnitTest::Progressed(float progress) {
  engine::log::Info(" Loading progress updated : {}", progress);
}

void LevelLoaderUnitTest::Completed() {
  engine::log::Info("Level loader unit test has received the OnLoadingCompleted event");
  ++counter;
}

}  // namespace game
