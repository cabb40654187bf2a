/*
 * Keeps a 32-bit mask for each layer, where bit b of `masks_[a]` says that a and b meet, and fills
 * the masks from YAML. `LoadFile` reads the text and puts the path in front of errors from
 * `LoadText`, which builds a complete new matrix before replacing this one. `SetInteracts` writes
 * both layers' masks, so `Interacts` and `Mask` need only look at one.
 */
#include "engine/physics/collision_matrix.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

namespace {
constexpr std::string_view kTableType = "CollisionLayerTable";
}

bool CollisionMatrix::Interacts(int a, int b) const {
  // A layer out of range meets nothing; the check also keeps the shift below 32 bits.
  if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return false;
  return (masks_[a] >> b) & 1u;
}

void CollisionMatrix::SetInteracts(int a, int b, bool interacts) {
  if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return;
  if (interacts) {
    masks_[a] |= 1u << b;
    masks_[b] |= 1u << a;
  } else {
    // Ignoring 3 and 7 clears bit 7 in mask 3 and bit 3 in mask 7; for a layer paired with itself
    // both lines clear the same bit.
    masks_[a] &= ~(1u << b);
    masks_[b] &= ~(1u << a);
  }
}

std::uint32_t CollisionMatrix::Mask(int layer) const {
  return layer >= 0 && layer < kLayers ? masks_[layer] : 0u;
}

std::string CollisionMatrix::LayerName(int layer) const {
  if (layer >= 0 && layer < static_cast<int>(names_.size()) && !names_[layer].empty())
    return names_[layer];
  return std::to_string(layer);
}

int CollisionMatrix::LayerIndex(std::string_view name) const {
  // Names come before numbers, so a layer named "7" wins over layer number 7.
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  int number = -1;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The whole text must be a number in range: "3x" stops before its end and "32" is too large, so
  // both give -1.
  if (error == std::errc() && end == name.data() + name.size() && number >= 0 && number < kLayers)
    return number;
  return -1;
}

void CollisionMatrix::LoadText(std::string_view text) {
  YAML::Node root;
  try {
    root = YAML::Load(std::string(text));
  } catch (const YAML::Exception& e) {
    // yaml-cpp counts lines from 0, people from 1.
    throw std::runtime_error(fmt::format("line {}: {}", e.mark.line + 1, e.msg));
  }
  // Filled aside, so that a bad entry throws with the present matrix unchanged.
  CollisionMatrix result;
  auto fail = [](const YAML::Node& at, std::string message) {
    throw std::runtime_error(fmt::format("line {}: {}", at.Mark().line + 1, message));
  };
  if (!root.IsMap() && !root.IsNull()) fail(root, "expected a map with 'ignore' and 'layers'");
  // Read before `ignore`, whatever their order in the file, because the pairs are looked up by
  // these names.
  if (YAML::Node layers = root["layers"]) {
    if (!layers.IsSequence()) fail(layers, "'layers' is a list of names");
    if (layers.size() > static_cast<std::size_t>(kLayers)) fail(layers, "at most 32 layers");
    for (const YAML::Node& name : layers) result.names_.push_back(name.as<std::string>(""));
  }
  if (YAML::Node ignore = root["ignore"]) {
    if (!ignore.IsSequence()) fail(ignore, "'ignore' is a list of layer pairs");
    for (const YAML::Node& pair : ignore) {
      if (!pair.IsSequence() || pair.size() != 2) fail(pair, "a pair is [layer, layer]");
      int layer[2];
      for (int i = 0; i < 2; ++i) {
        const std::string name = pair[i].as<std::string>("");
        layer[i] = result.LayerIndex(name);
        if (layer[i] < 0) fail(pair[i], fmt::format("unknown layer '{}'", name));
      }
      result.SetInteracts(layer[0], layer[1], false);
    }
  }
  // Refusing unknown keys catches a misspelt `ignore`, which would otherwise leave its pairs
  // meeting.
  for (const auto& entry : root) {
    const std::string key = entry.first.as<std::string>("");
    if (key == "type") {
      // The file is also read as a data asset, which names its class.
      const std::string type = entry.second.as<std::string>("");
      if (type != kTableType) fail(entry.second, fmt::format("the type is {}", kTableType));
    } else if (key != "ignore" && key != "layers") {
      fail(entry.first, fmt::format("unknown key '{}'", key));
    }
  }
  *this = std::move(result);
}

void CollisionMatrix::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
  std::stringstream text;
  text << in.rdbuf();
  try {
    LoadText(text.str());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), e.what()));
  }
}

}  // namespace engine
