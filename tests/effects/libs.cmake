# The effects tests load build/bin/libfilters.so.1 through the host: build it first.
if(TARGET vx_filters)
  cmake_language(DEFER CALL add_dependencies test_effects vx_filters)
endif()
