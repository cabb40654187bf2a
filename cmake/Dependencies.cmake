# The libraries that the whole build uses, all from the distribution (see packaging/debian.txt).
# A library that one module wraps, its headers kept inside it, is found in that module's own list.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
# The developer overlay's immediate-mode GUI: Debian ships it as a static library.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
