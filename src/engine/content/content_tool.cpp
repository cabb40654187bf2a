/*
 * Runs the `vantorr-content` command line: Run checks the command word, lets CLI11 parse the
 * options, sets the folders and passes on to Check, ListTypes or ListUnused. Check and ListUnused
 * each load all content through a ContentLibrary of their own, while ListTypes reads just the type
 * registry. The exit status is 0 for success, 1 for content errors and 2 for an unknown command;
 * other command line errors get CLI11's own codes.
 */
#include "engine/content/content_tool.h"

#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <memory>
#include <set>

#include "engine/content/code_added_types.h"
#include "engine/content/content_library.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/field_codecs.h"
#include "engine/storage/data_folder.h"

namespace engine {

namespace {

const char* KindName(TypeInfo::Kind kind) {
  switch (kind) {
    case TypeInfo::Kind::Component:
      return "component";
    case TypeInfo::Kind::Record:
      return "record";
    case TypeInfo::Kind::DataAsset:
      return "data asset";
  }
  // Reached only for a value outside the enum; without a default case, compilers can warn about a
  // kind that was not handled.
  return "?";
}

// A default instance to read the defaults from, kept alive while listing; null for abstract types.
struct DefaultInstance {
  // At most one of the two owners is set, and `root` points at the object it holds, so it is valid
  // as long as this struct.
  std::unique_ptr<Component> component;
  std::shared_ptr<void> instance;
  void* root = nullptr;
};

DefaultInstance MakeDefault(const TypeInfo& type) {
  DefaultInstance made;
  if (type.kind == TypeInfo::Kind::Component) {
    if (type.createComponent) {
      made.component = type.createComponent();
      made.root = made.component.get();
    }
  } else if (type.createInstance) {
    made.instance = type.createInstance();
    made.root = made.instance.get();
  }
  return made;
}

// The engine's own base of every component is nothing one adds.
bool IsConcreteComponent(const TypeInfo& type) {
  return type.kind == TypeInfo::Kind::Component && type.createComponent && type.base;
}

std::vector<ContentTool::ExtraCheck>& ExtraChecks() {
  // A function-local static exists from its first use, so checks may be added during static
  // initialization.
  static std::vector<ContentTool::ExtraCheck> checks;
  return checks;
}

}  // namespace

void ContentTool::AddCheck(ExtraCheck check) { ExtraChecks().push_back(std::move(check)); }

int ContentTool::Check(std::ostream& out) {
  // Takes the content folder when it is made, so Run has to call SetContentFolder before this.
  ContentLibrary library;
  std::error_code error;
  // Without this test a wrong folder would list no files, find no errors and pass.
  if (!std::filesystem::is_directory(library.folder(), error)) {
    out << fmt::format("{}: there is no content folder here\n", library.folder().generic_string());
    return 1;
  }
  std::vector<std::string> errors = library.CheckAll();
  // Extra checks come after CheckAll, so they see a library whose content has been loaded.
  for (const ExtraCheck& check : ExtraChecks()) {
    std::vector<std::string> more = check(library);
    errors.insert(errors.end(), more.begin(), more.end());
  }
  for (const std::string& error : errors) out << error << '\n';
  if (!errors.empty()) return 1;
  out << fmt::format("{}: {} scenes, {} templates, {} data assets, {} texts, no errors\n",
                     library.folder().generic_string(), library.ScenePaths().size(),
                     library.TemplatePaths().size(), library.DataPaths().size(),
                     library.TextPaths().size());
  return 0;
}

void ContentTool::ListTypes(std::ostream& out) {
  for (const TypeInfo* type : TypeInfo::All()) {
    std::string heading = fmt::format("{} ({}", type->name, KindName(type->kind));
    // The parenthesis stays open for the optional parts; a full heading looks like `Name
    // (component, from Base, abstract)`.
    if (type->base && type->base->registered) heading += ", from " + type->base->name;
    if (type->abstract) heading += ", abstract";
    out << heading << ")\n";
    DefaultInstance defaults = MakeDefault(*type);
    for (const FieldInfo& field : type->fields) {
      TypeInfo::FieldRef ref{type, &field};
      std::string line = fmt::format("  {}: {}", field.name, field.codec->TypeName());
      // A type that cannot be instantiated has no root, so its fields are listed without defaults.
      if (defaults.root) line += " = " + field.codec->Format(ref.Address(defaults.root));
      if (!field.note.empty()) line += "  # " + field.note;
      out << line << '\n';
    }
    for (const OperationInfo& operation : type->operations)
      out << fmt::format("  {}({})\n", operation.name, operation.parameter);
  }
}

int ContentTool::ListUnused(std::ostream& out, std::ostream& err) {
  ContentLibrary library;
  std::vector<std::string> errors = library.CheckAll();
  // Errors go to `err`, which leaves `out` a plain list of type names.
  for (const std::string& error : errors) err << error << '\n';
  // A type runs whenever one derived from it runs: content that uses a dialog uses the base of
  // dialogs too. So each type in use keeps its bases off the list.
  std::set<const TypeInfo*> inUse;
  for (const TypeInfo* type : TypeInfo::All()) {
    if (!library.usedComponentTypes().contains(type->name) && !CodeAddedTypes::Contains(type->name))
      continue;
    // Climbs until a type is already in the set. Whatever put that type there went on to its bases
    // too, so stopping early misses nothing.
    const TypeInfo* each = type;
    while (each && inUse.insert(each).second) each = each->base;
  }
  for (const TypeInfo* type : TypeInfo::All())
    if (IsConcreteComponent(*type) && !inUse.contains(type)) out << type->name << '\n';
  // The list is printed even after errors, but a file that failed may not have had all its types
  // noted, so the status tells the caller not to rely on it.
  return errors.empty() ? 0 : 1;
}

int ContentTool::Run(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
  CLI::App app("Checks and lists the game's content.", "vantorr-content");
  std::string content;
  std::string dataDir;
  app.add_option("--content", content, "The folder that holds scenes/, templates/, data/, ...");
  app.add_option("--data-dir", dataDir, "Where saves, settings and the log live");
  CLI::App* check = app.add_subcommand("check", "Load every file and resolve every reference");
  CLI::App* types = app.add_subcommand("types", "List each type with its fields and defaults");
  CLI::App* unused = app.add_subcommand("unused", "List component types that nothing uses");
  app.require_subcommand(1);

  // CLI11 takes a vector of arguments last first: `vantorr-content --content c check` becomes
  // check, c, --content. The program's name ends up at the back, where pop_back removes it.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  if (!reversed.empty()) reversed.pop_back();  // the program's name
  // The first word that is neither an option nor an option's value must be a command; a
  // mistyped one is named back.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    // Skips the option and its value, so a folder named like a typo is not taken for a command.
    // The form `--content=c` is one word and is skipped by the dash test below.
    if (word == "--content" || word == "--data-dir") {
      ++i;
      continue;
    }
    if (word.empty() || word[0] == '-') continue;
    if (word != "check" && word != "types" && word != "unused") {
      err << fmt::format(
          "vantorr-content: unknown command '{}'; the commands are check, types "
          "and unused\n",
          word);
      return 2;
    }
    // Words after a valid command are left for CLI11 to judge.
    break;
  }
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives here as well; CLI11 then prints to `out` and returns 0.
    return app.exit(error, out, err);
  }
  if (!dataDir.empty()) SetDataFolder(dataDir);
  if (!content.empty()) SetContentFolder(content);
  if (check->parsed()) return Check(out);
  if (types->parsed()) {
    ListTypes(out);
    return 0;
  }
  if (unused->parsed()) return ListUnused(out, err);
  // require_subcommand makes the parse fail without a command, so one of the branches above has
  // normally returned.
  return 2;
}

}  // namespace engine
