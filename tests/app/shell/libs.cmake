list(APPEND extra_libs vx_shell)
# The program tests start build/bin/vexora: build it first.
if(TARGET vexora)
  cmake_language(DEFER CALL add_dependencies test_app_shell vexora)
endif()
