#pragma once

// Some component types are never written in content: code adds them with AddComponent<T>() (a
// pooled effect, a helper that a controller makes for itself). Marking them keeps
// `vantorr-content unused`, which lists the types that nothing uses, honest:
//
//   REGISTER_COMPONENT(WakeTrail, Component);
//   ADDED_BY_CODE(WakeTrail);

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CodeAddedTypes {
 public:
  static void Add(std::string typeName);
  static bool Contains(std::string_view typeName);

  struct Registrar {
    explicit Registrar(const char* typeName) { Add(typeName); }
  };
};

}  // namespace engine

#define VANTORR_CONCAT_INNER(a, b) a##b
#define VANTORR_CONCAT(a, b) VANTORR_CONCAT_INNER(a, b)

/// Marks a registered component type as one that code adds; write it after REGISTER_COMPONENT.
#define ADDED_BY_CODE(T) \
  static const ::engine::CodeAddedTypes::Registrar VANTORR_CONCAT(kAddedByCode_, __LINE__)(#T)
