# Helpers that keep every target built the same way. Sources are picked up by
# folder, so adding a file to an area or unit needs no edit here.
#
# Engine areas and code units are static libraries with their dependencies
# declared, so a test of one area builds only that area and what it stands on.
# liborlith.so takes every unit and every area whole, so the program carries one
# copy of the engine's statics and every static registration.

add_library(orlith_warnings INTERFACE)
target_compile_options(orlith_warnings INTERFACE -Wall -Wextra -Werror)

# ---- Unity build
# Most of a source's compile is the headers it includes (the engine's, the standard library's,
# GoogleTest's), parsed again for every source. The libraries and the test executables compile
# their sources a batch at a time instead: each batch is one translation unit that includes up
# to ORLITH_UNITY_BATCH_SIZE neighbouring sources of one folder, in their order (so static
# registrations run in the order they always did). The batch files name their sources relative
# to the checkout (found through the -I of the checkout every target has), never by absolute
# path as CMake's own UNITY_BUILD writes them, so that ccache gives another checkout of the same
# sources the same objects. A batch is written only when its list changes.
option(ORLITH_UNITY_BUILD "Compile the libraries' and tests' sources in batches (unity build)" ON)
set(ORLITH_UNITY_BATCH_SIZE 8 CACHE STRING "Sources of one folder per batch of the unity build")
# The sources that cannot share a batch with some others: cmake/UnityBatches.cmake.
include(UnityBatches)

# The functions a source declares at its outermost level, by name: a line that starts with a
# return type and the name, not qualified by a class (its anonymous namespace's helpers, its
# static functions, the free functions of its namespace). Two sources of one batch that both
# declare a name would see each other's: the same signature twice does not compile, but another
# signature compiles as an overload and may take the other source's calls (LogFailure(Behaviour*)
# of one source would take the next one's calls of LogFailure(const Object*)). So a source that
# declares a name an earlier source of the batch declares starts a new batch.
function(orlith_declared_names out path)
  set(name_pattern "[ *&]([A-Za-z_][A-Za-z0-9_]*)\\(")
  file(STRINGS "${path}" lines REGEX "^[A-Za-z_][A-Za-z0-9_:<>,*& ]*${name_pattern}")
  set(names "")
  foreach(line IN LISTS lines)
    if(line MATCHES "${name_pattern}")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# orlith_batches(<out-var> <target> sources...): the sources <target> compiles, batched.
function(orlith_batches out target)
  if(NOT ORLITH_UNITY_BUILD OR ORLITH_UNITY_BATCH_SIZE LESS 2)
    set(${out} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set(compiled "")
  set(batch "")
  set(batch_names "")
  set(batch_folder "")
  # A source that is not batched has the folder "/", which no batch has; so has the end of the
  # list, which closes the last batch.
  foreach(source IN LISTS ARGN ITEMS "/")
    set(folder "/")
    set(relative "")
    set(names "")
    if(NOT source STREQUAL "/")
      get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
      file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${path}")
      # A source that registers a player loop system or a start-up hook is compiled on its own:
      # a library's object is linked into an executable only when something there uses one of
      # its symbols, and in a batch the registration would come along with any of its
      # neighbours (the immediate-mode GUI's pass sending OnGUI in the scene tests, because
      # they use the camera).
      set(registers "")
      if(relative MATCHES "\\.cpp$" AND EXISTS "${path}")
        file(STRINGS "${path}" registers REGEX "^ENGINE_(PLAYER_LOOP_SYSTEM|STARTUP_HOOK)\\(")
      endif()
      if(NOT relative MATCHES "^\\.\\./" AND relative MATCHES "\\.cpp$" AND
         NOT relative IN_LIST ORLITH_UNITY_ALONE AND NOT registers)
        get_filename_component(folder "${relative}" DIRECTORY)
        orlith_declared_names(names "${path}")
      endif()
    endif()
    set(shares_a_name FALSE)
    foreach(name IN LISTS names)
      if(name IN_LIST batch_names)
        set(shares_a_name TRUE)
        break()
      endif()
    endforeach()
    list(LENGTH batch batch_length)
    if(batch_length GREATER 0 AND (NOT folder STREQUAL batch_folder OR
                                   batch_length EQUAL ORLITH_UNITY_BATCH_SIZE OR
                                   shares_a_name OR relative IN_LIST ORLITH_UNITY_NEW_BATCH))
      if(batch_length EQUAL 1)
        list(APPEND compiled "${PROJECT_SOURCE_DIR}/${batch}")
      else()
        # Named by folder and place in it, so that a source added elsewhere renames no batch.
        string(MAKE_C_IDENTIFIER "counter_${batch_folder}" name)
        if(NOT DEFINED batches_of_${name})
          set(batches_of_${name} 0)
        endif()
        math(EXPR batches_of_${name} "${batches_of_${name}} + 1")
        set(batch_file "${CMAKE_CURRENT_BINARY_DIR}/${target}.batches/${batch_folder}/${batches_of_${name}}.cpp")
        set(content "// One translation unit of ${target}'s unity build (cmake/OrlithTargets.cmake).\n")
        foreach(member IN LISTS batch)
          string(APPEND content "#include \"${member}\"\n")
        endforeach()
        file(CONFIGURE OUTPUT "${batch_file}" CONTENT "${content}")
        # g++ exempts the compiled file's own types from -Wsubobject-linkage (a class of a
        # header holding a lambda's or an anonymous namespace's type, as a coroutine frame of
        # ScreenAction::Run does); the sources of a batch are all the compiled file, so they
        # get the same exemption. A source compiled alone is checked as before.
        set_source_files_properties("${batch_file}" PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
        list(APPEND compiled "${batch_file}")
      endif()
      set(batch "")
      set(batch_names "")
    endif()
    if(NOT folder STREQUAL "/")
      list(APPEND batch "${relative}")
      list(APPEND batch_names ${names})
      set(batch_folder "${folder}")
    elseif(NOT source STREQUAL "/")
      list(APPEND compiled "${source}")
    endif()
  endforeach()
  # Batches of an earlier configure that this one no longer writes.
  file(GLOB_RECURSE old_batches "${CMAKE_CURRENT_BINARY_DIR}/${target}.batches/*.cpp")
  foreach(old IN LISTS old_batches)
    if(NOT old IN_LIST compiled)
      file(REMOVE "${old}")
    endif()
  endforeach()
  set(${out} ${compiled} PARENT_SCOPE)
endfunction()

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
  orlith_batches(ARG_SOURCES ${target} ${ARG_SOURCES})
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
  orlith_batches(sources ${name} ${sources})
  add_executable(${name} ${sources})
  set_property(TARGET ${name} PROPERTY JOB_POOL_COMPILE orlith_test_compile)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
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
