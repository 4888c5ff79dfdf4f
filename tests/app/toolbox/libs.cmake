list(APPEND extra_libs vx_shell)

# The window once more under AddressSanitizer: it owns eleven panels without a QObject parent
# and pages that die with it, and deletes them in its own order; the focal panel's OK replaces a
# window's project under the views that point into it.
set(vx_toolbox_asan test_app_toolbox_address_sanitizer)
if(NOT TARGET ${vx_toolbox_asan})
  file(GLOB vx_toolbox_asan_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/toolbox/*.cpp")
  add_executable(${vx_toolbox_asan} ${vx_toolbox_asan_sources} "${CMAKE_CURRENT_LIST_DIR}/toolbox_window_test.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/toolbox_focal_ok_test.cpp")
  set_target_properties(${vx_toolbox_asan} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_include_directories(${vx_toolbox_asan} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_options(${vx_toolbox_asan} PRIVATE -fsanitize=address -fno-omit-frame-pointer)
  # The shell library carries the same classes uninstrumented, its meta-objects in one object
  # with the others': the instrumented definitions, linked first, are the ones used.
  target_link_options(${vx_toolbox_asan} PRIVATE -fsanitize=address -Wl,--allow-multiple-definition)
  target_link_libraries(${vx_toolbox_asan} PRIVATE vx_test_support vx_test_main_gui vx_shell GTest::gtest
    Qt5::Widgets)
  add_test(NAME Toolbox.AddressSanitizer COMMAND ${vx_toolbox_asan}
  --gtest_filter=ToolboxWindow.*:FocalOk.AFisheyeSingleRowDocumentBecomesAMultiRowOne:FocalOk.AFileThatFailsToLoadShiftsNoCropCircle:FocalOk.TheConversionLeavesNoPointerIntoTheOldHotspots)
  # Leaks are Qt's own at exit; what is checked here is the order of destruction.
  set_tests_properties(Toolbox.AddressSanitizer PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endif()

# The blend panel once more under UndefinedBehaviorSanitizer: an overlap without width must
# never reach a division.
set(vx_toolbox_ubsan test_app_toolbox_undefined_behavior_sanitizer)
if(NOT TARGET ${vx_toolbox_ubsan})
  file(GLOB vx_toolbox_ubsan_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/toolbox/*.cpp")
  add_executable(${vx_toolbox_ubsan} ${vx_toolbox_ubsan_sources} "${CMAKE_CURRENT_LIST_DIR}/toolbox_blend_test.cpp")
  set_target_properties(${vx_toolbox_ubsan} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_include_directories(${vx_toolbox_ubsan} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  # Float division by zero and casts of its result are not in "undefined" by default.
  target_compile_options(${vx_toolbox_ubsan} PRIVATE -fsanitize=undefined,float-divide-by-zero,float-cast-overflow
    -fno-sanitize-recover=all)
  # As above: the instrumented definitions, linked first, are the ones used.
  target_link_options(${vx_toolbox_ubsan} PRIVATE -fsanitize=undefined,float-divide-by-zero,float-cast-overflow -Wl,--allow-multiple-definition)
  target_link_libraries(${vx_toolbox_ubsan} PRIVATE vx_test_support vx_test_main_gui vx_shell GTest::gtest
    Qt5::Widgets)
  add_test(NAME Toolbox.UndefinedBehaviorSanitizer COMMAND ${vx_toolbox_ubsan}
    --gtest_filter=ToolboxBlendPanel.SlidersShowWidthAndPositionOfTheZone:ToolboxBlendPanel.WithoutWidthTheSlotsAndTheTimerDoNothing)
  set_tests_properties(Toolbox.UndefinedBehaviorSanitizer PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1" TIMEOUT 300)
endif()

# The graphics and grid-alignment panels once more under the same sanitizer: a section without
# a usable tilt must never reach a division, a grid of 99999 x 99999 never overflow its count.
set(vx_panels_ubsan test_app_toolbox_panels_undefined_behavior_sanitizer)
if(NOT TARGET ${vx_panels_ubsan})
  file(GLOB vx_panels_ubsan_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/toolbox/*.cpp")
  add_executable(${vx_panels_ubsan} ${vx_panels_ubsan_sources} "${CMAKE_CURRENT_LIST_DIR}/toolbox_graphics_test.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/toolbox_gridalign_test.cpp")
  set_target_properties(${vx_panels_ubsan} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_include_directories(${vx_panels_ubsan} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_options(${vx_panels_ubsan} PRIVATE -fsanitize=undefined,float-divide-by-zero,float-cast-overflow
    -fno-sanitize-recover=all)
  target_link_options(${vx_panels_ubsan} PRIVATE -fsanitize=undefined,float-divide-by-zero,float-cast-overflow -Wl,--allow-multiple-definition)
  target_link_libraries(${vx_panels_ubsan} PRIVATE vx_test_support vx_test_main_gui vx_shell GTest::gtest
    Qt5::Widgets)
  add_test(NAME Toolbox.PanelsUndefinedBehaviorSanitizer COMMAND ${vx_panels_ubsan}
    --gtest_filter=GraphicsConversion.*:GraphicsLimits.*:GraphicsPlacement.*:GraphicsPanel.SingleRowSectionWithoutTiltKeepsTheLayer:GraphicsPanel.SizeLimits:GridAlignPanel.CountText:GridAlignPanel.EstimateOfTheGridSize)
  set_tests_properties(Toolbox.PanelsUndefinedBehaviorSanitizer PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1" TIMEOUT 300)
endif()

# The hotspot popup once more under AddressSanitizer: after clear(), or with its window gone,
# no slot may reach the freed hotspot.
set(vx_hs_config_asan test_app_toolbox_hs_config_address_sanitizer)
if(NOT TARGET ${vx_hs_config_asan})
  file(GLOB vx_hs_config_asan_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/toolbox/*.cpp")
  add_executable(${vx_hs_config_asan} ${vx_hs_config_asan_sources} "${CMAKE_CURRENT_LIST_DIR}/hs_config_widget_test.cpp")
  set_target_properties(${vx_hs_config_asan} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_include_directories(${vx_hs_config_asan} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_options(${vx_hs_config_asan} PRIVATE -fsanitize=address -fno-omit-frame-pointer)
  # As above: the instrumented definitions, linked first, are the ones used.
  target_link_options(${vx_hs_config_asan} PRIVATE -fsanitize=address -Wl,--allow-multiple-definition)
  target_link_libraries(${vx_hs_config_asan} PRIVATE vx_test_support vx_test_main_gui vx_shell GTest::gtest
    Qt5::Widgets)
  add_test(NAME HsConfig.AddressSanitizer COMMAND ${vx_hs_config_asan}
    --gtest_filter=HsConfigTest.AfterClearOrTheWindowClosingNoSlotTouchesTheHotspot)
  set_tests_properties(HsConfig.AddressSanitizer PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endif()

# The hotspot panel once more under Address- and UndefinedBehaviorSanitizer: a deleted or
# cancelled hotspot must not be reached through the hovered pointer or the popup, and an
# animation without frames or frame time must never reach a division or a modulo.
set(vx_hotspots_sanitizers test_app_toolbox_hotspots_sanitizers)
if(NOT TARGET ${vx_hotspots_sanitizers})
  file(GLOB vx_hotspots_sanitizers_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/toolbox/*.cpp")
  add_executable(${vx_hotspots_sanitizers} ${vx_hotspots_sanitizers_sources}
    "${CMAKE_CURRENT_LIST_DIR}/toolbox_hotspots_test.cpp")
  set_target_properties(${vx_hotspots_sanitizers} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_include_directories(${vx_hotspots_sanitizers} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_options(${vx_hotspots_sanitizers} PRIVATE
    -fsanitize=address,undefined,float-divide-by-zero,float-cast-overflow -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  # As above: the instrumented definitions, linked first, are the ones used.
  target_link_options(${vx_hotspots_sanitizers} PRIVATE
    -fsanitize=address,undefined,float-divide-by-zero,float-cast-overflow -Wl,--allow-multiple-definition)
  target_link_libraries(${vx_hotspots_sanitizers} PRIVATE vx_test_support vx_test_main_gui vx_shell GTest::gtest
    Qt5::Widgets)
  add_test(NAME HotspotPanel.Sanitizers COMMAND ${vx_hotspots_sanitizers}
    --gtest_filter=HotspotTick.*:HotspotsPanelTest.DeleteRemovesTheSelectionAndForgetsPointersToIt:HotspotsPanelTest.CancelPutsTheShownListAndSettingsBackAndKeepsTheSnapshot)
  set_tests_properties(HotspotPanel.Sanitizers PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;QT_QPA_PLATFORM=offscreen;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
    TIMEOUT 300)
endif()
