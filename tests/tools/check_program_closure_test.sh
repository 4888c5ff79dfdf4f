#!/usr/bin/env bash
# The program-closure check on a small planted project: one program target per case, each
# needing (or not) a test, benchmark or sanitizer target; nothing is compiled.
set -uo pipefail
check=${1:?path of check-program-closure.sh}
cmake=${2:-cmake}
ninja=${3:-ninja}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

src="$work/src"
mkdir -p "$src/tests" "$src/bench" "$src/lib"
echo 'int main(void) { return 0; }' > "$src/main.c"
echo 'int helper(void) { return 1; }' > "$src/lib/helper.c"
cp "$src/lib/helper.c" "$src/tests/fake.c"
cp "$src/lib/helper.c" "$src/bench/timing.c"
cat > "$src/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.18)
project(Planted LANGUAGES C)
add_library(helper STATIC lib/helper.c)
add_subdirectory(tests)
add_subdirectory(bench)
function(program name)
  add_executable(${name}_exe main.c)
  target_link_libraries(${name}_exe PRIVATE helper ${ARGN})
  add_custom_target(${name})
  add_dependencies(${name} ${name}_exe)
endfunction()
program(program_only)
program(links_test_support test_support)
program(links_gtest gtest)
add_library(helper_asan STATIC lib/helper.c)
target_compile_options(helper_asan PRIVATE -fsanitize=address)
program(links_sanitized helper_asan)
program(waits_for_bench)
add_dependencies(waits_for_bench bench_timing)
EOF
echo 'add_library(test_support STATIC fake.c)' > "$src/tests/CMakeLists.txt"
echo 'add_executable(bench_timing timing.c ../main.c)' > "$src/bench/CMakeLists.txt"

if ! "$cmake" -S "$src" -B "$work/build" -G Ninja -DCMAKE_MAKE_PROGRAM="$ninja" > "$work/configure.log" 2>&1; then
  echo "FAIL: the planted project does not configure:"; cat "$work/configure.log"; exit 1
fi

cases=(
  # target           option             fails  what the message names
  "program_only      -                  no     -"
  "links_test_support -                 yes    tests/"
  "links_gtest       -                  yes    test or benchmark library"
  "links_sanitized   -                  yes    sanitizer build step"
  "links_sanitized   --sanitized-build  no     -"
  "waits_for_bench   -                  yes    bench/"
  "no_such_target    -                  yes    has no target"
)

failures=0
for c in "${cases[@]}"; do
  read -r target option fails named <<< "$c"
  args=()
  [ "$option" = - ] || args+=("$option")
  bash "$check" "${args[@]}" "$work/build" "$target" "$src" "$ninja" > "$work/out" 2>&1
  rc=$?
  if [ "$fails" = yes ] && { [ $rc -eq 0 ] || ! grep -qF "$named" "$work/out"; }; then
    echo "FAIL: $target $option was not refused for \"$named\":"; cat "$work/out"; failures=$((failures + 1))
  elif [ "$fails" = no ] && [ $rc -ne 0 ]; then
    echo "FAIL: $target $option was refused:"; cat "$work/out"; failures=$((failures + 1))
  fi
done
[ $failures -eq 0 ] && echo "check-program-closure: all ${#cases[@]} planted targets judged right"
exit $failures
