# Helpers that keep every target built the same way. Sources are picked up by
# folder, so adding a file to an area or unit needs no edit here.
#
# Engine areas and code units are static libraries with their dependencies
# declared, so a test of one area builds only that area and what it stands on.
# liborlith.so takes every unit and every area whole, so the program carries one
# copy of the engine's statics and every static registration.

add_library(orlith_warnings INTERFACE)
target_compile_options(orlith_warnings INTERFACE -Wall -Wextra -Werror)

# orlith_target_paths(<target> <NAME> <path> [<NAME> <path>...])
# Gives <target>'s sources each NAME as a macro for its path (a const char*: pass it on, or
# make a std::string of it). The paths are of this checkout and this build folder, so they are
# compiled into one generated source of the target: a -DNAME="/path" would make every object of
# the target differ from checkout to checkout, and ccache could share none of them.
function(orlith_target_paths target)
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}.paths")
  set(note "// The paths ${target}'s sources name (orlith_target_paths, cmake/OrlithTargets.cmake).\n")
  set(header "${note}#pragma once\n")
  set(source "${note}")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs name path)
    string(APPEND header "extern const char* const orlith_path_${name};\n#define ${name} orlith_path_${name}\n")
    string(APPEND source "const char* const orlith_path_${name} = \"${path}\";\n")
  endwhile()
  file(GENERATE OUTPUT "${dir}/OrlithPaths.h" CONTENT "${header}")
  file(GENERATE OUTPUT "${dir}/OrlithPaths.cpp" CONTENT "${source}")
  target_sources(${target} PRIVATE "${dir}/OrlithPaths.cpp")
  target_compile_options(${target} PRIVATE -include "${dir}/OrlithPaths.h")
endfunction()

function(orlith_static_library target)
  cmake_parse_arguments(ARG "" "INCLUDE" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    set(ARG_SOURCES "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}" ${ARG_INCLUDE})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS} orlith_warnings)
endfunction()

# orlith_engine_area(<area> [DEPS targets...] [PRIVATE_DEPS targets...]) -> target engine_<area>
# PRIVATE_DEPS are libraries only the area's .cpp files see (curl, Boost, OpenSSL...).
function(orlith_engine_area area)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp")
  orlith_static_library(engine_${area} SOURCES ${sources} DEPS ${ARG_DEPS} PRIVATE_DEPS ${ARG_PRIVATE_DEPS})
  set_property(GLOBAL APPEND PROPERTY ORLITH_LIBRARIES engine_${area})
endfunction()

# orlith_unit(<Unit> [DEPS targets...] [PRIVATE_DEPS targets...]) -> target tarv_<unit> (Tarv.Core -> tarv_core)
function(orlith_unit unit)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/Tarv.${unit}/*.cpp")
  string(TOLOWER "tarv_${unit}" target)
  string(REPLACE "." "_" target "${target}")
  orlith_static_library(${target} SOURCES ${sources} DEPS ${ARG_DEPS} PRIVATE_DEPS ${ARG_PRIVATE_DEPS}
                        INCLUDE "${PROJECT_SOURCE_DIR}/src")
  set_property(GLOBAL APPEND PROPERTY ORLITH_LIBRARIES ${target})
endfunction()

# orlith_link_whole(<target> <PRIVATE|PUBLIC> libraries...)
# Links static libraries with every object kept (static registrations included),
# then plainly, so their own dependencies follow.
function(orlith_link_whole target scope)
  set(whole "")
  foreach(lib IN LISTS ARGN)
    list(APPEND whole "$<TARGET_FILE:${lib}>")
  endforeach()
  target_link_libraries(${target} ${scope} -Wl,--whole-archive ${whole} -Wl,--no-whole-archive ${ARGN})
endfunction()

# orlith_test(<name> DIR <folder under tests/> LIBS targets... [LABELS labels...]
#             [ENVIRONMENT VAR=value...])
# One GoogleTest executable per folder; each test case is its own CTest test.
# The libraries under test are linked whole, so their static registrations stay.
# LABELS and ENVIRONMENT become those properties of every test case (ctest -L selects by label).
function(orlith_test name)
  cmake_parse_arguments(ARG "" "DIR" "LIBS;SUPPORT;LABELS;ENVIRONMENT" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  orlith_link_whole(${name} PRIVATE ${ARG_LIBS})
  target_link_libraries(${name} PRIVATE ${ARG_SUPPORT}
    orlith_testmain GTest::gtest GTest::gmock orlith_warnings)
  set(properties TIMEOUT 120)
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  if(ARG_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# orlith_bench(<name> SOURCES files... LIBS targets...)
function(orlith_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark orlith_warnings)
endfunction()
