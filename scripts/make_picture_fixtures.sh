#!/usr/bin/env bash
# Writes the raster fixtures of tests/fixtures/pictures with ImageMagick: one small source picture
# saved as PCX and SGI, and beside each the PPM that ImageMagick itself decodes it to, which
# the tests compare our reading with.
set -euo pipefail
cd "$(dirname "$0")/../tests/fixtures/pictures"
convert -size 7x5 gradient:red-blue \( -size 7x5 gradient:yellow-green -rotate 90 -resize 7x5\! \) \
  -compose multiply -composite -depth 8 +set date:create +set date:modify -strip source.png
for format in pcx sgi; do
  convert source.png -depth 8 "obraz.$format"
  convert "obraz.$format" -depth 8 "obraz-$format.ppm"
done
# A 24-bit BMP stating 2835 pixels per metre (72 per inch) on both axes.
convert -size 5x3 gradient:red-blue -depth 8 +set date:create +set date:modify -strip -units PixelsPerCentimeter \
  -density 28.35 -type TrueColor BMP3:rozdzielczosc.bmp
# A PCX cut short inside its pixel data.
head -c 140 obraz.pcx >uciety.pcx
rm source.png
