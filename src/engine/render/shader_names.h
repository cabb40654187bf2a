#pragma once

// The shaders that content/shaders/ holds, each a NAME.vert and NAME.frag: the names that
// materials give as their shader.

#include <algorithm>
#include <iterator>
#include <string_view>

namespace engine {

inline constexpr const char* kShaderNames[] = {"Lit",   "Unlit", "Sky",  "Sea",   "Particles",
                                               "Lines", "Ui",    "Foam", "Border"};

inline bool IsShaderName(std::string_view name) {
  return std::find(std::begin(kShaderNames), std::end(kShaderNames), name) !=
         std::end(kShaderNames);
}

}  // namespace engine
