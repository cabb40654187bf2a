/*
 * Turns a category and an exact path into text, parsed nodes and finally scenes, template trees or
 * data assets. FindSource does the lookup for all four kinds, and ObjectBuilder does the building,
 * coming back through TemplateFor when one template uses another. Templates, parsed files and
 * failed data paths are remembered, so a broken template or data asset reports its errors once and
 * afterwards just yields null. Errors collect in vectors passed down the calls and leave through
 * Report, whose target CheckAll swaps for a while to gather them. The constructor and destructor
 * also keep the DataAssets source pointing at the current library.
 */
#include "engine/content/content_library.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/content/content_parser.h"
#include "engine/content/object_builder.h"
#include "engine/content/scene_settings_readers.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/field_codecs.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/log.h"

namespace engine {

namespace {

// The head of a chain linked by previous_: a new library covers the one before it, and its
// destructor uncovers that one again.
ContentLibrary* current = nullptr;

// The build list lies in the scenes folder without being a scene, so ListPaths, Has and Build each
// have to leave this name out.
constexpr std::string_view kBuildList = "build";

// The value of ContentLibrary::Category is the index here and in memory_, so the order must match
// the enum. A new category needs a folder here, a larger memory_ and the right answer from
// ExtensionOf.
const char* FolderOf(int category) {
  static constexpr const char* kFolders[] = {"scenes", "templates", "data", "text"};
  return kFolders[category];
}

// 3 is Category::Text; the other categories are YAML.
const char* ExtensionOf(int category) { return category == 3 ? ".txt" : ".yaml"; }

// An authored path stays inside its folder: no root, no "..", no backslashes.
bool IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
    return false;
  // Whole parts are compared, so `ui/../x` is refused while `ui/a..b` passes.
  for (const auto& part : std::filesystem::path(path))
    if (part == ".." || part == ".") return false;
  return true;
}

// Binary mode keeps line endings as they are in the file. A file that cannot be opened gives none,
// which lets FindSource go on to the next root.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  // For an empty file this inserts nothing and sets the fail bit of `text`, but str() still
  // returns an empty string, so an empty file counts as found.
  text << stream.rdbuf();
  return text.str();
}

}  // namespace

// folder_ is declared before roots_, so it is ready when roots_ copies it. previous_ must take the
// old `current` before the body overwrites it.
ContentLibrary::ContentLibrary(std::optional<std::filesystem::path> folder)
    : folder_(folder ? *folder : ContentFolder()), roots_{folder_}, previous_(current) {
  current = this;
  // Both callbacks hold `this`, so the destructor has to replace them before the library is gone.
  DataAssets::SetSource(
      [this](std::string_view path, std::string& error) { return LoadData(path, error); },
      [this](std::string_view path) { return DataExists(path); });
}

ContentLibrary::~ContentLibrary() {
  // When a later library has taken over, `current` and the DataAssets source are that one's and
  // stay as they are.
  if (current == this) {
    current = previous_;
    if (current) {
      // The callbacks capture this copy by value, which ties them to the restored library even if
      // the global `current` changes later.
      ContentLibrary* restored = current;
      DataAssets::SetSource(
          [restored](std::string_view path, std::string& error) {
            return restored->LoadData(path, error);
          },
          [restored](std::string_view path) { return restored->DataExists(path); });
    } else {
      DataAssets::SetSource(nullptr, nullptr);
    }
  }
}

ContentLibrary* ContentLibrary::Current() { return current; }

// An empty function brings back the default, the log, because Report tests report_ before calling
// it.
void ContentLibrary::SetErrorReporter(std::function<void(const std::string&)> report) {
  report_ = std::move(report);
}

void ContentLibrary::Report(const std::vector<std::string>& errors) const {
  for (const std::string& error : errors) {
    if (report_) {
      report_(error);
    } else {
      log::Error("{}", error);
    }
  }
}

// Replaces text given earlier for the same path. It has to come before the template is first
// loaded: templates_ keeps that first result, good or failed, and does not look at the text again.
void ContentLibrary::AddTemplateText(std::string path, std::string yaml) {
  memory_[static_cast<int>(Category::Templates)][std::move(path)] = std::move(yaml);
}
void ContentLibrary::AddSceneText(std::string name, std::string yaml) {
  memory_[static_cast<int>(Category::Scenes)][std::move(name)] = std::move(yaml);
}
void ContentLibrary::AddDataText(std::string path, std::string yaml) {
  memory_[static_cast<int>(Category::Data)][std::move(path)] = std::move(yaml);
}

// --- sources ------------------------------------------------------------------------------------

std::optional<ContentLibrary::Source> ContentLibrary::FindSource(Category category,
                                                                 std::string_view path) const {
  const int index = static_cast<int>(category);
  // Text in memory is looked up by its exact key before the path check, so the rules of IsSafePath
  // do not apply to it. Its made-up file name, such as `templates/ui/menu.yaml` for `ui/menu`,
  // appears in errors and is also its key in parsed_.
  if (auto it = memory_[index].find(path); it != memory_[index].end())
    return Source{it->second, fmt::format("{}/{}{}", FolderOf(index), path, ExtensionOf(index))};
  if (!IsSafePath(path)) return std::nullopt;
  std::error_code error;
  // The first root with a readable file wins. The content folder is first, so a bundle can add
  // paths but cannot replace one that is already there.
  for (const std::filesystem::path& root : roots_) {
    std::filesystem::path file = root / FolderOf(index) / (std::string(path) + ExtensionOf(index));
    // The error_code overload makes a missing folder a plain "no" instead of an exception.
    if (!std::filesystem::is_regular_file(file, error)) continue;
    if (std::optional<std::string> text = ReadWholeFile(file))
      return Source{std::move(*text), file.generic_string()};
  }
  return std::nullopt;
}

std::vector<std::string> ContentLibrary::ListPaths(Category category) const {
  const int index = static_cast<int>(category);
  // The set sorts the paths and merges one that exists in memory and in several roots into a
  // single entry.
  std::set<std::string> paths;
  for (const auto& [path, text] : memory_[index]) paths.insert(path);
  std::error_code error;
  for (const std::filesystem::path& root : roots_) {
    std::filesystem::path folder = root / FolderOf(index);
    // A root without this category's folder sets `error` and gives an end iterator, so the loop is
    // skipped for it.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (!it->is_regular_file(error) || it->path().extension() != ExtensionOf(index)) continue;
      // The file `<root>/templates/ui/menu.yaml` becomes `ui/menu`: relative to the category
      // folder, without its extension and with forward slashes on every platform, which is the
      // form FindSource takes.
      std::filesystem::path relative = std::filesystem::relative(it->path(), folder, error);
      paths.insert(relative.replace_extension().generic_string());
    }
  }
  if (category == Category::Scenes) paths.erase(std::string(kBuildList));
  return {paths.begin(), paths.end()};
}

std::vector<std::string> ContentLibrary::TemplatePaths() const {
  return ListPaths(Category::Templates);
}
std::vector<std::string> ContentLibrary::ScenePaths() const { return ListPaths(Category::Scenes); }
std::vector<std::string> ContentLibrary::DataPaths() const { return ListPaths(Category::Data); }
std::vector<std::string> ContentLibrary::TextPaths() const { return ListPaths(Category::Text); }

// The key is the file name, not the category and path. The node stays in parsed_ until the library
// goes, so the pointer remains valid while nested loads add more files. A parse failure is not
// kept here: another call parses again and adds the error again, and callers that want it once
// must remember the failure themselves.
const ContentNode* ContentLibrary::Parsed(const Source& source, std::vector<std::string>& errors) {
  if (auto it = parsed_.find(source.file); it != parsed_.end()) return it->second.get();
  std::string error;
  std::optional<ContentNode> node = ContentParser::Parse(source.text, source.file, error);
  if (!node) {
    errors.push_back(error);
    return nullptr;
  }
  auto& slot = parsed_[source.file];
  slot = std::make_unique<ContentNode>(std::move(*node));
  return slot.get();
}

bool ContentLibrary::LoadBundle(std::string_view name) {
  if (!IsSafePath(name)) return false;
  std::filesystem::path bundle = folder_ / "bundles" / std::string(name);
  std::error_code error;
  if (!std::filesystem::is_directory(bundle, error)) return false;
  // Loading the same bundle twice leaves one entry. Nothing needs clearing, because lookups that
  // found no file are not remembered: a path missing before can be found in the new root at once.
  if (std::find(roots_.begin(), roots_.end(), bundle) == roots_.end()) roots_.push_back(bundle);
  return true;
}

// --- scenes -------------------------------------------------------------------------------------

std::vector<std::string> ContentLibrary::BuildList() const {
  std::optional<Source> source = FindSource(Category::Scenes, kBuildList);
  if (!source) return {};
  std::string error;
  // Parsed directly, since Parsed() writes to its cache and this method is const.
  std::optional<ContentNode> node = ContentParser::Parse(source->text, source->file, error);
  std::vector<std::string> names;
  const ContentNode* scenes = node ? node->Find("scenes") : nullptr;
  if (!scenes || !scenes->IsList()) {
    // `error` is empty when the YAML was fine but held no `scenes` list; then the expected form is
    // shown instead of a parse error.
    Report(
        {error.empty() ? fmt::format("{}: expected `scenes: [Name, ...]`", source->file) : error});
    return {};
  }
  // Items that are not plain names are passed over here, and names are not checked against the
  // scenes that exist; CheckAll reports both.
  for (const ContentNode& item : scenes->items)
    if (item.IsScalar()) names.push_back(item.scalar);
  return names;
}

bool ContentLibrary::Has(std::string_view scene) const {
  // Looks for the file without parsing it, so a scene with errors still counts as present and
  // fails in Build.
  return scene != kBuildList && FindSource(Category::Scenes, scene).has_value();
}

bool ContentLibrary::Build(std::string_view scene, Scene& into,
                           std::vector<std::unique_ptr<SceneObject>>& roots) {
  std::optional<Source> source = FindSource(Category::Scenes, scene);
  // The lookup does find a file for the build list's own name, so that name is turned away
  // separately and reported as an unknown scene.
  if (!source || scene == kBuildList) {
    std::vector<std::string> names = ListPaths(Category::Scenes);
    Report({fmt::format("there is no scene '{}'{}", scene, DidYouMean(scene, names))});
    return false;
  }
  std::vector<std::string> errors;
  // Null after a YAML error, which is then already in `errors`; both branches below are skipped
  // and the failure is handled at the end.
  const ContentNode* file = Parsed(*source, errors);
  ObjectBuilder builder(*this);
  if (file && !file->IsMap()) {
    builder.Error(*file, "a scene is a map with `roots: [...]`");
  } else if (file) {
    // These keys serve the spelling hint alone, and `roots` is added because no settings reader
    // stands for it.
    std::vector<std::string> keys = SceneSettingsReaders::Keys();
    keys.emplace_back("roots");
    // Entries come in the order they were written, and an error in one does not stop the rest, so
    // a single load shows as many errors as it can.
    for (const auto& [key, value] : file->entries) {
      if (key == "roots") {
        if (!value.IsList()) {
          builder.Error(value, "expected a list of root objects");
          continue;
        }
        for (const ContentNode& root : value.items) roots.push_back(builder.BuildRoot(root));
      } else if (const SceneSettingsReaders::Reader* reader = SceneSettingsReaders::Find(key)) {
        (*reader)(into, value, builder);
      } else {
        builder.Error(value, fmt::format("a scene has no '{}'{}", key, DidYouMean(key, keys)));
      }
    }
    builder.Finish();
  }
  // The builder's errors are copied after Finish, so that errors it adds are included too.
  errors.insert(errors.end(), builder.errors().begin(), builder.errors().end());
  if (!file || builder.failed()) {
    Report(errors);
    if (errors.empty()) {
      // Failed through a template whose own errors were reported when it loaded.
      Report({fmt::format("{}: the scene was not loaded", source->file)});
    }
    // The caller gets all root objects or none; those built before the error are destroyed here.
    roots.clear();
    return false;
  }
  return true;
}

// --- templates ----------------------------------------------------------------------------------

bool ContentLibrary::TemplateExists(std::string_view path) const {
  // FindSource also reads the text, so existing means readable, and the check costs a file read
  // for content that is not in memory.
  return FindSource(Category::Templates, path).has_value();
}

SceneObject* ContentLibrary::LoadTemplate(std::string_view path) {
  std::vector<std::string> errors;
  bool failed = false;
  SceneObject* root = LoadTemplateChecked(path, errors, failed);
  Report(errors);
  return root;
}

// There are three outcomes: a root; null with `failed` set for a broken file; null with `failed`
// untouched for a path that has no source. A repeated call for a broken template adds nothing to
// `errors`, which is what keeps its messages from appearing twice.
SceneObject* ContentLibrary::LoadTemplateChecked(std::string_view path,
                                                 std::vector<std::string>& errors, bool& failed) {
  if (auto it = templates_.find(path); it != templates_.end()) {
    failed = it->second.failed;
    return it->second.root.get();
  }
  std::optional<Source> source = FindSource(Category::Templates, path);
  // No slot is made for an unknown path, so a template that LoadBundle or AddTemplateText brings
  // later can still be loaded.
  if (!source) return nullptr;
  std::string key(path);
  const ContentNode* file = Parsed(*source, errors);
  if (!file) {
    templates_[key].failed = failed = true;
    return nullptr;
  }
  // The slot in templates_ does not exist until the build is over, so during the build this entry
  // is what lets TemplateFor notice a template that leads back to itself.
  loading_.push_back(key);
  ObjectBuilder builder(*this, key);
  std::unique_ptr<SceneObject> root = builder.BuildRoot(*file);
  builder.Finish();
  loading_.pop_back();
  // building_ holds a bare pointer to `root`, which is destroyed on the failure path below, so the
  // entry must go first.
  building_.erase(key);
  errors.insert(errors.end(), builder.errors().begin(), builder.errors().end());
  TemplateSlot& slot = templates_[key];
  if (builder.failed()) {
    slot.failed = failed = true;
    return nullptr;
  }
  root->MarkAsTemplate();
  // The slot owns the tree and is not removed while the library lives, so callers may hold on to
  // the returned pointer.
  slot.root = std::move(root);
  return slot.root.get();
}

SceneObject* ContentLibrary::TemplateFor(const ContentNode& path, ObjectBuilder& builder, Use use) {
  if (!path.IsScalar() || path.scalar.empty()) {
    builder.Error(path,
                  fmt::format("expected a template path, found {}", detail::NodeKindName(path)));
    return nullptr;
  }
  auto loop = std::find(loading_.begin(), loading_.end(), path.scalar);
  // A reference needs just the address of the root, which is known before its tree is complete. If
  // `a` contains an instance of `b`, and `b` refers to `a`, this returns the unfinished root of
  // `a`. Without a noted root it falls through to the error below.
  if (loop != loading_.end() && use == Use::Reference) {
    if (auto root = building_.find(path.scalar); root != building_.end()) return root->second;
  }
  if (loop != loading_.end()) {
    // With loading_ holding a, b, c and a request for b, the message reads `template b contains
    // itself: b -> c -> b`; a is outside the loop and is left out.
    std::string chain;
    for (auto it = loop; it != loading_.end(); ++it) chain += *it + " -> ";
    builder.Error(
        path, fmt::format("template {} contains itself: {}{}", path.scalar, chain, path.scalar));
    return nullptr;
  }
  // Checked first so that the error names the line that asked for the template, with a hint.
  if (!TemplateExists(path.scalar)) {
    builder.Error(path, fmt::format("no template '{}'{}", path.scalar,
                                    DidYouMean(path.scalar, TemplatePaths())));
    return nullptr;
  }
  std::vector<std::string> errors;
  bool failed = false;
  SceneObject* root = LoadTemplateChecked(path.scalar, errors, failed);
  // The template's own errors are its file's; they are reported once, here, when it loads.
  Report(errors);
  // Fails the user of the template as well, without adding a second message.
  if (!root) builder.MarkFailed();
  return root;
}

// --- data and text ------------------------------------------------------------------------------

bool ContentLibrary::DataExists(std::string_view path) const {
  return FindSource(Category::Data, path).has_value();
}

std::shared_ptr<DataAsset> ContentLibrary::LoadData(std::string_view path, std::string& error) {
  // Loaded instances are kept by DataAssets; this makes the one instance of a path.
  if (!DataExists(path)) {
    // Not added to failedData_, so the path can still load once a bundle provides it.
    error = fmt::format("no data asset '{}'{}", path, DidYouMean(path, DataPaths()));
    return nullptr;
  }
  std::string error_prefix = fmt::format("data asset '{}' has errors", path);
  // The details were reported at the first failure; later requests get just this short error,
  // without another build.
  if (failedData_.contains(path)) {
    error = error_prefix;
    return nullptr;
  }
  std::vector<std::string> errors;
  std::shared_ptr<DataAsset> made = MakeData(path, errors);
  if (!made) {
    failedData_.emplace(path);
    Report(errors);
    error = error_prefix;
    return nullptr;
  }
  return made;
}

std::shared_ptr<DataAsset> ContentLibrary::MakeData(std::string_view path,
                                                    std::vector<std::string>& errors) {
  std::optional<Source> source = FindSource(Category::Data, path);
  const ContentNode* file = source ? Parsed(*source, errors) : nullptr;
  if (!file) return nullptr;
  ObjectBuilder builder(*this);
  const ContentNode* typeNode = file->IsMap() ? file->Find("type") : nullptr;
  if (!typeNode || !typeNode->IsScalar()) {
    builder.Error(*file, "a data asset names its class with `type:`");
    errors.insert(errors.end(), builder.errors().begin(), builder.errors().end());
    return nullptr;
  }
  const TypeInfo* type = TypeInfo::Find(typeNode->scalar);
  // Refuses a name that is not registered, one of another kind, such as a component, and a data
  // asset class that cannot be instantiated.
  if (!type || type->kind != TypeInfo::Kind::DataAsset || !type->createInstance) {
    std::string nearest = TypeInfo::Nearest(typeNode->scalar, TypeInfo::Kind::DataAsset);
    std::vector<std::string> candidates;
    if (!nearest.empty()) candidates.push_back(nearest);
    builder.Error(*typeNode, fmt::format("unknown data asset type '{}'{}", typeNode->scalar,
                                         DidYouMean(typeNode->scalar, candidates)));
    errors.insert(errors.end(), builder.errors().begin(), builder.errors().end());
    return nullptr;
  }
  std::shared_ptr<DataAsset> asset = DataAssets::Create(*type, std::string(path));
  ReadDescribedFields(*type, asset.get(), *file, builder, {"type"});
  builder.Finish();
  errors.insert(errors.end(), builder.errors().begin(), builder.errors().end());
  // A partly read asset is dropped, so no caller sees one with some of its fields missing.
  return builder.failed() ? nullptr : asset;
}

std::optional<std::string> ContentLibrary::LoadText(std::string_view path) const {
  std::optional<Source> source = FindSource(Category::Text, path);
  if (!source) return std::nullopt;
  // The move is spelled out because returning a member of a local does not move by itself.
  return std::move(source->text);
}

bool ContentLibrary::TextExists(std::string_view path) const {
  return FindSource(Category::Text, path).has_value();
}

// --- checking -----------------------------------------------------------------------------------

std::vector<std::string> ContentLibrary::CheckAll() {
  std::vector<std::string> errors;
  // Loads report through report_, so swapping it gathers their errors in the returned list. Use a
  // library that has loaded nothing yet: a template or data asset that failed earlier is
  // remembered as failed and does not repeat its messages.
  auto outer = std::move(report_);
  report_ = [&errors](const std::string& error) { errors.push_back(error); };

  for (const std::string& path : TemplatePaths()) LoadTemplate(path);
  for (const std::string& name : ScenePaths()) {
    // Built for its errors alone. `roots` is declared after `scene`, so the objects are destroyed
    // before it.
    Scene scene(name, -1);
    std::vector<std::unique_ptr<SceneObject>> roots;
    Build(name, scene, roots);
  }
  std::vector<std::string> scenes = ScenePaths();
  if (std::optional<Source> list = FindSource(Category::Scenes, kBuildList)) {
    std::vector<std::string> parseErrors;
    // Goes through Parsed rather than BuildList because the nodes carry the lines that the
    // messages need.
    if (const ContentNode* file = Parsed(*list, parseErrors)) {
      const ContentNode* names = file->IsMap() ? file->Find("scenes") : nullptr;
      if (!names || !names->IsList()) {
        errors.push_back(fmt::format("{}: expected `scenes: [Name, ...]`", file->Where()));
      } else {
        for (const ContentNode& name : names->items)
          if (!name.IsScalar() || !Has(name.scalar))
            errors.push_back(fmt::format("{}: no scene '{}'{}", name.Where(), name.scalar,
                                         DidYouMean(name.scalar, scenes)));
      }
    }
    errors.insert(errors.end(), parseErrors.begin(), parseErrors.end());
  }
  for (const std::string& path : DataPaths()) {
    std::string error;
    std::shared_ptr<DataAsset> made = DataAssets::Load(path, error);
    // For a path in failedData_ the detailed errors have already arrived through report_, so the
    // general "has errors" message is left out.
    if (!made && !error.empty() && !failedData_.contains(path)) errors.push_back(error);
  }
  for (const std::string& path : TextPaths())
    if (!LoadText(path)) errors.push_back(fmt::format("text/{}.txt: cannot be read", path));

  // The temporary reporter refers to the local `errors`, so it must not stay in place after the
  // return.
  report_ = std::move(outer);
  return errors;
}

}  // namespace engine
