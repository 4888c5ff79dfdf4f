set(extra_libs vx_common_widgets)
# The preview's worker once more under ThreadSanitizer; a build with VX_SANITIZE instruments the
# whole suite instead.
if(NOT VX_SANITIZE AND NOT TARGET test_common_widgets_preview_thread_sanitizer)
  set(vx_target test_common_widgets_preview_thread_sanitizer)
  add_executable(${vx_target} ${CMAKE_SOURCE_DIR}/common/widgets/callback_preview.cpp
    ${CMAKE_SOURCE_DIR}/common/widgets/callback_preview.h
    ${d}/callback_preview_test.cpp)
  set_target_properties(${vx_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_include_directories(${vx_target} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_options(${vx_target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer ${VX_TEST_COMPILE_OPTIONS})
  target_link_options(${vx_target} PRIVATE -fsanitize=thread)
  target_link_libraries(${vx_target} PRIVATE vx_test_main_gui GTest::gtest Qt5::Test Qt5::Widgets Qt5::Core
    Threads::Threads)
  add_test(NAME CallbackPreview.ThreadSanitizer COMMAND ${vx_target})
  set_tests_properties(CallbackPreview.ThreadSanitizer PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TSAN_OPTIONS=halt_on_error=1 exitcode=66 suppressions=${d}/qt_thread_sanitizer.supp"
    TIMEOUT 300)
endif()
