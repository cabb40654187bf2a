/*
 * Keeps one quality level for the whole program and derives the distance and particle factors from
 * it on each call.
 */
#include "engine/render/quality.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {
// The position is the level, so the order must match kMin and kMax.
const std::array<std::string, 2> kNames = {"min", "max"};
int gLevel = Quality::kMax;
}  // namespace

int Quality::level() { return gLevel; }
void Quality::Set(int level) { gLevel = std::clamp(level, kMin, kMax); }

bool Quality::Set(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) {
      gLevel = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

std::span<const std::string> Quality::names() { return kNames; }
float Quality::distanceScale() { return gLevel == kMin ? 0.6f : 1.0f; }
float Quality::particleScale() { return gLevel == kMin ? 0.5f : 1.0f; }

}  // namespace engine
