set(extra_libs vx_effects_modules vx_effects_preview vx_resources)
# The image and record of the tone-curve tests serve these dialogs too.
cmake_language(DEFER CALL target_sources test_effects_paramdialogs PRIVATE
  "${CMAKE_SOURCE_DIR}/tests/effects/tonecurve/tone_fixture.cpp")
# The same tests once more under AddressSanitizer (parameter blocks from projects bring any range,
# which the colour balance must never index with) and under ThreadSanitizer (the dialogs write
# the parameters while the preview's worker runs the effect). A build with VX_SANITIZE
# instruments the whole suite instead.
if(NOT VX_SANITIZE)
  file(GLOB vx_paramdialog_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/effects/*.cpp"
    "${CMAKE_SOURCE_DIR}/effects/dialogs/*.cpp" "${CMAKE_SOURCE_DIR}/effects/dialogs/*.h"
    "${CMAKE_SOURCE_DIR}/effects/preview/*.cpp" "${CMAKE_SOURCE_DIR}/effects/preview/*.h"
    "${CMAKE_SOURCE_DIR}/common/widgets/*.cpp" "${CMAKE_SOURCE_DIR}/common/widgets/*.h"
    "${CMAKE_SOURCE_DIR}/tests/effects/tonecurve/tone_fixture.cpp")
  file(GLOB vx_paramdialog_tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
  # The shared helpers come from the plain libraries.
  vx_add_sanitizer_check(ParamDialogs.AddressSanitizer address GUI
    SOURCES ${vx_paramdialog_sources} TESTS ${vx_paramdialog_tests} LIBS vx_resources vx_common
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  vx_add_sanitizer_check(ParamDialogs.ThreadSanitizer thread GUI
    SOURCES ${vx_paramdialog_sources} TESTS ${vx_paramdialog_tests} LIBS vx_resources vx_common
    ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1 exitcode=66 suppressions=${CMAKE_SOURCE_DIR}/tests/common/widgets/qt_thread_sanitizer.supp")
endif()
