#!/usr/bin/env bash
# Runs a command with an X display: the current one if set, else a private Xvfb.
set -euo pipefail
export LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
# GL drivers are loaded and unloaded at run time; their one-time allocations cannot
# be told apart from ours, so leak checking stays with the tests that need no GL.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
if [ -n "${DISPLAY:-}" ] && [ -z "${CI:-}" ]; then exec "$@"; fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
