/*
 * Turns a content file into a Material. LoadMaterialFile parses the text, walks the root map and
 * hands each property to ReadProperty, which picks the setter from the shape of the value. The
 * first problem ends the load with null and an error, so a half-read material never reaches the
 * caller.
 */
#include "engine/render/material_file.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/content/content_parser.h"
#include "engine/render/material.h"
#include "engine/render/shader_names.h"
#include "engine/render/texture.h"
#include "engine/scene/asset.h"
#include "engine/scene/field_codecs.h"

namespace engine {
namespace {

// A scalar becomes a colour or a float, a list a vector, and a map with the single key `texture` a
// texture. On false, `error` says what was wrong, and the material may already hold earlier
// properties.
bool ReadProperty(Material& material, const std::string& name, const ContentNode& value,
                  std::string& error) {
  if (value.IsScalar()) {
    if (value.scalar.starts_with('#')) {
      const std::optional<Color> color = Color::TryParseHex(value.scalar);
      if (!color) {
        error = fmt::format("{}: '{}' is not a colour", value.Where(), value.scalar);
        return false;
      }
      material.SetColor(name, *color);
      return true;
    }
    const std::optional<float> number = ParseNumber<float>(value.scalar);
    // Quotes make a value text, so 0.6 is taken but "0.6" is refused; colours are tested before
    // this and may be quoted.
    if (!number || value.quoted) {
      error = fmt::format("{}: '{}' is neither a number nor a colour", value.Where(), value.scalar);
      return false;
    }
    material.SetFloat(name, *number);
    return true;
  }
  if (value.IsList()) {
    if (value.items.size() < 2 || value.items.size() > 4) {
      error = fmt::format("{}: a vector has two to four numbers", value.Where());
      return false;
    }
    // Components that the list leaves out stay 0: [1, 2] becomes (1, 2, 0, 0).
    glm::vec4 vector(0);
    for (std::size_t i = 0; i < value.items.size(); ++i) {
      const std::optional<float> number = ParseNumber<float>(value.items[i].scalar);
      if (!value.items[i].IsScalar() || !number) {
        error = fmt::format("{}: a vector holds numbers", value.items[i].Where());
        return false;
      }
      vector[static_cast<int>(i)] = *number;
    }
    material.SetVector(name, vector);
    return true;
  }
  const ContentNode* texture = value.IsMap() ? value.Find("texture") : nullptr;
  if (texture && texture->IsNull() && value.entries.size() == 1) {
    material.SetTexture(name, nullptr);  // a slot that code fills later (a reflection)
    return true;
  }
  // The entry count is checked so that an extra key beside `texture` is reported and not silently
  // dropped.
  if (!texture || !texture->IsScalar() || value.entries.size() != 1) {
    error = fmt::format("{}: expected a number, a colour, a vector or {{texture: path}}",
                        value.Where());
    return false;
  }
  std::shared_ptr<Texture> loaded = Assets::LoadWithError<Texture>(texture->scalar, error);
  if (!loaded) {
    // The new string is complete before it is assigned, so the loader's own message can be an
    // argument here and ends up behind the position.
    error = fmt::format("{}: {}", texture->Where(), error);
    return false;
  }
  material.SetTexture(name, std::move(loaded));
  return true;
}

}  // namespace

std::shared_ptr<Material> LoadMaterialFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = file.generic_string() + ": cannot be read";
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::optional<ContentNode> root = ContentParser::Parse(text.str(), file.generic_string(), error);
  if (!root) return nullptr;
  if (!root->IsMap()) {
    error = fmt::format("{}: a material is a map with `shader` and `properties`", root->Where());
    return nullptr;
  }
  // Named after the file without folder or extension: sky/night.yaml gives "night".
  auto material = std::make_shared<Material>("Lit", file.stem().string());
  for (const auto& [key, value] : root->entries) {
    if (key == "shader") {
      // An unknown shader name stops the load here, while the position in the file is still known
      // for the message.
      if (!value.IsScalar() || !IsShaderName(value.scalar)) {
        error = fmt::format("{}: no shader '{}'", value.Where(), value.scalar);
        return nullptr;
      }
      material->SetShader(value.scalar);
    } else if (key == "properties" && value.IsMap()) {
      for (const auto& [name, property] : value.entries)
        if (!ReadProperty(*material, name, property, error)) return nullptr;
    } else {
      error =
          fmt::format("{}: a material has `shader` and `properties`, not `{}`", value.Where(), key);
      return nullptr;
    }
  }
  return material;
}

namespace {
// The lambda makes the registration run during static initialisation; the constant's value is not
// read.
const bool kMaterialLoaderRegistered = [] {
  Assets::RegisterLoader<Material>("materials", {".yaml"}, &LoadMaterialFile);
  return true;
}();
}  // namespace

}  // namespace engine
