#include "tools/content/checks/text_fit_check.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <memory>

#include "engine/content/content_library.h"
#include "engine/content/content_tool.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/enum.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/font_library.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"
#include "game/core/config/ql_config.h"
#include "game/core/text/language.h"
#include "game/core/text/text_database.h"
#include "game/core/text/text_database_utility.h"
#include "game/frontend/loading/current_level_text_label.h"
#include "game/frontend/tables/achievements_table_ui_item.h"
#include "game/level/tutorial/follow_me_checker.h"
#include "game/ui/counters/boarding_counter_label.h"
#include "game/ui/fonts/ui_font.h"
#include "game/ui/labels/assign_text_database_text_to_label.h"
#include "game/ui/labels/ql_widget_utils.h"
#include "game/ui/labels/resize_label_based_on_screen_width.h"
#include "game/ui/popups/achievement_pop_up.h"
#include "game/ui/results/fail_text_label.h"
#include "game/ui/results/mission_text_label.h"
#include "game/ui/texts/instantiate_ingame_text.h"
#include "tools/content/checks/language_font_table.h"

namespace game {

namespace {

constexpr const char* kDatabasePath = "TextDatabase";
constexpr std::string_view kLanguageNamePrefix = "Language_";
constexpr float kSmallestWindowHeight = 600;
// UI units across a 4:3 window, the narrowest that the HUD is laid out for.
constexpr float kNarrowestWidth = 1440;
// The menus' root when a template has none of its own: the GUI system's.
constexpr float kDefaultRootHeight = 1080;
// Half a unit of slack, as the label itself allows when it clips.
constexpr float kSlack = 0.5f;

// One label that shows a text of the database, as the game lays it out.
struct FitLabel {
  std::string where;
  std::string path;
  const engine::UILabel* label;
  std::string fieldID;  // a row of the table, or a family of rows: "Achievement_*_Title"
  bool upperCase;
  float pixelsPerUnitAt600;  // view pixels per unit of its font in an 800x600 window
  bool eachLine = false;     // an in-game text shows its lines one after another
  int width = 0;             // the width it takes in the narrowest window, when it follows it
};

float RootHeightAbove(const engine::SceneObject& object, float fallback) {
  for (const engine::SceneObject* at = &object; at; at = at->parent())
    if (const auto* root = at->GetComponent<engine::UIRoot>())
      return static_cast<float>(root->height);
  return fallback;
}

// The scale of a label's letters relative to its root: the scales of its ancestors below it.
float ScaleBelowRoot(const engine::SceneObject& object) {
  float scale = 1;
  for (const engine::SceneObject* at = &object; at; at = at->parent()) {
    if (at->GetComponent<engine::UIRoot>()) break;
    scale *= std::abs(at->localScale().y);
  }
  return scale;
}

// The path of an object below a root, as the errors name it.
std::string PathOf(const engine::SceneObject& object, const engine::SceneObject& root) {
  std::string path = object.name();
  for (const engine::SceneObject* at = &object; at != &root && at->parent();) {
    at = at->parent();
    path = at->name() + "/" + path;
  }
  return path;
}

// A label that the game fills from a family of rows, such as an achievement's title.
void CollectFilled(const engine::UILabel* filled, const char* family,
                   const engine::SceneObject& root, const std::string& where, float rootHeight,
                   std::vector<FitLabel>& out) {
  if (!filled) return;
  const engine::SceneObject& object = filled->object();
  out.push_back(
      {where, PathOf(object, root), filled, family, false,
       kSmallestWindowHeight / RootHeightAbove(object, rootHeight) * ScaleBelowRoot(object)});
}

void CollectFilled(const engine::Ref<engine::UILabel>& label, const char* family,
                   const engine::SceneObject& root, const std::string& where, float rootHeight,
                   std::vector<FitLabel>& out) {
  CollectFilled(label.TryGet(), family, root, where, rootHeight, out);
}

void CollectBelow(const engine::SceneObject& object, const engine::SceneObject& root,
                  const std::string& path, const std::string& where, float rootHeight,
                  std::vector<FitLabel>& out) {
  const std::string here = path.empty() ? object.name() : path + "/" + object.name();
  const auto* label = object.GetComponent<engine::UILabel>();
  const auto* assign = object.GetComponent<AssignTextDatabaseTextToLabel>();
  if (label && assign && !assign->fieldID.empty()) {
    const float root = RootHeightAbove(object, rootHeight);
    out.push_back({where, here, label, assign->fieldID, assign->forceUpperCase,
                   kSmallestWindowHeight / root * ScaleBelowRoot(object)});
  }
  // The pop-up of an earned achievement shows its title and what was done; a row of the list
  // shows either description.
  if (const auto* popUp = object.GetComponent<AchievementPopUp>()) {
    CollectFilled(popUp->titleLabel, "Achievement_*_Title", root, where, rootHeight, out);
    CollectFilled(popUp->descriptionLabel, "Achievement_*_EarnedDescription", root, where,
                  rootHeight, out);
  }
  if (const auto* row = object.GetComponent<AchievementsTableUIItem>()) {
    CollectFilled(row->titleLabel, "Achievement_*_Title", root, where, rootHeight, out);
    CollectFilled(row->descriptionLabel, "Achievement_*_EarnedDescription", root, where, rootHeight,
                  out);
    CollectFilled(row->descriptionLabel, "Achievement_*_PreEarnedDescription", root, where,
                  rootHeight, out);
  }
  // Under a boarding's countdown, the line that says how many skiffs lie alongside.
  if (const auto* counter = object.GetComponent<BoardingCounterLabel>())
    for (const TextDatabaseData& row : counter->crewsTexts)
      CollectFilled(counter->crewsLabel, row.FieldID.c_str(), root, where, rootHeight, out);
  // The failed screen's reason is a level's own fail text or that of the objective that failed
  // it; a get-ready screen's briefing is a level's mission text.
  if (object.GetComponent<FailTextLabel>()) {
    const auto* reason = object.GetComponent<engine::UILabel>();
    CollectFilled(reason, "LevelFail_*", root, where, rootHeight, out);
    CollectFilled(reason, "PlayerObjectives_*_Fail", root, where, rootHeight, out);
  }
  // A label that names the level under way, or says a line of its own, takes each level's row.
  if (const auto* current = object.GetComponent<CurrentLevelTextLabel>())
    CollectFilled(object.GetComponent<engine::UILabel>(), (current->keyPrefix + "*").c_str(), root,
                  where, rootHeight, out);
  if (object.GetComponent<MissionTextLabel>())
    CollectFilled(object.GetComponent<engine::UILabel>(), "LevelMission_*", root, where, rootHeight,
                  out);
  // The flight school's distance check says its words in the text that its in-game text makes.
  if (const auto* checker = object.GetComponent<FollowMeChecker>())
    if (const auto* say = object.GetComponent<InstantiateIngameText>())
      if (const engine::SceneObject* made = say->inGameTextPrefab.TryGet())
        for (const TextDatabaseData* row : {&checker->tooCloseText, &checker->tooFarAwayText})
          if (!row->FieldID.empty())
            CollectFilled(made->GetComponent<engine::UILabel>(), row->FieldID.c_str(), *made,
                          where + ": " + here, rootHeight, out);
  // A line said or shown during play takes the label of the text it makes.
  if (const auto* say = object.GetComponent<InstantiateIngameText>())
    if (say->contentSource == InstantiateIngameText::ContentSource::Database &&
        !say->fieldID.empty())
      if (const engine::SceneObject* made = say->inGameTextPrefab.TryGet())
        if (const auto* shown = made->GetComponent<engine::UILabel>()) {
          FitLabel fit{
              where,
              here + " (" + made->name() + ")",
              shown,
              say->fieldID,
              false,
              kSmallestWindowHeight / RootHeightAbove(*made, rootHeight) * ScaleBelowRoot(*made)};
          fit.eachLine = true;
          if (const auto* follow = made->GetComponent<ResizeLabelBasedOnScreenWidth>())
            fit.width = static_cast<int>(
                std::nearbyint(kNarrowestWidth * follow->percentageOfWidth / 100.0f));
          out.push_back(fit);
        }
  for (const engine::SceneObject* child : object.children())
    CollectBelow(*child, root, here, where, rootHeight, out);
}

// Makes the regular and bold reference fonts those of each language in turn.
class LanguageFonts {
 public:
  explicit LanguageFonts(engine::ContentLibrary& library) : library_(library), table_(library) {}

  /// Makes the reference fonts those of the language; false when a font cannot be had (the
  /// localisation check names it).
  bool Use(Language language) {
    return Replace(engine::FontStyle::Regular, table_.Regular(language)) &&
           Replace(engine::FontStyle::Bold, table_.Bold(language));
  }

 private:
  bool Replace(engine::FontStyle style, const std::string& name) {
    engine::SceneObject* font = library_.LoadTemplate(LanguageFontTable::kFontFolder + name);
    const UIFont* file = font ? font->GetComponent<UIFont>() : nullptr;
    return file && engine::FontLibrary::Get().Replace(style, file->file);
  }

  engine::ContentLibrary& library_;
  LanguageFontTable table_;
};

// The language a row names when it is a language's own name, written in that language.
std::optional<Language> NamedLanguage(std::string_view fieldID) {
  if (!fieldID.starts_with(kLanguageNamePrefix)) return std::nullopt;
  return engine::ParseEnum<Language>(fieldID.substr(kLanguageNamePrefix.size()));
}

// The texts that the label shows of a row: all its lines at once, or for an in-game text each
// line on its own, with its written line breaks.
std::vector<std::string> Shown(const FitLabel& fit, const TextDatabaseData& row,
                               Language language) {
  const std::vector<std::string>* given = TextDatabase::TextOf(row, language);
  std::vector<std::string> lines =
      TextDatabaseUtility::ParseWhiteSpaceTags(given && !given->empty() ? *given : row.English);
  std::vector<std::string> texts;
  if (fit.eachLine) {
    for (std::string line : lines) {
      for (std::size_t at = line.find("\\n"); at != std::string::npos; at = line.find("\\n", at))
        line.replace(at, 2, "\n");
      texts.push_back(std::move(line));
    }
  } else {
    texts.push_back(QLWidgetUtils::FormatTextArrayToWidgetLabel(lines));
  }
  if (fit.upperCase)
    for (std::string& text : texts) text = engine::TextLayout::UpperCase(text);
  return texts;
}

// What is wrong with the text in the label, or nothing.
std::string Fault(const FitLabel& fit, const std::string& text, engine::TextLayout& layout) {
  const engine::UILabel& label = *fit.label;
  const int width = fit.width > 0 ? fit.width : label.width;
  engine::TextLayoutRequest request;
  request.style = label.font;
  request.fontSize = label.fontSize();
  request.box = {static_cast<float>(width), static_cast<float>(label.height)};
  request.overflow = label.overflow;
  request.wrap = label.wrap;
  request.maxLines = label.maxLines;
  request.spacingX = label.spacingX;
  request.spacingY = label.spacingY;
  layout.Run(text, request);
  const glm::vec2 printed = layout.printedSize();
  switch (label.overflow) {
    case engine::TextOverflow::ShrinkContent: {
      const float pixels = static_cast<float>(layout.finalSize()) * fit.pixelsPerUnitAt600;
      if (pixels >= TextFitCheck::kSmallestPixels - 0.01f) return {};
      const std::string size =
          layout.finalSize() < label.fontSize()
              ? fmt::format("it shrinks from size {} to {} to fit {}x{}", label.fontSize(),
                            layout.finalSize(), width, label.height)
              : fmt::format("its size {}", label.fontSize());
      return fmt::format(
          "{}: {:.1f} pixels in an 800x600 window, where {} are the least that "
          "read well",
          size, pixels, TextFitCheck::kSmallestPixels);
    }
    case engine::TextOverflow::ClampContent:
      if (printed.y > static_cast<float>(label.height) + kSlack ||
          printed.x > static_cast<float>(width) + kSlack)
        return fmt::format("it is cut: it takes {:.0f}x{:.0f} of a box {}x{}", printed.x, printed.y,
                           width, label.height);
      return {};
    case engine::TextOverflow::ResizeHeight:
    case engine::TextOverflow::ResizeFreely:
      return {};  // the box follows the text, wrapped inside a word where it must
  }
  return {};
}

// The row of a key, or every row of a family: "Achievement_*_Title" is each row that starts with
// what comes before the star and ends with what follows it. A key that no row has is named by the
// localisation check.
std::vector<const TextDatabaseData*> RowsOf(const TextDatabase& database, std::string_view key) {
  std::vector<const TextDatabaseData*> rows;
  const std::size_t star = key.find('*');
  if (star == std::string_view::npos) {
    if (const TextDatabaseData* row = database.Find(key)) rows.push_back(row);
    return rows;
  }
  const std::string_view head = key.substr(0, star);
  const std::string_view tail = key.substr(star + 1);
  for (const TextDatabaseData& row : database.dataArray) {
    const std::string_view id = row.FieldID;
    if (id.size() > head.size() + tail.size() && id.starts_with(head) && id.ends_with(tail))
      rows.push_back(&row);
  }
  return rows;
}

}  // namespace

std::vector<std::string> TextFitCheck::Run(engine::ContentLibrary& library) {
  std::vector<std::string> errors;
  std::string error;
  auto database =
      std::dynamic_pointer_cast<TextDatabase>(engine::DataAssets::Load(kDatabasePath, error));
  if (!database) return errors;  // named by the localisation check

  std::vector<FitLabel> labels;
  // The scenes outlive the objects built into them.
  std::vector<std::unique_ptr<engine::Scene>> scenes;
  std::vector<std::unique_ptr<engine::SceneObject>> keep;
  for (const std::string& path : library.TemplatePaths())
    if (const engine::SceneObject* root = library.LoadTemplate(path))
      CollectBelow(*root, *root, "", fmt::format("templates/{}.yaml", path), kDefaultRootHeight,
                   labels);
  for (const std::string& name : library.BuildList()) {
    scenes.push_back(std::make_unique<engine::Scene>(name, -1));
    std::vector<std::unique_ptr<engine::SceneObject>> roots;
    if (!library.Build(name, *scenes.back(), roots)) continue;  // named by the engine's own check
    for (const std::unique_ptr<engine::SceneObject>& root : roots)
      CollectBelow(*root, *root, "", fmt::format("scenes/{}.yaml", name), kDefaultRootHeight,
                   labels);
    for (std::unique_ptr<engine::SceneObject>& root : roots) keep.push_back(std::move(root));
  }

  LanguageFonts fonts(library);
  engine::TextLayout layout;
  const auto languages = QLConfig::SupportedLanguages();
  auto check = [&](const FitLabel& fit, const TextDatabaseData& row, Language language) {
    for (const std::string& text : Shown(fit, row, language)) {
      const std::string fault = Fault(fit, text, layout);
      if (!fault.empty()) {
        errors.push_back(fmt::format("{}: the label {} with '{}' in {}: {}", fit.where, fit.path,
                                     row.FieldID, engine::EnumName(language), fault));
        break;
      }
    }
  };
  // One language's fonts at a time; a language's own name is drawn in its fonts whatever the
  // language of the rest.
  for (Language fontsOf : languages) {
    if (!fonts.Use(fontsOf)) return errors;  // the localisation check names the font
    for (const FitLabel& fit : labels) {
      for (const TextDatabaseData* row : RowsOf(*database, fit.fieldID)) {
        if (const std::optional<Language> named = NamedLanguage(row->FieldID)) {
          if (*named == fontsOf)
            for (Language language : languages) check(fit, *row, language);
        } else {
          check(fit, *row, fontsOf);
        }
      }
    }
  }
  fonts.Use(Language::English);
  return errors;
}

namespace {
[[maybe_unused]] const bool kRegistered = (engine::ContentTool::AddCheck(&TextFitCheck::Run), true);
}

}  // namespace game
