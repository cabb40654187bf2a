# Writes the game's build number to content/text/buildinfo.txt, where the game reads it as the
# text "buildinfo" (the options' and the loader's build labels). Run by every build:
#
#   cmake -DSOURCE_DIR=... -DVERSION_MAJOR=0 -DVERSION_MINOR=1 -P cmake/BuildInfo.cmake
#
# The number is the version's major number in two digits, its minor number in three, then the
# count of commits the build is made from: version 0.1 at commit 2417 is 000012417, which the
# labels show as 00.001.2417. Outside a git checkout nothing is written, and the game shows its
# stand-in number. The file is only touched when the number changes.

foreach(variable SOURCE_DIR VERSION_MAJOR VERSION_MINOR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "BuildInfo.cmake needs -D${variable}=...")
  endif()
endforeach()

find_package(Git QUIET)
if(NOT GIT_FOUND)
  return()
endif()
execute_process(
  COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
  WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_VARIABLE commits
  RESULT_VARIABLE failed
  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(failed OR NOT commits MATCHES "^[0-9]+$")
  return()
endif()

# left_padded(OUT VALUE WIDTH): VALUE with zeros in front up to WIDTH digits.
function(left_padded out value width)
  string(LENGTH "${value}" length)
  while(length LESS width)
    string(PREPEND value "0")
    math(EXPR length "${length} + 1")
  endwhile()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

left_padded(major "${VERSION_MAJOR}" 2)
left_padded(minor "${VERSION_MINOR}" 3)
set(number "${major}${minor}${commits}")

set(file "${SOURCE_DIR}/content/text/buildinfo.txt")
if(EXISTS "${file}")
  file(READ "${file}" written)
  if(written STREQUAL number)
    return()
  endif()
endif()
# Written beside and moved in, so that a build of another preset never reads half a number.
string(RANDOM LENGTH 8 suffix)
file(WRITE "${file}.${suffix}" "${number}")
file(RENAME "${file}.${suffix}" "${file}")
