set(extra_libs vx_effects_preview vx_resources)
# The preview box and its worker once more under ThreadSanitizer; a build with VX_SANITIZE
# instruments the whole suite instead.
file(GLOB vx_preview_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/effects/preview/*.cpp")
vx_add_sanitizer_check(PreviewBox.ThreadSanitizer thread GUI
  SOURCES ${vx_preview_sources}
    ${CMAKE_SOURCE_DIR}/common/widgets/callback_preview.cpp
    ${CMAKE_SOURCE_DIR}/common/widgets/callback_preview.h
    ${CMAKE_SOURCE_DIR}/effects/preview/preview_box_filter.h
    ${CMAKE_SOURCE_DIR}/common/talloc.cpp
    ${d}/preview_fixture.cpp
  TESTS ${d}/preview_threads_test.cpp
  LIBS vx_resources
  ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1 exitcode=66 suppressions=${CMAKE_SOURCE_DIR}/tests/common/widgets/qt_thread_sanitizer.supp")
