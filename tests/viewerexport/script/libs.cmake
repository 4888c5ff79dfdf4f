# The viewer script tests export through the library's objects with the real tile writer, then
# load the pages in a headless browser, from disk and from a local web server.
set(extra_libs vx_vexlet_objects vx_test_http)
cmake_language(DEFER CALL add_dependencies test_viewerexport_script vexoViewerScript)
# The weir tests export through the program's own command line.
cmake_language(DEFER CALL add_dependencies test_viewerexport_script vexora)
