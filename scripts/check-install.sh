#!/usr/bin/env bash
# Builds the Debian package from a Release build and checks the installed
# program as a player's desktop meets it: the files it installs, the menu
# entry, the AppStream data, lintian, the launcher, and a start of the
# installed game from an unrelated folder. Prints a line per check and stops
# at the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-package
expected=tests/install/files.txt

work=$(mktemp -d)
game_pid=
cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

ok() { echo "check-install: ok: $*"; }
fail() {
  echo "check-install: FAILED: $*" >&2
  exit 1
}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORVEX_TESTS=OFF -DKORVEX_BENCHMARKS=OFF > /dev/null
cmake --build "$build" -j"$(nproc)" > /dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
rm -f "$build"/kor-vex_*.deb
(cd "$build" && cpack -G DEB > /dev/null)
deb="$build/kor-vex_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no package $deb"
ok "package $deb"

# The installed files, once from an install into a staging folder and once
# as the package holds them.
root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr > /dev/null
(cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort > "$work/installed"
diff -u "$expected" "$work/installed" || fail "a staged install differs from $expected"
ok "staged install holds the files of $expected"
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort > "$work/packaged"
diff -u "$expected" "$work/packaged" || fail "the package differs from $expected"
ok "package holds the files of $expected"
dpkg-deb --field "$deb" Section | grep -qx games || fail "package section is not games"
dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || fail "package does not depend on the Qt libraries"
ok "package section and dependencies"

desktop-file-validate "$root/usr/share/applications/org.korvex.KorVex.desktop" || fail "desktop-file-validate"
ok "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.korvex.KorVex.metainfo.xml" ||
  fail "appstreamcli validate"
ok "appstreamcli validate --pedantic"
lintian --fail-on error,warning "$deb" || fail "lintian"
ok "lintian: no errors or warnings"
faces=$(zcat "$root/usr/share/man/man6/kor-vex.6.gz" | sed -n 's|^\.IR \(/[^ ]*\)/dice1\.bmp .*|\1|p' | sed 's|\\-|-|g')
[ -f "$root$faces/dice1.bmp" ] || fail "the manual page names '$faces' for the die faces"
ok "the manual page names the folder of the die faces"

launcher="$root/usr/bin/kor-vex"
out=$("$launcher" --help) || fail "kor-vex --help exits with $?"
grep -q '^usage: kor-vex' <<< "$out" || fail "kor-vex --help prints no usage"
ok "kor-vex --help"
out=$("$launcher" --version) || fail "kor-vex --version exits with $?"
[ "$out" = "kor-vex $version" ] || fail "kor-vex --version prints '$out'"
ok "kor-vex --version"
for args in "--bogus" "--help --version" "-platform offscreen"; do
  status=0
  # shellcheck disable=SC2086  # the words are the arguments
  "$launcher" $args > "$work/out" 2> "$work/err" || status=$?
  [ "$status" -eq 2 ] || fail "kor-vex $args exits with $status, not 2"
  [ ! -s "$work/out" ] && [ "$(wc -l < "$work/err")" -eq 1 ] && grep -q '^usage: kor-vex' "$work/err" ||
    fail "kor-vex $args does not print one line of usage on stderr"
done
ok "kor-vex with a wrong argument: usage and status 2"

# The history from the command line: no window, no display, files named from
# the folder the command is given in, and status 2 for a line it cannot read.
history_env=(env -u DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_DATA_HOME="$work/history")
out=$("${history_env[@]}" "$launcher" --export-history -) || fail "kor-vex --export-history - exits with $?"
[ -z "$out" ] || fail "an empty history exports '$out'"
record='{"format": "kor-vex-game", "version": 1, "id": "check-1", "started": "2026-12-17T04:15:02Z", "ended": null,'
record+=' "finished": false, "turns": [{"rolls": [[2,5,5,1,6]], "holds": [], "entry": "Fives", "points": 10}],'
record+=' "total": 10, "bonus": 0, "place": null}'
mkdir -p "$work/somewhere"
printf '%s\nnot a record\n' "$record" > "$work/somewhere/games.jsonl"
status=0
(cd "$work/somewhere" && "${history_env[@]}" "$launcher" --import-history games.jsonl) 2> "$work/err" || status=$?
[ "$status" -eq 2 ] && grep -q '^kor-vex: line 2: ' "$work/err" ||
  fail "an import with a bad line exits with $status and says: $(cat "$work/err")"
"${history_env[@]}" "$launcher" --export-history - | grep -q '"id": "check-1"' ||
  fail "an imported game is not exported"
[ "$(stat -c %a "$work/history/kor-vex/history.sqlite")" = 600 ] || fail "the history is not private"
ok "kor-vex --export-history and --import-history"

# Starts the installed game through the launcher in `folder`, with the data
# home at `data_home`, and waits for its score file to appear at `scores`.
start_game() {
  local folder=$1 data_home=$2 scores=$3
  mkdir -p "$folder" "$work/home"
  (cd "$folder" && HOME="$work/home" XDG_DATA_HOME="$data_home" QT_QPA_PLATFORM=offscreen \
    exec "$launcher" > "$work/out" 2> "$work/err") &
  game_pid=$!
  for _ in $(seq 300); do
    [ -e "$scores" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start: $(cat "$work/err")"
    sleep 0.1
  done
  [ -e "$scores" ] || fail "no score file at $scores after 30 seconds"
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}

start_game "$work/elsewhere" "$work/home/data" "$work/home/data/kor-vex/hscore.scr"
[ ! -e "$work/elsewhere/hscore.scr" ] || fail "the game wrote its score file into the folder it was started from"
[ "$(stat -c %a "$work/home/data/kor-vex")" = 700 ] || fail "the data folder is not private"
ok "installed game started from another folder keeps its scores in the data folder"

# A file where the data home should be: the folder cannot be made, even by root.
touch "$work/blocked"
start_game "$work/here" "$work/blocked/data" "$work/here/hscore.scr"
grep -q "cannot use $work/blocked/data/kor-vex" "$work/err" || fail "the launcher does not say the data folder failed"
ok "unusable data folder: said on stderr, scores kept in the current folder"

# A relative data home is ignored, as if unset, and said so.
start_game "$work/relative" "rel/dir" "$work/home/.local/share/kor-vex/hscore.scr"
[ ! -e "$work/relative/rel" ] || fail "the launcher made a data folder under the start folder"
grep -q "ignoring XDG_DATA_HOME, which is not an absolute path" "$work/err" ||
  fail "the launcher does not say it ignores a relative XDG_DATA_HOME"
ok "relative data home: said on stderr, the default data folder used"

# A data folder the player made read-only is kept as it is, even by root.
mkdir -p "$work/locked/kor-vex"
chmod 0555 "$work/locked/kor-vex"
start_game "$work/there" "$work/locked" "$work/there/hscore.scr"
chmod 0755 "$work/locked/kor-vex"
grep -q "$work/locked/kor-vex is read-only; the high-score list stays in $work/there\$" "$work/err" ||
  fail "the launcher does not say the data folder is read-only: $(cat "$work/err")"
[ -z "$(ls -A "$work/locked/kor-vex")" ] || fail "the game wrote into a read-only data folder"
ok "read-only data folder: said on stderr, scores kept in the current folder"

# A start folder removed before the start, with no data folder to go to.
mkdir "$work/gone"
(cd "$work/gone" && rmdir "$work/gone" && HOME="$work/home" XDG_DATA_HOME="$work/blocked/data" \
  QT_QPA_PLATFORM=offscreen exec "$launcher" > "$work/out" 2> "$work/err") &
game_pid=$!
for _ in $(seq 300); do
  grep -q "^kor-vex: cannot use" "$work/err" && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=
grep -q "^kor-vex: cannot use $work/blocked/data/kor-vex; the folder the game was started from no longer exists" \
  "$work/err" || fail "the launcher's word on a removed start folder: $(cat "$work/err")"
ok "removed start folder: said on stderr"
