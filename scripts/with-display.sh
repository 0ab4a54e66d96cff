#!/usr/bin/env bash
# Runs a command with an X display: the current one if set, else a private Xvfb.
set -euo pipefail
export LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
if [ -n "${DISPLAY:-}" ] && [ -z "${CI:-}" ]; then exec "$@"; fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
