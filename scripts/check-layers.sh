#!/usr/bin/env bash
# The arrows between folders run one way: each folder may include only the folders below it.
# The build already refuses a widget header in a library that does not link Qt Widgets; this
# check also catches the spelled-out forms (<QtWidgets/...>) and includes against the arrows.
set -euo pipefail
cd "$(dirname "$0")/.."

# folder | folders it may include (besides itself) | whether Qt Widgets and Print Support are allowed
rules=(
  "platform/ui|platform|yes"
  "platform|none|no"
  "model|platform|no"
  "document|platform model|yes"
  "macro/forms|platform model document macro|yes"
  "macro/plugin|platform model document macro|yes"
  "macro|platform model document|no"
  "editor|platform model document macro|yes"
  "app|platform model document macro editor|yes"
  "examples|platform model document macro editor|yes"
  "converter/core|platform|no"
  "converter|platform|yes"
)

status=0
for file in $(git ls-files '*.cpp' '*.h' | grep -v '^tests/\|^bench/\|^scripts/'); do
  for rule in "${rules[@]}"; do
    IFS='|' read -r folder allowed widgets <<< "$rule"
    [[ "$file" == "$folder"/* ]] || continue
    while IFS= read -r include; do
      target=${include#*\"}; target=${target%%\"*}
      top=${target%%/*}
      [[ "$target" == "$folder"/* ]] && continue
      [[ "$folder" == platform && "$target" == platform/ui/* ]] && { echo "$file: $include"; status=1; continue; }
      [[ "$folder" == converter && "$target" == converter/* ]] && continue
      [[ "$folder" == platform/ui && "$target" == platform/* ]] && continue
      [[ " $allowed " == *" $top "* ]] || { echo "$file: $include"; status=1; }
    done < <(grep -h '^#include "' "$file" || true)
    if [[ "$widgets" == no ]] && grep -q '^#include <\(QtWidgets\|QtPrintSupport\)/' "$file"; then
      echo "$file: includes a widget header"; status=1
    fi
    break
  done
done
exit $status
