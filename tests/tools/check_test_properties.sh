#!/usr/bin/env bash
# The discovered suites carry the properties they are declared with: a viewer-script suite its
# browser lock, its cost and its time limit, any other its time limit, its environment and the
# exit code that marks it skipped. A property list written out of place loses them without a word.
# Usage: check_test_properties.sh <ctest> <build folder>
set -uo pipefail
ctest=${1:?ctest}
build=${2:?build folder}
failures=0
expect() { # <test> <property> <value pattern>
  local json
  json=$("$ctest" --test-dir "$build" --show-only=json-v1 -R "^${1//./\\.}\$" 2>/dev/null | tr -d ' \n')
  if [[ $json != *"\"name\":\"$1\""* ]]; then
    echo "$1: not listed" >&2
    failures=$((failures + 1))
  elif [[ $json != *"\"name\":\"$2\",\"value\":$3"* ]]; then
    echo "$1: $2 is not $3" >&2
    failures=$((failures + 1))
  fi
}
expect ViewerScript RESOURCE_LOCK '["headless_browser"]'
expect ViewerScript COST '1000.0'
expect ViewerScript TIMEOUT '1200.0' # 16 cases, at most 1200 s
expect SphereCoverage TIMEOUT '600.0' # 2 cases of 300 s
expect SplashDialogTest ENVIRONMENT '["QT_QPA_PLATFORM=offscreen"]'
expect SplashDialogTest SKIP_RETURN_CODE '77'
[ $failures -eq 0 ] && echo "test properties: as declared"
exit $((failures > 0))
