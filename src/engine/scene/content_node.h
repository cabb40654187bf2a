#pragma once

// A parsed piece of content: a scalar, a list or a map, with the file and line it came from.
// The content loader makes these from YAML; field descriptions read authored values from them,
// so that every error can name its file and line.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class ContentNode {
 public:
  enum class Kind { Null, Scalar, List, Map };

  // Defined out of line: a node holds pairs that hold nodes, and the standard library's checks
  // on such a pair need these declared before the class is complete.
  ContentNode();
  ~ContentNode();
  ContentNode(const ContentNode& other);
  ContentNode(ContentNode&& other) noexcept;
  ContentNode& operator=(const ContentNode& other);
  ContentNode& operator=(ContentNode&& other) noexcept;

  Kind kind = Kind::Null;
  std::string scalar;              ///< The text of a scalar, exactly as written.
  bool quoted = false;             ///< A quoted scalar is always a text, never a number or `null`.
  std::vector<ContentNode> items;  ///< A list's items.
  std::vector<std::pair<std::string, ContentNode>> entries;  ///< A map's entries, in file order.
  std::shared_ptr<const std::string> file;
  int line = 0;  ///< From 1; 0 when unknown.

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }
  /// The entry of a map, or null.
  const ContentNode* Find(std::string_view key) const;
  /// "file:line" for messages.
  std::string Where() const;
};

}  // namespace engine
