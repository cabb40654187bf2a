/*
 * Checks the reader and writer of NRBF streams, first against bytes built by hand and then against
 * each other. The hand-built streams spell out record kinds, ids and lengths as numbers, so the
 * reader is judged without the writer's help. A round trip writes an object graph, reads it and
 * writes it again. The reader reports failure as text in its result, the writer by throwing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_writer.h"

namespace engine::nrbf {
namespace {

// Builds a stream byte by byte, as another program's writer would lay it out.
class Bytes {
 public:
  Bytes& U8(int value) {
    out.push_back(static_cast<char>(value));
    return *this;
  }
  Bytes& I32(std::int32_t value) {
    char raw[4];
    std::memcpy(raw, &value, 4);
    out.append(raw, 4);
    return *this;
  }
  // The length goes out as one byte, which the format takes as a whole length only up to 127. The
  // longest name used here has 47 characters.
  Bytes& Str(const std::string& text) {
    U8(static_cast<int>(text.size()));
    out += text;
    return *this;
  }
  Bytes& Header(std::int32_t root) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
  std::string out;
};

// A player record as a foreign writer lays it out: a library, a typed class whose list member
// is a forward reference, a generic list with spare capacity, its items array with a run of
// nulls, a class description reused by id, an untyped class with a boxed primitive, and an
// enumeration as a class with "value__".
std::string ForeignStream() {
  Bytes b;
  b.Header(1);
  b.U8(12).I32(2).Str("Game, Version=1.0");
  // 1: Game.Player {name: string, lives: Int32, levels: List, mode: Game.Mode}
  b.U8(5).I32(1).Str("Game.Player").I32(4).Str("name").Str("lives").Str("levels").Str("mode");
  // One type code a member, in the order of the names: string, primitive, system class, class of a
  // library. The next line adds what these codes call for: 8 (Int32) for lives, a name for levels,
  // a name and library id for mode, and nothing for name.
  b.U8(1).U8(0).U8(3).U8(4);
  b.U8(8).Str("System.Collections.Generic.List`1[[Game.Level]]").Str("Game.Mode").I32(2);
  b.I32(2);
  b.U8(6).I32(3).Str("Vantorr");
  // lives is a bare four-byte 3 with no record kind before it, since the description already gives
  // its type.
  b.I32(3);
  b.U8(9).I32(4);  // levels: defined later
  b.U8(5).I32(5).Str("Game.Mode").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(7);
  // 4: the list, untyped system class with boxed primitives
  b.U8(2)
      .I32(4)
      .Str("System.Collections.Generic.List`1[[Game.Level]]")
      .I32(3)
      .Str("_items")
      .Str("_size")
      .Str("_version");
  // This class carries no member types, so each number is a record of its own: kind 8, type 8,
  // value. That gives _size 2 and _version 5.
  b.U8(9).I32(6).U8(8).U8(8).I32(2).U8(8).U8(8).I32(5);
  // 6: the items: capacity 6, two levels and four nulls
  b.U8(7).I32(6).U8(0).I32(1).I32(6).U8(4).Str("Game.Level").I32(2);
  b.U8(5).I32(7).Str("Game.Level").I32(2).Str("stars").Str("id").U8(0).U8(1).U8(8).I32(2);
  b.I32(3).U8(6).I32(8).Str("TUTORIAL");
  b.U8(1).I32(9).I32(7).I32(1).U8(10);  // same description; a null id
  b.U8(13).U8(4);
  b.U8(11);
  // The end record (11) comes before these bytes, so the reader must stop there and still succeed.
  b.out += "trailing bytes are not ours";
  return b.out;
}

TEST(Nrbf, ReadsAForeignWritersStream) {
  const ReadResult read = ReadNrbf(ForeignStream());
  ASSERT_TRUE(read.ok()) << read.error;
  const ClassValue& player = *read.root.object;
  EXPECT_EQ(player.name, "Game.Player");
  EXPECT_EQ(player.library, "Game, Version=1.0");
  EXPECT_EQ(player.Find("name")->AsText(), "Vantorr");
  EXPECT_EQ(player.Find("lives")->AsInteger(), 3);
  EXPECT_EQ(player.Find("mode")->object->Find("value__")->AsInteger(), 7);

  const ClassValue& list = *player.Find("levels")->object;
  // The list counts 2 items while its array keeps 6 elements: the reader leaves spare capacity for
  // the caller to skip.
  EXPECT_EQ(list.Find("_size")->AsInteger(), 2);
  const ArrayValue& items = *list.Find("_items")->array;
  ASSERT_EQ(items.elements.size(), 6u);
  EXPECT_EQ(items.elements[0].object->Find("id")->AsText(), "TUTORIAL");
  EXPECT_EQ(items.elements[0].object->Find("stars")->AsInteger(), 3);
  EXPECT_EQ(items.elements[1].object->Find("stars")->AsInteger(), 1);
  EXPECT_TRUE(items.elements[1].object->Find("id")->IsNull());
  for (int i = 2; i < 6; ++i) EXPECT_TRUE(items.elements[i].IsNull());
}

TEST(Nrbf, WritesWhatItReadsBackTheSameAndReusesDescriptions) {
  auto level = [](int stars, const char* id) {
    auto object = std::make_shared<ClassValue>();
    object->name = "Game.Level";
    object->library = "Game";
    // These values show up a lossy conversion: a NaN, a date with its top bit set, held as raw
    // unsigned 64 bits, and a character too large for one byte.
    object->Add("stars", TypeSpec::Of(PrimitiveType::Int32), Value::Int32(stars))
        .Add("id", TypeSpec::String(), id ? Value::Text(id) : Value::Null())
        .Add("best", TypeSpec::Of(PrimitiveType::Single), Value::Single(std::nanf("")))
        .Add("when", TypeSpec::Of(PrimitiveType::DateTime),
             Value::Of(PrimitiveType::DateTime, std::uint64_t{0x8000000000000123}))
        .Add("mark", TypeSpec::Of(PrimitiveType::Char),
             Value::Of(PrimitiveType::Char, std::int64_t{0x2708}));
    return object;
  };
  auto items = std::make_shared<ArrayValue>();
  items->element = TypeSpec::Class("Game.Level", "Game");
  items->elements = {Value::Of(level(3, "TUTORIAL")), Value::Of(level(0, nullptr))};
  // Two levels are followed by 298 default values, which read as null; a one-byte count stops at
  // 255.
  items->elements.resize(300);  // a run of nulls too long for one short record
  auto scores = std::make_shared<ArrayValue>();
  scores->element = TypeSpec::Of(PrimitiveType::Int64);
  scores->elements = {Value::Int64(-5), Value::Int64(1LL << 40)};
  auto root = std::make_shared<ClassValue>();
  root->name = "Game.Player";
  root->library = "Game";
  root->Add("items", TypeSpec::Class("Game.Level[]", "Game"), Value::Of(items))
      .Add("scores", TypeSpec::ArrayOf(PrimitiveType::Int64), Value::Of(scores))
      .Add("boxed", TypeSpec::AnyObject(), Value::Double(0.25));

  const std::string bytes = WriteNrbf(Value::Of(root));
  const ReadResult read = ReadNrbf(bytes);
  ASSERT_TRUE(read.ok()) << read.error;
  // Comparing bytes covers the whole graph, even the NaN, which is not equal to itself as a value.
  // It needs the writer to number and order records the same way for equal graphs.
  EXPECT_EQ(WriteNrbf(read.root), bytes);

  const ArrayValue& back = *read.root.object->Find("items")->array;
  ASSERT_EQ(back.elements.size(), 300u);
  const ClassValue& first = *back.elements[0].object;
  EXPECT_TRUE(std::isnan(std::get<float>(first.Find("best")->data)));
  EXPECT_EQ(std::get<std::uint64_t>(first.Find("when")->data), 0x8000000000000123u);
  // A Char is stored as an integer, yet AsInteger does not give it out as one; the raw value is
  // still in data.
  EXPECT_EQ(first.Find("mark")->AsInteger(), std::nullopt);
  EXPECT_EQ(std::get<std::int64_t>(first.Find("mark")->data), 0x2708);
  EXPECT_TRUE(back.elements[1].object->Find("id")->IsNull());
  EXPECT_TRUE(back.elements[299].IsNull());
  EXPECT_EQ(read.root.object->Find("scores")->array->elements[1].AsInteger(), 1LL << 40);
  EXPECT_EQ(read.root.object->Find("boxed")->AsNumber(), 0.25);
  // The second level reuses the first one's description instead of repeating it.
  const std::string description("Game.Level\x05\x00\x00\x00", 14);
  // The 14 bytes are the 10 of the name and a member count of 5, so the name inside "Game.Level[]"
  // does not match. First and last match at one place mean a single occurrence.
  ASSERT_NE(bytes.find(description), std::string::npos);
  EXPECT_EQ(bytes.find(description), bytes.rfind(description));
}

TEST(Nrbf, RefusesDamagedAndHostileStreams) {
  const std::string good = ForeignStream();
  auto withHeader = [](const Bytes& body) {
    Bytes b;
    b.Header(1);
    b.out += body.out;
    return b.out;
  };
  struct Case {
    const char* what;
    std::string bytes;
    const char* error;
  };
  Bytes dangling;
  dangling.U8(4).I32(1).Str("A").I32(1).Str("next").U8(2).U8(9).I32(5).U8(11);
  Bytes loop;
  loop.U8(4).I32(1).Str("A").I32(1).Str("next").U8(2).U8(9).I32(2);
  loop.U8(1).I32(2).I32(1).U8(9).I32(1).U8(11);
  Bytes deep;
  deep.U8(4).I32(1).Str("A").I32(1).Str("next").U8(2);
  // Each object's member is the next object, written inline, so 199 objects nest before the
  // closing null.
  for (int i = 2; i < 200; ++i) deep.U8(1).I32(i).I32(1);
  deep.U8(10);
  Bytes huge;
  // The length and the run of nulls agree, at 2147483647 each, so checking one against the other
  // would not refuse this. A few bytes must not make the reader build that many elements.
  huge.U8(16).I32(1).I32(0x7fffffff).U8(14).I32(0x7fffffff).U8(11);
  Bytes bigPrimitive;
  // 100000 Int32 values need 400000 bytes, and five are left.
  bigPrimitive.U8(15).I32(1).I32(100000).U8(8).I32(1).U8(11);
  Bytes unknown;
  unknown.U8(21).I32(1).U8(11);
  Bytes twice;
  twice.U8(6).I32(1).Str("a").U8(6).I32(1).Str("b").U8(11);
  Bytes overrun;
  overrun.U8(16).I32(1).I32(2).U8(13).U8(3).U8(11);
  const Case cases[] = {
      {"cut short", good.substr(0, good.size() / 2), "ends at byte"},
      {"no header", std::string("\x0b", 1), "does not begin with a header"},
      {"a reference to nothing", withHeader(dangling), "not in the stream"},
      {"a loop of references", withHeader(loop), "in a loop"},
      {"nested too deep", withHeader(deep), "too deep"},
      {"too many nulls", withHeader(huge), "longer than the stream allows"},
      {"a primitive array past the end", withHeader(bigPrimitive), "longer than the stream"},
      {"an unknown record", withHeader(unknown), "unknown record kind 21"},
      {"an id used twice", withHeader(twice), "appears twice"},
      {"nulls past the end", withHeader(overrun), "past the end"},
  };
  for (const Case& c : cases) {
    const ReadResult read = ReadNrbf(c.bytes);
    EXPECT_FALSE(read.ok()) << c.what;
    // A failed read hands over no half-built root. The text is checked too, so a stream refused
    // for some other reason fails its case.
    EXPECT_TRUE(read.root.IsNull()) << c.what;
    EXPECT_NE(read.error.find(c.error), std::string::npos) << c.what << ": " << read.error;
  }
}

// Records the root never reaches are dropped, though they may loop (a leak if kept) or chain far
// deeper than any nesting limit (freeing the chain end first would recurse through all of it).
TEST(Nrbf, DropsRecordsTheRootDoesNotReach) {
  constexpr std::int32_t kChain = 100000;
  Bytes b;
  b.Header(1);
  b.U8(4).I32(1).Str("R").I32(0);
  b.U8(4).I32(2).Str("A").I32(1).Str("prev").U8(2).U8(10);
  // Each object points back at the one before: 3 at 2, and so on up to 100002 at 100001. The root
  // has no members, so it reaches none of them.
  for (std::int32_t id = 3; id < 3 + kChain; ++id) b.U8(1).I32(id).I32(2).U8(9).I32(id - 1);
  const std::int32_t first = 3 + kChain;
  b.U8(1).I32(first).I32(2).U8(9).I32(first + 1);
  b.U8(1).I32(first + 1).I32(2).U8(9).I32(first);
  b.U8(11);
  const ReadResult read = ReadNrbf(b.out);
  ASSERT_TRUE(read.ok()) << read.error;
  ASSERT_TRUE(read.root.object);
  EXPECT_EQ(read.root.object->name, "R");
  EXPECT_TRUE(read.root.object->members.empty());
}

TEST(Nrbf, WriterRefusesAValueThatDoesNotFitItsMember) {
  auto root = std::make_shared<ClassValue>();
  root->name = "A";
  // Add takes the mismatch without complaint; the throw is expected from WriteNrbf.
  root->Add("count", TypeSpec::Of(PrimitiveType::Int32), Value::Text("seven"));
  EXPECT_THROW(WriteNrbf(Value::Of(root)), std::invalid_argument);
  // A bare primitive is refused as a root, though its value fits its type.
  EXPECT_THROW(WriteNrbf(Value::Int32(1)), std::invalid_argument);
}

}  // namespace
}  // namespace engine::nrbf
