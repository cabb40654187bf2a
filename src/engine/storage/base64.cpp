/*
 * Turns bytes into padded Base64 text and back, keeping no state between calls. One alphabet
 * string serves both directions: the encoder indexes it with 6-bit digits, and a table inverted
 * from it at compile time gives the decoder each character's digit. Both functions gather a group
 * in a 32-bit integer and shift the pieces out from the top.
 */
#include "engine/storage/base64.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr std::int8_t kNotInAlphabet = -1;

// Inverts kAlphabet: the entry for 'A' is 0 and for '/' 63, while bytes outside the alphabet, '='
// included, keep kNotInAlphabet.
constexpr std::array<std::int8_t, 256> MakeDecodingTable() {
  std::array<std::int8_t, 256> table{};
  table.fill(kNotInAlphabet);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  }
  return table;
}
constexpr std::array<std::int8_t, 256> kDecoding = MakeDecodingTable();

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // "Man" gives 0x4D616E, whose digits 19, 22, 5 and 46 become "TWFu".
    std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16 |
                          static_cast<unsigned char>(bytes[i + 1]) << 8 |
                          static_cast<unsigned char>(bytes[i + 2]);
    text += kAlphabet[group >> 18 & 63];
    text += kAlphabet[group >> 12 & 63];
    text += kAlphabet[group >> 6 & 63];
    text += kAlphabet[group & 63];
  }
  std::size_t left = bytes.size() - i;
  if (left > 0) {
    // Missing bytes count as zero: "M" becomes "TQ==" and "Ma" becomes "TWE=".
    std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
    if (left == 2) {
      group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    }
    text += kAlphabet[group >> 18 & 63];
    text += kAlphabet[group >> 12 & 63];
    text += left == 2 ? kAlphabet[group >> 6 & 63] : kPadding;
    text += kPadding;
  }
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) {
    return std::nullopt;
  }
  std::size_t padding = 0;
  if (!text.empty() && text.back() == kPadding) {
    // The length is at least 4 here, so there is a character before the last.
    padding = text[text.size() - 2] == kPadding ? 2 : 1;
  }
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    std::size_t digits = last ? 4 - padding : 4;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      // Only the counted padding skips the table, so a '=' anywhere else is refused. The cast
      // keeps bytes above 0x7F from becoming negative indexes.
      std::int8_t value = k < digits ? kDecoding[static_cast<unsigned char>(text[i + k])] : 0;
      if (value == kNotInAlphabet) {
        return std::nullopt;
      }
      group = group << 6 | static_cast<std::uint32_t>(value);
    }
    bytes += static_cast<char>(group >> 16 & 0xFF);
    if (digits > 2) {
      bytes += static_cast<char>(group >> 8 & 0xFF);
    }
    if (digits > 3) {
      bytes += static_cast<char>(group & 0xFF);
    }
    // The bits below the last whole byte must be zero, or two texts would mean the same bytes.
    if (digits == 2 && (group & 0xFFFF) != 0) {
      // "TR==" gives 0x4D1000 and is refused; "TQ==" gives 0x4D0000 and passes.
      return std::nullopt;
    }
    if (digits == 3 && (group & 0xFF) != 0) {
      return std::nullopt;
    }
  }
  return bytes;
}

}  // namespace engine
