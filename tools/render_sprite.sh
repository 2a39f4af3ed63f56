#!/usr/bin/env bash
# Usage: render_sprite.sh DRAWING.svg OUT.png
set -euo pipefail

density=$(sed -n '/data-density="/{s/.*data-density="\([0-9.]*\)".*/\1/p;q}' "$1")
rsvg-convert --zoom "${density:-1}" --output "$2.part" "$1"
mv "$2.part" "$2"
