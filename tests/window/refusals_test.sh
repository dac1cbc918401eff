#!/usr/bin/env bash
# A start that cannot succeed says why and ends with a status of failure.
set -euo pipefail
programs=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
cp -r "$programs/verbolina" "$programs/assets" .

# expect STATUS TEXT [OPTION...]
expect() {
  local status=0
  env -i XDG_RUNTIME_DIR="$scratch" ./verbolina --data data "${@:3}" >output 2>&1 || status=$?
  ((status == $1)) && grep -qi -- "$2" output && return
  echo "FAILED: expected status $1 and '$2', got status $status and: $(<output)" >&2
  exit 1
}

expect 0 "--server URL" --help
expect 2 usage --colour red
expect 2 "http or https" --server file:///etc
expect 1 "cannot reach a display"
rm assets/Inter-ExtraBold.otf
expect 1 Inter-ExtraBold.otf
truncate --size=-1 assets/czech.dawg
expect 1 dictionary
rm assets/czech.dawg
expect 1 czech.dawg
