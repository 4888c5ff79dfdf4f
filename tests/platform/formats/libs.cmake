# The format tests load the plug-in files and make their fixtures with the libraries directly.
pkg_check_modules(VX_TEST_TIFF REQUIRED IMPORTED_TARGET libtiff-4)
pkg_check_modules(VX_TEST_PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(VX_TEST_JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(VX_TEST_LCMS REQUIRED IMPORTED_TARGET lcms2)
set(extra_libs PkgConfig::VX_TEST_TIFF PkgConfig::VX_TEST_PNG PkgConfig::VX_TEST_JPEG PkgConfig::VX_TEST_LCMS z ${CMAKE_DL_LIBS})
cmake_language(DEFER CALL add_dependencies test_platform_formats vx_stdformats vx_rawformats)
