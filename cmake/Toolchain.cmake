# Compiler and linker settings shared by every target.

# Warnings are errors; library headers come in as system headers and are exempt.
add_compile_options(-Wall -Wextra -Wno-unused-parameter -Werror)
# Floating point stays exact: no fast-math and no fused multiply-add contraction, so that a
# run gives the same game on every machine.
add_compile_options(-ffp-contract=off -fno-fast-math)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-Wno-missing-field-initializers -Xclang -fno-pch-timestamp)
endif()

find_program(VANTORR_MOLD mold)
if(VANTORR_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

if(VANTORR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Every object may go into a shared library, and the precompiled header that they all share must
# be built the same way, so programs are compiled for that too.
if(VANTORR_SHARED_MODULES)
  add_compile_options(-fPIC)
endif()

if(VANTORR_DEVTOOLS)
  add_compile_definitions(VANTORR_DEVTOOLS=1)
endif()

add_compile_definitions(GLM_FORCE_XYZW_ONLY=0 GLM_ENABLE_EXPERIMENTAL
                        VANTORR_VERSION="${PROJECT_VERSION}")
