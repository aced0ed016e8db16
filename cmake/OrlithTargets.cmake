# Helpers that keep every target built the same way. Sources are picked up by
# folder, so adding a file to an area or unit needs no edit here.

add_library(orlith_warnings INTERFACE)
target_compile_options(orlith_warnings INTERFACE -Wall -Wextra -Werror)

# orlith_engine_area(<area> [DEPS targets...])
# One object library per engine area; all of them make up the shared engine library.
function(orlith_engine_area area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp")
  set(target engine_${area})
  if(NOT sources)
    set(sources "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE orlith_warnings)
  set_property(GLOBAL APPEND PROPERTY ORLITH_ENGINE_AREAS ${target})
endfunction()

# orlith_unit(<Unit> [DEPS targets...])
# One object library per code unit of src/ (Tarv.<Unit>); all of them make up liborlith.so.
function(orlith_unit unit)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/Tarv.${unit}/*.cpp")
  string(TOLOWER "tarv_${unit}" target)
  string(REPLACE "." "_" target "${target}")
  if(NOT sources)
    set(sources "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC orlith_engine ${ARG_DEPS} PRIVATE orlith_warnings)
  set_property(GLOBAL APPEND PROPERTY ORLITH_UNITS ${target})
endfunction()

# orlith_test(<name> DIR <folder> LIBS targets...)
# One GoogleTest executable per folder of tests/; each test case is a CTest test.
function(orlith_test name)
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} orlith_testsupport GTest::gtest GTest::gmock orlith_warnings)
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 120)
endfunction()

# orlith_bench(<name> SOURCES files... LIBS targets...)
function(orlith_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark orlith_warnings)
endfunction()
