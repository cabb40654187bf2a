#include "engine/content/content_parser.h"

#include <yaml-cpp/yaml.h>

#include <fmt/format.h>

#include <memory>

namespace engine {

namespace {

// Far beyond what any content file needs; an alias that contains itself, or aliases that copy
// one another over and over, would otherwise exhaust the stack or the memory.
constexpr int kMostDepth = 128;
constexpr int kMostNodes = 250'000;

class Converter {
 public:
  explicit Converter(const std::string& file) : file_(std::make_shared<const std::string>(file)) {}

  ContentNode Convert(const YAML::Node& node, int depth = 0) {
    ContentNode out;
    out.file = file_;
    out.line = node.Mark().is_null() ? 0 : node.Mark().line + 1;
    if (depth > kMostDepth || ++nodes_ > kMostNodes) {
      Fail(node, "the file nests too deeply or repeats too much (an alias inside itself?)");
      return out;
    }
    if (!error_.empty()) return out;
    switch (node.Type()) {
      case YAML::NodeType::Undefined:
      case YAML::NodeType::Null:
        out.kind = ContentNode::Kind::Null;
        break;
      case YAML::NodeType::Scalar:
        out.kind = ContentNode::Kind::Scalar;
        out.scalar = node.Scalar();
        // Plain scalars carry the tag "?"; quoted ones "!".
        out.quoted = node.Tag() == "!";
        break;
      case YAML::NodeType::Sequence:
        out.kind = ContentNode::Kind::List;
        for (const YAML::Node& item : node) out.items.push_back(Convert(item, depth + 1));
        break;
      case YAML::NodeType::Map:
        out.kind = ContentNode::Kind::Map;
        for (const auto& entry : node) {
          if (!entry.first.IsScalar()) {
            Fail(entry.first, "a key must be a plain name");
            continue;
          }
          const std::string& key = entry.first.Scalar();
          if (out.Find(key)) {
            Fail(entry.first, fmt::format("'{}' is given twice", key));
            continue;
          }
          ContentNode value = Convert(entry.second, depth + 1);
          // An empty value (`key:`) has no position of its own; the key's line is the one to show.
          if (value.line == 0) value.line = entry.first.Mark().line + 1;
          out.entries.emplace_back(key, std::move(value));
        }
        break;
    }
    return out;
  }

  const std::string& error() const { return error_; }

 private:
  void Fail(const YAML::Node& at, std::string message) {
    if (error_.empty()) error_ = fmt::format("{}:{}: {}", *file_, at.Mark().line + 1, message);
  }

  std::shared_ptr<const std::string> file_;
  std::string error_;
  int nodes_ = 0;
};

}  // namespace

std::optional<ContentNode> ContentParser::Parse(std::string_view text, const std::string& file,
                                                std::string& error) {
  YAML::Node document;
  try {
    document = YAML::Load(std::string(text));
  } catch (const YAML::Exception& e) {
    error = fmt::format("{}:{}: {}", file, e.mark.line + 1, e.msg);
    return std::nullopt;
  }
  Converter converter(file);
  ContentNode root = converter.Convert(document);
  if (!converter.error().empty()) {
    error = converter.error();
    return std::nullopt;
  }
  if (root.line == 0) root.line = 1;
  return root;
}

}  // namespace engine
