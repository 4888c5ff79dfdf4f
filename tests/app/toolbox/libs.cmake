list(APPEND extra_libs vx_shell)
