# Run by ctest before it starts (a test include file): lists the cases of one GoogleTest program
# and declares one ctest entry per test suite, which runs all the suite's cases in one process.
# A process per case spent more on starting (Qt, fonts, the main window's icons, the photographs'
# alignment a suite shares) than many of the cases themselves.
# Expects: VX_PROGRAM, VX_WORKING_DIR, VX_PROPERTIES (a list of property name/value pairs),
# VX_CASE_TIMEOUT (seconds per case), VX_TIMEOUT_CAP (seconds per suite at most).
if(NOT EXISTS "${VX_PROGRAM}")
  get_filename_component(missing "${VX_PROGRAM}" NAME)
  add_test(${missing}_NOT_BUILT "${VX_PROGRAM}")
  return()
endif()
execute_process(COMMAND "${VX_PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${VX_WORKING_DIR}"
  TIMEOUT 60
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${VX_PROGRAM} --gtest_list_tests failed (${result}):\n${listing}\n${errors}")
endif()

# Suite lines start in the first column and end in a dot; case lines are indented. Both may
# carry a comment after "#" (the type or value of a parameterised case).
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(suite)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  if(line MATCHES "^([^ ]+)\\.[ ]*$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(cases_${suite} 0)
  elseif(suite AND line MATCHES "^  +([^ ]+)")
    if(NOT CMAKE_MATCH_1 MATCHES "^DISABLED_")
      math(EXPR cases_${suite} "${cases_${suite}} + 1")
    endif()
  endif()
endforeach()

foreach(suite IN LISTS suites)
  if(cases_${suite} EQUAL 0 OR suite MATCHES "^DISABLED_")
    continue()
  endif()
  math(EXPR timeout "${cases_${suite}} * ${VX_CASE_TIMEOUT}")
  if(timeout GREATER VX_TIMEOUT_CAP)
    set(timeout ${VX_TIMEOUT_CAP})
  endif()
  # 77: every case of the suite was skipped (the photographs are missing); see the test main.
  add_test("${suite}" "${VX_PROGRAM}" "--gtest_filter=${suite}.*" --vx_skipped_exit_code=77)
  set_tests_properties("${suite}" PROPERTIES WORKING_DIRECTORY "${VX_WORKING_DIR}" TIMEOUT ${timeout}
    SKIP_RETURN_CODE 77 ${VX_PROPERTIES})
endforeach()
