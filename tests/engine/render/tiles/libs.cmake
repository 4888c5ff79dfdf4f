# The tile writer and the export once more under AddressSanitizer: names made of user text go
# through them. The rest of the engine is linked uninstrumented.
file(GLOB vx_tiles_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/engine/render/tiles/*.cpp")
file(GLOB vx_tiles_tests CONFIGURE_DEPENDS "${d}/*_test.cpp")
get_property(vx_tiles_engine GLOBAL PROPERTY VX_ENGINE_LIBS)
vx_add_sanitizer_check(TiledExport.AddressSanitizer address
  SOURCES ${vx_tiles_sources} TESTS ${vx_tiles_tests}
  FILTER "TiledExport*:TileJpegWriter*:CubeExport*:CubeFaces*:-*RealPhoto*"
  LIBS vx_test_support ${vx_tiles_engine} vx_common
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1" "VX_TEST_DATA=${VX_TEST_DATA}")
