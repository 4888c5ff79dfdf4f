set(extra_libs vx_effects_modules vx_effects_preview vx_resources)
# The same tests once more under AddressSanitizer: curve files and parameter blocks bring point
# lists of any length, also empty ones, which the editor must never read past.
if(NOT VX_SANITIZE)
  file(GLOB vx_tone_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/effects/*.cpp" "${CMAKE_SOURCE_DIR}/effects/dialogs/*.cpp"
    "${CMAKE_SOURCE_DIR}/effects/dialogs/*.h" "${CMAKE_SOURCE_DIR}/effects/preview/*.cpp"
    "${CMAKE_SOURCE_DIR}/effects/preview/*.h" "${CMAKE_SOURCE_DIR}/common/widgets/*.cpp"
    "${CMAKE_SOURCE_DIR}/common/widgets/*.h")
  file(GLOB vx_tone_tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
  # The shared helpers come from the plain libraries.
  vx_add_sanitizer_check(ToneCurve.AddressSanitizer address GUI
    SOURCES ${vx_tone_sources} TESTS ${vx_tone_tests} LIBS vx_test_support vx_resources vx_common
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()
