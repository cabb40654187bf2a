/*
 * Finds map entries by key and builds the "file:line" text that messages carry.
 */
#include "engine/scene/content_node.h"

#include <fmt/format.h>

namespace engine {

ContentNode::ContentNode() = default;
ContentNode::~ContentNode() = default;
ContentNode::ContentNode(const ContentNode& other) = default;
ContentNode::ContentNode(ContentNode&& other) noexcept = default;
ContentNode& ContentNode::operator=(const ContentNode& other) = default;
ContentNode& ContentNode::operator=(ContentNode&& other) noexcept = default;

const ContentNode* ContentNode::Find(std::string_view key) const {
  // Entries are scanned in file order, so the first of two equal keys wins; the pointer lasts only
  // while `entries` is unchanged.
  for (const auto& [name, value] : entries)
    if (name == key) return &value;
  return nullptr;
}

std::string ContentNode::Where() const {
  std::string name = file ? *file : std::string("<content>");
  return line > 0 ? fmt::format("{}:{}", name, line) : name;
}

}  // namespace engine
