#pragma once

// Which characters a font file can draw: the content check asks it for every character that a
// language's texts use, so that a text never reaches the player as boxes.

#include <filesystem>
#include <memory>

namespace game {

class FontCoverage {
 public:
  /// Opens the file's first face; a missing or unreadable file covers nothing.
  explicit FontCoverage(const std::filesystem::path& file);
  ~FontCoverage();
  FontCoverage(const FontCoverage&) = delete;
  FontCoverage& operator=(const FontCoverage&) = delete;

  bool opened() const;
  bool Has(char32_t character) const;

 private:
  struct Face;
  std::unique_ptr<Face> face_;
};

}  // namespace game
