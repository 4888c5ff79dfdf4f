set(extra_libs vx_common_widgets)
# The preview's worker once more under ThreadSanitizer; a build with VX_SANITIZE instruments the
# whole suite instead.
vx_add_sanitizer_check(CallbackPreview.ThreadSanitizer thread GUI
  SOURCES ${CMAKE_SOURCE_DIR}/common/widgets/callback_preview.cpp ${CMAKE_SOURCE_DIR}/common/widgets/callback_preview.h
  TESTS ${d}/callback_preview_test.cpp
  ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1 exitcode=66 suppressions=${d}/qt_thread_sanitizer.supp")
