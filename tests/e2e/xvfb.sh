# Starts a private Xvfb for an end-to-end test and stops it when the test ends.
# Usage: source xvfb.sh; start_xvfb WIDTHxHEIGHTxDEPTH

start_xvfb() {
  E2E_TMP=$(mktemp -d)
  # -displayfd lets the server choose a free display number and tell us.
  Xvfb -displayfd 5 -screen 0 "$1" -nolisten tcp 5>"$E2E_TMP/display" 2>/dev/null &
  XVFB_PID=$!
  trap 'kill $XVFB_PID 2>/dev/null || true; rm -rf "$E2E_TMP"' EXIT
  for _ in $(seq 200); do
    if [ -s "$E2E_TMP/display" ]; then
      export DISPLAY=":$(head -n 1 "$E2E_TMP/display")"
      export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
      # No accessibility bus to look for: GTK's search for it can stall zenity.
      export NO_AT_BRIDGE=1
      xdpyinfo >/dev/null 2>&1 && return 0
    fi
    sleep 0.05
  done
  echo "Xvfb did not start" >&2
  return 1
}
