#pragma once

// `TestScene` sets a scene up from YAML in a test, runs ticks without drawing, and lets the test
// look at the outcome. The text is one root object, a list of roots, or a whole scene file; it is
// loaded as the game loads a scene (all creation handlers, then all enable handlers), on first
// use, so that templates given with AddTemplate come first:
//
//   TestScene scene(R"(
//     name: Buoy
//     children: [{name: Lamp, template: Effects/Lamp}]
//   )");
//   scene.AddTemplate("Effects/Lamp", R"(name: Lamp)");
//   scene.RunSeconds(1.0f);
//   EXPECT_TRUE(scene["Buoy/Lamp"].active());
//
// Templates not given in the test come from the real content folder.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/content_library.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

class TestScene {
 public:
  explicit TestScene(std::string_view yaml);
  ~TestScene();
  TestScene(const TestScene&) = delete;
  TestScene& operator=(const TestScene&) = delete;

  /// A template for this scene; only before the scene is first used.
  void AddTemplate(std::string path, std::string yaml);
  /// Loads the scene now; it happens by itself on first use.
  void Build();
  /// The scene loaded without errors.
  bool loaded();

  /// The object at a path from the scene's roots ("Buoy/Lamp"); fails the test when missing.
  SceneObject& operator[](std::string_view path);
  /// As operator[], without failing: null when missing.
  SceneObject* Find(std::string_view path);

  void RunTicks(int ticks);
  /// Runs ticks until `gameSeconds` of game time have passed (real ticks at time scale 0).
  void RunSeconds(float gameSeconds);
  /// True when `predicate` holds before every tick and after each, for that long.
  bool Throughout(float gameSeconds, const std::function<bool()>& predicate);
  /// True as soon as `predicate` holds, checked now and after each tick, within that long.
  bool Eventually(float gameSeconds, const std::function<bool()>& predicate);

  World& world();
  Scene* scene();
  ContentLibrary& library() { return *library_; }

 private:
  int TicksFor(float gameSeconds) const;

  std::string yaml_;
  std::unique_ptr<World> ownedWorld_;
  std::unique_ptr<ContentLibrary> library_;
  std::shared_ptr<SceneOperation> load_;
  bool built_ = false;
};

}  // namespace engine
