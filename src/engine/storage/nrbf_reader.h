#pragma once

// Reads a binary record stream (see nrbf_record.h) from bytes that may come from anywhere: a save
// file that a crash cut short, another tool's writer, or someone's mischief. It accepts what any
// conforming writer may produce: references to objects that come later, class descriptions
// reused by id, runs of nulls, untyped and typed members, any library name, and anything after
// the end record. It builds only the record kinds that it knows, bounds nesting and sizes by the
// length of the input, and refuses references to nothing and references that loop.

#include <string>
#include <string_view>

#include "engine/storage/nrbf_record.h"

namespace engine::nrbf {

struct ReadResult {
  Value root;         ///< The header's root object; null when reading failed.
  std::string error;  ///< Empty on success; else what is wrong and at which byte.
  bool ok() const { return error.empty(); }
};

/// Most records nested inside one another or followed through references.
inline constexpr int kMaxDepth = 64;

ReadResult ReadNrbf(std::string_view bytes);

}  // namespace engine::nrbf
