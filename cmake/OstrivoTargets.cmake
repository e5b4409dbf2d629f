# Shared compile settings and helpers for the project's targets.

add_library(ostrivo_options INTERFACE)
target_compile_options(ostrivo_options INTERFACE -Wall -Wextra)
if(OSTRIVO_WERROR)
  target_compile_options(ostrivo_options INTERFACE -Werror)
endif()
if(OSTRIVO_SANITIZE)
  target_compile_options(ostrivo_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(ostrivo_options INTERFACE -fsanitize=address,undefined)
endif()
if(OSTRIVO_FUZZ)
  # Every library reports coverage to libFuzzer; only the fuzz programs link its main.
  target_compile_options(ostrivo_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(OSTRIVO_TSAN)
  target_compile_options(ostrivo_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(ostrivo_options INTERFACE -fsanitize=thread)
endif()
if(OSTRIVO_DEBUG_TOOLS)
  target_compile_definitions(ostrivo_options INTERFACE OSTRIVO_DEBUG_TOOLS=1)
endif()

# ostrivo_library(NAME SOURCES ... DEPS ...)
function(ostrivo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ostrivo_options ${ARG_DEPS})
endfunction()

# ostrivo_test(NAME SOURCES ... DEPS ...): one GoogleTest program, its cases registered with CTest.
function(ostrivo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ostrivo_options ${ARG_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "OSTRIVO_RESOURCES=${PROJECT_SOURCE_DIR}/resources")
endfunction()

# ostrivo_bench(NAME SOURCES ... DEPS ...)
function(ostrivo_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ostrivo_options ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# g++ 12 reports std::variant and std::optional members as "maybe uninitialized" at -O2 where
# they are not (a known false positive); it stays a warning so real cases still show.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(ostrivo_options INTERFACE -Wno-error=maybe-uninitialized -Wno-error=stringop-overread)
endif()
