# The source-file reload reads through the recording format plug-in.
cmake_language(DEFER CALL add_dependencies test_engine_singlerow vx_recording_format_124)

get_property(vx_singlerow_engine GLOBAL PROPERTY VX_ENGINE_LIBS)
# The plane projection once more under AddressSanitizer: focal lengths and horizons from
# project files index its arc cosine table. The rest of the engine is linked uninstrumented.
vx_add_sanitizer_check(SingleRowProjection.AddressSanitizer address
  SOURCES "${CMAKE_SOURCE_DIR}/engine/singlerow/sr_plane_projection.cpp"
    "${CMAKE_SOURCE_DIR}/engine/singlerow/singlerow_tables.cpp"
  TESTS "${d}/sr_plane_projection_test.cpp" FILTER "SingleRowProjection*:SingleRowTables*"
  LIBS vx_test_support ${vx_singlerow_engine} vx_common
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")

# The overlap steps once more under AddressSanitizer: saved tiles and blend zones from project
# files become rectangles the warps, previews and blends write into.
vx_add_sanitizer_check(SingleRowOverlaps.AddressSanitizer address
  SOURCES "${CMAKE_SOURCE_DIR}/engine/singlerow/panorama_details.cpp"
    "${CMAKE_SOURCE_DIR}/engine/singlerow/overlap.cpp" "${CMAKE_SOURCE_DIR}/engine/singlerow/overlap_details.cpp"
    "${CMAKE_SOURCE_DIR}/engine/singlerow/overlap_warp.cpp" "${CMAKE_SOURCE_DIR}/engine/singlerow/overlap_manual.cpp"
    "${CMAKE_SOURCE_DIR}/engine/singlerow/disk_blending_sr.cpp"
  TESTS "${d}/panorama_details_test.cpp"
  FILTER "DocumentOverlaps.SavedTiles*:DocumentOverlaps.OverlapLimit*:DocumentOverlaps.Document*"
  LIBS vx_test_support ${vx_singlerow_engine} vx_common
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")

# The end-to-end stitches read the shared photographs through the program's format plug-in.
cmake_language(DEFER CALL add_dependencies test_engine_singlerow vx_stdformats)
