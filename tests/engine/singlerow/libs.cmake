# The source-file reload reads through the recording format plug-in.
cmake_language(DEFER CALL add_dependencies test_engine_singlerow vx_recording_format_124)

# The plane projection once more under AddressSanitizer: focal lengths and horizons from
# project files index its arc cosine table. The rest of the engine is linked uninstrumented.
set(vx_srproj_target test_engine_singlerow_projection_address_sanitizer)
if(NOT TARGET ${vx_srproj_target})
  get_property(vx_srproj_engine GLOBAL PROPERTY VX_ENGINE_LIBS)
  add_executable(${vx_srproj_target} "${CMAKE_SOURCE_DIR}/engine/singlerow/sr_plane_projection.cpp"
    "${CMAKE_SOURCE_DIR}/engine/singlerow/singlerow_tables.cpp" "${d}/sr_plane_projection_test.cpp")
  set_target_properties(${vx_srproj_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_include_directories(${vx_srproj_target} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_options(${vx_srproj_target} PRIVATE -fsanitize=address -fno-omit-frame-pointer)
  target_link_options(${vx_srproj_target} PRIVATE -fsanitize=address)
  target_link_libraries(${vx_srproj_target} PRIVATE vx_test_support vx_test_main ${vx_srproj_engine} vx_common
    GTest::gtest Qt5::Gui Qt5::Core)
  add_test(NAME SingleRowProjection.AddressSanitizer COMMAND ${vx_srproj_target}
    --gtest_filter=SingleRowProjection*:SingleRowTables*)
  set_tests_properties(SingleRowProjection.AddressSanitizer PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1" TIMEOUT 300)
endif()

# The overlap steps once more under AddressSanitizer: saved tiles and blend zones from project
# files become rectangles the warps, previews and blends write into.
set(vx_overlaps_target test_engine_singlerow_overlaps_address_sanitizer)
if(NOT TARGET ${vx_overlaps_target})
  get_property(vx_overlaps_engine GLOBAL PROPERTY VX_ENGINE_LIBS)
  add_executable(${vx_overlaps_target} "${CMAKE_SOURCE_DIR}/engine/singlerow/panorama_details.cpp"
    "${CMAKE_SOURCE_DIR}/engine/singlerow/overlap.cpp" "${CMAKE_SOURCE_DIR}/engine/singlerow/overlap_details.cpp"
    "${CMAKE_SOURCE_DIR}/engine/singlerow/overlap_warp.cpp" "${CMAKE_SOURCE_DIR}/engine/singlerow/overlap_manual.cpp"
    "${CMAKE_SOURCE_DIR}/engine/singlerow/disk_blending_sr.cpp" "${d}/panorama_details_test.cpp")
  set_target_properties(${vx_overlaps_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_include_directories(${vx_overlaps_target} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_options(${vx_overlaps_target} PRIVATE -fsanitize=address -fno-omit-frame-pointer)
  target_link_options(${vx_overlaps_target} PRIVATE -fsanitize=address)
  target_link_libraries(${vx_overlaps_target} PRIVATE vx_test_support vx_test_main ${vx_overlaps_engine} vx_common
    GTest::gtest Qt5::Gui Qt5::Core)
  add_test(NAME SingleRowOverlaps.AddressSanitizer COMMAND ${vx_overlaps_target}
    --gtest_filter=DocumentOverlaps.SavedTiles*:DocumentOverlaps.OverlapLimit*:DocumentOverlaps.Document*)
  set_tests_properties(SingleRowOverlaps.AddressSanitizer PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1" TIMEOUT 300)
endif()

# The end-to-end stitches read the shared photographs through the program's format plug-in.
cmake_language(DEFER CALL add_dependencies test_engine_singlerow vx_stdformats)
