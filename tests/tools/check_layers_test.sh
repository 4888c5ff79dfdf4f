#!/usr/bin/env bash
# The layering check on small planted trees: each case is a file, the header it includes and
# whether the check must fail.
set -uo pipefail
check=${1:?path of check-layers.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cases=(
  # file                                       included header                                  fails
  "engine/document/layers/layer_images.cpp     engine/document/projectfile/project_file.h       yes"
  "engine/document/multirow/grid_align.cpp     engine/document/projectfile/project_stream.h     yes"
  "engine/document/panorama_base.cpp           engine/document/projectfile/parameter_block.h    yes"
  "engine/document/projectfile/layer_block.cpp engine/document/layers/layer_images.h            no"
  "engine/document/projectfile/project_names.cpp engine/document/projectfile/project_file.h     no"
  "engine/singlerow/project_load.cpp           engine/document/projectfile/project_file.h       no"
  "engine/document/layers/hotspots.cpp         engine/document/panorama_base.h                  no"
  "engine/geometry/hit_test.cpp                engine/document/input_image.h                    no"
  "engine/geometry/hit_test.cpp                engine/document/layers/layer_images.h            yes"
)

failures=0
for c in "${cases[@]}"; do
  read -r file header fails <<< "$c"
  tree="$work/tree"
  rm -rf "$tree"
  mkdir -p "$tree/common" "$tree/engine" "$tree/$(dirname "$file")" "$tree/$(dirname "$header")"
  echo "// planted" > "$tree/$header"
  printf '#include "%s"\n' "$header" > "$tree/$file"
  bash "$check" "$tree" > "$work/out" 2>&1
  rc=$?
  if [ "$fails" = yes ] && { [ $rc -eq 0 ] || ! grep -qF "$file: includes \"$header\"" "$work/out"; }; then
    echo "FAIL: $file including $header passed the check:"; cat "$work/out"; failures=$((failures + 1))
  elif [ "$fails" = no ] && [ $rc -ne 0 ]; then
    echo "FAIL: $file including $header was refused:"; cat "$work/out"; failures=$((failures + 1))
  fi
done
# The link half: build files of a planted tree and whether the check must fail.
link_cases=(
  "engine links app|add_library(vx_engine STATIC a.cpp)\ntarget_link_libraries(vx_engine\n  PUBLIC vx_common vx_shell)|yes"
  "app links engine|add_library(vx_engine STATIC a.cpp) # vx_shell in a comment\ntarget_link_libraries(vx_engine PUBLIC vx_common)|no"
  "engine compiles app sources|add_library(vx_engine STATIC a.cpp \${CMAKE_SOURCE_DIR}/app/views/line_drawer.cpp)|yes"
)
for c in "${link_cases[@]}"; do
  IFS='|' read -r what engine_cmake fails <<< "$c"
  tree="$work/tree"
  rm -rf "$tree"
  mkdir -p "$tree/common" "$tree/engine" "$tree/app/shell"
  printf "$engine_cmake\n" > "$tree/engine/CMakeLists.txt"
  printf 'add_library(vx_shell STATIC b.cpp)\ntarget_link_libraries(vx_shell PUBLIC vx_engine)\n' > "$tree/app/shell/CMakeLists.txt"
  printf 'add_library(vx_common STATIC c.cpp)\n' > "$tree/common/CMakeLists.txt"
  bash "$check" "$tree" > "$work/out" 2>&1
  rc=$?
  if [ "$fails" = yes ] && [ $rc -eq 0 ]; then
    echo "FAIL: $what passed the check:"; cat "$work/out"; failures=$((failures + 1))
  elif [ "$fails" = no ] && [ $rc -ne 0 ]; then
    echo "FAIL: $what was refused:"; cat "$work/out"; failures=$((failures + 1))
  fi
done
[ $failures -eq 0 ] && echo "check-layers: all $(( ${#cases[@]} + ${#link_cases[@]} )) planted trees judged right"
exit $failures
