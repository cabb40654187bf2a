/*
 * Holds the registry of described types and finds types, fields and operations by name. Searches
 * by name start at the type itself and climb the base links, so a derived entry hides a base entry
 * of the same name. The registry keeps pointers only, so a registered description must live as
 * long as look-ups go on.
 */
#include "engine/scene/type.h"

#include <algorithm>
#include <map>

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"

namespace engine {

namespace {

std::map<std::string, TypeInfo*, std::less<>>& Registry() {
  // Built on first use, so a type registered during static initialisation finds the map ready
  // whatever the order of the source files.
  static std::map<std::string, TypeInfo*, std::less<>> registry;
  return registry;
}

}  // namespace

namespace detail {
std::uint32_t NewCastSlot(const TypeInfo& type) {
  static std::uint32_t next = 0;
  // Numbers run 0, 1, 2 and so on in the order of the calls; a second call for the same type would
  // replace its number.
  type.castSlot = next++;
  return type.castSlot;
}

void RegisterType(TypeInfo& type) {
  type.registered = true;
  // A later registration under the same name takes the place of the earlier one.
  Registry()[type.name] = &type;
}
}  // namespace detail

void ThrowUnregisteredType(const char* name) {
  throw std::logic_error(std::string("type not registered: ") + name);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* at = this; at; at = at->base)
    if (at == &other) return true;
  return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  return FindFieldRef(field).field;
}

TypeInfo::FieldRef TypeInfo::FindFieldRef(std::string_view field) const {
  for (const TypeInfo* at = this; at; at = at->base)
    for (const FieldInfo& info : at->fields)
      if (info.name == field) return {at, &info};
  return {};
}

std::vector<TypeInfo::FieldRef> TypeInfo::AllFields() const {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* at = this; at; at = at->base) chain.push_back(at);
  std::vector<FieldRef> all;
  // The chain was gathered from derived to base, so walking it backwards lists the fields of the
  // outermost base first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const FieldInfo& info : (*it)->fields) all.push_back({*it, &info});
  return all;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
  for (const TypeInfo* at = this; at; at = at->base)
    for (const OperationInfo& info : at->operations)
      if (info.name == operation) return &info;
  return nullptr;
}

bool TypeInfo::Call(void* root, std::string_view operation, const Value& argument) const {
  for (const TypeInfo* at = this; at; at = at->base)
    for (const OperationInfo& info : at->operations)
      if (info.name == operation) {
        // The pointer is converted by the type that declared the operation, since its function
        // casts to that type and not to the one the search began at.
        info.call(at->self(root), argument);
        return true;
      }
  return false;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
  std::vector<const TypeInfo*> out;
  for (auto& [name, type] : Registry()) out.push_back(type);
  return out;
}

std::string TypeInfo::Nearest(std::string_view name, Kind kind) {
  std::vector<std::string> candidates;
  for (auto& [candidate, type] : Registry())
    if (type->kind == kind) candidates.push_back(candidate);
  return NearestName(name, candidates);
}

}  // namespace engine
