/*
 * Answers text look-ups straight from the table asset, without using the static Instance or state
 * of TextDatabase. The look-ups go through Table, which loads on demand, and a missing table gives
 * the same empty answer as a missing row.
 */
#include "game/core/text/text_database_offline_interface.h"

#include <memory>

#include "engine/content/resources.h"
#include "engine/storage/log.h"
#include "game/core/config/ql_config.h"
#include "game/core/text/text_database.h"

namespace game {
namespace {

// A failed load leaves the pointer null, so the next call tries again; after a success the static
// pointer keeps the table alive.
const TextDatabase* Table() {
  static std::shared_ptr<TextDatabase> table;
  if (!table)
    table = engine::Resources::LoadData<TextDatabase>(QLConfig::TextDatabaseResourceName).shared();
  return table.get();
}

}  // namespace

const TextDatabaseData* TextDatabaseOfflineInterface::GetTextItem(std::string_view fieldID) {
  const TextDatabase* table = Table();
  return table ? table->Find(fieldID) : nullptr;
}

// A row may itself carry the number 0, so use DoesEntryExist to test for presence.
int TextDatabaseOfflineInterface::LookUpRefNr(std::string_view fieldID) {
  if (const TextDatabaseData* row = GetTextItem(fieldID)) return row->RefNr;
  engine::log::Error("LookUpRefNr for fieldID: {} Failed!", fieldID);
  return 0;
}

std::vector<std::string> TextDatabaseOfflineInterface::GetLocalizedText(std::string_view fieldID,
                                                                        Language language) {
  const TextDatabase* table = Table();
  return table ? table->GetLocalizedText(fieldID, language) : std::vector<std::string>{};
}

bool TextDatabaseOfflineInterface::DoesEntryExist(std::string_view fieldID) {
  return GetTextItem(fieldID) != nullptr;
}

bool TextDatabaseOfflineInterface::IsDatabaseConnected() { return Table() != nullptr; }

void TextDatabaseOfflineInterface::Download() { engine::log::Error("Download Not implmented"); }

}  // namespace game
