list(APPEND extra_libs vx_shell)

# The overview once more under AddressSanitizer: links of the matched pairs and the loose-image
# slots index its arrays. The rest of the program is linked uninstrumented.
file(GLOB vx_overview_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/views/thumbnail_*.cpp")
vx_add_sanitizer_check(Overview.AddressSanitizer address GUI
  SOURCES ${vx_overview_sources} "${CMAKE_SOURCE_DIR}/app/views/match_quality.cpp"
  TESTS "${d}/thumbnail_renderer_test.cpp" FILTER "Overview.*"
  LIBS vx_test_support vx_shell
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
if(VX_SANITIZER_PROGRAM)
  target_include_directories(${VX_SANITIZER_PROGRAM} PRIVATE "${d}")
endif()
