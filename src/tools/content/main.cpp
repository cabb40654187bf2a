// vantorr-content: checks the content folder and lists the types that content can use.

#include <iostream>
#include <string>
#include <vector>

#include "engine/content/content_tool.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv, argv + argc);
  return engine::ContentTool::Run(arguments, std::cout, std::cerr);
}
