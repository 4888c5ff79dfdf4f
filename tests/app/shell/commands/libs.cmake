# The export tests read the written TIFF pages back with libtiff.
pkg_check_modules(VX_SHELL_TEST_TIFF REQUIRED IMPORTED_TARGET libtiff-4)
list(APPEND extra_libs PkgConfig::VX_SHELL_TEST_TIFF)
