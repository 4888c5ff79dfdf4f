list(APPEND extra_libs vx_shell)
# The file dialog tests register the recording format plug-in.
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}/tests" CALL add_dependencies test_app_dialogs vx_recording_format_124)
# The mask file and view dialog save tests write and read through the program's own PNG and
# JPEG plug-ins.
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}/tests" CALL add_dependencies test_app_dialogs vx_stdformats)
