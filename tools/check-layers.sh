#!/usr/bin/env bash
# Fails when the engine's layers are crossed: a file under common/ or engine/ that includes a
# folder above its own, an engine file that includes a QtWidgets header, or a document file
# outside engine/document/projectfile/ that includes one of its headers (the project file reads
# and writes the document; the document never needs it).
# Usage: check-layers.sh <source-root> [<QtWidgets include folder>]
set -uo pipefail
root=${1:?source root}
widgets_dir=${2:-}
cd "$root" || exit 2

# Lowest first; folders on one rank may include each other.
rank_of() {
  case $1 in
    common/*) echo 0 ;;
    engine/imaging/*) echo 1 ;;
    engine/geometry/*) echo 2 ;;
    engine/interpolation/*) echo 3 ;;
    engine/render/*) echo 4 ;;
    engine/features/* | engine/registration/*) echo 5 ;;
    engine/document/*) echo 6 ;;
    engine/singlerow/*) echo 7 ;;
    app/* | viewerexport/* | effects/*) echo 8 ;;
    *) echo -1 ;;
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
while IFS= read -r file; do
  own=$(rank_of "$file")
  while IFS= read -r line; do
    if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      target=${BASH_REMATCH[1]}
      theirs=$(rank_of "$target")
      if [ "$theirs" -gt "$own" ] && ! allowed_edge "$file" "$target"; then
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
  done < "$file"
done < <(find common engine -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.c' \) \
           -not -path 'common/widgets/*' | sort)

[ $status -eq 0 ] && echo "layers: no file includes a folder above its own or the project file from the document"
exit $status
