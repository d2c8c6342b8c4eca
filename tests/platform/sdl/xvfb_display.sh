# Sourced by the window tests: starts an X server (Xvfb, 1366 x 768) on the display
# TM_TEST_DISPLAY names or else on a free one, and sets `xvfb` to its process (for
# the caller's cleanup), DISPLAY, SDL_AUDIODRIVER=dummy and no leak checks. Needs
# `work`, a scratch folder. Stops the test when no server answers.
if [ -n "${TM_TEST_DISPLAY:-}" ]; then
  Xvfb "$TM_TEST_DISPLAY" -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  display=$TM_TEST_DISPLAY
  sleep 1
else
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.1; done
  display=:$(head -n1 "$work/display")
fi
# In a sanitizer build the window's system libraries (D-Bus, X11, the GL driver) leave
# blocks at exit that no frame-pointer stack can name; the game's own code is
# leak-checked by the unit tests and the headless tools, so leaks are not checked here.
export DISPLAY=$display SDL_AUDIODRIVER=dummy ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
xdpyinfo >/dev/null 2>&1 || { echo "no X server at $DISPLAY"; cat "$work/xvfb.log"; exit 1; }
