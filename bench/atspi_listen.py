#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Listens on the accessibility bus the way a screen reader does: registers for
# the object events, and for each one asks its source for its name and role
# (and value), which are calls back into the program. Runs until SIGTERM or
# SIGINT, then prints how many events it got and how many calls failed.
#
#   atspi_listen.py [READY_FILE]
#
# READY_FILE is created once the listener is registered.
import signal
import sys

import pyatspi
from gi.repository import GLib

EVENTS = [
    "object:state-changed",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:property-change:accessible-value",
    "object:value-changed",
    "object:text-changed",
    "object:children-changed",
    "object:selection-changed",
    "object:active-descendant-changed",
    "focus:",
    "window:activate",
]

counts = {"events": 0, "failed": 0}
failed_by_type = {}


def on_event(event):
    counts["events"] += 1
    try:
        source = event.source
        source.name
        source.getRoleName()
        if event.type.startswith("object:value-changed") or event.type.endswith("accessible-value"):
            value = source.queryValue()
            value.currentValue
    except Exception:
        counts["failed"] += 1
        kind = event.type.split(":")[0] + ":" + event.type.split(":")[1]
        failed_by_type[kind] = failed_by_type.get(kind, 0) + 1


def stop(*_):
    pyatspi.Registry.stop()
    return GLib.SOURCE_REMOVE


def main():
    pyatspi.Registry.registerEventListener(on_event, *EVENTS)
    # Through the main loop: a Python handler would wait for the next event.
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, stop)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGINT, stop)
    if len(sys.argv) > 1:
        open(sys.argv[1], "w").close()
    pyatspi.Registry.start()
    failed = ", ".join(f"{kind} {n}" for kind, n in sorted(failed_by_type.items()))
    print(f"events: {counts['events']}  failed calls: {counts['failed']} ({failed or 'none'})", flush=True)


if __name__ == "__main__":
    main()
