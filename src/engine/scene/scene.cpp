/*
 * Keeps a scene's root objects in two lists that must change together: owned_ holds their
 * lifetimes in the order added, roots_ their places in the scene.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

void Scene::AddRoot(std::unique_ptr<SceneObject> root, int index) {
  root->scene_ = this;
  SceneObject* raw = root.get();
  owned_.push_back(std::move(root));
  // With three roots, index 1 inserts before the second, while -1 or 3 appends.
  if (index < 0 || index >= static_cast<int>(roots_.size())) {
    roots_.push_back(raw);
  } else {
    roots_.insert(roots_.begin() + index, raw);
  }
}

std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject& root) {
  std::erase(roots_, &root);
  auto it = std::find_if(owned_.begin(), owned_.end(),
                         [&](const std::unique_ptr<SceneObject>& p) { return p.get() == &root; });
  // The object must be one of this scene's roots, since the search result is used unchecked.
  std::unique_ptr<SceneObject> taken = std::move(*it);
  owned_.erase(it);
  return taken;
}

std::vector<std::unique_ptr<SceneObject>> Scene::TakeAllRoots() {
  // With owned_ A, B and roots_ B, A, B maps to 0 and A to 1, so the result is B, A.
  std::unordered_map<SceneObject*, std::size_t> place;
  for (std::size_t i = 0; i < roots_.size(); ++i) place[roots_[i]] = i;
  std::vector<std::unique_ptr<SceneObject>> all(roots_.size());
  for (std::unique_ptr<SceneObject>& root : owned_) all[place[root.get()]] = std::move(root);
  owned_.clear();
  roots_.clear();
  return all;
}

}  // namespace engine
