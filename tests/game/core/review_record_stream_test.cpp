#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_writer.h"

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

}  // namespace
}  // namespace engine::nrbf
