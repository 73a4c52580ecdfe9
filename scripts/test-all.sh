#!/usr/bin/env bash
# Runs every suite, even after a failure, and fails if any failed.
set -uo pipefail
cd "$(dirname "$0")/.."
failed=()
for suite in host ui backend e2e desktop; do
  echo "=== Suite $suite ==="
  scripts/test-$suite.sh || failed+=("$suite")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Suites en échec : ${failed[*]}"
  exit 1
fi
echo "Toutes les suites sont passées."
