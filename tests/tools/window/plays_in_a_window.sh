#!/bin/bash
# Starts the real game in a window on a virtual X display, answers the first-start dialog with a
# real mouse click, waits for the first start to go into the tutorial, presses a real key, and
# closes the game the way a desktop does. Passes when the tutorial's loading screen came up and
# the game then ended with status 0, having run its loop to the end.
#
#   plays_in_a_window.sh path/to/vantorr
set -u
game=$(realpath "$1")
if [[ -z "${IN_VIRTUAL_DISPLAY:-}" ]]; then
  exec env IN_VIRTUAL_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The terminal shows every line at once with --verbose; the log file is written in blocks.
log="$data/terminal.txt"
unset SDL_VIDEODRIVER SDL_AUDIODRIVER WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy
# In the sanitizer build: the X display's GL driver is loaded and unloaded at run time and leaves
# a few allocations behind that the leak checker can no longer name. The game's own code has its
# leak checks in the unit tests; here every other check stays on.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fail() {
  echo "FAILED: $*"
  echo "--- the game's log ---"
  cat "$log" 2>/dev/null | tail -40
  [[ -n "${pid:-}" ]] && kill -9 "$pid" 2>/dev/null
  exit 1
}

# Waits up to $2 seconds for the log to hold the line $1.
wait_for_log() {
  for _ in $(seq 1 $(($2 * 10))); do
    grep -qF -- "$1" "$log" 2>/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

"$game" --data-dir "$data" --size 1280x720 --verbose > "$log" 2>&1 &
pid=$!

window=$(timeout 20 xdotool search --sync --name "Kestle Vantorr" | head -1)
[[ -n "$window" ]] || fail "no window appeared"
xdotool windowfocus --sync "$window" 2>/dev/null
wait_for_log "First picture shown" 20 || fail "the log has no mark for the first picture"

wait_for_log "Display Legal State Analytics..." 30 || fail "the first-start dialog never came"
sleep 0.5
# The dialog's button sits 185 units below the middle of a view 720 units high.
xdotool mousemove --window "$window" 640 545 click 1
wait_for_log "Load Main Menu..." 20 || fail "the click on the dialog's button did not answer it"
wait_for_log "GameManager: StartNewGame" 30 || fail "the first start did not go into the tutorial"
wait_for_log "ScreenManager: screen shown: Loading" 20 || fail "the tutorial's loading screen never came"
xdotool key --window "$window" Return

# A desktop closes a window by asking the program to quit; SIGTERM asks the same.
sleep 1
kill -TERM "$pid" 2>/dev/null
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game did not quit within 10 s"
wait "$pid"
status=$?
[[ $status -eq 0 ]] || fail "the game ended with status $status"
grep -q "Ran [0-9]* ticks" "$data/log.txt" || fail "the game did not get to the end of its loop"
grep -q 'int "DISPLAYED_LEGAL" 1' "$data/settings.txt" || fail "the dialog's answer was not stored"
echo "passed"
