#pragma once

// A scene file holds its `roots:` and, beside them, settings that belong to engine modules:
//
//   roots: [...]
//   render: {fog: {color: "#A8B8C8", density: 0.02}}
//
// A module registers a reader for its key, which fills the module's per-scene settings
// (`Scene::Settings<T>()`). A top-level key that no module reads is an error.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentNode;
class ReadContext;
class Scene;

class SceneSettingsReaders {
 public:
  /// Reads the value of its key into the scene; reports bad values through the context.
  using Reader = std::function<void(Scene& scene, const ContentNode& value, ReadContext& context)>;

  static void Register(std::string key, Reader reader);
  /// The reader of a key, or null.
  static const Reader* Find(std::string_view key);
  /// Every registered key, sorted.
  static std::vector<std::string> Keys();
};

}  // namespace engine
