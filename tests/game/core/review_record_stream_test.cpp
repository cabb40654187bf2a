#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_writer.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define REVIEW_CAN_COUNT_HEAP 1
#endif
#endif

namespace engine::nrbf {
namespace {

std::shared_ptr<ClassValue> Link() {
  auto link = std::make_shared<ClassValue>();
  link->name = "Game.Link";
  link->library = "Game";
  link->Add("next", TypeSpec::AnyObject(), Value::Null());
  return link;
}

// Chains of 50 links each, every chain ending in the head of the chain before it, all heads
// members of the root: no chain is deep on its own, but following "next" from the last head
// passes through all of them.
TEST(ReviewRecordStream, RefusesAReferenceChainDeeperThanTheLimitThroughSharedObjects) {
  constexpr int kChains = 8;
  constexpr int kLinks = 50;
  auto root = std::make_shared<ClassValue>();
  root->name = "Game.Root";
  root->library = "Game";
  std::shared_ptr<ClassValue> previousHead;
  for (int chain = 0; chain < kChains; ++chain) {
    std::vector<std::shared_ptr<ClassValue>> links;
    links.reserve(kLinks);
    for (int i = 0; i < kLinks; ++i) links.push_back(Link());
    for (int i = 0; i + 1 < kLinks; ++i) links[i]->members[0].value = Value::Of(links[i + 1]);
    if (previousHead) links.back()->members[0].value = Value::Of(previousHead);
    root->Add("head" + std::to_string(chain), TypeSpec::AnyObject(), Value::Of(links.front()));
    previousHead = links.front();
  }
  const std::string bytes = WriteNrbf(Value::Of(root));

  const ReadResult read = ReadNrbf(bytes);
  // The longest path from the root is kChains * kLinks links, far past kMaxDepth.
  ASSERT_GT(kChains * kLinks, kMaxDepth);
  EXPECT_FALSE(read.ok()) << "a chain of " << kChains * kLinks << " objects was accepted";
}

// One class description with a long name, then many small records that reuse it by id: each
// record is nine bytes in the stream, but every object read from it gets its own copy of the
// name, so the memory taken grows with name length times record count, not with the input.
TEST(ReviewRecordStream, KeepsTheMemoryOfReusedDescriptionsInProportionToTheInput) {
#ifndef REVIEW_CAN_COUNT_HEAP
  GTEST_SKIP() << "needs the address sanitizer's heap counter";
#else
  constexpr std::int32_t kObjects = 400;
  const std::string name(64 * 1024, 'N');
  std::string b;
  auto u8 = [&](int v) { b.push_back(static_cast<char>(v)); };
  auto i32 = [&](std::int32_t v) {
    for (int i = 0; i < 4; ++i) u8((v >> (8 * i)) & 0xff);
  };
  auto text = [&](const std::string& t) {
    auto length = static_cast<std::uint32_t>(t.size());
    do {
      std::uint8_t part = length & 0x7f;
      length >>= 7;
      if (length) part |= 0x80;
      u8(part);
    } while (length);
    b += t;
  };
  u8(0), i32(1), i32(-1), i32(1), i32(0);                         // header, root 1
  u8(16), i32(1), i32(kObjects);                                  // root: object array
  for (std::int32_t i = 0; i < kObjects; ++i) u8(9), i32(2 + i);  // references, defined below
  u8(12), i32(7777), text("Game");                                // library
  u8(5), i32(2), text(name), i32(0), i32(7777);                   // the one description, no members
  for (std::int32_t i = 1; i < kObjects; ++i) u8(1), i32(2 + i), i32(2);  // reuse it
  u8(11);

  const std::size_t before = __sanitizer_get_current_allocated_bytes();
  const ReadResult read = ReadNrbf(b);
  const std::size_t after = __sanitizer_get_current_allocated_bytes();
  const std::size_t taken = after > before ? after - before : 0;
  EXPECT_TRUE(!read.ok() || taken <= 64 * b.size())
      << b.size() << " bytes of input hold " << taken << " bytes once read";
#endif
}

}  // namespace
}  // namespace engine::nrbf
