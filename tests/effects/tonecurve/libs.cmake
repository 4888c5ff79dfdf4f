set(extra_libs vx_effects_modules vx_effects_preview vx_resources)
# The same tests once more under AddressSanitizer: curve files and parameter blocks bring point
# lists of any length, also empty ones, which the editor must never read past.
if(NOT VX_SANITIZE AND NOT TARGET test_effects_tonecurve_address_sanitizer)
  set(vx_target test_effects_tonecurve_address_sanitizer)
  file(GLOB vx_tone_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/effects/*.cpp" "${CMAKE_SOURCE_DIR}/effects/dialogs/*.cpp"
    "${CMAKE_SOURCE_DIR}/effects/dialogs/*.h" "${CMAKE_SOURCE_DIR}/effects/preview/*.cpp"
    "${CMAKE_SOURCE_DIR}/effects/preview/*.h" "${CMAKE_SOURCE_DIR}/common/widgets/*.cpp"
    "${CMAKE_SOURCE_DIR}/common/widgets/*.h" "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
  add_executable(${vx_target} ${vx_tone_sources})
  set_target_properties(${vx_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_include_directories(${vx_target} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_definitions(${vx_target} PRIVATE VX_TEST_DATA="${VX_TEST_DATA}")
  target_compile_options(${vx_target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer ${VX_TEST_COMPILE_OPTIONS})
  target_link_options(${vx_target} PRIVATE -fsanitize=address,undefined)
  # The shared helpers come from the plain libraries.
  target_link_libraries(${vx_target} PRIVATE vx_test_main_gui vx_test_support vx_resources vx_common GTest::gtest
    Qt5::Test Qt5::Widgets Qt5::Gui Qt5::Core)
  add_test(NAME ToneCurve.AddressSanitizer COMMAND ${vx_target})
  set_tests_properties(ToneCurve.AddressSanitizer PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0" TIMEOUT 300)
endif()
