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
    ${CMAKE_SOURCE_DIR}/engine/imaging/parallel/multithreading.cpp
    ${CMAKE_SOURCE_DIR}/engine/imaging/parallel/thread_slot.cpp
    ${CMAKE_SOURCE_DIR}/engine/imaging/buffers/image_properties.cpp
    ${CMAKE_SOURCE_DIR}/common/pixel_types.cpp
    ${CMAKE_SOURCE_DIR}/common/positioned_io.cpp
    ${CMAKE_SOURCE_DIR}/platform/system/physical_memory.cpp)
  # Only the stream-image tests: the folder's other tests need the whole engine.
  file(GLOB vx_stream_tests CONFIGURE_DEPENDS "${d}/stream_image_*.cpp" "${d}/rle_codec_test.cpp")
  foreach(vx_san thread address)
    set(vx_target test_engine_imaging_stream_${vx_san}_sanitizer)
    add_executable(${vx_target} ${vx_stream_sources} ${vx_stream_tests})
    set_target_properties(${vx_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    target_include_directories(${vx_target} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
    target_compile_options(${vx_target} PRIVATE -fsanitize=${vx_san} -fno-omit-frame-pointer ${VX_TEST_COMPILE_OPTIONS})
    target_link_options(${vx_target} PRIVATE -fsanitize=${vx_san})
    target_link_libraries(${vx_target} PRIVATE vx_test_main GTest::gtest Imath::Imath Qt5::Core Threads::Threads)
  endforeach()
  add_test(NAME StreamImageStress.ThreadSanitizer
    COMMAND test_engine_imaging_stream_thread_sanitizer --gtest_filter=*Stress*)
  set_tests_properties(StreamImageStress.ThreadSanitizer PROPERTIES
    ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1 exitcode=66" TIMEOUT 300)
  add_test(NAME StreamImage.AddressSanitizer COMMAND test_engine_imaging_stream_address_sanitizer)
  set_tests_properties(StreamImage.AddressSanitizer PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1" TIMEOUT 300)
endif()
