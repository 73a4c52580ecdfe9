#!/usr/bin/env bash
# The cloud edition from nothing: scripts/cloud-serve.sh on a new folder and a
# free port, then through nginx a sign-in, a signed-in read and a foreign Host
# refused; SIGTERM must then leave none of its servers running.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
folder="$(mktemp -d "${TMPDIR:-/tmp}/korvel-cloud-check.XXXXXX")"
chmod 755 "$folder"
port="$(node -e "const s=require('net').createServer().listen(0,'127.0.0.1',()=>{console.log(s.address().port);s.close()})")"
export KORVEL_OWNER_EMAIL=proprietaire@cloud.test KORVEL_OWNER_PASSWORD
KORVEL_OWNER_PASSWORD="$(openssl rand -hex 12)"
base="http://127.0.0.1:$port/api"
server=""
failures=0

fail() {
  echo "  ÉCHEC $1" >&2
  failures=$((failures + 1))
}
finish() {
  [ -n "$server" ] && kill -TERM "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$folder"
}
trap finish EXIT

KORVEL_CLOUD_PORT="$port" "$here/../cloud-serve.sh" "$folder/cloud" >"$folder/serve.log" 2>&1 &
server=$!
for _ in $(seq 1 600); do
  grep -q "Édition cloud prête" "$folder/serve.log" && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q "Édition cloud prête" "$folder/serve.log"; then
  cat "$folder/serve.log" >&2
  fail "l'édition cloud n'a pas démarré"
  exit 1
fi

login="$(curl -s -X POST -H 'Accept: application/json' -H 'Content-Type: application/json' \
  -d "{\"email\":\"$KORVEL_OWNER_EMAIL\",\"password\":\"$KORVEL_OWNER_PASSWORD\"}" "$base/login")"
token="$(node -e 'try { console.log(JSON.parse(process.argv[1]).access_token ?? "") } catch { console.log("") }' "$login")"
[ -n "$token" ] || fail "connexion du propriétaire : $login"
user="$(curl -s -w ' %{http_code}' -H "Authorization: Bearer $token" -H 'Accept: application/json' "$base/user")"
[[ "$user" == *"\"email\":\"$KORVEL_OWNER_EMAIL\""*" 200" ]] || fail "GET /user connecté : $user"
anonymous="$(curl -s -o /dev/null -w '%{http_code}' -H 'Accept: application/json' "$base/user")"
[ "$anonymous" = 401 ] || fail "GET /user sans jeton : $anonymous au lieu de 401"
foreign="$(curl -s -o /dev/null -w '%{http_code}' -H 'Host: korvel.example' "$base/login")"
[ "$foreign" = 421 ] || fail "Host étranger : $foreign au lieu de 421"

kill -TERM "$server"
wait "$server"
server=""
grep -q "Édition cloud arrêtée" "$folder/serve.log" || fail "arrêt non annoncé"
left="$(ps -eo pid=,args= | grep -F "$folder/" | grep -v grep || true)"
[ -z "$left" ] || fail "des serveurs restent après l'arrêt : $left"

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "Édition cloud : démarrage, connexion, lecture connectée, hôte étranger refusé, arrêt complet."
