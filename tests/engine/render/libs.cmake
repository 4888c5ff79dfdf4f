# The loading tests read real JPEG files through the standard format plug-in.
cmake_language(DEFER CALL add_dependencies test_engine_render vx_stdformats)
