# The tile writer and the export once more under AddressSanitizer: names made of user text go
# through them. The rest of the engine is linked uninstrumented.
set(vx_tiles_target test_engine_render_tiles_address_sanitizer)
if(NOT TARGET ${vx_tiles_target})
  file(GLOB vx_tiles_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/engine/render/tiles/*.cpp" "${d}/*_test.cpp")
  get_property(vx_tiles_engine GLOBAL PROPERTY VX_ENGINE_LIBS)
  add_executable(${vx_tiles_target} ${vx_tiles_sources})
  set_target_properties(${vx_tiles_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_include_directories(${vx_tiles_target} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_options(${vx_tiles_target} PRIVATE -fsanitize=address -fno-omit-frame-pointer)
  target_link_options(${vx_tiles_target} PRIVATE -fsanitize=address)
  target_link_libraries(${vx_tiles_target} PRIVATE vx_test_support vx_test_main ${vx_tiles_engine} vx_common
    GTest::gtest Qt5::Gui Qt5::Core)
  add_test(NAME TiledExport.AddressSanitizer COMMAND ${vx_tiles_target}
    --gtest_filter=TiledExport*:TileJpegWriter*:CubeExport*:CubeFaces*:-*RealPhoto*)
  set_tests_properties(TiledExport.AddressSanitizer PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;VX_TEST_DATA=${VX_TEST_DATA}" TIMEOUT 300)
endif()
