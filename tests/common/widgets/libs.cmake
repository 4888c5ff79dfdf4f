set(extra_libs vx_common_widgets)
