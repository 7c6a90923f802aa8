# Helpers shared by every folder's CMakeLists.

# vero_add_library(<target> [SOURCE_DIRS <sub-folders...>]
#                  [SOURCE_TREES <sub-folders...>] [DEPS <targets...>])
# A static library made of every .cpp in the calling folder and in the
# sub-folders named by SOURCE_DIRS (parts of the same library, such as the
# platform layers behind one of its interfaces), and of every .cpp at any
# depth below the sub-folders named by SOURCE_TREES (a family whose members
# are one folder each, as the NFS-e providers and layouts).
function(vero_add_library target)
  cmake_parse_arguments(ARG "" "" "SOURCE_DIRS;SOURCE_TREES;DEPS" ${ARGN})
  set(_globs "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  foreach(dir IN LISTS ARG_SOURCE_DIRS)
    list(APPEND _globs "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  endforeach()
  file(GLOB _srcs CONFIGURE_DEPENDS ${_globs})
  foreach(dir IN LISTS ARG_SOURCE_TREES)
    file(GLOB_RECURSE _arvore CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND _srcs ${_arvore})
  endforeach()
  if(_srcs)
    add_library(${target} STATIC ${_srcs})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    if(ARG_DEPS)
      target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    endif()
  else()
    # Header-only topic.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    if(ARG_DEPS)
      target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()
  endif()
endfunction()

# vero_add_test_pch()
# The precompiled header the test programs reuse (vero_test_pch). A program
# reuses it only when compiled with the same options as this target: the
# compiler checks them, and the macros this target defines, and falls back
# to reading the headers (warning invalid-pch) when they differ. Macros the
# program defines beyond these are fine. ccache caches the header and the
# files that use it only when told to overlook the macros and time macros
# in the header, and its newness (it is made just before them).
function(vero_add_test_pch)
  # CMake makes a precompiled header only for a target with a source.
  file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/vero_test_pch.cpp" CONTENT "")
  add_library(vero_test_pch OBJECT "${CMAKE_BINARY_DIR}/vero_test_pch.cpp")
  target_link_libraries(vero_test_pch PRIVATE GTest::gtest)
  # The test programs' <regex> (testsupport/regex), as they include it.
  target_include_directories(vero_test_pch BEFORE PRIVATE "${PROJECT_SOURCE_DIR}/testsupport/regex")
  target_precompile_headers(vero_test_pch PRIVATE
    <gtest/gtest.h> <string> <vector> <filesystem> <fstream> <sstream> <memory>
    <functional> <regex> <algorithm> <chrono>)
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set_property(TARGET vero_test_pch PROPERTY CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND}" -E env
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
endfunction()

# vero_use_test_pch(<target>)
# Compiles <target> with the shared precompiled header, where there is one.
function(vero_use_test_pch target)
  if(TARGET vero_test_pch)
    target_precompile_headers(${target} REUSE_FROM vero_test_pch)
    get_target_property(_launcher vero_test_pch CXX_COMPILER_LAUNCHER)
    if(_launcher)
      set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER ${_launcher})
    endif()
  endif()
endfunction()

# vero_join_test_files(<target> <sources-var> [ALONE <files...>])
# Replaces the *_test.cpp files of <sources-var> by joined files of up to
# VERO_JOIN_BATCH each (scripts/junta-testes.py says how and why). The other
# files (fakes, simulators and helpers defining what headers declare) and
# those named by ALONE are compiled as they are.
function(vero_join_test_files target var)
  cmake_parse_arguments(ARG "" "" "ALONE" ${ARGN})
  set(_join "")
  set(_keep "")
  foreach(src IN LISTS ${var})
    get_filename_component(_name "${src}" NAME)
    if(_name MATCHES "_test\\.cpp$" AND NOT _name IN_LIST ARG_ALONE)
      list(APPEND _join "${src}")
    else()
      list(APPEND _keep "${src}")
    endif()
  endforeach()
  list(SORT _join)
  list(LENGTH _join _n)
  set(_script "${PROJECT_SOURCE_DIR}/scripts/junta-testes.py")
  set(_i 0)
  set(_group 0)
  while(_i LESS _n)
    set(_batch "")
    set(_first ${_i})
    math(EXPR _end "${_i} + ${VERO_JOIN_BATCH}")
    while(_i LESS _n AND _i LESS _end)
      list(GET _join ${_i} _src)
      list(APPEND _batch "${_src}")
      math(EXPR _i "${_i} + 1")
    endwhile()
    set(_out "${CMAKE_CURRENT_BINARY_DIR}/${target}_juntos_${_group}.cpp")
    add_custom_command(OUTPUT "${_out}"
      COMMAND "${Python3_EXECUTABLE}" "${_script}" "${_out}" "vero_junto_${target}" ${_first} ${_batch}
      DEPENDS ${_batch} "${_script}"
      COMMENT "Joining ${target} files ${_first}.."
      VERBATIM)
    list(APPEND _keep "${_out}")
    math(EXPR _group "${_group} + 1")
  endwhile()
  set(${var} "${_keep}" PARENT_SCOPE)
endfunction()

# Cases per CTest test: each test program's cases run in shards of at most
# this many, one process per shard (cmake/VeroTestShards.cmake says why).
set(VERO_TEST_BATCH 20 CACHE STRING "Most test cases run by one test process")

# vero_add_test(<target> LIBS <targets...> [TIMEOUT <seconds>] [BATCH <cases>] [SLOTS <n>]
#               [OWN_OPTIONS] [ALONE <files...>])
# One GoogleTest program made of every .cpp in the calling folder; its cases
# become CTest tests named <target>/<i>of<n>, each a shard of at most BATCH
# cases (VERO_TEST_BATCH unless given: a program of long cases takes fewer,
# so that its shards spread over the cores), stopped after TIMEOUT seconds
# (300 unless given: the bound of one slow case), twice that for a shard of
# several. SLOTS: how many of the test run's jobs one shard takes (CTest's
# PROCESSORS, 1 unless given): the run counts a job as about a gigabyte of
# memory, and a shard that holds more must leave room for it. OWN_OPTIONS:
# its libraries bring compile options of their own
# (Qt's -fPIC), so it cannot reuse the shared precompiled header. ALONE:
# test files compiled one by one, not joined (vero_join_test_files).
function(vero_add_test target)
  cmake_parse_arguments(ARG "OWN_OPTIONS" "TIMEOUT;BATCH;SLOTS" "LIBS;ALONE" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(NOT ARG_SLOTS)
    set(ARG_SLOTS 1)
  endif()
  if(NOT ARG_BATCH)
    set(ARG_BATCH ${VERO_TEST_BATCH})
  endif()
  file(GLOB _srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT _srcs)
    message(WARNING "${target}: no test sources yet")
    return()
  endif()
  if(VERO_JOIN_TESTS)
    vero_join_test_files(${target} _srcs ALONE ${ARG_ALONE})
  endif()
  add_executable(${target} ${_srcs})
  if(VERO_JOIN_TESTS)
    # The joined files stand in the build folder: their own quoted includes
    # are found from the folder of the files themselves.
    target_compile_options(${target} PRIVATE "SHELL:-iquote \"${CMAKE_CURRENT_SOURCE_DIR}\"")
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main vero_test_regex)
  # Its <regex> first: the instantiations are shared, not made per file.
  target_include_directories(${target} BEFORE PRIVATE "${PROJECT_SOURCE_DIR}/testsupport/regex")
  if(NOT ARG_OWN_OPTIONS)
    vero_use_test_pch(${target})
  endif()
  target_compile_definitions(${target} PRIVATE
    VERO_TESTDATA_DIR="${VERO_TESTDATA_DIR}"
    VERO_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    VERO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VERO_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # As gtest_discover_tests does: the cases are listed once the program
  # links; until then CTest holds <target>_NOT_BUILT.
  if(ARG_BATCH EQUAL 1)
    set(_timeout ${ARG_TIMEOUT})
  else()
    math(EXPR _timeout "${ARG_TIMEOUT} * 2")
  endif()
  set(_base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS "${_base}_shards.cmake"
    COMMAND "${CMAKE_COMMAND}"
            -D "TARGET=${target}"
            -D "EXE=$<TARGET_FILE:${target}>"
            -D "OUT=${_base}_shards.cmake"
            -D "WORKDIR=${CMAKE_CURRENT_BINARY_DIR}"
            -D "BATCH=${ARG_BATCH}"
            -D "TIMEOUT=${_timeout}"
            -D "SLOTS=${ARG_SLOTS}"
            -P "${PROJECT_SOURCE_DIR}/cmake/VeroTestShards.cmake"
    VERBATIM)
  file(WRITE "${_base}_include.cmake"
    "if(EXISTS \"${_base}_shards.cmake\")\n"
    "  include(\"${_base}_shards.cmake\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_base}_include.cmake")
endfunction()

# vero_add_bench(<target> LIBS <targets...>)
# One Google Benchmark program made of every .cpp in the calling folder.
function(vero_add_bench target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${target} ${_srcs})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${target} PRIVATE VERO_TESTDATA_DIR="${VERO_TESTDATA_DIR}" VERO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# vero_subfolders(<out-var>)
# The sub-folders of the calling folder that have a CMakeLists.txt, in name
# order (tests/ left out).
function(vero_subfolders out)
  file(GLOB _entries LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
  set(_found "")
  foreach(entry IN LISTS _entries)
    get_filename_component(_name "${entry}" NAME)
    if(IS_DIRECTORY "${entry}" AND EXISTS "${entry}/CMakeLists.txt" AND NOT _name STREQUAL "tests")
      list(APPEND _found "${_name}")
    endif()
  endforeach()
  set(${out} "${_found}" PARENT_SCOPE)
endfunction()

# vero_add_subfolders()
# Adds every sub-folder of the calling folder that has a CMakeLists.txt: one
# test program or benchmark per topic.
macro(vero_add_subfolders)
  vero_subfolders(_vero_sub)
  foreach(_vero_dir IN LISTS _vero_sub)
    add_subdirectory("${_vero_dir}")
  endforeach()
endmacro()

# vero_add_topics(<umbrella>)
# Adds every sub-folder of the calling folder that has a CMakeLists.txt
# (tests/ last, only when tests are built) and makes <umbrella> an interface
# library linking each topic's <umbrella>_<topic> target.
function(vero_add_topics umbrella)
  vero_subfolders(_topics)
  foreach(topic IN LISTS _topics)
    add_subdirectory(${topic})
  endforeach()
  add_library(${umbrella} INTERFACE)
  foreach(topic IN LISTS _topics)
    if(TARGET ${umbrella}_${topic})
      target_link_libraries(${umbrella} INTERFACE ${umbrella}_${topic})
    endif()
  endforeach()
  if(VERO_BUILD_TESTS AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt")
    add_subdirectory(tests)
  endif()
endfunction()

# vero_targets_under(<dir> <out-var>)
# Every target defined in <dir> and its sub-folders.
function(vero_targets_under dir out)
  get_property(_found DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS _subs)
    vero_targets_under("${sub}" _more)
    list(APPEND _found ${_more})
  endforeach()
  set(${out} "${_found}" PARENT_SCOPE)
endfunction()
