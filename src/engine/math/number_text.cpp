#include "engine/math/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <type_traits>

namespace engine {
namespace {

// Room for the longest shortest form of a double, e.g. "-2.2250738585072014e-308".
constexpr size_t kNumberChars = 32;

template <typename T>
std::string Format(T value) {
  char buffer[kNumberChars];
  std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// from_chars refuses a leading '+', which people write; a sign after it is still refused.
std::string_view WithoutPlus(std::string_view text) {
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
    text.remove_prefix(1);
  }
  return text;
}

template <typename T>
std::optional<T> Parse(std::string_view text) {
  text = WithoutPlus(text);
  if (text.empty()) {
    return std::nullopt;
  }
  T value{};
  std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  if constexpr (std::is_floating_point_v<T>) {
    if (std::isnan(value)) {
      return std::nullopt;
    }
  }
  return value;
}

}  // namespace

std::string FormatFloat(float value) { return Format(value); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace engine
