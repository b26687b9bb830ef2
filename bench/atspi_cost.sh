#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader's listener costs a run: gui_latency copies FOLDER
# (filled with FILES photos) under a virtual X display with the AT-SPI bridge
# on, alternately without and with atspi_listen.py attached, ROUNDS times each.
#
#   atspi_cost.sh GUI_LATENCY FOLDER [FILES [ROUNDS]]
#
# Needs Xvfb, dbus-run-session, at-spi2-core and python3-pyatspi.
set -eu
if [ -z "${SORVANE_ATSPI_INNER:-}" ]; then
    SORVANE_ATSPI_INNER=1 exec dbus-run-session -- "$0" "$@"
fi
gui=$1 folder=$2 files=${3:-10000} rounds=${4:-3}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
display=:$((90 + $$ % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill $xvfb $bus 2>/dev/null; rm -rf "$scratch"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
sleep 1 # Xvfb and the accessibility bus take a moment; nothing to wait on
"$gui" --bridge "$folder" "$files" >/dev/null # fills the folder once
i=1
while [ "$i" -le "$rounds" ]; do
    printf 'round %s without: ' "$i"
    "$gui" --bridge "$folder" "$files" | grep -o 'run time: [0-9.]* s'
    rm -f "$scratch/ready"
    /usr/bin/python3 "$here/atspi_listen.py" "$scratch/ready" >"$scratch/listener" &
    listener=$!
    while [ ! -e "$scratch/ready" ]; do sleep 0.1; done
    printf 'round %s with:    ' "$i"
    "$gui" --bridge "$folder" "$files" | grep -o 'run time: [0-9.]* s' | tr '\n' ' '
    kill -TERM "$listener"
    wait "$listener" || true
    cat "$scratch/listener"
    i=$((i + 1))
done
