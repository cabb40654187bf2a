#pragma once

// An immutable string whose copies share one buffer. Record streams name a class and its members
// once and then reuse that description for any number of objects, and any number of references
// may point at one string object; copying the text into each of them would let a short stream
// fill memory. Copies of a SharedText cost a reference count, not the text.

#include <fmt/format.h>

#include <compare>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace engine::nrbf {

class SharedText {
 public:
  SharedText() = default;
  SharedText(std::string text);  // NOLINT: implicit, so it stands in for a std::string member
  SharedText(std::string_view text) : SharedText(std::string(text)) {}  // NOLINT
  SharedText(const char* text) : SharedText(std::string(text)) {}       // NOLINT

  const std::string& str() const;
  operator const std::string&() const { return str(); }  // NOLINT
  operator std::string_view() const { return str(); }    // NOLINT

  bool empty() const { return str().empty(); }
  std::size_t size() const { return str().size(); }
  const char* c_str() const { return str().c_str(); }

  friend bool operator==(const SharedText& a, const SharedText& b) {
    return a.text_ == b.text_ || a.str() == b.str();
  }
  friend bool operator==(const SharedText& a, std::string_view b) { return a.str() == b; }
  friend bool operator==(const SharedText& a, const char* b) { return a.str() == b; }
  friend bool operator==(const SharedText& a, const std::string& b) { return a.str() == b; }
  friend std::strong_ordering operator<=>(const SharedText& a, const SharedText& b) {
    return a.str() <=> b.str();
  }
  friend std::string operator+(const SharedText& a, std::string_view b) {
    return a.str() + std::string(b);
  }
  friend std::string operator+(const SharedText& a, char b) { return a.str() + b; }
  friend std::ostream& operator<<(std::ostream& out, const SharedText& text);

 private:
  std::shared_ptr<const std::string> text_;  // null for the empty text
};

}  // namespace engine::nrbf

template <>
struct fmt::formatter<engine::nrbf::SharedText> : fmt::formatter<std::string_view> {
  auto format(const engine::nrbf::SharedText& text, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(std::string_view(text.str()), context);
  }
};
