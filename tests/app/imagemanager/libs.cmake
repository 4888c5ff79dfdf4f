list(APPEND extra_libs vx_shell)

# The tree's items, model and row texts once more under AddressSanitizer: rows delete themselves out of
# a live model, and every row owns its children. The engine is linked uninstrumented.
set(vx_imtree_target test_app_imagemanager_address_sanitizer)
if(NOT TARGET ${vx_imtree_target})
  file(GLOB vx_imtree_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/imagemanager/im_*.cpp"
    "${CMAKE_SOURCE_DIR}/app/imagemanager/manager_content.cpp" "${CMAKE_SOURCE_DIR}/common/placeholders.cpp")
  get_property(vx_imtree_engine GLOBAL PROPERTY VX_ENGINE_LIBS)
  add_executable(${vx_imtree_target} ${vx_imtree_sources} "${CMAKE_CURRENT_LIST_DIR}/image_tree_model_test.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/missing_picture_test.cpp")
  set_target_properties(${vx_imtree_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_include_directories(${vx_imtree_target} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_options(${vx_imtree_target} PRIVATE -fsanitize=address -fno-omit-frame-pointer)
  target_link_options(${vx_imtree_target} PRIVATE -fsanitize=address)
  target_link_libraries(${vx_imtree_target} PRIVATE vx_test_main_gui ${vx_imtree_engine} vx_common
    GTest::gtest Qt5::Test Qt5::Widgets Qt5::Gui Qt5::Core)
  add_test(NAME ImageTree.AddressSanitizer COMMAND ${vx_imtree_target})
  set_tests_properties(ImageTree.AddressSanitizer PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan_qt_platform.supp;QT_QPA_PLATFORM=offscreen"
    TIMEOUT 300)
endif()
