#!/usr/bin/env bash
# Starts the standalone edition: the desktop window with its local backend on 127.0.0.1:8001.
set -euo pipefail
cd "$(dirname "$0")/.."

binary=build/host/korvel-vezav-standalone
[ -x "$binary" ] || { echo "Exécutable introuvable : $binary (lancez make build)" >&2; exit 1; }

# First run on this account: start from the demo shop instead of an empty one.
data_area="${XDG_DATA_HOME:-$HOME/.local/share}/com.korvel.standalone"
if [ ! -s "$data_area/database.sqlite" ]; then
  echo "Première exécution : création de la base de démonstration dans $data_area"
  mkdir -p "$data_area"
  scripts/backend-demo-db.sh "$data_area/database.sqlite"
fi
echo "Comptes de démonstration : voir backend/README.md"

if [ -z "${DISPLAY:-}" ]; then
  echo "Aucun affichage détecté : la fenêtre s'ouvre dans un écran virtuel Xvfb."
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$binary"
fi
exec "$binary"
