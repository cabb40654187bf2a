#pragma once

// A record is a plain struct of authored values that lives inside a component, a data asset or
// another record (a level's `settings`, a spawn wave). It describes its fields with a static
// `Describe(Type<R>&)` like a component, and is registered once in its source file:
//
//   struct Wave { int boats = 3; float delay = 10; static void Describe(Type<Wave>& type); };
//   REGISTER_RECORD(Wave);
//
// Content writes a record as a map, field by field; a field left out keeps its default, so an
// override can change a single field of a nested record.

#include <memory>
#include <type_traits>

#include "engine/scene/type.h"

namespace engine {
namespace detail {

template <typename R>
struct RecordRegistrar {
  explicit RecordRegistrar(const char* name) {
    static_assert(std::is_default_constructible_v<R> && std::is_copy_assignable_v<R>);
    TypeInfo& info = TypeSlot<R>();
    info.name = name;
    info.kind = TypeInfo::Kind::Record;
    info.handlers = 0;
    info.createInstance = [] { return std::shared_ptr<void>(std::make_shared<R>()); };
    info.self = [](void* instance) { return instance; };
    Type<R> builder(info);
    R::Describe(builder);
    RegisterType(info);
  }
};

}  // namespace detail
}  // namespace engine

#define VANTORR_CONCAT_INNER(a, b) a##b
#define VANTORR_CONCAT(a, b) VANTORR_CONCAT_INNER(a, b)

/// Registers a record under its own name; write it once, in the record's source file.
#define REGISTER_RECORD(R) \
  static const ::engine::detail::RecordRegistrar<R> VANTORR_CONCAT(kRegisteredRecord_, __LINE__)(#R)
