#!/usr/bin/env bash
# Runs a test program under a window manager: a virtual X server on a free display, with the
# manager KREDIX_WM names - "matchbox" (the default; matchbox-window-manager, a minimal manager that
# gives dialogs the focus its own way) or "openbox" (a stacking manager with layers for windows that
# stay on top) -, the program on the xcb platform, then all stopped. The program's exit status is
# the result. KREDIX_WM_DISPLAY forces a display number instead of the first free one.
set -u

program=("$@")
workdir=$(mktemp -d)
server=""
manager=""
child=""
cleanup() {
  [ -n "$child" ] && kill "$child" 2>/dev/null && wait "$child" 2>/dev/null
  [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

case "${KREDIX_WM:-matchbox}" in
  matchbox) wm=(matchbox-window-manager -use_titlebar yes) ;;
  openbox) wm=(openbox --sm-disable) ;;
  *) echo "run-under-wm: unknown window manager '$KREDIX_WM' (matchbox or openbox)"; exit 1 ;;
esac

for tool in Xvfb "${wm[0]}" xdotool; do
  command -v "$tool" >/dev/null || { echo "run-under-wm: $tool is missing (make deps installs it)"; exit 1; }
done

# Xvfb writes the display number it took to the descriptor given with -displayfd.
if [ -n "${KREDIX_WM_DISPLAY:-}" ]; then
  Xvfb ":$KREDIX_WM_DISPLAY" -screen 0 1400x1000x24 -nolisten tcp >"$workdir/xvfb.log" 2>&1 &
  server=$!
  display=$KREDIX_WM_DISPLAY
else
  exec 3>"$workdir/display"
  Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp >"$workdir/xvfb.log" 2>&1 &
  server=$!
  exec 3>&-
  display=""
  for _ in $(seq 100); do
    display=$(tr -dc '0-9' <"$workdir/display")
    [ -n "$display" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
fi
[ -n "$display" ] || { echo "run-under-wm: the X server did not start"; cat "$workdir/xvfb.log"; exit 1; }
export DISPLAY=":$display"
for _ in $(seq 100); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "run-under-wm: display $DISPLAY does not answer"; exit 1; }

HOME="$workdir" "${wm[@]}" >"$workdir/wm.log" 2>&1 &
manager=$!
# The manager has taken the screen once it names itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# The program runs in the background so that a stop of this script stops it too.
export QT_QPA_PLATFORM=xcb
"${program[@]}" &
child=$!
wait "$child"
status=$?
child=""
exit "$status"
