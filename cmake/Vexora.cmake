# Shared build helpers. Source lists are globbed so that adding a file needs no CMake edit.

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
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VX_TEST_DATA=${VX_TEST_DATA}" TIMEOUT 300)
endfunction()
