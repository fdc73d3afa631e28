#!/usr/bin/env bash
# check_installed.sh [BUILD]: installs a finished build to a temporary prefix and plays it from there in a real window,
# as a new player would: signs in, makes a pull, and sees the game save and exit cleanly when it is told to end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build/release}")

if [[ -z ${VEYRA_OWN_DISPLAY:-} ]]; then
  "$root/tools/install_packages.sh" xvfb xauth xdotool
  VEYRA_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -noreset" bash "$0" "$build"
fi

# One pixel of this window is one unit of the canvas.
readonly width=800 height=450
readonly patience_seconds=120
work=$(mktemp -d)
data=$work/data
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "check_installed: $1" >&2
  tail -n 30 "$data/veyra.log" >&2 || true
  exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds, so that a slow machine only takes longer.
await() {
  local give_up=$((SECONDS + patience_seconds))
  until "${@:2}"; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before $1"
    ((SECONDS < give_up)) || fail "gave up waiting for $1"
    sleep 0.3
  done
}

find_window() { window=$(xdotool search --onlyvisible --name '^Veyra Tides$'); }

# click_unless CONTROL FILE PATTERN: succeeds when the file shows what the control does, and otherwise clicks it.
click_unless() {
  grep -qsE "$3" "$data/$2" && return
  local x y w h
  read -r x y w h < <(sed -nE "s/^control $1 \[(.+),(.+) (.+)x(.+)\]/\1 \2 \3 \4/p" "$work/places") ||
    fail "the driver did not see $1"
  xdotool mousemove --window "$window" $((x + w / 2)) $((height - y - h / 2)) click 1
  return 1
}

# The driver says where the controls are, so that moving one does not break this check.
printf 'wait 10\n dump\n tap %s\n' AllowAdverts GoogleButton AcceptToS Rollx1 |
  "$build/bin/veyra-drive" --data-dir "$work/rehearsal" --size ${width}x$height >"$work/places"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
[[ -z $(find "$work/prefix" -type l) ]] || fail "the installed game links to files outside it"

cd /
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$work/prefix/bin/veyra" --data-dir "$data" --size ${width}x$height &
game=$!
await "its window" find_window
await "the consent" click_unless AllowAdverts preferences.json AdConsent
await "the sign-in" click_unless GoogleButton gotrue.cache access_token
await "the terms" click_unless AcceptToS preferences.json AcceptedToS
readonly pulled='"totalPulls": [1-9]'
await "a pull" click_unless Rollx1 save.json "$pulled"

# Without the file, only the save at the end can bring the pull back.
rm "$data/save.json"
kill -TERM "$game"
timeout $patience_seconds tail --pid="$game" -f /dev/null || fail "the game did not end"
wait "$game" || fail "the game exited with status $?"
game=
grep -qsE "$pulled" "$data/save.json" || fail "the game did not save as it ended"
if grep -E '^\S+ error:' "$data/veyra.log"; then fail "the game logged errors"; fi
echo "The installed game played, saved and exited."
