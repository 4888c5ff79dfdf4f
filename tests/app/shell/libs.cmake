list(APPEND extra_libs vx_shell)
# The program tests start build/bin/vexora, and its first show loads the plug-ins: build
# them first.
if(TARGET vexora)
  cmake_language(DEFER CALL add_dependencies test_app_shell vexora)
endif()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}/tests" CALL add_dependencies test_app_shell
  vx_stdformats vx_rawformats vx_filters vx_recording_format_124 vx_recording_format_123456 vx_recording_effects
  vx_recording_effects_123456 vx_recording_effects_13)
# Compiled on its own: in a batch it would move the later files into batches where their
# file-local helpers meet.
set_source_files_properties("${CMAKE_CURRENT_SOURCE_DIR}/app/shell/cmdline/cmdline_damaged_input_test.cpp"
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
