/*
 * Stores a material's properties in a vector that is searched by name. The setters go through
 * Slot, which finds or adds the property, sets its kind and raises the version; the getters go
 * through Find and change nothing. The version lets a reader notice a change of shader or property
 * without comparing values.
 */
#include "engine/render/material.h"

#include "engine/render/texture.h"

namespace engine {

Material::Material(std::string shader, std::string name)
    : shader_(std::move(shader)), name_(std::move(name)) {}

void Material::SetShader(std::string shader) {
  shader_ = std::move(shader);
  ++version_;
}

std::shared_ptr<Material> Material::Copy() const {
  // The property list is copied but its textures are shared pointers, so both materials use the
  // same textures.
  auto copy = std::make_shared<Material>(*this);
  copy->name_ = name_ + " (copy)";
  copy->version_ = 1;
  return copy;
}

Material::Property* Material::Find(std::string_view name) {
  for (Property& property : properties_)
    if (property.name == name) return &property;
  return nullptr;
}

const Material::Property* Material::Find(std::string_view name) const {
  for (const Property& property : properties_)
    if (property.name == name) return &property;
  return nullptr;
}

// The returned reference points into properties_, and adding another property may move them all;
// the setters therefore assign through it at once and do not keep it.
Material::Property& Material::Slot(std::string_view name, Kind kind) {
  Property* property = Find(name);
  if (!property) {
    properties_.push_back(Property{std::string(name), kind});
    property = &properties_.back();
  }
  property->kind = kind;
  ++version_;
  return *property;
}

bool Material::HasProperty(std::string_view name) const { return Find(name) != nullptr; }

float Material::GetFloat(std::string_view name, float fallback) const {
  const Property* property = Find(name);
  // A vector read as a float gives its x, and a float read as a vector gives (value, 0, 0, 0). A
  // texture property has no number, so the fallback is returned.
  return property && property->kind != Kind::Texture ? property->value.x : fallback;
}

glm::vec4 Material::GetVector(std::string_view name, glm::vec4 fallback) const {
  const Property* property = Find(name);
  return property && property->kind != Kind::Texture ? property->value : fallback;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
  const Property* property = Find(name);
  if (!property || property->kind == Kind::Texture) return fallback;
  return Color{property->value.x, property->value.y, property->value.z, property->value.w};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const Property* property = Find(name);
  return property ? property->texture : nullptr;
}

void Material::SetFloat(std::string_view name, float value) {
  Slot(name, Kind::Float).value = glm::vec4(value, 0, 0, 0);
}

void Material::SetVector(std::string_view name, glm::vec4 value) {
  Slot(name, Kind::Vector).value = value;
}

void Material::SetColor(std::string_view name, Color value) {
  // Colours are kept as vectors, so GetVector and GetColor can both read them.
  Slot(name, Kind::Vector).value = glm::vec4(value.r, value.g, value.b, value.a);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  Slot(name, Kind::Texture).texture = std::move(texture);
}

bool Material::transparent() const {
  // With neither property set the defaults 1 and 0 apply and the material is opaque; an alpha of
  // 0.99 already makes it transparent.
  return GetFloat("_Alpha", 1) < 1 || GetFloat("_Blend", 0) != 0;
}

}  // namespace engine
