#!/usr/bin/python3
"""Waits for a part of a program to take the focus, as a screen reader hears of it.

    atspi-focus.py PROGRAM ROLE NAME (--checked | --unchecked) --ready FILE [--timeout SECONDS]

Listens on the accessibility bus; once it listens, it creates FILE, so the caller knows when to
press the keys that move the focus. The first part of PROGRAM to take the focus with that role
and name ends the wait: it must be checked, or not, as told. Parts that are popups, such as the
items of a context menu, are not among a program's windows: this is how they are found. Prints
what is wrong and exits 1, or exits 0.
"""

import argparse
import sys
import threading

import pyatspi


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("role")
    parser.add_argument("name")
    state = parser.add_mutually_exclusive_group(required=True)
    state.add_argument("--checked", dest="checked", action="store_true")
    state.add_argument("--unchecked", dest="checked", action="store_false")
    parser.add_argument("--ready", required=True)
    parser.add_argument("--timeout", type=float, default=10)
    args = parser.parse_args()

    seen = []

    def on_focus(event):
        if not event.detail1 or seen:
            return
        try:
            part = event.source
            application = part.getApplication()
            if application is None or application.name != args.program:
                return
            found = (part.getRoleName(), part.name,
                     part.getState().contains(pyatspi.STATE_CHECKED))
        except Exception:  # the part went away meanwhile
            return
        if found[:2] == (args.role, args.name):
            seen.append(found)
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    open(args.ready, "w").close()
    timer = threading.Timer(args.timeout, pyatspi.Registry.stop)
    timer.start()
    pyatspi.Registry.start()
    timer.cancel()
    if not seen:
        print(f"no {args.role} {args.name!r} of {args.program!r} took the focus", file=sys.stderr)
        return 1
    checked = seen[0][2]
    if checked != args.checked:
        print(f"{args.role} {args.name!r} is {'checked' if checked else 'unchecked'}",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
