#pragma once

// Numbers to text and back for content, saves and settings, the same in every locale: a save
// written on a machine set to German reads back on one set to English. Formatting gives the
// shortest text that reads back to the very same value (0.9f is "0.9", not "0.899999976").
// Parsing is strict: the whole text must be the number, without spaces; a leading + is allowed.
// Values out of range and NaN are refused; infinities ("inf", "-inf") are read.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string FormatFloat(float value);

std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
