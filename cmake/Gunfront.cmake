# Helpers shared by every module, test and benchmark target.
#
# Modules are OBJECT libraries so that every object file (and with it every static component
# registration) reaches the executables that use the module. Object files do not travel through
# transitive links, so executables name every module they need, dependencies included.

# GCC 12 reports false -Wrestrict hits inside std::string concatenation at -O2 (a known
# compiler bug), so that one warning stays a warning.
set(GF_WARNINGS -Wall -Wextra -Werror -Wno-error=restrict -Wno-restrict)
if(GF_FUZZ)
  # The fuzz build is clang's: its warnings differ from the GCC build's, which stays the judge.
  set(GF_WARNINGS -Wall -Wno-unknown-warning-option)
endif()
if(GUNFRONT_PLATFORM STREQUAL "web")
  set(GF_WARNINGS -Wall -Wno-unknown-warning-option)  # emscripten's clang; GCC stays the judge
endif()

function(gf_apply_common target)
  target_compile_options(${target} PRIVATE ${GF_WARNINGS})
  if(GUNFRONT_PLATFORM STREQUAL "web")
    # Content errors are exceptions; emscripten turns catching them off unless asked.
    target_compile_options(${target} PRIVATE -fexceptions)
  endif()
  if(GF_SANITIZE)
    # The sanitizers' instrumentation makes GCC report false maybe-uninitialized warnings, and
    # GCC 12's bounds check miscompiles calls through member-function pointers held in arrays
    # (it reads a garbage index); the address sanitizer still catches out-of-bounds accesses.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize=bounds
                           -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(GF_FUZZ)
    # Coverage guides the fuzzer through the readers; the simulation modules only need catching
    # faults (and clang 14 cannot emit the coverage tables of some Bullet-facing code).
    if(target MATCHES "^gf_(physics|nav|anim|audio|render)$")
      set(fuzz_coverage "")
    else()
      set(fuzz_coverage "fuzzer-no-link,")
    endif()
    # clang 14 cannot lay out the function-type check's prologue data next to the coverage
    # tables of some inline functions, so that one check is left out.
    target_compile_options(${target} PRIVATE -fsanitize=${fuzz_coverage}address,undefined -fno-sanitize=function
                           -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# gf_add_module(name SOURCES ... [LIBS ...])
# Defines the object library gf_<name>. LIBS are usage requirements (other gf_ modules or
# external imported targets); they propagate to whoever links the module.
function(gf_add_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(gf_${name} OBJECT ${ARG_SOURCES})
  target_include_directories(gf_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(gf_${name} PUBLIC ${ARG_LIBS})
  gf_apply_common(gf_${name})
endfunction()

# gf_link_modules(target module...) links the object files of each named module.
function(gf_link_modules target)
  foreach(m ${ARGN})
    target_link_libraries(${target} PRIVATE gf_${m})
  endforeach()
endfunction()

# gf_add_test(name SOURCES ... MODULES ... [LIBS ...]) builds a GoogleTest binary and registers
# its cases with CTest.
function(gf_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;MODULES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  gf_apply_common(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  gf_link_modules(${name} ${ARG_MODULES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    GF_SOURCE_DIR="${CMAKE_SOURCE_DIR}" GF_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content"
    GF_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
