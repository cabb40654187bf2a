#pragma once

// Materials that content authors: content/materials/<path>.yaml, loaded once per path as an
// `Asset<Material>` (a hit flash, a glowing lamp, a sky). Renderers that take one share it, as
// they share a model's materials.
//
//   shader: Unlit                   # as a Material's shaders; Lit when left out
//   properties:
//     _Color: "#FFC233"             # a colour, as "#RRGGBB" or "#RRGGBBAA"
//     _Alpha: 0.6                   # a number
//     _Offset: [0, 1, 0, 0]         # a vector of two to four numbers
//     _Tex: {texture: sky/stars}    # content/textures/<path>.png
//     _Cube: {texture: ~}           # a texture slot left empty, for code to fill
//
// Any property name is taken; a shader ignores those it does not read.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Material;

/// Reads a material file; none, with `error` naming the file and line, when it is wrong.
std::shared_ptr<Material> LoadMaterialFile(const std::filesystem::path& file, std::string& error);

}  // namespace engine
