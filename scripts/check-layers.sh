#!/usr/bin/env bash
# Checks the layer rule on every include of src/: a layer uses only the layers below it;
# lobby, games and account never include each other; a game's folder includes only its own
# folder and the shared card-room code in games/cards/, which includes no game.
set -euo pipefail
cd "$(dirname "$0")/.."

grep -rn --include='*.h' --include='*.cpp' --include='*.inl' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src |
  awk '
    BEGIN {
      split("platform engine core model framework", low, " ")
      for (i in low) rank[low[i]] = i - 1
      rank["lobby"] = 5; rank["games"] = 5; rank["account"] = 5; rank["app"] = 6
      bad = 0
    }
    {
      file = $0; sub(/:.*/, "", file)
      target = $0; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
      n = split(file, f, "/"); m = split(target, t, "/")
      from = f[2]; to = t[1]
      # Headers without a layer prefix are system or same-folder includes.
      if (!(to in rank) || m < 2) next
      why = ""
      if (to != from) {
        if (rank[to] >= rank[from]) why = "layer " from " may not include " to
      } else if (from == "games" && t[2] != f[3] && t[2] != "cards") {
        why = "game " f[3] " may not include game " t[2]
      }
      if (why != "") { printf "check-layers: %s includes \"%s\": %s\n", file, target, why; bad = 1 }
    }
    END {
      if (!bad) print "check-layers: every include of src/ follows the layer rule"
      exit bad
    }'
