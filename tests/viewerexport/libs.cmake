# The viewer export tests link the library's objects and also load the built library itself;
# the dialog's tests report window places as a window manager does (Qt's platform interface).
set(extra_libs vx_vexlet_objects vx_resources Qt5::GuiPrivate ${CMAKE_DL_LIBS})
cmake_language(DEFER CALL add_dependencies test_viewerexport vexlet)

# The same tests once more under AddressSanitizer: the blob reader meets hostile project data,
# and the blobs must be freed by their commands.
file(GLOB vx_vexlet_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/viewerexport/*.cpp")
file(GLOB vx_vexlet_tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
# The shared helpers (paths, numbers, file copies) come from the plain common library.
vx_add_sanitizer_check(Vexlet.AddressSanitizer address
  SOURCES ${vx_vexlet_sources} TESTS ${vx_vexlet_tests}
  LIBS vx_common vx_common_widgets vx_resources Qt5::GuiPrivate ${CMAKE_DL_LIBS}
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")
# The settings pages are a Designer form, whose header the library's own run of uic makes; the
# library's definitions (its about address) hold for its sources here too.
add_dependencies(${VX_SANITIZER_PROGRAM} vx_vexlet_objects vexlet)
target_include_directories(${VX_SANITIZER_PROGRAM} PRIVATE
  "${CMAKE_BINARY_DIR}/viewerexport/vx_vexlet_objects_autogen/include")
target_compile_definitions(${VX_SANITIZER_PROGRAM} PRIVATE $<TARGET_PROPERTY:vx_vexlet_objects,COMPILE_DEFINITIONS>)
