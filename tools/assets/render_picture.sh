#!/bin/sh
# render_picture.sh IN.svg OUT.png: rasterises a drawing at its data-scale, or at two pixels to the unit.
set -eu
scale=$(sed -n '/<svg/{s/.*data-scale="\([0-9.]*\)".*/\1/p;q;}' "$1")
rsvg-convert --zoom "${scale:-2}" --output "$2" "$1"
