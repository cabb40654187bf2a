#pragma once

// The commands of `vantorr-content`, the content checker:
//
//   check    loads every scene, template, data asset and text and resolves every reference;
//            prints each error as "file:line: message" and fails if there is any
//   types    each registered type with its fields, their types, defaults and notes
//   unused   each concrete component type that no scene or template uses and no code adds,
//            itself or through a type derived from it
//
// Options as the game's: `--content DIR` (where content/ is) and `--data-dir DIR`.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

class ContentLibrary;

class ContentTool {
 public:
  /// Runs a command line (`arguments[0]` is the program); returns the exit status.
  static int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

  /// A rule of the game's own over the content, run by `check` after the engine's; it returns
  /// its errors as "file:line: message".
  using ExtraCheck = std::function<std::vector<std::string>(ContentLibrary& library)>;
  static void AddCheck(ExtraCheck check);

  static int Check(std::ostream& out);
  static void ListTypes(std::ostream& out);
  static int ListUnused(std::ostream& out, std::ostream& err);
};

}  // namespace engine
