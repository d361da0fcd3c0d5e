#!/usr/bin/env bash
# Builds the editor if needed and starts it. A save file named as the argument
# is opened at start; without one, a freshly written sample save is opened.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/deps.sh"
z2_ensure_packages

if [ ! -f "$here/build/build.ninja" ]; then
    cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$here/build" -j "$(nproc)" --target Zorvak2Editor write_sample_save
editor="$here/build/app/Zorvak2Editor"

if [ "$#" -gt 0 ]; then
    exec "$editor" "$@"
fi

# A folder of this user's own, removed when the editor ends.
sample_dir="$(mktemp -d "${TMPDIR:-/tmp}/zorvak2-sample.XXXXXX")"
trap 'rm -rf "$sample_dir"' EXIT
"$here/build/tools/write_sample_save" "$sample_dir/sample.gx1"
"$editor" "$sample_dir/sample.gx1"
