#pragma once

// How a saved record becomes the values of a record stream and back. Each saved record class
// specialises it beside its own definition:
//
//   template <> struct NrbfCodec<HighScoreData> {
//     static engine::nrbf::Value Write(const HighScoreData& data);
//     static std::optional<HighScoreData> Read(const engine::nrbf::Value& root);
//   };
//
// `Read` matches members by name, skips unknown ones, leaves missing ones at their defaults,
// repairs what it can (null entries, uneven key and value lists, indices out of range) and gives
// nullopt when the root is not such a record at all.

#include <optional>

#include "engine/storage/nrbf_record.h"

namespace game {

template <typename T>
struct NrbfCodec;

}  // namespace game
