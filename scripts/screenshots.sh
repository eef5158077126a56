#!/usr/bin/env bash
# Makes the README's screenshots from the current release build (the one `make run` starts).
# Kdraw and Frezik run under a virtual X server (Xvfb) in a temporary program folder; xdotool
# drives them through a short tour with the mouse and the keys, and ImageMagick's `import` takes
# the pictures. Nothing of the user's own program folder or settings is touched.
#
#   bash scripts/screenshots.sh [output folder]      (docs/images by default)
#
# The positions below are those of the windows on a 1440x900 screen with the fonts of
# scripts/deps.sh; they are the same on every run, so the pictures change only with the programs.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT=${1:-$ROOT/docs/images}
BIN=$ROOT/build/release/bin
WIDTH=1440
HEIGHT=900

make -C "$ROOT" --no-print-directory release-build >/dev/null
mkdir -p "$OUT"

WORK=$(mktemp -d)
PIDS=()
cleanup() {
  local pid
  for pid in "${PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$WORK"
}
trap cleanup EXIT

# The program folder: both executables with the help pages and page templates beside them, and a
# macro in "makra" for the macro pane to load.
PROG=$WORK/program
mkdir -p "$PROG/makra" "$WORK/runtime"
chmod 700 "$WORK/runtime"
cp "$BIN/kdraw" "$BIN/frezik" "$PROG/"
cp -r "$BIN/pomoc" "$BIN/szablony" "$PROG/"
printf '%s\r\n' 'var i: Integer;' 'begin' '  for i := 1 to 5 do' '    Okrag(240, 60, i * 6);' \
  '  refresh;' 'end.' >"$PROG/makra/kola.cmf"

# A display of its own: Xvfb picks a free number and writes it to the descriptor.
Xvfb -displayfd 3 -screen 0 ${WIDTH}x${HEIGHT}x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do
  [ -s "$WORK/display" ] && break
  sleep 0.1
done
DISPLAY_NUMBER=$(head -n 1 "$WORK/display")
export DISPLAY=:$DISPLAY_NUMBER
export XDG_RUNTIME_DIR=$WORK/runtime
export LC_ALL=C.UTF-8

# Waits until a window whose name matches appears; prints its id.
wait_window() {
  local id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "no window named '$1'; the programs said:" >&2
  cat "$WORK"/*.log >&2
  return 1
}

click() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep 0.3; }
# A press, a few moves and a release: a drag the programs see as the hand makes it.
drag() {
  xdotool mousemove "$1" "$2" mousedown 1
  sleep 0.2
  xdotool mousemove $(((3 * $1 + $3) / 4)) $(((3 * $2 + $4) / 4))
  sleep 0.1
  xdotool mousemove "$3" "$4"
  sleep 0.1
  xdotool mouseup 1
  sleep 0.3
}
keys() {
  xdotool windowfocus --sync "$KDRAW"
  xdotool key "$@"
  sleep 0.5
}
# A screenshot of the whole screen, stored as a compact palette PNG.
shot() {
  sleep 0.7
  import -window root "$WORK/shot.png"
  convert "$WORK/shot.png" -strip -colors 256 -define png:compression-level=9 "$OUT/$1.png"
}

# --- Kdraw: a drawing made with the tools, the palette and guides ---------------------------------
(cd "$PROG" && exec ./kdraw) >"$WORK/kdraw.log" 2>&1 &
PIDS+=($!)
KDRAW=$(wait_window '^Kredix')
xdotool windowsize --sync "$KDRAW" $WIDTH $HEIGHT
click 1090 344 # the first click activates the window, which then fits the page into it
keys F3

keys ctrl+F7 # Prostokąt: two clicks at opposite corners
click 489 667
click 724 777
click 1428 533 # red fill from the palette (left button) for the selected rectangle
keys ctrl+F5 # Okrąg: the centre, then a point of the circle
click 724 447
click 790 491
click 1428 405 3 # blue line (right button)
keys ctrl+F3 # Linia
click 651 557
click 870 608
keys ctrl+F8 # Wielobok: every click adds a corner, the right button ends it
click 431 374
click 519 337
click 592 418
click 504 469 3
drag 724 276 724 623  # a guide from the top ruler
drag 145 593 621 593 # and one from the left ruler
keys ctrl+F1         # Selektor
click 761 582        # selects the line
shot kdraw-rysunek

# The menu "Narzędzia" with the tools and their keys, and its zoom submenu.
click 133 8
xdotool mousemove 166 227
sleep 0.5
shot kdraw-menu
xdotool key Escape Escape

# --- The macro pane and the command line ------------------------------------------------------------
click 833 63 # Makra
PANE=$(wait_window '^Edytor makr$')
xdotool windowmove --sync "$PANE" 900 90
xdotool windowsize --sync "$PANE" 380 250
click 935 104 # Wczytaj, and the file name in the dialog
xdotool type --delay 20 kola.cmf
xdotool key Return
sleep 1
click 1056 104 # Uruchom
click 472 883  # the command line
xdotool type --delay 20 'Prostokat(150, 20, 200, 50)'
xdotool key Return
shot kdraw-makra
click 833 63 # Makra again hides the pane

# --- The hand-off to Frezik and its 3-D preview -----------------------------------------------------
click 1250 700     # an empty spot: the drawing takes the keys again
keys ctrl+a ctrl+t # Zaznacz wszystko, Konwertuj do CNC
FREZIK=$(wait_window '^Konwerter Frezik')
xdotool windowsize --sync "$FREZIK" $WIDTH $HEIGHT
sleep 1
click 19 380 # ISO
click 19 213 # Pokaż całość
import -window "$FREZIK" "$WORK/shot.png"
convert "$WORK/shot.png" -strip -colors 256 -define png:compression-level=9 "$OUT/frezik.png"

echo "Screenshots written to $OUT:"
ls -l "$OUT"
