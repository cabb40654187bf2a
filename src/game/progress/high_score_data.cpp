/*
 * Converts the two leaderboard tables to and from a tree of named values. Write builds a root with
 * a friends and a global table, each holding an array of entries; Read walks the same names back.
 * Member names must match on both sides, since Read finds each value by its name.
 */
#include "game/progress/high_score_data.h"

#include <fmt/format.h>

#include "game/progress/save_graph.h"

namespace game {

using engine::nrbf::ArrayValue;
using engine::nrbf::ClassValue;
using engine::nrbf::PrimitiveType;
using engine::nrbf::TypeSpec;
using engine::nrbf::Value;
using G = SaveGraph;

namespace {

Value WriteTable(const HighScoretable& table) {
  auto entries = std::make_shared<ArrayValue>();
  entries->element = G::ClassType("HighScoreEntry");
  for (const HighScoreEntry& entry : table.entries) {
    auto e = G::NewClass("HighScoreEntry");
    // The rank is stored in 32 bits but the score in 64, matching the struct.
    e->Add("playerID", TypeSpec::String(), Value::Text(entry.playerID))
        .Add("playerName", TypeSpec::String(), Value::Text(entry.playerName))
        .Add("rank", TypeSpec::Of(PrimitiveType::Int32), Value::Int32(entry.rank))
        .Add("playerScore", TypeSpec::Of(PrimitiveType::Int64), Value::Int64(entry.playerScore));
    entries->elements.push_back(Value::Of(e));
  }
  auto t = G::NewClass("HighScoretable");
  t->Add("name", TypeSpec::String(), Value::Text(table.name))
      .Add("entries", G::ClassType("HighScoreEntry[]"), Value::Of(entries))
      .Add("localUserRank", TypeSpec::Of(PrimitiveType::Int32), Value::Int32(table.localUserRank));
  return Value::Of(t);
}

HighScoretable ReadTable(const ClassValue* t) {
  HighScoretable table;
  table.name = G::Text(t, "name");
  table.localUserRank = G::Int(t, "localUserRank");
  // The table pointer may be null when the root holds no usable table; the search is then skipped
  // and the result has no entries.
  const Value* entries = t ? t->Find("entries") : nullptr;
  if (!entries || entries->kind != Value::Kind::Array || !entries->array) return table;
  for (const Value& item : entries->array->elements) {
    const ClassValue* e = G::ClassOf(&item);
    // Items that are not class records are skipped, so the table read can be shorter than the one
    // stored.
    if (!e) continue;
    HighScoreEntry entry;
    entry.playerID = G::Text(e, "playerID");
    entry.playerName = G::Text(e, "playerName");
    entry.rank = G::Int(e, "rank");
    const Value* score = e->Find("playerScore");
    // A missing score, or one that does not read as an integer, becomes 0 and the entry is kept.
    entry.playerScore = score ? score->AsInteger().value_or(0) : 0;
    table.entries.push_back(std::move(entry));
  }
  return table;
}

}  // namespace

std::string HighScoreEntry::ToString() const {
  return fmt::format("{} - Id: {} - Name: {} - Score : {}", rank, playerID, playerName,
                     playerScore);
}

Value NrbfCodec<HighScoreData>::Write(const HighScoreData& data) {
  auto root = G::NewClass("HighScoreData");
  root->Add("friends", G::ClassType("HighScoretable"), WriteTable(data.friends))
      .Add("global", G::ClassType("HighScoretable"), WriteTable(data.global));
  return Value::Of(root);
}

std::optional<HighScoreData> NrbfCodec<HighScoreData>::Read(const Value& root) {
  const ClassValue* r = G::ClassOf(&root);
  // A root of another class refuses the whole read; the tables below are read leniently instead.
  if (!r || r->name != "HighScoreData") return std::nullopt;
  HighScoreData data;
  data.friends = ReadTable(G::ClassOf(r->Find("friends")));
  data.global = ReadTable(G::ClassOf(r->Find("global")));
  return data;
}

}  // namespace game
