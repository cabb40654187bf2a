#pragma once

// How a surface looks: a shader and named properties ("_Color", "_Alpha", "_SunPosition", a
// texture). A material is shared by every renderer that lists it, so changing it changes them
// all; a renderer that needs its own look asks for a copy. Materials are held by shared_ptr, so
// that a weak_ptr is a safe map key and a destroyed material simply goes away.
//
// Shaders: "Lit" (sun, ambient and fog over vertex colours; the default), "Unlit", "Sky", "Sea",
// "Particles", "Lines", "Border" (the playable area's edge, lit round "_PlayerPosition"). A
// material is drawn blended when its "_Alpha" is below 1 or its
// "_Blend" is set, and from both sides when "_DoubleSided" is set. Content authors materials as
// files (material_file.h) and names them in `Asset<Material>` fields.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/color.h"

namespace engine {

class Texture;

class Material {
 public:
  explicit Material(std::string shader = "Lit", std::string name = {});

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader);

  /// A new material with the same shader and properties, named "<name> (copy)".
  std::shared_ptr<Material> Copy() const;

  bool HasProperty(std::string_view name) const;
  float GetFloat(std::string_view name, float fallback = 0) const;
  glm::vec4 GetVector(std::string_view name, glm::vec4 fallback = glm::vec4(0)) const;
  Color GetColor(std::string_view name, Color fallback = Color::white) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, glm::vec4 value);
  void SetColor(std::string_view name, Color value);
  /// Null leaves the property present and empty ("_Cube" may be empty).
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

  /// Blended, and drawn after everything opaque, back to front.
  bool transparent() const;
  std::uint32_t version() const { return version_; }

  enum class Kind { Float, Vector, Texture };
  struct Property {
    std::string name;
    Kind kind = Kind::Float;
    glm::vec4 value{0};
    std::shared_ptr<Texture> texture;
  };
  const std::vector<Property>& properties() const { return properties_; }

 private:
  Property* Find(std::string_view name);
  const Property* Find(std::string_view name) const;
  Property& Slot(std::string_view name, Kind kind);

  std::string shader_;
  std::string name_;
  std::vector<Property> properties_;
  std::uint32_t version_ = 1;
};

}  // namespace engine
