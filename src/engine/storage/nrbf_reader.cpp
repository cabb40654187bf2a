#include "engine/storage/nrbf_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine::nrbf {
namespace {

enum class Record : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a class record says of its class; later ClassWithId records reuse it, and every object
// built from it shares these texts rather than copying them.
struct ClassMetadata {
  SharedText name;
  SharedText library;
  std::vector<SharedText> memberNames;
  std::vector<TypeSpec> memberTypes;  // empty for untyped records: every member is a record
};

// A member or element that names an object by id, filled in once the whole stream is read.
struct PendingReference {
  Value* slot;
  std::int32_t id;
};

// What a record read in place of a value turned out to be.
struct Item {
  Value value;
  std::int32_t nulls = 0;      // null, or a run of nulls
  bool run = false;            // the nulls came as a run, which only arrays may hold
  bool end = false;            // MessageEnd
  bool library = false;        // BinaryLibrary, which carries no value
  std::int32_t reference = 0;  // MemberReference: the id
};

class Parser {
 public:
  explicit Parser(std::string_view bytes) : bytes_(bytes) {
    // Every element takes at least one byte, except in a run of nulls. A list's spare capacity
    // is at most its size again (it doubles as it grows) or a few slots when small, so twice the
    // input's length keeps every such list readable while memory stays in proportion to it.
    elementBudget_ = bytes.size() * 2 + 4096;
  }
  ~Parser() { BreakCycles(); }

  ReadResult Run() {
    ReadResult result;
    try {
      ReadHeader();
      for (;;) {
        Item item = ReadItem(0, true);
        if (item.end) break;
        if (item.nulls || item.reference)
          throw Failure(fmt::format("a null run or reference outside any object at byte {}", at_));
      }
      Resolve();
      auto root = objects_.find(rootId_);
      if (root == objects_.end()) throw Failure(fmt::format("no root object {}", rootId_));
      result.root = root->second;
      CheckAcyclic(result.root);
      DropUnreachable();
      objects_.clear();
      classes_.clear();
      arrays_.clear();
    } catch (const Failure& failure) {
      result.root = Value();
      result.error = failure.what();
    }
    return result;
  }

 private:
  // --- bytes ----------------------------------------------------------------------------------
  void Need(std::size_t count) const {
    if (bytes_.size() - at_ < count)
      throw Failure(fmt::format("the stream ends at byte {} inside a record", bytes_.size()));
  }
  std::uint8_t Byte() {
    Need(1);
    return static_cast<std::uint8_t>(bytes_[at_++]);
  }
  template <typename T>
  T Fixed() {
    Need(sizeof(T));
    unsigned char raw[sizeof(T)];
    std::memcpy(raw, bytes_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    if constexpr (std::endian::native == std::endian::big) std::reverse(raw, raw + sizeof(T));
    T value;
    std::memcpy(&value, raw, sizeof(T));
    return value;
  }
  std::int32_t Int32() { return Fixed<std::int32_t>(); }
  std::int32_t Count(const char* what) {
    const std::int32_t count = Int32();
    if (count < 0) throw Failure(fmt::format("a negative {} at byte {}", what, at_ - 4));
    return count;
  }
  std::string String() {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      if (shift > 28) throw Failure(fmt::format("a string length too long at byte {}", at_));
      const std::uint8_t part = Byte();
      length |= static_cast<std::uint32_t>(part & 0x7f) << shift;
      if (!(part & 0x80)) break;
    }
    if (length > 0x7fffffffu)
      throw Failure(fmt::format("a string length too long at byte {}", at_));
    Need(length);
    std::string text(bytes_.substr(at_, length));
    at_ += length;
    return text;
  }
  std::int64_t Char() {
    const std::uint8_t first = Byte();
    int extra = 0;
    std::int64_t point = first;
    if (first >= 0xf0) {
      extra = 3;
      point = first & 0x07;
    } else if (first >= 0xe0) {
      extra = 2;
      point = first & 0x0f;
    } else if (first >= 0xc0) {
      extra = 1;
      point = first & 0x1f;
    } else if (first >= 0x80) {
      throw Failure(fmt::format("a broken character at byte {}", at_ - 1));
    }
    for (int i = 0; i < extra; ++i) {
      const std::uint8_t next = Byte();
      if ((next & 0xc0) != 0x80)
        throw Failure(fmt::format("a broken character at byte {}", at_ - 1));
      point = (point << 6) | (next & 0x3f);
    }
    return point;
  }

  Value Primitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Boolean: {
        const std::uint8_t b = Byte();
        return Value::Of(type, b != 0);
      }
      case PrimitiveType::Byte:
        return Value::Of(type, static_cast<std::int64_t>(Byte()));
      case PrimitiveType::SByte:
        return Value::Of(type, static_cast<std::int64_t>(static_cast<std::int8_t>(Byte())));
      case PrimitiveType::Char:
        return Value::Of(type, Char());
      case PrimitiveType::Decimal:
        return Value::Of(type, String());
      case PrimitiveType::Double:
        return Value::Of(type, Fixed<double>());
      case PrimitiveType::Single:
        return Value::Of(type, Fixed<float>());
      case PrimitiveType::Int16:
        return Value::Of(type, static_cast<std::int64_t>(Fixed<std::int16_t>()));
      case PrimitiveType::UInt16:
        return Value::Of(type, static_cast<std::int64_t>(Fixed<std::uint16_t>()));
      case PrimitiveType::Int32:
        return Value::Of(type, static_cast<std::int64_t>(Fixed<std::int32_t>()));
      case PrimitiveType::UInt32:
        return Value::Of(type, static_cast<std::int64_t>(Fixed<std::uint32_t>()));
      case PrimitiveType::Int64:
      case PrimitiveType::TimeSpan:
        return Value::Of(type, Fixed<std::int64_t>());
      case PrimitiveType::UInt64:
      case PrimitiveType::DateTime:
        return Value::Of(type, Fixed<std::uint64_t>());
      default:
        throw Failure(
            fmt::format("an unknown primitive kind {} at byte {}", static_cast<int>(type), at_));
    }
  }
  PrimitiveType PrimitiveKind() {
    const std::uint8_t kind = Byte();
    const bool known = (kind >= 1 && kind <= 16 && kind != 4);
    if (!known)
      throw Failure(fmt::format("an unknown primitive kind {} at byte {}", kind, at_ - 1));
    return static_cast<PrimitiveType>(kind);
  }
  static std::size_t PrimitiveSize(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Boolean:
      case PrimitiveType::Byte:
      case PrimitiveType::SByte:
      case PrimitiveType::Char:
      case PrimitiveType::Decimal:
        return 1;  // at least
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16:
        return 2;
      case PrimitiveType::Int32:
      case PrimitiveType::UInt32:
      case PrimitiveType::Single:
        return 4;
      default:
        return 8;
    }
  }

  // --- records --------------------------------------------------------------------------------
  void ReadHeader() {
    if (Byte() != static_cast<std::uint8_t>(Record::SerializedStreamHeader))
      throw Failure("the stream does not begin with a header");
    rootId_ = Int32();
    Int32();  // the header id: unused
    const std::int32_t major = Int32();
    const std::int32_t minor = Int32();
    if (major != 1 || minor != 0)
      throw Failure(fmt::format("an unknown format version {}.{}", major, minor));
  }

  void Register(std::int32_t id, const Value& value) {
    if (id == 0) throw Failure(fmt::format("an object without an id before byte {}", at_));
    if (!objects_.emplace(id, value).second)
      throw Failure(fmt::format("object {} appears twice, before byte {}", id, at_));
  }

  TypeSpec AdditionalInfo(BinaryType binary) {
    TypeSpec spec;
    spec.binary = binary;
    switch (binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        spec.primitive = PrimitiveKind();
        if (spec.primitive == PrimitiveType::Null || spec.primitive == PrimitiveType::String)
          throw Failure(fmt::format("a member of primitive kind null or string at byte {}", at_));
        break;
      case BinaryType::SystemClass:
        spec.className = String();
        break;
      case BinaryType::Class: {
        spec.className = String();
        const std::int32_t library = Int32();
        auto found = libraries_.find(library);
        // A library may be described after the member type that names it; the name only
        // labels the type, so an unknown one is not an error.
        if (found != libraries_.end()) spec.library = found->second;
        break;
      }
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
      default:
        throw Failure(fmt::format("an unknown member type at byte {}", at_));
    }
    return spec;
  }

  std::shared_ptr<ClassMetadata> ClassInfo(std::int32_t& id, bool typed, bool system) {
    auto meta = std::make_shared<ClassMetadata>();
    id = Int32();
    meta->name = String();
    const std::int32_t count = Count("member count");
    Need(static_cast<std::size_t>(count));  // each name takes at least one byte
    meta->memberNames.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) meta->memberNames.emplace_back(String());
    if (typed) {
      std::vector<BinaryType> kinds;
      for (std::int32_t i = 0; i < count; ++i) {
        const std::uint8_t kind = Byte();
        if (kind > 7)
          throw Failure(fmt::format("an unknown member type {} at byte {}", kind, at_ - 1));
        kinds.push_back(static_cast<BinaryType>(kind));
      }
      for (BinaryType kind : kinds) meta->memberTypes.push_back(AdditionalInfo(kind));
    }
    if (!system) {
      const std::int32_t library = Int32();
      auto found = libraries_.find(library);
      if (found == libraries_.end())
        throw Failure(
            fmt::format("class {} names library {}, which was not described", meta->name, library));
      meta->library = found->second;
    }
    return meta;
  }

  Value ClassBody(std::int32_t id, const std::shared_ptr<ClassMetadata>& meta, int depth) {
    auto object = std::make_shared<ClassValue>();
    classes_.push_back(object);
    object->name = meta->name;
    object->library = meta->library;
    object->members.resize(meta->memberNames.size());
    Value value = Value::Of(object);
    Register(id, value);
    for (std::size_t i = 0; i < meta->memberNames.size(); ++i) {
      Member& member = object->members[i];
      member.name = meta->memberNames[i];
      member.type = meta->memberTypes.empty() ? TypeSpec::AnyObject() : meta->memberTypes[i];
      ReadSlot(member.value, member.type, depth, false);
    }
    return value;
  }

  // Reads one value into `slot`; returns how many more slots a run of nulls covers.
  std::int32_t ReadSlot(Value& slot, const TypeSpec& type, int depth, bool inArray) {
    if (type.binary == BinaryType::Primitive) {
      slot = Primitive(type.primitive);
      return 0;
    }
    Item item;
    do {
      item = ReadItem(depth + 1, false);
    } while (item.library);
    if (item.end) throw Failure(fmt::format("a value is missing before byte {}", at_));
    if (item.nulls) {
      if (item.run && !inArray)
        throw Failure(fmt::format("a run of nulls in a class at byte {}", at_));
      slot = Value();
      return item.nulls - 1;
    }
    if (item.reference) {
      pending_.push_back({&slot, item.reference});
      return 0;
    }
    slot = std::move(item.value);
    return 0;
  }

  Value ArrayBody(std::int32_t id, TypeSpec element, std::vector<std::int32_t> lengths,
                  std::int64_t count, int depth) {
    if (element.binary == BinaryType::Primitive) {
      const std::size_t size = PrimitiveSize(element.primitive);
      if (static_cast<std::uint64_t>(count) > (bytes_.size() - at_) / size)
        throw Failure(fmt::format("an array of {} elements longer than the stream", count));
    } else if (static_cast<std::uint64_t>(count) > elementBudget_) {
      throw Failure(fmt::format("an array of {} elements longer than the stream allows", count));
    }
    if (element.binary != BinaryType::Primitive) elementBudget_ -= static_cast<std::size_t>(count);
    auto array = std::make_shared<ArrayValue>();
    arrays_.push_back(array);
    array->element = std::move(element);
    array->lengths = std::move(lengths);
    array->elements.resize(static_cast<std::size_t>(count));
    Value value = Value::Of(array);
    Register(id, value);
    for (std::int64_t i = 0; i < count; ++i) {
      std::int32_t nulls = ReadSlot(array->elements[i], array->element, depth, true);
      if (nulls > count - 1 - i)
        throw Failure(fmt::format("a run of nulls past the end of array {}", id));
      i += nulls;  // the elements are null already
    }
    return value;
  }

  // An object of a class described earlier in the stream.
  Value ClassWithId(std::size_t start, int depth) {
    const std::int32_t id = Int32();
    const std::int32_t metadataId = Int32();
    auto meta = metadata_.find(metadataId);
    if (meta == metadata_.end())
      throw Failure(fmt::format("class description {} is not known at byte {}", metadataId, start));
    return ClassBody(id, meta->second, depth);
  }

  // An object that brings its class description, which later objects may reuse.
  Value ClassWithMembers(Record record, int depth) {
    const bool typed = record == Record::SystemClassWithMembersAndTypes ||
                       record == Record::ClassWithMembersAndTypes;
    const bool system = record == Record::SystemClassWithMembers ||
                        record == Record::SystemClassWithMembersAndTypes;
    std::int32_t id = 0;
    auto meta = ClassInfo(id, typed, system);
    metadata_[id] = meta;
    return ClassBody(id, meta, depth);
  }

  // A multi-dimensional or jagged array, after its record kind at byte `start`.
  Value BinaryArray(std::size_t start, int depth) {
    const std::int32_t id = Int32();
    const std::uint8_t shape = Byte();
    if (shape > 5) throw Failure(fmt::format("an unknown array shape {} at byte {}", shape, start));
    const std::int32_t rank = Count("array rank");
    if (rank < 1 || rank > 32)
      throw Failure(fmt::format("an array of rank {} at byte {}", rank, start));
    std::vector<std::int32_t> lengths;
    std::int64_t count = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
      lengths.push_back(Count("array length"));
      count *= lengths.back();
      if (count > INT32_MAX) throw Failure(fmt::format("an array too large at byte {}", start));
    }
    if (shape >= 3)
      for (std::int32_t i = 0; i < rank; ++i) Int32();  // lower bounds: kept out of the model
    const std::uint8_t elementKind = Byte();
    if (elementKind > 7) throw Failure(fmt::format("an unknown element type at byte {}", at_ - 1));
    TypeSpec element = AdditionalInfo(static_cast<BinaryType>(elementKind));
    return ArrayBody(id, std::move(element), std::move(lengths), count, depth);
  }

  Item ReadItem(int depth, bool topLevel) {
    if (depth > kMaxDepth) throw Failure(fmt::format("records nested too deep at byte {}", at_));
    const std::size_t start = at_;
    const std::uint8_t kind = Byte();
    Item item;
    switch (static_cast<Record>(kind)) {
      case Record::ClassWithId:
        item.value = ClassWithId(start, depth);
        break;
      case Record::SystemClassWithMembers:
      case Record::ClassWithMembers:
      case Record::SystemClassWithMembersAndTypes:
      case Record::ClassWithMembersAndTypes:
        item.value = ClassWithMembers(static_cast<Record>(kind), depth);
        break;
      case Record::BinaryObjectString: {
        const std::int32_t id = Int32();
        item.value = Value::Text(String());
        Register(id, item.value);
        break;
      }
      case Record::BinaryArray:
        item.value = BinaryArray(start, depth);
        break;
      case Record::ArraySinglePrimitive: {
        const std::int32_t id = Int32();
        const std::int32_t length = Count("array length");
        const PrimitiveType type = PrimitiveKind();
        if (type == PrimitiveType::Null || type == PrimitiveType::String)
          throw Failure(fmt::format("a primitive array of null or string at byte {}", start));
        item.value = ArrayBody(id, TypeSpec::Of(type), {}, length, depth);
        break;
      }
      case Record::ArraySingleObject:
      case Record::ArraySingleString: {
        const std::int32_t id = Int32();
        const std::int32_t length = Count("array length");
        TypeSpec element = static_cast<Record>(kind) == Record::ArraySingleString
                               ? TypeSpec::String()
                               : TypeSpec::AnyObject();
        item.value = ArrayBody(id, std::move(element), {}, length, depth);
        break;
      }
      case Record::MemberPrimitiveTyped: {
        if (topLevel) throw Failure(fmt::format("a bare primitive at byte {}", start));
        const PrimitiveType type = PrimitiveKind();
        item.value = Primitive(type);
        break;
      }
      case Record::MemberReference: {
        item.reference = Int32();
        if (item.reference == 0)
          throw Failure(fmt::format("a reference to id 0 at byte {}", start));
        break;
      }
      case Record::ObjectNull:
        item.nulls = topLevel ? 0 : 1;
        if (topLevel) throw Failure(fmt::format("a null outside any object at byte {}", start));
        break;
      case Record::ObjectNullMultiple256:
        item.nulls = Byte();
        item.run = true;
        if (item.nulls == 0) throw Failure(fmt::format("an empty run of nulls at byte {}", start));
        break;
      case Record::ObjectNullMultiple:
        item.nulls = Count("null count");
        item.run = true;
        if (item.nulls == 0) throw Failure(fmt::format("an empty run of nulls at byte {}", start));
        break;
      case Record::MessageEnd:
        item.end = true;
        break;
      case Record::BinaryLibrary: {
        const std::int32_t id = Int32();
        std::string name = String();
        if (!libraries_.emplace(id, std::move(name)).second)
          throw Failure(fmt::format("library {} is described twice at byte {}", id, start));
        // A library may also come just before the record that needs it, in place of a value.
        item.library = true;
        break;
      }
      default:
        throw Failure(fmt::format("an unknown record kind {} at byte {}", kind, start));
    }
    return item;
  }

  // --- after the stream -----------------------------------------------------------------------
  void Resolve() {
    for (const PendingReference& pending : pending_) {
      auto found = objects_.find(pending.id);
      if (found == objects_.end())
        throw Failure(
            fmt::format("a reference to object {}, which is not in the stream", pending.id));
      *pending.slot = found->second;
    }
    pending_.clear();
  }

  // Fails on a loop of references or a path deeper than kMaxDepth. An object reached again
  // through another reference keeps the height found the first time, and that height counts
  // from wherever it is reached: chains that are short on their own but lead into one another
  // are measured end to end, since freeing them (or walking them) recurses that deep.
  void CheckAcyclic(const Value& root) {
    std::unordered_set<const void*> open;
    Visit(root, 0, open);
  }
  static const void* Node(const Value& value) {
    return value.object ? static_cast<const void*>(value.object.get())
                        : static_cast<const void*>(value.array.get());
  }
  // Returns how many objects the longest path from `value` passes through.
  int Visit(const Value& value, int depth, std::unordered_set<const void*>& open) {
    const void* node = Node(value);
    if (!node) return 0;
    if (auto known = heights_.find(node); known != heights_.end()) {
      if (depth + known->second - 1 > kMaxDepth)
        throw Failure("objects refer to one another too deep");
      return known->second;
    }
    if (depth > kMaxDepth) throw Failure("objects refer to one another too deep");
    if (!open.insert(node).second) throw Failure("objects refer to one another in a loop");
    int below = 0;
    if (value.object)
      for (const Member& member : value.object->members)
        below = std::max(below, Visit(member.value, depth + 1, open));
    if (value.array)
      for (const Value& element : value.array->elements)
        below = std::max(below, Visit(element, depth + 1, open));
    open.erase(node);
    heights_.emplace(node, below + 1);
    return below + 1;
  }

  // Objects that the root does not reach are dropped; they were never checked, so they may
  // loop (and leak) or chain deep (and overflow the stack when freed). Emptying each first
  // frees them one at a time.
  void DropUnreachable() {
    for (auto& object : classes_)
      if (!heights_.contains(object.get())) object->members.clear();
    for (auto& array : arrays_)
      if (!heights_.contains(array.get())) array->elements.clear();
  }

  // References may form loops; on failure every object let go of its members first, so that
  // nothing leaks and no chain is freed by deep recursion.
  void BreakCycles() {
    for (auto& object : classes_) object->members.clear();
    for (auto& array : arrays_) array->elements.clear();
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
  std::size_t elementBudget_ = 0;
  std::int32_t rootId_ = 0;
  std::unordered_map<std::int32_t, SharedText> libraries_;
  std::unordered_map<std::int32_t, std::shared_ptr<ClassMetadata>> metadata_;
  std::unordered_map<std::int32_t, Value> objects_;
  std::vector<PendingReference> pending_;
  std::unordered_map<const void*, int> heights_;  // objects the root reaches, by path height
  std::vector<std::shared_ptr<ClassValue>> classes_;
  std::vector<std::shared_ptr<ArrayValue>> arrays_;
};

}  // namespace

ReadResult ReadNrbf(std::string_view bytes) { return Parser(bytes).Run(); }

}  // namespace engine::nrbf
