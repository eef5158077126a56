#!/usr/bin/env bash
# The arrows between layers run one way: each layer may include only itself and the layers below it.
# A layer is a folder, or one of the two libraries of a folder that builds two: the document's
# widgets over the windowless document (document/widget-sources.txt), the macro layer over its
# language core (macro/core-sources.txt). The build already refuses a header of a Qt module that a
# library does not link; this check also catches the spelled-out forms (<QtWidgets/...>), the Qt
# headers that reach a library through the platform's links, and includes against the arrows.
set -euo pipefail
cd "$(dirname "$0")/.."

# The path prefixes of a split list, as paths from the repository root.
split_list() {
  grep -v '^#' "$1/$2" | sed "s#^#$1/#"
}
mapfile -t document_widgets < <(split_list document widget-sources.txt)
mapfile -t macro_core < <(split_list macro core-sources.txt)

starts_with_any() {
  local path=$1 prefix
  shift
  for prefix in "$@"; do
    [[ "$path" == "$prefix"* ]] && return 0
  done
  return 1
}

# The layer a source or an included header belongs to, in REPLY.
layer_of() {
  local path=$1
  case "$path" in
    platform/ui/*) REPLY=platform/ui ;;
    platform/*) REPLY=platform ;;
    model/*) REPLY=model ;;
    document/*) if starts_with_any "$path" "${document_widgets[@]}"; then REPLY=document/ui; else REPLY=document; fi ;;
    macro/forms/*) REPLY=macro/forms ;;
    macro/plugin/*) REPLY=macro/plugin ;;
    macro/*) if starts_with_any "$path" "${macro_core[@]}"; then REPLY=macro/core; else REPLY=macro; fi ;;
    editor/*) REPLY=editor ;;
    app/*) REPLY=app ;;
    examples/*) REPLY=examples ;;
    converter/core/*) REPLY=converter/core ;;
    converter/*) REPLY=converter ;;
    *) REPLY=${path%%/*} ;;
  esac
}

# layer | layers it may include (besides itself) | Qt modules it may include: all, or the list
macro_all="macro/core macro macro/forms macro/plugin"
rules=(
  "platform/ui|platform|all"
  "platform|none|all-but-widgets"
  "model|platform|all-but-widgets"
  "document|platform model|QtCore QtGui"
  "document/ui|platform platform/ui model document|all"
  "macro/core|platform|QtCore"
  "macro|platform model document document/ui macro/core|all-but-widgets"
  "macro/forms|platform platform/ui model document document/ui $macro_all|all"
  "macro/plugin|platform platform/ui model document document/ui $macro_all|all"
  "editor|platform platform/ui model document document/ui $macro_all|all"
  "app|platform platform/ui model document document/ui $macro_all editor|all"
  "examples|platform platform/ui model document document/ui $macro_all editor|all"
  "converter/core|platform|all-but-widgets"
  "converter|platform platform/ui converter/core|all"
)

qt_headers=$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)

# Whether a Qt include (<QString>, <QtGui/QImage>) names a header of one of the modules.
qt_include_in() {
  local header=$1 module
  shift
  for module in "$@"; do
    if [[ "$header" == Qt*/* ]]; then
      [[ "${header%%/*}" == "$module" ]] && return 0
    elif [[ -e "$qt_headers/$module/$header" ]]; then
      return 0
    fi
  done
  return 1
}

check_qt_includes() {
  local file=$1 modules=$2 header
  [[ "$modules" == all ]] && return 0
  if [[ "$modules" == all-but-widgets ]]; then
    if grep -q '^#include <\(QtWidgets\|QtPrintSupport\)/' "$file"; then
      echo "$file: includes a widget header"
      return 1
    fi
    return 0
  fi
  local status=0
  while IFS= read -r header; do
    # shellcheck disable=SC2086
    qt_include_in "$header" $modules || { echo "$file: #include <$header> is not of $modules"; status=1; }
  done < <(sed -n 's/^#include <\(Q[A-Za-z0-9_/.]*\)>.*/\1/p' "$file")
  return $status
}

status=0
for file in $(git ls-files '*.cpp' '*.h' | grep -v '^tests/\|^bench/\|^scripts/'); do
  layer_of "$file"
  layer=$REPLY
  for rule in "${rules[@]}"; do
    IFS='|' read -r name allowed modules <<< "$rule"
    [[ "$layer" == "$name" ]] || continue
    while IFS= read -r include; do
      target=${include#*\"}; target=${target%%\"*}
      layer_of "$target"
      target_layer=$REPLY
      [[ "$target_layer" == "$layer" ]] && continue
      [[ " $allowed " == *" $target_layer "* ]] || { echo "$file: $include"; status=1; }
    done < <(grep -h '^#include "' "$file" || true)
    check_qt_includes "$file" "$modules" || status=1
    break
  done
done
exit $status
