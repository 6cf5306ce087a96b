#!/bin/sh
# Renders the start-up picture splash.svg to splash.bmp (415 x 266, 24 bits per pixel, no
# colour space block) with ImageMagick. Run it here after a change and commit the .bmp with it.
set -e
cd "$(dirname "$0")"
convert splash.svg -type TrueColor BMP3:splash.bmp
