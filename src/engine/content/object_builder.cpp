/*
 * Turns parsed content nodes into scene objects in two stages. BuildRoot walks a root's map down
 * through its children, making or copying each object, setting its properties and adding its
 * components, while field codecs call back into the builder for assets, templates and errors.
 * Paths to other objects are only queued during that walk, with the object whose component was
 * being read, and Finish follows them once the roots exist. Errors are collected and building goes
 * on. The queue and the list of roots hold raw pointers, so the built roots must stay alive until
 * Finish has run.
 */
#include "engine/content/object_builder.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/content/content_library.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tree_copier.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 7> kProperties = {"name",     "tag",      "layer", "active",
                                                         "position", "rotation", "scale"};
constexpr std::array<std::string_view, 4> kStructure = {"components", "children", "template",
                                                        "overrides"};
// Read by ReadComponent itself, and passed on to ReadDescribedFields beside the described fields.
constexpr std::string_view kEnabled = "enabled";
constexpr int kLayerCount = 32;

bool IsProperty(std::string_view key) {
  return std::find(kProperties.begin(), kProperties.end(), key) != kProperties.end();
}

std::vector<std::string> ObjectKeys() {
  std::vector<std::string> keys(kProperties.begin(), kProperties.end());
  keys.insert(keys.end(), kStructure.begin(), kStructure.end());
  return keys;
}

// "Glow[1]" is the second Glow of an object.
bool SplitIndexed(const std::string& key, std::string& name, std::size_t& index) {
  // "Glow[1]" gives the name "Glow" and index 1: the bracket is at 4 and the key has 7 characters,
  // so 7 - 4 - 2 = 1 character is parsed. A key without a bracket is index 0.
  name = key;
  index = 0;
  std::size_t open = key.find('[');
  if (open == std::string::npos) return true;
  if (key.back() != ']') return false;
  std::optional<int> parsed =
      ParseNumber<int>(std::string_view(key).substr(open + 1, key.size() - open - 2));
  if (!parsed || *parsed < 0) return false;
  name = key.substr(0, open);
  index = static_cast<std::size_t>(*parsed);
  return true;
}

}  // namespace

ObjectBuilder::ObjectBuilder(ContentLibrary& library, std::string templatePath)
    : library_(library), templatePath_(std::move(templatePath)) {}
ObjectBuilder::~ObjectBuilder() = default;

void ObjectBuilder::Error(const ContentNode& at, std::string message) {
  errors_.push_back(fmt::format("{}: {}", at.Where(), message));
  failed_ = true;
}

void ObjectBuilder::ResolveObject(const ContentNode& path,
                                  std::function<std::string(SceneObject* target)> assign) {
  // The holder is stored now because holder_ has moved on by the time Finish runs; relative paths
  // start from it.
  pending_.push_back(Pending{holder_, path, std::move(assign)});
}

SceneObject* ObjectBuilder::Template(const ContentNode& path) {
  return library_.TemplateFor(path, *this, ContentLibrary::Use::Reference);
}

std::shared_ptr<void> ObjectBuilder::Asset(const std::type_info& kind, const ContentNode& path) {
  std::string error;
  std::shared_ptr<void> loaded;
  if (kind == typeid(DataAsset)) {
    // Through the shared cache, so that every field of one path holds one instance.
    std::shared_ptr<DataAsset> data = DataAssets::Load(path.scalar, error);
    // The pointer is stored as the address of the DataAsset base, so a reader of the void pointer
    // must cast it back to DataAsset, not to a derived type.
    if (data) loaded = std::shared_ptr<void>(data, data.get());
  } else {
    loaded = Assets::LoadErased(kind, path.scalar, error);
  }
  if (!loaded) Error(path, error);
  return loaded;
}

std::unique_ptr<SceneObject> ObjectBuilder::BuildRoot(const ContentNode& node) {
  std::unique_ptr<SceneObject> root = BuildObject(node, 0);
  // Roots join the list in build order, which is the order FollowPath searches for an absolute
  // path.
  roots_.push_back(root.get());
  return root;
}

std::unique_ptr<SceneObject> ObjectBuilder::BuildObject(const ContentNode& node, int depth) {
  if (!node.IsMap()) {
    Error(node, fmt::format("expected an object (a map with a name), found {}",
                            detail::NodeKindName(node)));
    // An empty object, not null, so that a parent can adopt the result without a test.
    return std::make_unique<SceneObject>();
  }
  std::vector<std::string> known = ObjectKeys();
  for (const auto& [key, value] : node.entries)
    if (std::find(known.begin(), known.end(), key) == known.end())
      Error(value, fmt::format("an object has no '{}'{}", key, DidYouMean(key, known)));

  std::unique_ptr<SceneObject> object;
  const ContentNode* instanceOf = node.Find("template");
  if (instanceOf) {
    SceneObject* original =
        instanceOf->IsScalar()
            ? library_.TemplateFor(*instanceOf, *this, ContentLibrary::Use::Instance)
            : nullptr;
    if (!instanceOf->IsScalar()) Error(*instanceOf, "expected a template path");
    if (original) {
      object = TreeCopier::Copy(*original);
      // An instance is its own object, though its template is never active.
      object->SetActiveFlag(original->activeSelf());
    }
    // Without an original the object starts out empty, and its overrides are skipped, since they
    // would have nothing to match.
    if (!object) object = std::make_unique<SceneObject>();
    if (const ContentNode* overrides = node.Find("overrides"); overrides && original)
      ApplyOverrides(*object, *overrides);
  } else {
    object = std::make_unique<SceneObject>();
    if (const ContentNode* overrides = node.Find("overrides"))
      Error(*overrides, "only an instance (an object with a template) has overrides");
  }

  // A template may refer to itself as a template (`{template: its own path}`) while it is built.
  if (depth == 0 && !templatePath_.empty()) library_.NoteTemplateRoot(templatePath_, object.get());

  // The object's own properties come after the overrides and win over them: `layer: 5` beside
  // `overrides: {layer: 3}` ends as 5. An instance may leave out its name because the copy brings
  // one.
  for (const auto& [key, value] : node.entries)
    if (IsProperty(key)) ApplyProperty(*object, key, value);
  if (!instanceOf && !node.Find("name")) Error(node, "an object needs a name");

  // Components listed beside a template are added to those copied from it. Overrides have already
  // run, so an index such as "Glow[1]" counts the template's components alone.
  if (const ContentNode* components = node.Find("components")) AddComponents(*object, *components);
  if (const ContentNode* children = node.Find("children")) {
    if (!children->IsList()) {
      Error(*children,
            fmt::format("expected a list of objects, found {}", detail::NodeKindName(*children)));
    } else {
      for (const ContentNode& child : children->items)
        object->AdoptChild(BuildObject(child, depth + 1));
    }
  }
  return object;
}

void ObjectBuilder::ApplyProperty(SceneObject& object, const std::string& key,
                                  const ContentNode& value) {
  if (key == "name" || key == "tag") {
    std::string text;
    if (!value.IsScalar() || value.scalar.empty()) {
      Error(value, fmt::format("expected a {}, found {}", key, detail::NodeKindName(value)));
      return;
    }
    text = value.scalar;
    if (key == "name")
      object.SetName(std::move(text));
    else
      object.SetTag(std::move(text));
  } else if (key == "layer") {
    int layer = 0;
    if (!detail::CodecOf<int>().Read(&layer, value, *this)) return;
    // Layers 0 and 31 pass; -1 and 32 are errors and leave the object's layer as it was.
    if (layer < 0 || layer >= kLayerCount) {
      Error(value, fmt::format("a layer is 0 to {}, not {}", kLayerCount - 1, layer));
      return;
    }
    object.SetLayer(layer);
  } else if (key == "active") {
    bool active = true;
    if (detail::CodecOf<bool>().Read(&active, value, *this)) object.SetActiveFlag(active);
  } else {
    // The remaining names are taken as vectors, and the last branch is the scale. A name added to
    // kProperties needs a branch of its own above, or its value would be set as the scale.
    glm::vec3 vector(0);
    if (!detail::CodecOf<glm::vec3>().Read(&vector, value, *this)) return;
    if (key == "position")
      object.SetLocalPosition(vector);
    else if (key == "rotation")
      object.SetLocalEulerAngles(vector);
    else
      object.SetLocalScale(vector);
  }
}

void ObjectBuilder::AddComponents(SceneObject& object, const ContentNode& list) {
  if (!list.IsList()) {
    Error(list, fmt::format("expected a list of components, found {}", detail::NodeKindName(list)));
    return;
  }
  for (const ContentNode& entry : list.items) {
    const ContentNode* fields = nullptr;
    const ContentNode* nameNode = &entry;
    std::string name;
    if (entry.IsScalar()) {
      name = entry.scalar;
    } else if (entry.IsMap() && entry.entries.size() == 1) {
      name = entry.entries.front().first;
      fields = &entry.entries.front().second;
      // The key of a map entry has no node of its own, so errors about the type name are placed at
      // its value.
      nameNode = fields;
    } else {
      Error(entry, "a component is written `Type` or `Type: {field: value}`");
      continue;
    }
    const TypeInfo* type = TypeInfo::Find(name);
    if (!type || type->kind != TypeInfo::Kind::Component) {
      // Only what can be added is worth suggesting.
      std::vector<std::string> candidates;
      // Suggestions leave out abstract types, which have no factory, and the type without a base.
      for (const TypeInfo* known : TypeInfo::All())
        if (known->kind == TypeInfo::Kind::Component && known->createComponent && known->base)
          candidates.push_back(known->name);
      Error(*nameNode, fmt::format("unknown component '{}'{}", name, DidYouMean(name, candidates)));
      continue;
    }
    if (!type->createComponent) {
      Error(*nameNode, fmt::format("{} is abstract; use one of the types derived from it", name));
      continue;
    }
    // Noted only after both tests above, so the library hears of types that can really be created.
    library_.NoteComponentType(type->name);
    Component& component = object.AddDetachedComponent(*type);
    if (fields) ReadComponent(object, component, *fields);
  }
}

void ObjectBuilder::ReadComponent(SceneObject& object, Component& component,
                                  const ContentNode& fields) {
  // ResolveObject reads holder_ while the fields are being read, so it must name this object for
  // that time. The former value is put back for a caller that was itself reading a component.
  SceneObject* outer = holder_;
  holder_ = &object;
  if (const ContentNode* enabled = fields.IsMap() ? fields.Find(kEnabled) : nullptr) {
    bool flag = true;
    if (detail::CodecOf<bool>().Read(&flag, *enabled, *this)) component.SetEnabledFlag(flag);
  }
  ReadDescribedFields(component.type(), &component, fields, *this, {kEnabled});
  holder_ = outer;
}

// Each key is tried as a property, then as a component type, then as a child, whose value is again
// a map of overrides. The first match decides, so a component hides a child of the same name.
void ObjectBuilder::ApplyOverrides(SceneObject& object, const ContentNode& overrides) {
  if (!overrides.IsMap()) {
    Error(overrides,
          fmt::format("expected a map of overrides, found {}", detail::NodeKindName(overrides)));
    return;
  }
  for (const auto& [key, value] : overrides.entries) {
    if (IsProperty(key)) {
      ApplyProperty(object, key, value);
      continue;
    }
    std::string typeName;
    std::size_t index = 0;
    if (SplitIndexed(key, typeName, index)) {
      std::vector<Component*> matches;
      for (Component* component : object.components())
        if (component->type().name == typeName) matches.push_back(component);
      // A key that matches no component falls through to the children with its brackets intact, so
      // a child may be named "Crate[2]". Once the type is present, an index past its count is an
      // error: with two Glows, "Glow[2]" is refused.
      if (!matches.empty()) {
        if (index >= matches.size()) {
          Error(value, fmt::format("{} has {} {}, so there is no {}", object.name(), matches.size(),
                                   typeName, key));
        } else {
          ReadComponent(object, *matches[index], value);
        }
        continue;
      }
    }
    if (SceneObject* child = object.FindChild(key)) {
      ApplyOverrides(*child, value);
      continue;
    }
    std::vector<std::string> names(kProperties.begin(), kProperties.end());
    for (Component* component : object.components()) names.push_back(component->type().name);
    for (SceneObject* child : object.children()) names.push_back(child->name());
    Error(value, fmt::format("{} has no component or child '{}'{}", object.name(), key,
                             DidYouMean(key, names)));
  }
}

// Follows "/Ship/Mast" from the root named Ship, and "../Door" from the object given. Among roots
// or siblings with the same name the first one is taken. On failure it returns null and fills the
// error.
SceneObject* ObjectBuilder::FollowPath(SceneObject* from, const std::string& path,
                                       std::string& error) const {
  std::string_view rest = path;
  SceneObject* at = from;
  if (rest.front() == '/') {
    rest.remove_prefix(1);
    std::string_view first = rest.substr(0, rest.find('/'));
    at = nullptr;
    std::vector<std::string> names;
    for (SceneObject* root : roots_) {
      if (root->name() == first) {
        at = root;
        break;
      }
      names.push_back(root->name());
    }
    if (!at) {
      error = fmt::format("no root named '{}'{}", first, DidYouMean(first, names));
      return nullptr;
    }
    // For "/Ship/Mast" this leaves "/Mast"; the loop below drops the slash and then looks for
    // Mast. For "/Ship" nothing is left and the root itself is the answer.
    rest.remove_prefix(first.size());
  } else if (!at) {
    error = fmt::format("'{}' is a path from an object, and there is none here", path);
    return nullptr;
  }
  while (!rest.empty()) {
    if (rest.front() == '/') {
      rest.remove_prefix(1);
      continue;
    }
    std::string_view step = rest.substr(0, rest.find('/'));
    rest.remove_prefix(step.size());
    if (step == ".") continue;
    if (step == "..") {
      if (!at->parent()) {
        error = fmt::format("'{}' goes above {}, which is a root", path, at->name());
        return nullptr;
      }
      at = at->parent();
      continue;
    }
    SceneObject* next = nullptr;
    std::vector<std::string> names;
    for (SceneObject* child : at->children()) {
      if (child->name() == step) {
        next = child;
        break;
      }
      names.push_back(child->name());
    }
    if (!next) {
      error =
          fmt::format("no object '{}' from {}: {} has no child '{}'{}", path,
                      from ? from->name() : "the roots", at->name(), step, DidYouMean(step, names));
      return nullptr;
    }
    at = next;
  }
  return at;
}

void ObjectBuilder::Finish() {
  // Taking the list first means that an assign function which queues another reference appends to
  // pending_, not to the list being walked; that reference waits for another call of Finish.
  std::vector<Pending> pending = std::move(pending_);
  pending_.clear();
  for (Pending& item : pending) {
    std::string error;
    SceneObject* target = FollowPath(item.holder, item.path.scalar, error);
    if (!target) {
      Error(item.path, error);
      continue;
    }
    // The assign function may turn down a target that exists; a non-empty answer is its reason,
    // reported where the path was written.
    std::string refused = item.assign(target);
    if (!refused.empty()) Error(item.path, refused);
  }
}

}  // namespace engine
