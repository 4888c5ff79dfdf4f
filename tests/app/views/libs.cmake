list(APPEND extra_libs vx_shell)

# The overview once more under AddressSanitizer: links of the matched pairs and the loose-image
# slots index its arrays. The rest of the program is linked uninstrumented.
set(vx_overview_target test_app_views_overview_address_sanitizer)
if(NOT TARGET ${vx_overview_target})
  file(GLOB vx_overview_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/views/thumbnail_*.cpp")
  add_executable(${vx_overview_target} ${vx_overview_sources} "${CMAKE_SOURCE_DIR}/app/views/match_quality.cpp"
    "${d}/thumbnail_renderer_test.cpp")
  set_target_properties(${vx_overview_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_include_directories(${vx_overview_target} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests" "${d}")
  target_compile_options(${vx_overview_target} PRIVATE -fsanitize=address -fno-omit-frame-pointer)
  target_link_options(${vx_overview_target} PRIVATE -fsanitize=address)
  target_link_libraries(${vx_overview_target} PRIVATE vx_test_support vx_test_main_gui vx_shell GTest::gtest
    Qt5::Widgets Qt5::Gui Qt5::Core)
  add_test(NAME Overview.AddressSanitizer COMMAND ${vx_overview_target} --gtest_filter=Overview.*)
  set_tests_properties(Overview.AddressSanitizer PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endif()
