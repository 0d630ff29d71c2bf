# Compiler, linker, cache and warning settings shared by every target.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Orchard Letters needs clang 19 or later: GCC 12 miscompiles its coroutines. "
                      "Run ./play, or configure with `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Relative paths let several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# Debian's standard library uses a deprecated function of its own in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

option(ORCHARD_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(ORCHARD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Reading headers is most of a first build. The `dev` preset does without this: ccache cannot share such objects between
# checkouts, and a missing include would go unnoticed.
option(ORCHARD_PRECOMPILE "Precompile the headers that most files include" OFF)
function(orchard_precompile target)
  if(ORCHARD_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE
      <algorithm> <array> <functional> <map> <memory> <optional> <string> <vector> <fmt/core.h> ${ARGN})
  endif()
endfunction()

# Sets `out` to the C++ sources in and below the given folders.
function(orchard_sources out)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${out} ${found} PARENT_SCOPE)
endfunction()
