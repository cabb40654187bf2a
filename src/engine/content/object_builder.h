#pragma once

// Builds the objects of one content file: objects with their pose, flags, components and
// children, instances of templates with their overrides, and the references between them,
// resolved once the whole file is built. It is the reading context that field codecs report to.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/content_node.h"
#include "engine/scene/field_codec.h"

namespace engine {

class ContentLibrary;
class SceneObject;

class ObjectBuilder final : public ReadContext {
 public:
  /// `templatePath` names the template that this file is, if it is one.
  explicit ObjectBuilder(ContentLibrary& library, std::string templatePath = {});
  ~ObjectBuilder() override;

  /// One root object of the file; it is built even when parts of it are wrong, so that later
  /// errors are found too.
  std::unique_ptr<SceneObject> BuildRoot(const ContentNode& node);
  /// Resolves the references read so far.
  void Finish();

  /// An error was reported, or something this file uses failed to load.
  bool failed() const { return failed_; }
  void MarkFailed() { failed_ = true; }
  const std::vector<std::string>& errors() const { return errors_; }

  // ReadContext
  void Error(const ContentNode& at, std::string message) override;
  SceneObject* holder() override { return holder_; }
  void ResolveObject(const ContentNode& path,
                     std::function<std::string(SceneObject* target)> assign) override;
  SceneObject* Template(const ContentNode& path) override;
  std::shared_ptr<void> Asset(const std::type_info& kind, const ContentNode& path) override;

 private:
  struct Pending {
    SceneObject* holder;
    ContentNode path;
    std::function<std::string(SceneObject*)> assign;
  };

  std::unique_ptr<SceneObject> BuildObject(const ContentNode& node, int depth);
  void ApplyProperty(SceneObject& object, const std::string& key, const ContentNode& value);
  void AddComponents(SceneObject& object, const ContentNode& list);
  void ReadComponent(SceneObject& object, Component& component, const ContentNode& fields);
  void ApplyOverrides(SceneObject& object, const ContentNode& overrides);
  SceneObject* FollowPath(SceneObject* from, const std::string& path, std::string& error) const;

  ContentLibrary& library_;
  std::string templatePath_;
  std::vector<std::string> errors_;
  std::vector<Pending> pending_;
  std::vector<SceneObject*> roots_;
  SceneObject* holder_ = nullptr;
  bool failed_ = false;
};

}  // namespace engine
