set(extra_libs vx_effects_modules vx_effects_preview vx_resources)
# The image and record of the tone-curve tests serve these dialogs too.
cmake_language(DEFER CALL target_sources test_effects_paramdialogs PRIVATE
  "${CMAKE_SOURCE_DIR}/tests/effects/tonecurve/tone_fixture.cpp")
# The same tests once more under AddressSanitizer (parameter blocks from projects bring any range,
# which the colour balance must never index with) and under ThreadSanitizer (the dialogs write
# the parameters while the preview's worker runs the effect). A build with VX_SANITIZE
# instruments the whole suite instead.
if(NOT VX_SANITIZE AND NOT TARGET test_effects_paramdialogs_address_sanitizer)
  file(GLOB vx_paramdialog_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/effects/*.cpp"
    "${CMAKE_SOURCE_DIR}/effects/dialogs/*.cpp" "${CMAKE_SOURCE_DIR}/effects/dialogs/*.h"
    "${CMAKE_SOURCE_DIR}/effects/preview/*.cpp" "${CMAKE_SOURCE_DIR}/effects/preview/*.h"
    "${CMAKE_SOURCE_DIR}/common/widgets/*.cpp" "${CMAKE_SOURCE_DIR}/common/widgets/*.h"
    "${CMAKE_CURRENT_LIST_DIR}/*.cpp" "${CMAKE_SOURCE_DIR}/tests/effects/tonecurve/tone_fixture.cpp")
  foreach(vx_kind IN ITEMS address thread)
    set(vx_target test_effects_paramdialogs_${vx_kind}_sanitizer)
    add_executable(${vx_target} ${vx_paramdialog_sources})
    set_target_properties(${vx_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    target_include_directories(${vx_target} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
    target_compile_definitions(${vx_target} PRIVATE VX_TEST_DATA="${VX_TEST_DATA}")
    # The shared helpers come from the plain libraries.
    target_link_libraries(${vx_target} PRIVATE vx_test_main_gui vx_resources vx_common GTest::gtest
      Qt5::Test Qt5::Widgets Qt5::Gui Qt5::Core Threads::Threads)
  endforeach()
  target_compile_options(test_effects_paramdialogs_address_sanitizer PRIVATE -fsanitize=address,undefined
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer ${VX_TEST_COMPILE_OPTIONS})
  target_link_options(test_effects_paramdialogs_address_sanitizer PRIVATE -fsanitize=address,undefined)
  add_test(NAME ParamDialogs.AddressSanitizer COMMAND test_effects_paramdialogs_address_sanitizer)
  set_tests_properties(ParamDialogs.AddressSanitizer PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0" TIMEOUT 300)
  target_compile_options(test_effects_paramdialogs_thread_sanitizer PRIVATE -fsanitize=thread -fno-omit-frame-pointer
    ${VX_TEST_COMPILE_OPTIONS})
  target_link_options(test_effects_paramdialogs_thread_sanitizer PRIVATE -fsanitize=thread)
  add_test(NAME ParamDialogs.ThreadSanitizer COMMAND test_effects_paramdialogs_thread_sanitizer)
  set_tests_properties(ParamDialogs.ThreadSanitizer PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TSAN_OPTIONS=halt_on_error=1 exitcode=66 suppressions=${CMAKE_SOURCE_DIR}/tests/common/widgets/qt_thread_sanitizer.supp"
    TIMEOUT 300)
endif()
