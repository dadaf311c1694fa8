#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it wins level after level, and after each kill checks
# that the options file and the local server's database still read, and that no level it had won is lost:
# neither in the options file's progress nor in what the game itself shows after a restart.
#   tests/robust/kill-at-random.sh PLAYER KILLS [SEED]
# PLAYER is the test-kill-player program of a build folder.
set -uo pipefail
player=$1
kills=$2
RANDOM=${3:-1}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
won=0  # the highest level the game reported won so far
failures=0

fail() {
    echo "after kill $1: $2" >&2
    failures=$((failures + 1))
}

# What the options file and the database say, as "progress N" or an error line.
inspect() {
    python3 - "$data" <<'PY'
import json, os, sqlite3, sys
folder = sys.argv[1]
options = os.path.join(folder, "options.json")
progress = 0
if os.path.exists(options):
    try:
        values = json.load(open(options, encoding="utf-8"))
    except ValueError as error:
        sys.exit(f"the options file does not read: {error}")
    if not isinstance(values, dict) or not all(isinstance(v, str) for v in values.values()):
        sys.exit("the options file is not an object of texts")
    stored = values.get("tobrello_levels", "")
    progress = int(stored.split("|")[0]) if stored.split("|")[0].isdigit() else 0
database = os.path.join(folder, "game.sqlite")
if os.path.exists(database):
    try:
        result = sqlite3.connect(database).execute("PRAGMA integrity_check").fetchone()[0]
    except sqlite3.Error as error:
        sys.exit(f"the database does not read: {error}")
    if result != "ok":
        sys.exit(f"the database is damaged: {result}")
print(f"progress {progress}")
PY
}

for kill in $(seq "$kills"); do
    "$player" play "$data" >"$data/played" 2>/dev/null &
    pid=$!
    # Anywhere from the start-up to some levels into the run.
    sleep "$((RANDOM % 8)).$((RANDOM % 10))$((RANDOM % 10))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    last=$(grep -o '^won [0-9]*' "$data/played" | tail -1 | cut -d' ' -f2)
    [ -n "$last" ] && [ "$last" -gt "$won" ] && won=$last
    if ! state=$(inspect 2>&1); then
        fail "$kill" "$state"
        continue
    fi
    stored=${state#progress }
    [ "$stored" -gt "$won" ] || [ "$won" -eq 0 ] || fail "$kill" "level $won was won, but the options keep only $stored open"
    if ! open=$("$player" check "$data" 2>/dev/null | grep -o '^open [0-9]*' | cut -d' ' -f2) || [ -z "$open" ]; then
        fail "$kill" "the game did not start again"
        continue
    fi
    [ "$open" -gt "$won" ] || fail "$kill" "level $won was won, but after a restart only $open is open"
done
echo "$kills kills, the last level won $won: $failures faults"
echo "$((kills - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
