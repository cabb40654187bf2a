#pragma once

// A `Scene` is a loaded file's set of root objects. Several scenes are loaded at once (the main
// scene, a level beside it); one is the active scene, into which new roots go. A scene has a
// name, its index in the build list, and slots where engine modules keep per-scene settings
// (render settings, for instance).

#include <any>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();

  const std::string& name() const { return name_; }
  /// The position in the build list; -1 when not listed.
  int buildIndex() const { return buildIndex_; }
  /// Loaded and not yet unloading.
  bool loaded() const { return loaded_; }
  /// False once the scene has been unloaded (or failed to load). A scene is never freed before
  /// the world, so a pointer to one can always be asked.
  bool valid() const { return valid_; }
  std::span<SceneObject* const> roots() const { return roots_; }

  /// Per-scene data of an engine module, made on first use.
  template <typename T>
  T& Settings() {
    std::any& slot = settings_[std::type_index(typeid(T))];
    if (!slot.has_value()) slot = std::make_shared<T>();
    return *std::any_cast<std::shared_ptr<T>&>(slot);
  }

 private:
  friend class World;
  friend class SceneObject;

  void AddRoot(std::unique_ptr<SceneObject> root, int index = -1);
  std::unique_ptr<SceneObject> TakeRoot(SceneObject& root);
  /// Every root, in root order, leaving the scene empty.
  std::vector<std::unique_ptr<SceneObject>> TakeAllRoots();

  std::string name_;
  int buildIndex_;
  bool loaded_ = false;
  bool valid_ = true;
  std::uint64_t order_ = 0;  // load order, for scene-ordered passes
  std::vector<std::unique_ptr<SceneObject>> owned_;
  std::vector<SceneObject*> roots_;
  std::unordered_map<std::type_index, std::any> settings_;
};

}  // namespace engine
