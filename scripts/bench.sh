#!/usr/bin/env bash
# Runs every benchmark under bench/; each prints its own figures and the peer it is compared with,
# and its targeted figures as "CIBLE | mesure | valeur | cible | ratio" lines, gathered at the end.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0
targets="$(mktemp)"
trap 'rm -f "$targets"' EXIT
for runner in bench/*/run.sh; do
  [ -e "$runner" ] || continue
  echo "=== ${runner%/run.sh} ==="
  bash "$runner" 2>&1 | tee >(grep '^CIBLE |' >>"$targets")
  [ "${PIPESTATUS[0]}" -eq 0 ] || { status=1; echo "CIBLE | ${runner%/run.sh} | échec | - | -" >>"$targets"; }
done
# The process substitutions may still be writing.
sleep 0.2
echo
echo "=== Objectifs (ratio ≤ 1.00 : atteint) ==="
awk -F' [|] ' '{
  verdict = ($5 ~ /^[0-9.]+/ && $5 + 0 <= 1) ? "atteint" : "non atteint"
  printf "%-62s %14s  cible %-10s %-8s %s\n", $2, $3, $4, $5, verdict
}' "$targets"
exit $status
