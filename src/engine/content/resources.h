#pragma once

// Content by exact path at run time, from the content library in use: templates to instantiate,
// data assets, plain texts. A missing path can be tested for without an error, so that optional
// content ("buildinfo") needs no special case.
//
//   if (SceneObject* boat = Resources::LoadTemplate("Enemies/PirateBoat"))
//     World::Get().Instantiate(*boat, spawnPoint, rotation);

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/asset.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/event.h"

namespace engine {

class SceneObject;

/// An asynchronous load: the asset is there at once, and `done` turns true in a later tick.
class ResourceRequest {
 public:
  SceneObject* asset() const { return asset_; }
  bool done() const { return done_; }
  /// Raised when it is done.
  Event<> OnDone;

 private:
  friend class Resources;
  SceneObject* asset_ = nullptr;
  bool done_ = false;
};

class Resources {
 public:
  /// A template's root, never active; null (no error) for an unknown path.
  static SceneObject* LoadTemplate(std::string_view path);
  static bool TemplateExists(std::string_view path);
  /// The shared instance of a data asset; empty, with an error logged, when it cannot be loaded.
  template <typename T>
  static Asset<T> LoadData(std::string_view path) {
    return Assets::Load<T>(path);
  }
  static bool DataExists(std::string_view path);
  static std::optional<std::string> LoadText(std::string_view path);
  static bool TextExists(std::string_view path);
  /// Loads a template and reports it done in a later tick (the tick after the call).
  static std::shared_ptr<ResourceRequest> RequestTemplate(std::string_view path);
  static bool LoadBundle(std::string_view name);
};

}  // namespace engine
