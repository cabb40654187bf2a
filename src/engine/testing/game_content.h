#pragma once

// The game's own content folder, for tests that read its real scenes, shaders, texts or sounds.
//
//   const std::filesystem::path kShaders = engine::GameContentFolder() / "shaders";

#include <filesystem>

namespace engine {

/// The content folder that the test program found beside its build as it started: the one every
/// test starts with, whatever folder an earlier test or initialiser set since.
const std::filesystem::path& GameContentFolder();

}  // namespace engine
