#pragma once

// `ContentLibrary` is where the game's content comes from: the scenes of the build list, the
// templates they are made of, data assets and plain texts, all read from the content folder:
//
//   content/scenes/<Name>.yaml       roots: [...] and per-scene settings
//   content/scenes/build.yaml        scenes: [GameLoader, Main, ...]   (index = position)
//   content/templates/<path>.yaml    one root object
//   content/data/<path>.yaml         a data asset; `type:` names its class
//   content/text/<path>.txt          plain text
//   content/bundles/<name>/...       more of the same, added by LoadBundle
//
// Each file is parsed once. A template is loaded once into a tree of objects that is never active
// and in no scene; instances copy it in memory. An unknown component, field, name, path or asset
// is an error with file, line and the nearest valid name; errors are collected, and what they
// are in fails to load as a whole.
//
// The program makes one and hands it to the world (`World::SetSceneProvider`); `Resources` reaches
// the one made last.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

class ContentNode;
class DataAsset;
class ObjectBuilder;

class ContentLibrary final : public SceneProvider {
 public:
  /// Reads from `folder`; by default the content folder of the program's options.
  explicit ContentLibrary(std::optional<std::filesystem::path> folder = std::nullopt);
  ~ContentLibrary() override;
  ContentLibrary(const ContentLibrary&) = delete;
  ContentLibrary& operator=(const ContentLibrary&) = delete;

  /// The library made last that still exists, or null.
  static ContentLibrary* Current();

  const std::filesystem::path& folder() const { return folder_; }
  /// Where errors go: the log by default.
  void SetErrorReporter(std::function<void(const std::string& error)> report);

  // --- content given in memory (tests, tools); it comes before files of the same path --------
  void AddTemplateText(std::string path, std::string yaml);
  void AddSceneText(std::string name, std::string yaml);
  void AddDataText(std::string path, std::string yaml);

  // --- SceneProvider --------------------------------------------------------------------------
  std::vector<std::string> BuildList() const override;
  bool Has(std::string_view scene) const override;
  bool Build(std::string_view scene, Scene& into,
             std::vector<std::unique_ptr<SceneObject>>& roots) override;

  // --- resources by exact path ----------------------------------------------------------------
  /// The root of a template, loaded once; null for an unknown path (no error) or a broken file
  /// (its errors reported).
  SceneObject* LoadTemplate(std::string_view path);
  bool TemplateExists(std::string_view path) const;
  /// A data asset's shared instance; null, with `error` set, when it cannot be loaded.
  std::shared_ptr<DataAsset> LoadData(std::string_view path, std::string& error);
  bool DataExists(std::string_view path) const;
  /// The text of content/text/<path>.txt; none (no error) when there is no such file.
  std::optional<std::string> LoadText(std::string_view path) const;
  bool TextExists(std::string_view path) const;
  /// Adds content/bundles/<name>/ to the folders searched; false when there is no such bundle.
  bool LoadBundle(std::string_view name);

  // --- checking -------------------------------------------------------------------------------
  /// Loads every scene, template, data asset and text, resolving every reference. Returns the
  /// errors, each "file:line: message"; they are not reported.
  std::vector<std::string> CheckAll();
  /// Component type names used by scenes and templates (after CheckAll or loads).
  const std::set<std::string>& usedComponentTypes() const { return usedTypes_; }

  std::vector<std::string> TemplatePaths() const;
  std::vector<std::string> ScenePaths() const;
  std::vector<std::string> DataPaths() const;
  std::vector<std::string> TextPaths() const;

  // --- used by ObjectBuilder ------------------------------------------------------------------
  enum class Use { Instance, Reference };
  /// A template for an instance or a `{template: path}` reference, reporting to `builder`. A
  /// template being built can refer to itself, but not contain itself.
  SceneObject* TemplateFor(const ContentNode& path, ObjectBuilder& builder, Use use);
  void NoteTemplateRoot(const std::string& path, SceneObject* root) { building_[path] = root; }
  void NoteComponentType(const std::string& name) { usedTypes_.insert(name); }

 private:
  enum class Category { Scenes, Templates, Data, Text };
  struct Source {
    std::string text;
    std::string file;  // as errors name it
  };
  struct TemplateSlot {
    std::unique_ptr<SceneObject> root;
    bool failed = false;
  };

  std::optional<Source> FindSource(Category category, std::string_view path) const;
  std::vector<std::string> ListPaths(Category category) const;
  /// The parsed file, cached; null after adding its parse error to `errors`.
  const ContentNode* Parsed(const Source& source, std::vector<std::string>& errors);
  SceneObject* LoadTemplateChecked(std::string_view path, std::vector<std::string>& errors,
                                   bool& failed);
  std::shared_ptr<DataAsset> MakeData(std::string_view path, std::vector<std::string>& errors);
  void Report(const std::vector<std::string>& errors) const;

  std::filesystem::path folder_;
  std::vector<std::filesystem::path> roots_;  // the content folder, then bundles
  std::map<std::string, std::string, std::less<>> memory_[4];
  std::map<std::string, std::unique_ptr<ContentNode>, std::less<>> parsed_;
  std::map<std::string, TemplateSlot, std::less<>> templates_;
  std::vector<std::string> loading_;  // templates being loaded, outermost first
  std::map<std::string, SceneObject*, std::less<>> building_;  // their roots, while built
  std::set<std::string, std::less<>> failedData_;
  std::set<std::string> usedTypes_;
  std::function<void(const std::string&)> report_;
  ContentLibrary* previous_ = nullptr;
};

}  // namespace engine
