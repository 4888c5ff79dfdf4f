set(extra_libs vx_effects_preview vx_resources)
# The preview box and its worker once more under ThreadSanitizer; a build with VX_SANITIZE
# instruments the whole suite instead.
if(NOT VX_SANITIZE AND NOT TARGET test_effects_preview_thread_sanitizer)
  set(vx_target test_effects_preview_thread_sanitizer)
  file(GLOB vx_preview_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/effects/preview/*.cpp")
  add_executable(${vx_target} ${vx_preview_sources}
    ${CMAKE_SOURCE_DIR}/common/widgets/callback_preview.cpp
    ${CMAKE_SOURCE_DIR}/common/widgets/callback_preview.h
    ${CMAKE_SOURCE_DIR}/effects/preview/preview_box_filter.h
    ${CMAKE_SOURCE_DIR}/common/talloc.cpp
    ${d}/preview_fixture.cpp ${d}/preview_threads_test.cpp)
  target_link_libraries(${vx_target} PRIVATE vx_resources)
  set_target_properties(${vx_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_include_directories(${vx_target} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_options(${vx_target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer ${VX_TEST_COMPILE_OPTIONS})
  target_link_options(${vx_target} PRIVATE -fsanitize=thread)
  target_link_libraries(${vx_target} PRIVATE vx_test_main_gui GTest::gtest Qt5::Test Qt5::Widgets Qt5::Gui
    Qt5::Core Threads::Threads)
  add_test(NAME PreviewBox.ThreadSanitizer COMMAND ${vx_target})
  set_tests_properties(PreviewBox.ThreadSanitizer PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TSAN_OPTIONS=halt_on_error=1 exitcode=66 suppressions=${CMAKE_SOURCE_DIR}/tests/common/widgets/qt_thread_sanitizer.supp"
    TIMEOUT 300)
endif()
