# The loading tests read real JPEG files through the standard format plug-in.
cmake_language(DEFER CALL add_dependencies test_engine_render vx_stdformats)
# The row hand-over between blender and writer once more under ThreadSanitizer.
if(NOT VX_SANITIZE)
  add_executable(test_engine_render_ready_rows_thread_sanitizer
    ${CMAKE_SOURCE_DIR}/engine/render/blending/ready_rows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/blending/ready_rows_test.cpp)
  set_target_properties(test_engine_render_ready_rows_thread_sanitizer PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_include_directories(test_engine_render_ready_rows_thread_sanitizer PRIVATE "${CMAKE_SOURCE_DIR}")
  target_compile_options(test_engine_render_ready_rows_thread_sanitizer PRIVATE -fsanitize=thread
    -fno-omit-frame-pointer ${VX_TEST_COMPILE_OPTIONS})
  target_link_options(test_engine_render_ready_rows_thread_sanitizer PRIVATE -fsanitize=thread)
  target_link_libraries(test_engine_render_ready_rows_thread_sanitizer PRIVATE vx_test_main GTest::gtest
    Qt5::Core Threads::Threads)
  add_test(NAME ReadyRows.ThreadSanitizer COMMAND test_engine_render_ready_rows_thread_sanitizer)
  set_tests_properties(ReadyRows.ThreadSanitizer PROPERTIES
    ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1 exitcode=66" TIMEOUT 300)
endif()
