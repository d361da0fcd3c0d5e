#!/usr/bin/env bash
# Builds the editor if needed and starts it; a save file named as the argument is opened at start.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/deps.sh"
z2_ensure_packages

if [ ! -f "$here/build/build.ninja" ]; then
    cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$here/build" -j "$(nproc)" --target Zorvak2Editor
exec "$here/build/app/Zorvak2Editor" "$@"
