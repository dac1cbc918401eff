#!/usr/bin/env bash
# Measures the window app under Xvfb: the time to its first frame, and its memory and CPU in every game.
# Run it after ./test, on an otherwise idle machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"

Xvfb -displayfd 3 -screen 0 1920x1080x24 -noreset 3>display &
until [[ -s display ]]; do sleep 0.1; done
export DISPLAY=:$(<display) SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# Preloaded, this prints the time once the first frame is on the screen, and ends the app.
g++ -shared -fPIC -o first_frame.so -x c - <<'C'
#include <dlfcn.h>
#include <stdio.h>
#include <sys/time.h>
#include <unistd.h>
int SDL_UpdateWindowSurface(void* window) {
  ((int (*)(void*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface"))(window);
  struct timeval now;
  gettimeofday(&now, NULL);
  dprintf(1, "%ld%06ld", now.tv_sec, now.tv_usec);
  _exit(0);
}
C
for _ in {1..21}; do
  start=${EPOCHREALTIME/[.,]/}
  echo $((($(LD_PRELOAD=./first_frame.so "$root/build/verbolina" --data started) - start) / 1000))
done | sort -n | sed -n '11s/.*/start to the first frame, median of 21: & ms/p'

# The driver plays along, to tell where the buttons are.
coproc driver { exec "$root/build/verbolina-drive" --data driven; }
drive() { echo "$*" >&"${driver[1]}" && read -r reply <&"${driver[0]}"; }
click() {
  drive tree
  xdotool mousemove $(jq -r --arg name ".$1" '[.clips[] | select("." + .path | endswith($name))][-1].box
    | "\(1.5 * .[0] + 0.75 * .[2] | round) \(1.5 * .[1] + 0.75 * .[3] | round)"' <<<"$reply") click 1 sleep 1.5
  drive tap "$1" && drive wait 1500
}
memory() { awk '/VmHWM/ { printf "%.1f MiB", $2 / 1024 }' "/proc/$app/status"; }
ticks() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }

"$root/build/verbolina" --data clicked &
app=$!
window=$(xdotool search --sync --onlyvisible --name '^Verbolina$')
xdotool windowmove "$window" 0 0 windowsize "$window" 585 1041 windowfocus "$window" sleep 2
drive wait 2000
click mcUpdate.btn2
before=$(ticks) && sleep 3
echo "menu: $(memory) resident, $(($(ticks) - before)) CPU ticks in 3 s of rest"

for game in g{1..16}; do
  for names in "mcIcons.$game" $(node -e "import('$root/tests/browser/games.js').then(
      (games) => console.log(...games.waysToBoard.$game))"); do click "$names"; done
  echo "$game: $(memory) resident at most so far"
  xdotool key Escape && drive key back
  click mcExit.btn1
done

xdotool key Escape
wait "$app"
"$root/build/verbolina-drive" --data clicked <<<"record g16 crindlewood" | jq -e 'length > 0' >/dev/null ||
  { echo "The clicks did not reach the last game." >&2 && exit 1; }
