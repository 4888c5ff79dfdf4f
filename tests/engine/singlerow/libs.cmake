# The source-file reload reads through the recording format plug-in.
cmake_language(DEFER CALL add_dependencies test_engine_singlerow vx_recording_format_124)
