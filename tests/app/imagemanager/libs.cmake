list(APPEND extra_libs vx_shell)

# The tree's items, model and row texts once more under AddressSanitizer: rows delete themselves out of
# a live model, and every row owns its children. The engine is linked uninstrumented.
file(GLOB vx_imtree_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/imagemanager/im_*.cpp"
  "${CMAKE_SOURCE_DIR}/app/imagemanager/manager_content.cpp" "${CMAKE_SOURCE_DIR}/common/placeholders.cpp")
get_property(vx_imtree_engine GLOBAL PROPERTY VX_ENGINE_LIBS)
vx_add_sanitizer_check(ImageTree.AddressSanitizer address GUI
  SOURCES ${vx_imtree_sources}
  TESTS "${CMAKE_CURRENT_LIST_DIR}/image_tree_model_test.cpp" "${CMAKE_CURRENT_LIST_DIR}/missing_picture_test.cpp"
  LIBS ${vx_imtree_engine} vx_common
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0"
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan_qt_platform.supp")
