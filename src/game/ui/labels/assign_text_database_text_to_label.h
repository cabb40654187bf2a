#pragma once

// Fills a label from the text database in the player's language, once the database is ready
// and again whenever the language changes. A key the database lacks leaves the authored text.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/routine.h"
#include "game/core/text/language.h"

namespace game {

class AssignTextDatabaseTextToLabel : public engine::Component {
 public:
  enum class ContentState { LocalContent, EntryNotFound, FailedConnecting, ConnectedToDatabase };

  int databaseRefNr = 0;  ///< Informational.
  std::string fieldID;    ///< Text database key of the label's text.
  ContentState contentState = ContentState::LocalContent;
  Language currentLanguage = Language::English;  ///< The language of the last assignment.
  bool forceUpperCase = false;
  std::vector<std::string> textToDisplay;  ///< The lines last assigned.

  void AssignLocalizedText();
  void SetLabelText(const std::vector<std::string>& textArray);
  void AssignTextFromDataBase(const std::vector<std::string>& textArray);

  static void Describe(engine::Type<AssignTextDatabaseTextToLabel>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLanguageChanged();
  engine::Routine WaitForDatabase();
};

ENUM_NAMES(AssignTextDatabaseTextToLabel::ContentState, LocalContent, EntryNotFound,
           FailedConnecting, ConnectedToDatabase);

}  // namespace game
