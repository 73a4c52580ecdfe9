#!/usr/bin/env bash
# Backend suite: PHPUnit feature tests through the HTTP API (in-memory SQLite).
set -euo pipefail
cd "$(dirname "$0")/../backend"
exec nice -n 10 phpunit "$@"
