#!/usr/bin/env bash
# Plays the real window with real clicks, and the driver beside it. After each step the window must come to
# show the driver's picture, pixel for pixel.
set -euo pipefail
programs=$1
here=$(dirname "$(realpath "$0")")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# eventually WHAT COMMAND...
eventually() {
  local deadline=$((SECONDS + 60))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "$1"
    sleep 0.05
  done
}

drive() {
  echo "$*" >&"${driver[1]}"
  read -r reply <&"${driver[0]}"
  [[ $reply != '{"error"'* ]] || fail "$*: $reply"
}

# The window is as high as the stage at double scale, with this margin on either side.
resize() {
  margin=$1
  xdotool windowmove "$window" 0 0 windowsize "$window" $((780 + 2 * margin)) 1388
}

window_shows_expected() {
  xwdtopnm -quiet Xvfb_screen0 | pamcut -left "$margin" -width 780 -top 0 -height 1388 | pamdepth 255 |
    cmp -s - expected.ppm
}

expect() {
  drive wait 3000
  drive shot expected.png
  pngtopnm expected.png >next.ppm
  ! cmp -s next.ppm expected.ppm || fail "nothing changed for $1"
  mv next.ppm expected.ppm
  eventually "the window does not show $1" window_shows_expected
}

click() {
  local x y
  drive tree
  read -r x y < <(jq -r --arg name ".$1" '[.clips[] | select("." + .path | endswith($name))][-1].box
    | "\(2 * .[0] + .[2] | round) \(2 * .[1] + .[3] | round)"' <<<"$reply")
  drive tap "$1"
  xdotool mousemove $((margin + x)) "$y" click 1 mousemove 1100 0
}

escape() {
  drive key back
  xdotool windowfocus --sync "$window" key Escape
}

find_window() { window=$(xdotool search --onlyvisible --name '^Verbolina$'); }
activity() { grep -h ctxt_switches /proc/"$app"/task/*/status && cut -d ' ' -f 14,15 /proc/"$app"/stat; }
asleep() { [[ $(activity) == "$(sleep 1 && activity)" ]]; }
ended() { ! kill -0 "$app" 2>/dev/null; }

Xvfb -displayfd 3 -screen 0 1200x1400x24 -fbdir . -nocursor -noreset 3>display &
eventually "Xvfb does not start" test -s display
export DISPLAY=:$(<display) SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

coproc driver { exec "$programs/verbolina-drive" --data driven; }
"$programs/verbolina" --data clicked &
app=$!
eventually "no window opens" find_window

resize 0
expect "the welcome"
escape
expect "the menu"
click btnScreens.btnOpen
expect "the carousel"
escape
expect "the menu after the carousel"

resize 100
eventually "the stage is not centred in a wider window" window_shows_expected
click btnMenu.btnClose
expect "the options"
click btnMute
expect "the sound switched off"
escape
expect "the menu after the options"

eventually "the app does not sleep at rest" asleep
escape
eventually "Escape does not end the app" ended
wait "$app" || fail "the app ends with status $?"

"$programs/verbolina-drive" --data clicked <<<"record host verbolina" | jq -e '.mute == 1' >/dev/null ||
  fail "the sound switch was not stored"

# The close button leaves at once where nothing is held back, and asks first on a disk that takes no write.
close_window() { python3 "$here/close_window.py" "$window"; }
"$programs/verbolina" --data clicked &
app=$!
eventually "no window opens again" find_window
close_window
eventually "the close button does not end the app" ended
wait "$app" || fail "the app ends with status $? at the close button"
(
  trap '' XFSZ
  exec prlimit --fsize=0 "$programs/verbolina" --data full
) &
app=$!
eventually "no window opens on a full disk" find_window
close_window
sleep 1
! ended || fail "the close button leaves what the disk did not take"
kill "$app"
wait "$app" || true
