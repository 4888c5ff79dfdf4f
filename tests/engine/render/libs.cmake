# The loading tests read real JPEG files through the standard format plug-in.
cmake_language(DEFER CALL add_dependencies test_engine_render vx_stdformats)
# The row hand-over between blender and writer once more under ThreadSanitizer.
vx_add_sanitizer_check(ReadyRows.ThreadSanitizer thread
  SOURCES ${CMAKE_SOURCE_DIR}/engine/render/blending/ready_rows.cpp
  TESTS ${CMAKE_CURRENT_LIST_DIR}/blending/ready_rows_test.cpp
  ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1 exitcode=66")
