# Shared build helpers. Source lists are globbed so that adding a file needs no CMake edit.
include(CheckLinkerFlag)

# VX_LINKER: "auto" takes mold, then lld, when the compiler can use them, else the default
# linker; "default" keeps the compiler's; any other value is passed as -fuse-ld=<value>.
set(VX_LINKER "auto" CACHE STRING "Linker: auto, default, mold, lld, gold, bfd")
macro(vx_setup_linker)
  set(vx_ld "")
  if(VX_LINKER STREQUAL "auto")
    foreach(candidate mold lld)
      check_linker_flag(CXX "-fuse-ld=${candidate}" VX_HAVE_LD_${candidate})
      if(VX_HAVE_LD_${candidate})
        set(vx_ld "${candidate}")
        break()
      endif()
    endforeach()
  elseif(NOT VX_LINKER STREQUAL "default")
    set(vx_ld "${VX_LINKER}")
  endif()
  if(vx_ld)
    add_link_options("-fuse-ld=${vx_ld}")
    message(STATUS "Linker: ${vx_ld}")
  endif()
endmacro()

# Precompiled headers: the engine's libraries, the widget libraries and the test programs parse
# the outside headers they share once per build instead of once per file.
option(VX_PCH "Precompiled headers for the engine, the widget code and the test programs" ON)
set(VX_ENGINE_PCH "${CMAKE_CURRENT_LIST_DIR}/pch/engine_pch.h")
set(VX_WIDGETS_PCH "${CMAKE_CURRENT_LIST_DIR}/pch/widgets_pch.h")
set(VX_TEST_PCH "${CMAKE_CURRENT_LIST_DIR}/pch/test_pch.h")
# vx_use_pch(<target> <header>): the target compiles its own precompiled header.
# vx_use_pch(<target> REUSE <owner>): the target takes the one of <owner>, which must have
# the same compile flags and definitions (else the compiler warns and parses the headers).
function(vx_use_pch target how)
  if(NOT VX_PCH)
    return()
  endif()
  if(how STREQUAL "REUSE")
    target_precompile_headers(${target} REUSE_FROM ${ARGV2})
  else()
    target_precompile_headers(${target} PRIVATE "${how}")
  endif()
  if(VX_PCH_CCACHE)
    target_compile_options(${target} PRIVATE -fpch-preprocess) # lets ccache preprocess them
  endif()
endfunction()
# ccache caches precompiled-header builds only when told to be sloppy about their defines
# and time macros; the launcher passes that to the ccache found above. The headers are 90 to
# 180 MB, which ccache would read and hash again at every compile that includes one (0.4 s a
# hit); its inode cache hashes each once.
macro(vx_setup_pch_launcher)
  set(VX_PCH_CCACHE OFF)
  if(VX_PCH AND CCACHE_PROGRAM)
    foreach(lang C CXX)
      if(CMAKE_${lang}_COMPILER_LAUNCHER STREQUAL CCACHE_PROGRAM)
        set(CMAKE_${lang}_COMPILER_LAUNCHER
          "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros;CCACHE_INODECACHE=true;${CCACHE_PROGRAM}")
        if(lang STREQUAL "CXX")
          set(VX_PCH_CCACHE ON) # the headers are C++
        endif()
      endif()
    endforeach()
  endif()
endmacro()

# VX_SANITIZE (e.g. "address,undefined") instruments every target below, plug-ins included;
# tools/test-sanitizers.sh builds and runs the suite that way.
set(VX_SANITIZE "" CACHE STRING "Sanitizers for every target, e.g. address,undefined (empty: none)")
macro(vx_setup_sanitizers)
  if(VX_SANITIZE)
    add_compile_options("-fsanitize=${VX_SANITIZE}" -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options("-fsanitize=${VX_SANITIZE}")
    message(STATUS "Sanitizers: ${VX_SANITIZE}")
  endif()
endmacro()

function(vx_add_optional_subdirectory dir)
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
    add_subdirectory(${dir})
  endif()
endfunction()

# vx_glob_sources(<var> <dir>...): all C/C++ sources below the folders.
function(vx_glob_sources var)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${dir}/*.cpp" "${dir}/*.c" "${dir}/*.h" "${dir}/*.hpp")
    list(APPEND files ${found})
  endforeach()
  set(${var} ${files} PARENT_SCOPE)
endfunction()

# Libraries every test and tool links, in dependency order; filled as targets appear.
set_property(GLOBAL PROPERTY VX_ENGINE_LIBS "")
function(vx_register_engine_lib target)
  set_property(GLOBAL APPEND PROPERTY VX_ENGINE_LIBS ${target})
endfunction()

# Test programs and benchmarks keep -g but skip the costly tracking of variable locations
# through optimised code (about half the compile time of the heaviest test files); the
# deliverables keep full debug information.
set(VX_BENCH_COMPILE_OPTIONS -fno-var-tracking-assignments)
# The test programs' own code (test files, their support, the sanitizer copies) is compiled at
# -O1: a third less compile time than -O2 and the same floating-point results (SSE2 arithmetic,
# no contraction). The engine libraries they link are the program's own, at -O2; benchmarks
# keep -O2 as they measure their own loops too.
set(VX_TEST_COMPILE_OPTIONS ${VX_BENCH_COMPILE_OPTIONS} -O1)

# Test files are compiled in batches, several to one translation unit: each file alone spends
# about a second loading the precompiled header and compiles the same inline Qt and GoogleTest
# code again, about a third of the test programs' compile time. So a test file's file-local
# names (anonymous namespace, static) must differ from those of the other files of its program.
# Some programs compile slower in batches than file by file (measured): the interpolation
# tests' kernel templates, the toolbox's large widget fixtures, and anything instrumented for
# threads or float checks; they stay one file per unit.
option(VX_TEST_UNITY "Compile the test files of a program in batches" ON)
set(VX_TEST_UNITY_BATCH 8)
set(VX_TEST_UNITY_EXCLUDE test_engine_interpolation test_app_toolbox test_address_float_sanitizer
  test_thread_sanitizer)
function(vx_use_test_unity target)
  if(VX_TEST_UNITY AND NOT target IN_LIST VX_TEST_UNITY_EXCLUDE)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VX_TEST_UNITY_BATCH})
    # Inside a batch a test file counts as a header, so fixtures in its anonymous namespace
    # would be reported as if a header had them.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# vx_add_gtest_dir(<dir> [GUI] [DIRS ...] [LIBS ...]): one GoogleTest program, named after <dir>,
# for the *.cpp files of the DIRS folders (default: <dir> alone; not recursive). GUI programs
# get a QApplication main.
function(vx_add_gtest_dir dir)
  cmake_parse_arguments(T "GUI" "" "DIRS;LIBS" ${ARGN})
  if(NOT T_DIRS)
    set(T_DIRS "${dir}")
  endif()
  set(sources)
  foreach(d IN LISTS T_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${d}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/tests" "${dir}")
  string(REPLACE "/" "_" name "test_${rel}")
  add_executable(${name} ${sources})
  vx_use_pch(${name} REUSE vx_test_support)
  vx_use_test_unity(${name})
  target_compile_options(${name} PRIVATE ${VX_TEST_COMPILE_OPTIONS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  get_property(engine GLOBAL PROPERTY VX_ENGINE_LIBS)
  if(T_GUI)
    target_link_libraries(${name} PRIVATE vx_test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE vx_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} vx_test_support ${engine} vx_common
    GTest::gmock GTest::gtest Qt5::Test Qt5::Widgets Qt5::Gui Qt5::Core Threads::Threads)
  target_compile_definitions(${name} PRIVATE VX_TEST_DATA="${VX_TEST_DATA}"
    VX_BIN_DIR="${VX_BIN_DIR}" VX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # The viewer-script tests each drive a headless browser: one at a time, so that several
  # browsers never starve each other of the cores (the other tests still run beside them).
  # They go first: one after the other they take minutes, mostly waiting for the page, and
  # the rest of the suite fills the cores beside them; left to the end they ran alone.
  set(lock)
  if(name STREQUAL "test_viewerexport_script")
    set(lock RESOURCE_LOCK headless_browser COST 1000)
  endif()
  vx_add_suite_tests(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen ${lock})
endfunction()

# vx_add_suite_tests(<program> PROPERTIES <name> <value>...): when ctest starts, one entry per
# test suite of the program (named after the suite), which runs the suite's cases in one
# process, with the given properties (one value each). A suite may take 300 seconds per case,
# at most 1200 in all.
function(vx_add_suite_tests program)
  cmake_parse_arguments(S "" "" "PROPERTIES" ${ARGN})
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${program}_suites.cmake")
  file(WRITE "${include_file}"
    "set(VX_PROGRAM \"${CMAKE_BINARY_DIR}/tests/${program}\")\n"
    "set(VX_WORKING_DIR \"${CMAKE_CURRENT_BINARY_DIR}\")\n"
    "set(VX_PROPERTIES ${S_PROPERTIES})\n"
    "set(VX_CASE_TIMEOUT 300)\n"
    "set(VX_TIMEOUT_CAP 1200)\n"
    "include(\"${CMAKE_SOURCE_DIR}/cmake/vx_suite_tests.cmake\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# Sanitizer checks: tests run once more with some sources instrumented, the rest of the tree
# linked plain. All checks of one set of sanitizer flags share one program, test_<kind>_sanitizer,
# which compiles the union of their sources once; each check is a ctest entry that runs the
# cases of its own test files there. The instrumented definitions, linked before the plain
# libraries that hold them too, are the ones used.
set(VX_SANITIZER_FLAGS_address -fsanitize=address,undefined -fno-sanitize-recover=undefined)
# Float division by zero and casts of its result are not in "undefined" by default.
set(VX_SANITIZER_FLAGS_address_float
  -fsanitize=address,undefined,float-divide-by-zero,float-cast-overflow -fno-sanitize-recover=all)
set(VX_SANITIZER_FLAGS_thread -fsanitize=thread)

# vx_add_sanitizer_check(<test name> <kind> TESTS <test files> [SOURCES <instrumented sources>]
#   [GUI] [FILTER <gtest filter>] [LIBS <plain libraries>] [ENVIRONMENT <VAR=value>...]):
# <kind> is address, address_float or thread (see above); GUI gives the cases a QApplication.
# Returns the program's name in VX_SANITIZER_PROGRAM, for properties a check needs beyond these.
function(vx_add_sanitizer_check name kind)
  cmake_parse_arguments(C "GUI" "FILTER" "TESTS;SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(NOT DEFINED VX_SANITIZER_FLAGS_${kind})
    message(FATAL_ERROR "vx_add_sanitizer_check: unknown kind ${kind}")
  endif()
  # A build with VX_SANITIZE instruments every target, which ThreadSanitizer cannot join.
  if((VX_SANITIZE AND kind STREQUAL "thread") OR TEST ${name})
    return()
  endif()
  set(program test_${kind}_sanitizer)
  set(VX_SANITIZER_PROGRAM ${program} PARENT_SCOPE)
  if(NOT TARGET ${program})
    add_executable(${program} "${CMAKE_SOURCE_DIR}/tests/support/main/sanitizer_main.cpp")
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    target_include_directories(${program} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
    target_compile_definitions(${program} PRIVATE VX_TEST_DATA="${VX_TEST_DATA}"
      VX_BIN_DIR="${VX_BIN_DIR}" VX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    target_compile_options(${program} PRIVATE ${VX_SANITIZER_FLAGS_${kind}} -fno-omit-frame-pointer
      ${VX_TEST_COMPILE_OPTIONS})
    list(GET VX_SANITIZER_FLAGS_${kind} 0 link_flag)
    target_link_options(${program} PRIVATE ${link_flag} -Wl,--allow-multiple-definition)
    target_link_libraries(${program} PRIVATE GTest::gtest Qt5::Test Qt5::Widgets Qt5::Gui Qt5::Core
      Threads::Threads)
    vx_use_pch(${program} "${VX_TEST_PCH}") # its own: the flags differ from the plain tests'
    vx_use_test_unity(${program})
  endif()
  set(files)
  set(rel_files)
  foreach(f IN LISTS C_TESTS)
    get_filename_component(f "${f}" ABSOLUTE)
    list(APPEND files "${f}")
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${f}")
    list(APPEND rel_files "${rel}")
  endforeach()
  target_sources(${program} PRIVATE ${C_SOURCES} ${files})
  # Only the test files share translation units; the program's own sources stay one each.
  set_source_files_properties(${C_SOURCES} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_link_libraries(${program} PRIVATE ${C_LIBS})
  list(JOIN rel_files ":" file_arg)
  set(args "--vx_test_files=${file_arg}")
  if(C_GUI)
    list(APPEND args --vx_gui)
    list(APPEND C_ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
  if(C_FILTER)
    list(APPEND args "--gtest_filter=${C_FILTER}")
  endif()
  add_test(NAME ${name} COMMAND ${program} ${args})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${C_ENVIRONMENT}" TIMEOUT 300)
endfunction()

# vx_add_program_target(<name> <target>...): one target that builds exactly the listed parts of
# the installed program folder (those this tree defines), so that a first build compiles no test,
# benchmark or sanitizer copy.
function(vx_add_program_target name)
  set(parts)
  foreach(t IN LISTS ARGN)
    if(TARGET ${t})
      list(APPEND parts ${t})
    endif()
  endforeach()
  add_custom_target(${name})
  add_dependencies(${name} ${parts})
endfunction()

# vx_add_program_closure_test(<name>): a test that everything the target needs to be built
# (files and commands, as Ninja sees them) holds no test, benchmark or sanitizer target.
function(vx_add_program_closure_test name)
  if(NOT CMAKE_GENERATOR MATCHES "Ninja")
    return()
  endif()
  set(sanitized)
  if(VX_SANITIZE)
    set(sanitized --sanitized-build) # every target is instrumented on purpose
  endif()
  add_test(NAME ProgramTarget.BuildsNoTestBenchOrSanitizerTarget
    COMMAND bash "${CMAKE_SOURCE_DIR}/tools/check-program-closure.sh" ${sanitized} "${CMAKE_BINARY_DIR}"
      ${name} "${CMAKE_SOURCE_DIR}" "${CMAKE_MAKE_PROGRAM}")
  # The check itself, on a planted project: it must refuse what it is there to refuse.
  add_test(NAME ProgramTarget.CheckRefusesPlantedTargets
    COMMAND bash "${CMAKE_SOURCE_DIR}/tests/tools/check_program_closure_test.sh"
      "${CMAKE_SOURCE_DIR}/tools/check-program-closure.sh" "${CMAKE_COMMAND}" "${CMAKE_MAKE_PROGRAM}")
endfunction()
