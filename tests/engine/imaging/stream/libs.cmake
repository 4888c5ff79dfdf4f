# The stream-image code once more under ThreadSanitizer (stress) and AddressSanitizer (all);
# a build with VX_SANITIZE instruments the whole suite instead.
if(NOT VX_SANITIZE)
  set(vx_stream_sources
    ${CMAKE_SOURCE_DIR}/engine/imaging/stream/stream_image.cpp
    ${CMAKE_SOURCE_DIR}/engine/imaging/stream/disk_stream_img_manager.cpp
    ${CMAKE_SOURCE_DIR}/engine/imaging/stream/rle_codec.cpp
    ${CMAKE_SOURCE_DIR}/engine/imaging/stream/swap_file.cpp
    ${CMAKE_SOURCE_DIR}/engine/imaging/stream/line_providers.cpp
    ${CMAKE_SOURCE_DIR}/engine/imaging/stream/stream_row_cursor.cpp
    ${CMAKE_SOURCE_DIR}/engine/imaging/parallel/compute_parallel.cpp
    ${CMAKE_SOURCE_DIR}/engine/imaging/parallel/multithreading.cpp
    ${CMAKE_SOURCE_DIR}/engine/imaging/parallel/thread_slot.cpp
    ${CMAKE_SOURCE_DIR}/engine/imaging/parallel/thread_pool.cpp
    ${CMAKE_SOURCE_DIR}/engine/imaging/buffers/image_properties.cpp
    ${CMAKE_SOURCE_DIR}/common/pixel_types.cpp
    ${CMAKE_SOURCE_DIR}/common/positioned_io.cpp
    ${CMAKE_SOURCE_DIR}/platform/system/physical_memory.cpp)
  # Only the stream-image tests: the folder's other tests need the whole engine.
  file(GLOB vx_stream_tests CONFIGURE_DEPENDS "${d}/stream_image_*.cpp" "${d}/rle_codec_test.cpp")
  vx_add_sanitizer_check(StreamImageStress.ThreadSanitizer thread
    SOURCES ${vx_stream_sources} TESTS ${vx_stream_tests} FILTER "*Stress*" LIBS Imath::Imath
    ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1 exitcode=66")
  vx_add_sanitizer_check(StreamImage.AddressSanitizer address
    SOURCES ${vx_stream_sources} TESTS ${vx_stream_tests} LIBS Imath::Imath
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")
endif()
