/*
 * Checks that Base64Encode and Base64Decode are strict inverses: bytes survive a round trip, known
 * inputs give exact text, and decoding answers nullopt for text the encoder would not write.
 */
#include "engine/storage/base64.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

TEST(Base64, RoundTripsEveryByteAndEveryTailLength) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) {
    all += static_cast<char>(byte);
  }
  // Lengths 0 to 5 meet each remainder modulo 3, and so zero, one and two padding characters.
  for (std::size_t length : {0u, 1u, 2u, 3u, 4u, 5u, 255u, 256u}) {
    std::string bytes = all.substr(0, length);
    std::string text = Base64Encode(bytes);
    EXPECT_EQ(text.size() % 4, 0u) << length;
    EXPECT_EQ(Base64Decode(text), bytes) << length;
  }
}

TEST(Base64, EncodesTheStandardAlphabetWithPadding) {
  EXPECT_EQ(Base64Encode(""), "");
  EXPECT_EQ(Base64Encode("f"), "Zg==");
  EXPECT_EQ(Base64Encode("fo"), "Zm8=");
  EXPECT_EQ(Base64Encode("foo"), "Zm9v");
  EXPECT_EQ(Base64Encode("\xfb\xff"), "+/8=");
}

TEST(Base64, RefusesEveryTextItWouldNotHaveWritten) {
  struct Case {
    const char* text;
    const char* why;
  };
  // One byte leaves four spare bits in its second digit: g is 32, 100000, and ends in zeros, while
  // h is 33, 100001, so accepting Zh== would give "f" a second spelling.
  const Case cases[] = {
      {"Zg", "no padding"},
      {"Zg=", "short padding"},
      {"Zm9", "length not a multiple of four"},
      {"Zg==Zg==", "padding in the middle"},
      {"Z===", "three padding characters"},
      {"====", "padding only"},
      {"Zm=v", "padding before a digit"},
      {"Zh==", "padding bits set after one byte"},
      {"Zm9=", "padding bits set after two bytes"},
      {"Zm9v\n", "a newline"},
      {" Zm9v", "a space"},
      {"Zm-v", "the URL alphabet"},
      {"Zm9\xc3\xa9", "a byte outside ASCII"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Base64Decode(c.text), std::nullopt) << c.why;
  }
  // The explicit length keeps the NUL; a plain C string would end after three characters and be
  // refused for its length instead.
  EXPECT_EQ(Base64Decode(std::string("Zm9\0", 4)), std::nullopt) << "a NUL";
}

}  // namespace
}  // namespace engine
