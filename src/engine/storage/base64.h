// Base64 with the standard alphabet and padding, for bytes that must travel inside text (saved
// pictures in settings, replays in reports). Decoding is strict: a text that this encoder would
// not have written is refused, so damage is noticed instead of read as other bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string Base64Encode(std::string_view bytes);
/// nullopt for a length that is not a multiple of 4, a character outside the alphabet, padding
/// anywhere but the end, or padding bits that are not zero.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine
