# One function makes every engine module and game subsystem: its sources are the .cpp files of
# its folder (and below), found anew on each build, so a new file needs no edit of any list.
# Its tests are the .cpp files of the same path under tests/, one CTest test per TEST(), each in
# a process of its own with its own data folder (see engine/testing).
#
# Modules are object libraries. Components register themselves through static objects that no
# code refers to, and the subsystems of the game call one another in circles; linking the objects
# themselves keeps every registration and needs no link order.

add_library(vantorr_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(vantorr_pch PUBLIC glm::glm fmt::fmt)
target_precompile_headers(vantorr_pch PRIVATE
  <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <string>
  <string_view> <unordered_map> <utility> <vector> <coroutine>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp> <fmt/format.h>)

# vantorr_module(NAME [DEPS module-or-library ...] [PRIVATE_DEPS library ...])
function(vantorr_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC glm::glm fmt::fmt ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  target_precompile_headers(${name} REUSE_FROM vantorr_pch)
  if(name MATCHES "^game_")
    set_property(GLOBAL APPEND PROPERTY VANTORR_GAME_MODULES ${name})
  else()
    set_property(GLOBAL APPEND PROPERTY VANTORR_ENGINE_MODULES ${name})
  endif()

  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${rel}/*.cpp)
  if(tests)
    add_executable(test_${name} ${tests})
    target_precompile_headers(test_${name} REUSE_FROM vantorr_pch)
    set_property(GLOBAL APPEND PROPERTY VANTORR_TESTS test_${name})
  endif()
endfunction()

# vantorr_program(NAME SOURCES ...): an executable that holds the whole engine and game.
function(vantorr_program name)
  add_executable(${name} ${ARGN})
  target_precompile_headers(${name} REUSE_FROM vantorr_pch)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  set_property(GLOBAL APPEND PROPERTY VANTORR_PROGRAMS ${name})
endfunction()

function(vantorr_link_modules target modules)
  foreach(module ${modules})
    target_link_libraries(${target} PRIVATE ${module})
  endforeach()
endfunction()

# Called once at the end of the top-level list, when every module is known. An engine module's
# tests hold the engine only; a game subsystem's tests and the programs hold everything.
#
# With VANTORR_SHARED_MODULES the engine and the game are each one shared library, and every test
# and program links them instead of holding its own copy of all their objects. That is for the
# development builds alone: there the sanitizers and the debug information make each copy some
# 330 MB, and twenty such programs fill a small disk. The release build links the objects.
function(vantorr_finish)
  get_property(engine GLOBAL PROPERTY VANTORR_ENGINE_MODULES)
  get_property(game GLOBAL PROPERTY VANTORR_GAME_MODULES)
  get_property(tests GLOBAL PROPERTY VANTORR_TESTS)
  get_property(programs GLOBAL PROPERTY VANTORR_PROGRAMS)
  # The test support (and its main) is for tests alone.
  set(shipped ${engine})
  list(REMOVE_ITEM shipped engine_testing)
  if(VANTORR_SHARED_MODULES)
    # Only a target that names an object library gets its objects; the others see its headers
    # and its libraries. So the objects sit in the shared libraries once, and nowhere else.
    add_library(vantorr_engine SHARED ${CMAKE_SOURCE_DIR}/cmake/shared_library.cpp)
    target_link_libraries(vantorr_engine PUBLIC ${shipped})
    add_library(vantorr_game SHARED ${CMAKE_SOURCE_DIR}/cmake/shared_library.cpp)
    target_link_libraries(vantorr_game PUBLIC ${game} vantorr_engine)
    set(engine_link vantorr_engine engine_testing)
    set(game_link vantorr_game engine_testing)
    set(program_link vantorr_game)
  else()
    set(engine_link ${engine})
    set(game_link ${engine} ${game})
    set(program_link ${shipped} ${game})
  endif()
  foreach(program ${programs})
    vantorr_link_modules(${program} "${program_link}")
  endforeach()
  # The game's own test support, in every game test program: what it puts back between tests.
  file(GLOB game_test_support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/game/*.cpp)
  foreach(test ${tests})
    if(test MATCHES "^test_game_")
      vantorr_link_modules(${test} "${game_link}")
      target_sources(${test} PRIVATE ${game_test_support})
    else()
      vantorr_link_modules(${test} "${engine_link}")
    endif()
    target_link_libraries(${test} PRIVATE GTest::gtest GTest::gmock)
    gtest_discover_tests(${test} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 120)
  endforeach()
endfunction()
