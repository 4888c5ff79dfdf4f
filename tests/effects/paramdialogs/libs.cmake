set(extra_libs vx_effects_modules vx_effects_preview vx_resources)
# The image and record of the tone-curve tests serve these dialogs too.
cmake_language(DEFER CALL target_sources test_effects_paramdialogs PRIVATE
  "${CMAKE_SOURCE_DIR}/tests/effects/tonecurve/tone_fixture.cpp")
