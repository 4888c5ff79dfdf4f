list(APPEND extra_libs vx_shell)

# The toolbox's sources once more under Address- and UndefinedBehaviorSanitizer, with the float
# checks (an overlap, a section or an animation without width must never reach a division).
# The rest of the program is linked uninstrumented.
file(GLOB vx_toolbox_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/toolbox/*.cpp")
set(vx_toolbox_check address_float GUI SOURCES ${vx_toolbox_sources} LIBS vx_test_support vx_shell)
# Leaks are Qt's own at exit; what is checked is the order of destruction and every access.
set(vx_toolbox_env "ASAN_OPTIONS=detect_leaks=0" "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")

# The window: it owns eleven panels without a QObject parent and pages that die with it, and
# deletes them in its own order; the focal panel's OK replaces a window's project under the
# views that point into it.
vx_add_sanitizer_check(Toolbox.AddressSanitizer ${vx_toolbox_check} ENVIRONMENT ${vx_toolbox_env}
  TESTS "${CMAKE_CURRENT_LIST_DIR}/toolbox_window_test.cpp" "${CMAKE_CURRENT_LIST_DIR}/toolbox_focal_ok_test.cpp"
  FILTER "ToolboxWindow.*:FocalOk.AFisheyeSingleRowDocumentBecomesAMultiRowOne:FocalOk.AFileThatFailsToLoadShiftsNoCropCircle:FocalOk.TheConversionLeavesNoPointerIntoTheOldHotspots")

# The blend panel: an overlap without width must never reach a division.
vx_add_sanitizer_check(Toolbox.UndefinedBehaviorSanitizer ${vx_toolbox_check} ENVIRONMENT ${vx_toolbox_env}
  TESTS "${CMAKE_CURRENT_LIST_DIR}/toolbox_blend_test.cpp"
  FILTER "ToolboxBlendPanel.SlidersShowWidthAndPositionOfTheZone:ToolboxBlendPanel.WithoutWidthTheSlotsAndTheTimerDoNothing")

# The graphics and grid-alignment panels: a section without a usable tilt must never reach a
# division, a grid of 99999 x 99999 never overflow its count.
vx_add_sanitizer_check(Toolbox.PanelsUndefinedBehaviorSanitizer ${vx_toolbox_check} ENVIRONMENT ${vx_toolbox_env}
  TESTS "${CMAKE_CURRENT_LIST_DIR}/toolbox_graphics_test.cpp" "${CMAKE_CURRENT_LIST_DIR}/toolbox_gridalign_test.cpp"
  FILTER "GraphicsConversion.*:GraphicsLimits.*:GraphicsPlacement.*:GraphicsPanel.SingleRowSectionWithoutTiltKeepsTheLayer:GraphicsPanel.SizeLimits:GridAlignPanel.CountText:GridAlignPanel.EstimateOfTheGridSize")

# The hotspot popup: after clear(), or with its window gone, no slot may reach the freed hotspot.
vx_add_sanitizer_check(HsConfig.AddressSanitizer ${vx_toolbox_check} ENVIRONMENT ${vx_toolbox_env}
  TESTS "${CMAKE_CURRENT_LIST_DIR}/hs_config_widget_test.cpp"
  FILTER "HsConfigTest.AfterClearOrTheWindowClosingNoSlotTouchesTheHotspot")

# The hotspot panel: a deleted or cancelled hotspot must not be reached through the hovered
# pointer or the popup, and an animation without frames or frame time must never reach a
# division or a modulo.
vx_add_sanitizer_check(HotspotPanel.Sanitizers ${vx_toolbox_check} ENVIRONMENT ${vx_toolbox_env}
  TESTS "${CMAKE_CURRENT_LIST_DIR}/toolbox_hotspots_test.cpp"
  FILTER "HotspotTick.*:HotspotsPanelTest.DeleteRemovesTheSelectionAndForgetsPointersToIt:HotspotsPanelTest.CancelPutsTheShownListAndSettingsBackAndKeepsTheSnapshot")
