/*
 * Turns a graph of classes and arrays into one byte string, breadth first. The root goes out
 * first; each class or array met in a slot is written as a reference, and its own record waits in
 * a queue until the current record is complete. Ids come from a single counter shared by objects,
 * strings and libraries, and a node's address decides whether it already has one, so shared nodes
 * and cycles are written once. Library and class descriptions are remembered as well, and later
 * uses refer back to them by id.
 */
#include "engine/storage/nrbf_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace engine::nrbf {
namespace {

// The tag byte that opens each record; the header's tag, 0, is written directly in Run.
constexpr std::uint8_t kClassWithId = 1;
constexpr std::uint8_t kSystemClassWithMembersAndTypes = 4;
constexpr std::uint8_t kClassWithMembersAndTypes = 5;
constexpr std::uint8_t kBinaryObjectString = 6;
constexpr std::uint8_t kBinaryArray = 7;
constexpr std::uint8_t kMemberPrimitiveTyped = 8;
constexpr std::uint8_t kMemberReference = 9;
constexpr std::uint8_t kObjectNull = 10;
constexpr std::uint8_t kMessageEnd = 11;
constexpr std::uint8_t kBinaryLibrary = 12;
constexpr std::uint8_t kObjectNullMultiple256 = 13;
constexpr std::uint8_t kObjectNullMultiple = 14;
constexpr std::uint8_t kArraySinglePrimitive = 15;
constexpr std::uint8_t kArraySingleObject = 16;
constexpr std::uint8_t kArraySingleString = 17;

// Input that cannot be expressed ends the whole write by exception, so a partly built stream never
// reaches the caller.
[[noreturn]] void Misfit(const std::string& what) { throw std::invalid_argument(what); }

class Writer {
 public:
  std::string Run(const Value& root) {
    if (root.kind != Value::Kind::Class && root.kind != Value::Kind::Array)
      Misfit("the root must be a class or an array");
    // Taking the root's id first makes it 1 and marks the root as known, so a reference back to it
    // from deeper in the graph does not queue it a second time.
    const std::int32_t rootId = IdOf(root);
    Byte(0);
    Int32(rootId);
    Int32(-1);
    Int32(1);
    Int32(0);
    WriteObject(root, rootId);
    while (!queue_.empty()) {
      // The entry is copied out before the pop, because pop_front destroys it and WriteObject may
      // append to the same queue.
      auto [value, id] = queue_.front();
      queue_.pop_front();
      WriteObject(value, id);
    }
    Byte(kMessageEnd);
    return std::move(out_);
  }

 private:
  void Byte(std::uint8_t value) { out_.push_back(static_cast<char>(value)); }
  template <typename T>
  void Fixed(T value) {
    unsigned char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    // The stream is little-endian, so the bytes are turned round on a big-endian host.
    if constexpr (std::endian::native == std::endian::big) std::reverse(raw, raw + sizeof(T));
    out_.append(reinterpret_cast<const char*>(raw), sizeof(T));
  }
  void Int32(std::int32_t value) { Fixed(value); }
  // The prefix counts bytes, not characters, in groups of seven bits, lowest first, with the high
  // bit set while more follow. A length of 300 becomes 0xac 0x02. The loop tests at its end so
  // that an empty string still writes its single zero byte.
  void String(const std::string& text) {
    if (text.size() > 0x7fffffffu) Misfit("a string too long");
    auto length = static_cast<std::uint32_t>(text.size());
    do {
      std::uint8_t part = length & 0x7f;
      length >>= 7;
      if (length) part |= 0x80;
      Byte(part);
    } while (length);
    out_ += text;
  }
  // Writes the code point as UTF-8, with no length before it: 0x20ac takes the third branch and
  // becomes 0xe2 0x82 0xac.
  void Char(std::int64_t point) {
    if (point < 0 || point > 0x10ffff) Misfit("a character out of range");
    const auto p = static_cast<std::uint32_t>(point);
    if (p < 0x80) {
      Byte(static_cast<std::uint8_t>(p));
    } else if (p < 0x800) {
      Byte(static_cast<std::uint8_t>(0xc0 | (p >> 6)));
      Byte(static_cast<std::uint8_t>(0x80 | (p & 0x3f)));
    } else if (p < 0x10000) {
      Byte(static_cast<std::uint8_t>(0xe0 | (p >> 12)));
      Byte(static_cast<std::uint8_t>(0x80 | ((p >> 6) & 0x3f)));
      Byte(static_cast<std::uint8_t>(0x80 | (p & 0x3f)));
    } else {
      Byte(static_cast<std::uint8_t>(0xf0 | (p >> 18)));
      Byte(static_cast<std::uint8_t>(0x80 | ((p >> 12) & 0x3f)));
      Byte(static_cast<std::uint8_t>(0x80 | ((p >> 6) & 0x3f)));
      Byte(static_cast<std::uint8_t>(0x80 | (p & 0x3f)));
    }
  }

  void Primitive(const Value& value, PrimitiveType type) {
    // The bytes that follow carry no type of their own, so a value of another kind would shift
    // everything a reader decodes after it.
    if (value.kind != Value::Kind::Primitive || value.primitive != type)
      Misfit(fmt::format("a value that is not the primitive kind {}", static_cast<int>(type)));
    const PrimitiveData& data = value.data;
    // Deferred in a lambda because std::get throws when the data holds another alternative; only
    // the cases stored as int64 may call it.
    auto whole = [&] { return std::get<std::int64_t>(data); };
    switch (type) {
      case PrimitiveType::Boolean:
        Byte(std::get<bool>(data) ? 1 : 0);
        break;
      case PrimitiveType::Byte:
      case PrimitiveType::SByte:
        // The cast keeps the low eight bits, so an SByte of -1 goes out as 0xff.
        Byte(static_cast<std::uint8_t>(whole()));
        break;
      case PrimitiveType::Char:
        Char(whole());
        break;
      case PrimitiveType::Decimal:
        String(std::get<std::string>(data));
        break;
      case PrimitiveType::Double:
        Fixed(std::get<double>(data));
        break;
      case PrimitiveType::Single:
        Fixed(std::get<float>(data));
        break;
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16:
        Fixed(static_cast<std::uint16_t>(whole()));
        break;
      case PrimitiveType::Int32:
      case PrimitiveType::UInt32:
        Fixed(static_cast<std::uint32_t>(whole()));
        break;
      case PrimitiveType::Int64:
      case PrimitiveType::TimeSpan:
        Fixed(whole());
        break;
      case PrimitiveType::UInt64:
      case PrimitiveType::DateTime:
        Fixed(std::get<std::uint64_t>(data));
        break;
      default:
        Misfit("a primitive of no known kind");
    }
  }

  std::int32_t NewId() { return nextId_++; }
  // Expects a class or array value. The address is the identity: two values pointing at one node
  // get one id, while equal but separate nodes get two.
  std::int32_t IdOf(const Value& value) {
    const void* node = value.object ? static_cast<const void*>(value.object.get())
                                    : static_cast<const void*>(value.array.get());
    auto [found, added] = ids_.emplace(node, 0);
    if (added) found->second = NewId();
    return found->second;
  }

  // Writes a record of its own on first use, so it may only be called between records, never once
  // another record's tag has gone out.
  std::int32_t Library(const std::string& name) {
    auto found = libraries_.find(name);
    if (found != libraries_.end()) return found->second;
    const std::int32_t id = NewId();
    libraries_.emplace(name, id);
    Byte(kBinaryLibrary);
    Int32(id);
    String(name);
    return id;
  }

  // A value in a non-primitive slot: in place for strings and nulls, by reference otherwise.
  void Slot(const Value& value) {
    switch (value.kind) {
      case Value::Kind::Null:
        Byte(kObjectNull);
        break;
      case Value::Kind::String:
        Byte(kBinaryObjectString);
        // Each occurrence takes a fresh id and repeats the text, even when several values share
        // one string.
        Int32(NewId());
        String(value.text);
        break;
      case Value::Kind::Primitive:
        Byte(kMemberPrimitiveTyped);
        Byte(static_cast<std::uint8_t>(value.primitive));
        Primitive(value, value.primitive);
        break;
      case Value::Kind::Class:
      case Value::Kind::Array: {
        // Must be worked out before IdOf, which registers the node; afterwards every node would
        // look known and none would be queued.
        const bool first =
            !ids_.contains(value.object ? static_cast<const void*>(value.object.get())
                                        : static_cast<const void*>(value.array.get()));
        const std::int32_t id = IdOf(value);
        if (first) queue_.emplace_back(value, id);
        Byte(kMemberReference);
        Int32(id);
        break;
      }
    }
  }

  void TypeInfo(const TypeSpec& type) {
    switch (type.binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        Byte(static_cast<std::uint8_t>(type.primitive));
        break;
      case BinaryType::SystemClass:
        String(type.className);
        break;
      case BinaryType::Class:
        String(type.className);
        // Relies on the caller having passed this library to Library before opening the record;
        // at() throws for a name that was not registered.
        Int32(libraries_.at(type.library));
        break;
      default:
        break;
    }
  }

  void WriteObject(const Value& value, std::int32_t id) {
    if (value.kind == Value::Kind::Class) {
      WriteClass(*value.object, id);
    } else {
      WriteArray(*value.array, id);
    }
  }

  void WriteClass(const ClassValue& object, std::int32_t id) {
    // Libraries come first because their records cannot sit inside the class record that names
    // them.
    for (const Member& member : object.members)
      if (member.type.binary == BinaryType::Class) Library(member.type.library);
    const std::int32_t library = object.library.empty() ? 0 : Library(object.library);
    // The key covers names, declared types and member order, so two objects share a description
    // only if their members can be read back the same way. Values play no part in it.
    std::string signature = object.name + '\n' + object.library;
    for (const Member& member : object.members)
      signature += fmt::format(
          "\n{}:{}:{}:{}:{}", member.name, static_cast<int>(member.type.binary),
          static_cast<int>(member.type.primitive), member.type.className, member.type.library);
    auto described = metadata_.find(signature);
    if (described != metadata_.end()) {
      Byte(kClassWithId);
      Int32(id);
      // Points at the first object written with this layout, whose record already holds the full
      // description.
      Int32(described->second);
    } else {
      metadata_.emplace(signature, id);
      Byte(object.library.empty() ? kSystemClassWithMembersAndTypes : kClassWithMembersAndTypes);
      Int32(id);
      String(object.name);
      Int32(static_cast<std::int32_t>(object.members.size()));
      // Names, type bytes and type details form three separate runs, so these loops cannot be
      // merged into one.
      for (const Member& member : object.members) String(member.name);
      for (const Member& member : object.members)
        Byte(static_cast<std::uint8_t>(member.type.binary));
      for (const Member& member : object.members) TypeInfo(member.type);
      if (!object.library.empty()) Int32(library);
    }
    for (const Member& member : object.members) {
      // A primitive member is bare bytes, since the description already gives its type; any other
      // member is a record with its own tag.
      if (member.type.binary == BinaryType::Primitive) {
        Primitive(member.value, member.type.primitive);
      } else {
        Slot(member.value);
      }
    }
  }

  void WriteArray(const ArrayValue& array, std::int32_t id) {
    const TypeSpec& element = array.element;
    const bool single = array.lengths.size() <= 1;
    if (!array.lengths.empty()) {
      // Lengths of 2 and 3 need exactly six elements. Without lengths, the element count itself
      // serves as the only rank.
      std::int64_t count = 1;
      for (std::int32_t length : array.lengths) count *= length;
      if (count != static_cast<std::int64_t>(array.elements.size()))
        Misfit("an array whose lengths do not match its elements");
    }
    const auto length = static_cast<std::int32_t>(array.elements.size());
    if (element.binary == BinaryType::Class) Library(element.library);
    if (single && element.binary == BinaryType::Primitive) {
      Byte(kArraySinglePrimitive);
      Int32(id);
      Int32(length);
      Byte(static_cast<std::uint8_t>(element.primitive));
    } else if (single &&
               (element.binary == BinaryType::String || element.binary == BinaryType::Object)) {
      Byte(element.binary == BinaryType::String ? kArraySingleString : kArraySingleObject);
      Int32(id);
      Int32(length);
    } else {
      // The general form serves several ranks and the element types that have no short record,
      // such as classes or nested arrays; it therefore spells out rank, lengths and element type.
      Byte(kBinaryArray);
      Int32(id);
      Byte(single ? 0 : 2);  // single or rectangular
      if (single) {
        Int32(1);
        Int32(length);
      } else {
        Int32(static_cast<std::int32_t>(array.lengths.size()));
        for (std::int32_t each : array.lengths) Int32(each);
      }
      Byte(static_cast<std::uint8_t>(element.binary));
      TypeInfo(element);
    }
    if (element.binary == BinaryType::Primitive) {
      for (const Value& value : array.elements) Primitive(value, element.primitive);
      return;
    }
    // Folds neighbouring nulls into one record: one null takes a single byte, 2 to 255 take two
    // bytes, and 256 or more take five. The elements A, null, null, null, B become a slot, the
    // bytes 13 and 3, and a slot. In a rectangular array a run may cross from one row into the
    // next.
    for (std::size_t i = 0; i < array.elements.size();) {
      std::size_t nulls = 0;
      while (i + nulls < array.elements.size() && array.elements[i + nulls].IsNull()) ++nulls;
      if (nulls == 0) {
        Slot(array.elements[i++]);
      } else if (nulls == 1) {
        Byte(kObjectNull);
      } else if (nulls < 256) {
        Byte(kObjectNullMultiple256);
        Byte(static_cast<std::uint8_t>(nulls));
      } else {
        Byte(kObjectNullMultiple);
        Int32(static_cast<std::int32_t>(nulls));
      }
      // Adds nothing after a non-null element, which has already advanced the index.
      i += nulls;
    }
  }

  std::string out_;
  std::int32_t nextId_ = 1;
  // Keyed by raw address, which stays valid because the caller's root keeps the graph alive during
  // the write.
  std::unordered_map<const void*, std::int32_t> ids_;
  std::map<std::string, std::int32_t> libraries_;
  // Maps a class layout to the id of the first object written with it.
  std::map<std::string, std::int32_t> metadata_;
  std::deque<std::pair<Value, std::int32_t>> queue_;
};

}  // namespace

// A new Writer for each call, so ids, libraries and class descriptions never carry over between
// streams.
std::string WriteNrbf(const Value& root) { return Writer().Run(root); }

}  // namespace engine::nrbf
