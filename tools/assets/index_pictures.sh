#!/bin/sh
# index_pictures.sh ART_FOLDER OUT: writes a line per drawing, so that layout needs no picture loaded:
# name, width, height, pivot x and y, and the left, bottom, right and top borders.
set -eu
cd "$1"
find . -name '*.svg' -exec awk '
  function attribute(name, fallback) {
    if (!match($0, " " name "=\"[^\"]*\"")) return fallback
    return substr($0, RSTART + length(name) + 3, RLENGTH - length(name) - 4)
  }
  /<svg/ {
    $0 = substr($0, index($0, "<svg"))
    $0 = substr($0, 1, index($0 ">", ">"))
    if (attribute("width", "") == "") { print FILENAME ": the svg tag needs its width on its first line" > "/dev/stderr"; exit 1 }
    print substr(FILENAME, 3, length(FILENAME) - 6), attribute("width") + 0, attribute("height") + 0,
          attribute("data-pivot", "0.5 0.5"), attribute("data-border", "0 0 0 0")
    nextfile
  }' {} + > "$2.new"
LC_ALL=C sort "$2.new" > "$2"
rm "$2.new"
