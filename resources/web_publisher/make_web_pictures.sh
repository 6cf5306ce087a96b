#!/bin/bash
# Draws the 67 pictures that web publishing copies next to its pages ("Web Publisher" in the
# program folder): the page arrows in their enabled and disabled forms, the banner "e.jpg", the
# to-do priority pictures todo_1..todo_10 (10: a completed item) and the letter bar's letters
# a..z, enabled (_e.gif) and disabled (_d.gif). Needs ImageMagick; the results are committed.
set -euo pipefail
cd "$(dirname "$0")"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

arrow() {  # name, colour, points
  convert -size 27x27 xc:white -fill "$2" -stroke "$2" -draw "polygon $3" -quality 92 "$1"
}
arrow prev_e.jpg '#2850a0' '20,4 6,13 20,22'
arrow next_e.jpg '#2850a0' '7,4 21,13 7,22'
arrow prev_d.jpg '#c0c0c0' '20,4 6,13 20,22'
arrow next_d.jpg '#c0c0c0' '7,4 21,13 7,22'

convert -size 471x116 gradient:'#1e4a96'-'#6aa0dc' \
  -fill white -font "$font" -pointsize 40 -annotate +24+72 'Orvane' \
  -fill '#dfe8f8' -pointsize 16 -annotate +26+98 'published pages' \
  -fill '#ffd25a' -draw 'circle 420,58 420,30' -quality 92 e.jpg

colours=(x '#d03030' '#e05030' '#e07030' '#e09a30' '#d0b030' '#90b030' '#50a040' '#3090a0' '#3060c0')
for p in 1 2 3 4 5 6 7 8 9; do
  convert -size 26x26 xc:white -fill "${colours[$p]}" -draw 'roundrectangle 1,1 24,24 5,5' \
    -fill white -font "$font" -pointsize 16 -gravity center -annotate +0+0 "$p" \
    -quality 92 "todo_$p.jpg"
done
convert -size 26x26 xc:white -fill '#808080' -draw 'roundrectangle 1,1 24,24 5,5' \
  -stroke white -strokewidth 3 -fill none -draw 'polyline 6,13 11,19 20,7' -quality 92 todo_10.jpg

for letter in {a..z}; do
  upper=$(echo "$letter" | tr a-z A-Z)
  convert -size 15x24 xc:'#2850a0' -fill white -font "$font" -pointsize 13 -gravity center \
    -annotate +0+0 "$upper" "${letter}_e.gif"
  convert -size 15x24 xc:'#e0e0e0' -fill '#a0a0a0' -font "$font" -pointsize 13 -gravity center \
    -annotate +0+0 "$upper" "${letter}_d.gif"
done
