#!/usr/bin/env bash
# Makes docs/images/levels.jpg: every level in play, a world to a row, with ImageMagick.
# Given a folder, it takes the tests' screenshots from there instead of playing the levels first.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh

install_packages imagemagick

shots=${1:-build/release/screenshots}
[ $# -gt 0 ] || ./check DrawsFromOpeningToResult

pictures=()
for world in $(grep -o 'worlds/[a-z_]*' content/services/progression.yaml); do
    for level in $(sed -n 's/^ *levels: \[\(.*\)\]/\1/p' "content/$world.yaml" | tr -d ,); do
        pictures+=(-label "$level" "$shots/${level}_play_2.png")
    done
done
montage -font DejaVu-Sans-Bold -pointsize 20 -fill white -background '#2B2D4A' "${pictures[@]}" \
    -tile 3x -geometry 800x450+8+8 -quality 85 docs/images/levels.jpg
