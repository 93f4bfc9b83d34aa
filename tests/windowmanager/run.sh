#!/bin/sh
# Runs a command on the X server in $DISPLAY under the openbox window
# manager, so that windows get frames, a place from the manager and the
# manager's answers to where they ask to go. Openbox is stopped at the end.
#
#     run.sh COMMAND [ARGUMENT...]
set -eu

openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true' EXIT INT TERM

# The manager names its check window on the root once it manages windows.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tries=$((tries + 1))
  if [ "$tries" -gt 200 ] || ! kill -0 "$manager" 2>/dev/null; then
    echo "openbox did not start" >&2
    exit 1
  fi
  sleep 0.1
done

"$@"
