#!/usr/bin/env bash
# scripts/run-game builds the game program alone, then starts it with the options passed: run on a
# copy of the scripts, with cmake, the package check and the game replaced by stand-ins that write
# down how they were called.  usage: run_game_builds_the_game_alone.sh SOURCE_DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/bin" "$work/build/app"
cp "$source/scripts/run-game" "$source/scripts/build" "$work/scripts/"
stand_in() {
  printf '#!/usr/bin/env bash\necho "%s $*" >> "%s/calls"\n' "$2" "$work" > "$1"
  chmod +x "$1"
}
stand_in "$work/scripts/install-deps" install-deps
stand_in "$work/bin/cmake" cmake
stand_in "$work/build/app/deskday" deskday

PATH="$work/bin:$PATH" bash "$work/scripts/run-game" --frames 1

builds=$(grep -c '^cmake --build' "$work/calls" || true)
if [ "$builds" -ne 1 ] || ! grep -q -- '^cmake --build .* --target deskday$' "$work/calls"; then
  echo "run-game must build the target deskday alone; it called:" >&2
  cat "$work/calls" >&2
  exit 1
fi
if [ "$(tail -n 1 "$work/calls")" != "deskday --frames 1" ]; then
  echo "run-game must start the game with the options passed; it called:" >&2
  cat "$work/calls" >&2
  exit 1
fi
