#!/usr/bin/env bash
# A test program given --vx_skipped_exit_code=77 exits with 77 only when every case it ran was
# skipped: a suite without its photographs shows as skipped, and a failure is never hidden.
# Usage: check_skipped_exit_code.sh <test_app_shell>
set -uo pipefail
program=${1:?test program}
failures=0
run() { # <expected exit code> <what> <environment and arguments...>
  local expected=$1 what=$2
  shift 2
  env QT_QPA_PLATFORM=offscreen "$@" > /dev/null 2>&1 < /dev/null
  local got=$?
  if [ "$got" -ne "$expected" ]; then
    echo "$what: exit code $got, expected $expected" >&2
    failures=$((failures + 1))
  fi
}
skipped=InstanceLockHolder.Hold # skips unless it is started as the other instance
passing=TempFiles.FirstInstanceClearsOnlyOldImagesOfItsOwnFolder
run 77 "every case skipped" "$program" --gtest_filter=$skipped --vx_skipped_exit_code=77
run 0 "one case skipped, one passed" "$program" --gtest_filter=$skipped:$passing --vx_skipped_exit_code=77
run 1 "the case failed" VX_HOLD_LOCK=/nonexistent/folder/lock "$program" --gtest_filter=$skipped --vx_skipped_exit_code=77
run 0 "every case skipped, no switch" "$program" --gtest_filter=$skipped
[ $failures -eq 0 ] && echo "skipped exit code: as declared"
exit $((failures > 0))
