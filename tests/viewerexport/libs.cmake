# The viewer export tests link the library's objects and also load the built library itself.
set(extra_libs vx_vexlet_objects ${CMAKE_DL_LIBS})
cmake_language(DEFER CALL add_dependencies test_viewerexport vexlet)

# The same tests once more under AddressSanitizer: the blob reader meets hostile project data,
# and the blobs must be freed by their commands.
file(GLOB vx_vexlet_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/viewerexport/*.cpp")
file(GLOB vx_vexlet_tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
add_executable(test_viewerexport_address_sanitizer ${vx_vexlet_sources} ${vx_vexlet_tests})
set_target_properties(test_viewerexport_address_sanitizer PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests" AUTOMOC OFF)
target_include_directories(test_viewerexport_address_sanitizer PRIVATE
  "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
target_compile_definitions(test_viewerexport_address_sanitizer PRIVATE VX_BIN_DIR="${VX_BIN_DIR}"
  $<TARGET_PROPERTY:vx_vexlet_objects,COMPILE_DEFINITIONS>)
target_compile_options(test_viewerexport_address_sanitizer PRIVATE
  -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
target_link_options(test_viewerexport_address_sanitizer PRIVATE -fsanitize=address,undefined)
# The shared helpers (paths, numbers, file copies) come from the plain common library.
target_link_libraries(test_viewerexport_address_sanitizer PRIVATE
  vx_test_main GTest::gtest vx_common_widgets vx_common Qt5::Widgets Qt5::Gui Qt5::Core ${CMAKE_DL_LIBS})
add_dependencies(test_viewerexport_address_sanitizer vexlet)
add_test(NAME Vexlet.AddressSanitizer COMMAND test_viewerexport_address_sanitizer)
set_tests_properties(Vexlet.AddressSanitizer PROPERTIES
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1" TIMEOUT 300)
# The controls tests compare against golden files in the source tree.
target_compile_definitions(test_viewerexport_address_sanitizer PRIVATE
  VX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
