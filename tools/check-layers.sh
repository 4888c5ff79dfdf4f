#!/usr/bin/env bash
# Fails when the engine's layers are crossed: a file under common/ or engine/ that includes a
# folder above its own, an engine file that includes a QtWidgets header, or a document file
# outside engine/document/projectfile/ that includes one of its headers (the project file reads
# and writes the document; the document never needs it). The link half: no target defined
# under common/ or engine/ links a target of app/ (or of the libraries beside it), and no
# build file there compiles sources from app/.
# Usage: check-layers.sh <source-root> [<QtWidgets include folder>]
set -uo pipefail
root=${1:?source root}
widgets_dir=${2:-}
cd "$root" || exit 2

# Lowest first; folders on one rank may include each other. Sets rank (no subshell: it runs
# once per include line of the tree).
rank_of() {
  case $1 in
    common/*) rank=0 ;;
    engine/imaging/*) rank=1 ;;
    engine/geometry/*) rank=2 ;;
    engine/interpolation/*) rank=3 ;;
    engine/render/*) rank=4 ;;
    engine/features/* | engine/registration/*) rank=5 ;;
    engine/document/*) rank=6 ;;
    engine/singlerow/*) rank=7 ;;
    app/* | viewerexport/* | effects/*) rank=8 ;;
    *) rank=-1 ;;
  esac
}

# The one header that is read upward on purpose: the document's input image record, which the
# hit tests, render images and renderer read (versions, mask, sizes, projection). It includes
# nothing above features itself.
allowed_edge() {
  [[ $2 == engine/document/input_image.h && $1 =~ ^engine/(geometry|interpolation|render|features|registration)/ ]]
}

declare -A widget_header=()
if [ -n "$widgets_dir" ] && [ -d "$widgets_dir" ]; then
  for h in "$widgets_dir"/*; do widget_header[$(basename "$h")]=1; done
fi

status=0
# Every include line of the tree as "<file>:<line>", read by one grep.
while IFS= read -r hit; do
  file=${hit%%:*}
  line=${hit#*:}
  if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
    target=${BASH_REMATCH[1]}
    rank_of "$file"
    own=$rank
    rank_of "$target"
    if [ "$rank" -gt "$own" ] && ! allowed_edge "$file" "$target"; then
      echo "$file: includes \"$target\" from a higher layer" >&2
      status=1
    fi
    if [[ $file == engine/document/* && $file != engine/document/projectfile/* \
          && $target == engine/document/projectfile/* ]]; then
      echo "$file: includes \"$target\" of the project file" >&2
      status=1
    fi
  elif [[ $file == engine/* && $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
    target=${BASH_REMATCH[1]}
    if [[ $target == QtWidgets/* ]] || [ -n "${widget_header[$target]:-}" ]; then
      echo "$file: includes the widget header <$target>" >&2
      status=1
    fi
  fi
done < <(find common engine -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.c' \) \
           -not -path 'common/widgets/*' -print0 | sort -z |
         xargs -0 -r grep -H -E '^[[:space:]]*#[[:space:]]*include')

# Build files as one line each, so that a call spread over lines is read whole.
flat() { sed 's/#.*$//' "$1" | tr '\n' ' '; }
targets_in() {
  find "$@" -type f \( -name CMakeLists.txt -o -name '*.cmake' \) 2>/dev/null | sort | while IFS= read -r f; do
    flat "$f" | grep -oE 'add_(library|executable)\([[:space:]]*[A-Za-z0-9_.+-]+' | sed -E 's/.*\([[:space:]]*//'
  done
}
declare -A app_target=() engine_target=()
for t in $(targets_in app viewerexport effects); do app_target[$t]=1; done
for t in $(targets_in common engine); do engine_target[$t]=1; done
while IFS= read -r f; do
  while IFS= read -r call; do
    read -r -a words <<< "$(sed -E 's/^target_link_libraries\(//; s/\)$//' <<< "$call")"
    [ ${#words[@]} -gt 0 ] && [ -n "${engine_target[${words[0]}]:-}" ] || continue
    for w in "${words[@]:1}"; do
      if [ -n "${app_target[$w]:-}" ]; then
        echo "$f: the engine target ${words[0]} links $w of the application" >&2
        status=1
      fi
    done
  done < <(flat "$f" | grep -oE 'target_link_libraries\([^)]*\)')
done < <(find . -type f \( -name CMakeLists.txt -o -name '*.cmake' \) -not -path './build*' -not -path './.git/*' | sed 's|^\./||' | sort)
while IFS= read -r f; do
  if flat "$f" | grep -qE '(\$\{CMAKE_SOURCE_DIR\}|\.\.)/app/'; then
    echo "$f: compiles sources of app/ into the engine" >&2
    status=1
  fi
done < <(find common engine -type f \( -name CMakeLists.txt -o -name '*.cmake' \) | sort)

[ $status -eq 0 ] && echo "layers: no file includes a folder above its own or the project file from the document; no engine target links app/"
exit $status
