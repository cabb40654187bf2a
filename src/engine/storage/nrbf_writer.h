#pragma once

// Writes values (see nrbf_record.h) as a binary record stream that any conforming reader loads.
// It writes as the common writers do: the root class in place, every other class and array as a
// record of its own after it, referred to by id; a class description once, reused by id; each
// library once, before the first record that names it; runs of nulls in arrays as one record.

#include <string>

#include "engine/storage/nrbf_record.h"

namespace engine::nrbf {

/// The root must be a class or an array. Throws `std::invalid_argument` when a value does not
/// fit its declared type (a text in an Int32 member, say), which is a fault of the caller.
std::string WriteNrbf(const Value& root);

}  // namespace engine::nrbf
